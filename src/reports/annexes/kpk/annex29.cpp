/*
 * Declares a form of ten fixed lines and keeps the texts of its total line filled. lines() gives a
 * new report its rows, and the row number nstr ties them to the total, which is defined as a sum
 * of certain numbers. The hook complements that declared total: it writes texts and the period
 * kind, never amounts.
 */
#include "reports/annexes/kpk/annex29.h"

#include "framework/report/cells.h"
#include "platform/text/trim.h"

namespace pelt::reports::annexes::kpk {

using namespace framework::annex;

namespace {

// Shared by the seed row, the total's definition and the hook; the three must agree on the number.
constexpr std::int64_t kTotalLine = 10;
const char* const kTotalCaption = "Усього простроченої кредиторської заборгованості";

db::FieldValues line(std::int64_t nstr, const char* nomer, std::string pokaz) {
    return {{"nstr", nstr}, {"nomer", std::string(nomer)}, {"pokaz", std::move(pokaz)}};
}

// The numbers here are used again in the list of summands in annex29, so inserting or renumbering
// a line means changing that list too.
std::vector<db::FieldValues> lines() {
    const std::string byKekv = "за кодом економічної класифікації видатків ";
    return {line(1, "1", "Взяття зобов'язань з перевищенням кошторисних призначень та/або повноважень"),
            line(2, "1.1", "з них:\r" + byKekv + "2110 \"Оплата праці\""),
            line(3, "1.2", byKekv + "2270 \"Оплата комунальних послуг та енергоносіїв\""),
            line(4, "2",
                 "Відмова в реєстрації фінансових зобов'язань у зв'язку з відсутністю повного пакета "
                 "документів"),
            line(5, "3", "Асигнувань спрямовано менше, ніж визначено плановими показниками"),
            line(6, "4", "Призупинення взяття зобов'язань відповідно до рішень Уряду"),
            line(7, "5", "Призупинення операцій за рішенням судових, контролюючих органів"),
            line(8, "6", "Відновлення заборгованості згідно з рішеннями контролюючих та судових органів"),
            line(9, "7", "Інше"),
            line(kTotalLine, "0", kTotalCaption)};
}

}  // namespace

AnnexDeclaration annex29() {
    const std::vector<std::string> amounts = {"sum_min", "sum_pot"};
    const std::string debt = "Кредиторська заборгованість ";
    AnnexDeclaration annex;
    annex.form = {.formName = "dod17_n",
                  .table = "dod17_n",
                  .c_str_name = "",
                  .rowMode = framework::report::RowMode::KekvOneKpk,
                  .columns = {{"nomer", "№", 1, 4},
                              {"pokaz", "Показники", 2, 60},
                              {"sum_min", debt + std::string(29, '-') + " минулих періодів", 3, 16},
                              {"sum_pot", debt + std::string(32, '-') + " поточного року", 4, 16}},
                  .amountFields = amounts,
                  .sumFields = amounts,
                  .allKpkFields = amounts,
                  .mergeFields = amounts,
                  .roundFields = amounts,
                  .div1000Fields = amounts};
    annex.caption = "Додаток 29";
    annex.readOnlyFields = {"nomer"};
    annex.filter = FilterKind::DateTypeKpk;
    annex.openingMode = framework::report::RowMode::SetByForm;
    annex.fixedBudgetKind = 0;
    annex.allKpkOpening = true;
    // Inserting and deleting single rows is switched off because the lines are fixed and the total
    // refers to them by number.
    annex.buttons = {.insert = false, .deleteOne = false, .svTotalStr = true, .kpkTotalStr = true};
    annex.seeds = {.rows = lines()};
    annex.totals = {.kind = TotalKind::FixedRows,
                    .fields = amounts,
                    .fixed = {{kTotalLine, {1, 4, 5, 6, 7, 8, 9}}},
                    .insertMissing = true};
    annex.consolidation = {.kind = ConsolidationKind::MergeEvery};
    annex.insertion = Insertion::Blank;
    annex.formPrint = {.layout = "dod17_n_2010", .innerJoinKpk = true, .words = DateWords::NextDay};
    // Both line prints use one layout and the same fields; the subordinates' sheet is also ordered
    // by nomer, which the programmes' print below does not ask for.
    const LinePrint sheet{.layout = "adod17_n_2010",
                          .amounts = amounts,
                          .texts = {"nomer"},
                          .orderText = "nomer",
                          .radField = "pokaz"};
    annex.subordinatePrint = sheet;
    annex.kpkPrint =
        LinePrint{.layout = "adod17_n_2010", .amounts = amounts, .texts = {"nomer"}, .radField = "pokaz"};
    return annex;
}

AnnexHooks annex29Hooks() {
    AnnexHooks hooks;
    hooks.totals = [](AnnexForm& form) {
        db::Table& table = form.table();
        for (const db::Record& row : table.fetch(form.condition().toQuery(table.decl())))
            if (framework::report::wholeOf(row["nstr"]) == kTotalLine &&
                text::trimBlanks(row["nomer"].text()).empty())
                table.update(row.recno(), {{"nomer", std::string("0")},
                                           {"pokaz", std::string(kTotalCaption)},
                                           {"m_k", form.identity().mk}});
    };
    return hooks;
}

}  // namespace pelt::reports::annexes::kpk
