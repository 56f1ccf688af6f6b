#include "reports/annexes/annex28.h"

#include "framework/annex/annex_filter.h"
#include "framework/report/cells.h"

namespace pelt::reports::annexes {
namespace {

using namespace framework::annex;

constexpr std::int64_t kTotalRow = 5;
constexpr const char* kTotalName = "Усього простроченої дебіторської заборгованості";

struct Reason {
    std::int64_t nstr;
    const char* cnstr;
    std::string pokaz;
};

std::vector<Reason> reasons() {
    return {
        {1, "1",
         "Невиконано умов угод, укладених відповідно до постанови Кабінету Міністрів України від "
         "09.10.2006 №1404 \"Питання попередньої оплати товарів, робіт і послуг, що закуповуються за "
         "бюджетні кошти\" та інших нормативних актів, несвоєчасне подання накладних, актів виконаних "
         "робіт"},
        {2, "2", "Не взято на облік правонаступником зобов'язання при ліквідації або реорганізації дебітора"},
        {3, "3",
         "Відновлено заборгованість згідно з рішеннями контролюючих та судових органів, актами "
         "інвентаризації розрахунків"},
        {4, "4", "Інші"},
        {kTotalRow, "5", kTotalName},
        {6, "5.1", "з неї: \rматеріали передано до суду, ведеться позовна робота"},
        {7, "5.2", "винесено рішення суду, виконавче провадження"},
        {8, "5.3", "Проти дебітора порушено справу про банкрутство:"},
        {9, "5.3.1", "заборгованість заявлена та визнана"},
        {10, "5.3.2", "заборгованість заявлена та не визнана"},
        {11, "5.3.3", "заборгованість не заявлена"},
        {12, "5.4",
         "Стосовно дебітора проведено державну реєстрацію припинення юридичної особи в результаті "
         "ліквідації"}};
}

}  // namespace

AnnexDeclaration annex28() {
    const std::vector<std::string> amounts = {"sum_min", "sum_pot"};
    const std::string receivables = "Дебіторська заборгованість ------------------------ ";
    AnnexDeclaration annex;
    annex.form = {.formName = "dod15_n",
                  .table = "dovidka15_n",
                  .c_str_name = "",
                  .rowMode = framework::report::RowMode::KekvOneKpk,
                  .columns = {{"cnstr", "№ з/п", 1, 6},
                              {"pokaz",
                               "Причини виникнення простроченої дебіторської заборгованості загального "
                               "фонду та вжиті заходи щодо їх стягнення",
                               2, 60},
                              {"sum_min", receivables + "минулих років", 3, 16},
                              {"sum_pot", receivables + "поточного року", 4, 16}},
                  .amountFields = amounts,
                  .sumFields = amounts,
                  .allKpkFields = amounts,
                  .mergeFields = amounts,
                  .roundFields = amounts,
                  .div1000Fields = amounts};
    annex.caption = "Додаток 28";
    annex.readOnlyFields = {"cnstr", "pokaz"};
    annex.filter = FilterKind::DateTypeKpk;
    annex.openingMode = framework::report::RowMode::SetByForm;
    annex.allKpkOpening = true;
    annex.buttons = {
        .insert = false, .deleteOne = false, .addList = false, .svTotalStr = true, .kpkTotalStr = true};
    for (const Reason& r : reasons())
        annex.seeds.rows.push_back({{"nstr", r.nstr}, {"cnstr", r.cnstr}, {"pokaz", r.pokaz}});
    annex.seeds.onOpening = true;
    annex.seeds.afterDeleteAll = true;
    annex.totals = {.kind = TotalKind::FixedRows,
                    .fields = amounts,
                    .fixed = {{kTotalRow, {1, 2, 3, 4}}},
                    .insertMissing = true};
    annex.consolidation = {.kind = ConsolidationKind::MergeEvery};
    annex.insertion = Insertion::Blank;
    annex.formPrint = {.layout = "dod15_n_2010", .innerJoinKpk = true};
    annex.subordinatePrint = LinePrint{.layout = "adod15_n_2010",
                                       .amounts = amounts,
                                       .texts = {"cnstr"},
                                       .orderText = "cnstr",
                                       .radField = "pokaz"};
    annex.kpkPrint =
        LinePrint{.layout = "adod15_n_2010", .amounts = amounts, .texts = {"cnstr"}, .radField = "pokaz"};
    return annex;
}

AnnexHooks annex28Hooks() {
    // A total row the report lacked is inserted by number alone: it gets its printed number and name.
    return {.totals = [](AnnexForm& form) {
        for (const db::Record& row : form.table().fetch(form.condition().toQuery(form.table().decl())))
            if (framework::report::wholeOf(row["nstr"]) == kTotalRow && row["cnstr"].text().empty())
                form.table().update(row.recno(), {{"cnstr", "5"}, {"pokaz", kTotalName}});
    }};
}

}  // namespace pelt::reports::annexes
