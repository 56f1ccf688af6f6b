#include "reports/annexes/annex22.h"

#include <array>

#include "framework/report/column_commands.h"

namespace pelt::reports::annexes {

using namespace framework::annex;

namespace {

constexpr std::array<const char*, 28> kAnnex22Regions = {"Вінницька",
                                                         "Волинська",
                                                         "Дніпропетровська",
                                                         "Донецька",
                                                         "Житомирська",
                                                         "Закарпатська",
                                                         "Запорізька",
                                                         "Івано-Франківська",
                                                         "Київська",
                                                         "Кіровоградська",
                                                         "Автономна Республіка Крим",
                                                         "Луганська",
                                                         "Львівська",
                                                         "Миколаївська",
                                                         "Одеська",
                                                         "Полтавська",
                                                         "Рівненська",
                                                         "Сумська",
                                                         "Тернопільська",
                                                         "Харківська",
                                                         "Херсонська",
                                                         "Хмельницька",
                                                         "Черкаська",
                                                         "Чернігівська",
                                                         "Чернівецька",
                                                         "м.Київ",
                                                         "м.Севастополь",
                                                         "ГУДКУ"};

}  // namespace

AnnexDeclaration annex22(std::int64_t mk) {
    const std::vector<std::string> amounts = {"zat", "zal", "per", "nad", "kas", "fakt", "zal_k"};
    AnnexDeclaration annex;
    annex.form = {.formName = "d_21",
                  .table = "dod_21",
                  .c_str_name = "",
                  .rowMode = framework::report::RowMode::KekvOneKpk,
                  .columns = {{"cname", "Області", 1, 30},
                              {"zat", "Затверджено кошторисом на рік", 2, 14},
                              {"zal", "Залишок на початок року", 3, 14},
                              {"per", "Перераховано залишок", 4, 14},
                              {"nad", "Надійшло коштів", 5, 14},
                              {"kas", "Касові видатки - усього", 6, 14},
                              {"fakt", "Фактичні видатки - усього", 7, 14},
                              {"zal_k", "Залишок на кінець звітного періоду", 8, 14}},
                  .amountFields = amounts,
                  .sumFields = amounts,
                  .allKpkFields = amounts,
                  .mergeFields = amounts,
                  .nullFields = amounts};
    annex.caption = mk == 3 ? "Додаток 37" : "Додаток 22";
    annex.readOnlyFields = {"cname"};
    annex.filter = FilterKind::DateTypeKpk;
    annex.openingMode = framework::report::RowMode::SetByForm;
    annex.fixedBudgetKind = 3;
    annex.allKpkOpening = true;
    annex.buttons = {.insert = false, .deleteOne = false, .addList = false};
    for (std::size_t i = 0; i < kAnnex22Regions.size(); ++i)
        annex.seeds.rows.push_back(
            {{"nstr", static_cast<std::int64_t>(i + 1)}, {"cname", kAnnex22Regions[i]}});
    annex.seeds.onOpening = true;
    annex.seeds.afterDeleteAll = true;
    annex.totals = {
        .kind = TotalKind::ByName, .fields = amounts, .name = "Всього", .row = 9999, .insertMissing = true};
    annex.consolidation = {.kind = ConsolidationKind::MergeEvery};
    annex.insertion = Insertion::Blank;
    annex.formPrint = {
        .layout = mk == 3 ? "dod_21" : "_dod_21", .innerJoinKpk = true, .words = DateWords::NextDaysMonth};
    return annex;
}

AnnexHooks annex22Hooks() {
    return {.totals = [](AnnexForm& form) {
        framework::report::seterest(form.table(), form.condition(), "zal", "nad", "kas", "zal_k", 0);
    }};
}

}  // namespace pelt::reports::annexes
