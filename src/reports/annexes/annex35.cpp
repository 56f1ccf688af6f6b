#include "reports/annexes/annexes.h"

#include "framework/annex/regions.h"

namespace pelt::reports::annexes {

using namespace framework::annex;

AnnexDeclaration annex35() {
    const std::vector<std::string> amounts = {"n1", "n2"};
    AnnexDeclaration annex;
    annex.form = {
        .formName = "dod_34",
        .table = "dod_34",
        .c_str_name = "",
        .rowMode = framework::report::RowMode::KekvPerKpk,
        .columns = {{"nstr", "№ з/п", 1, 6},
                    {"cname", "Найменування адміністративно-територіальної одиниці", 2, 40},
                    {"n1", "Затверджено Верховною Радою України на звітний рік з урахуванням змін", 3, 16},
                    {"n2", "Виконано", 4, 16}},
        .amountFields = amounts,
        .sumFields = amounts,
        .allKpkFields = amounts,
        .mergeFields = amounts,
        .roundFields = amounts,
        .div1000Fields = amounts};
    annex.caption = "Додаток 35";
    annex.readOnlyFields = {"nstr"};
    annex.filter = FilterKind::DateTypeKpkPeriod;
    annex.openingMode = framework::report::RowMode::SetByForm;
    annex.opening = OpeningOrder::PeriodThenBudget;
    annex.budgetKindFromSetting = true;
    annex.allKpkOpening = true;
    annex.buttons = {
        .insert = false, .deleteOne = false, .svTotalStr = true, .kpkTotalStr = true, .uv = true};
    for (std::size_t i = 0; i < kRegions.size(); ++i)
        annex.seeds.rows.push_back({{"nstr", static_cast<std::int64_t>(i + 1)}, {"cname", kRegions[i]}});
    annex.seeds.rows.push_back({{"nstr", 9999}, {"cname", "Усього:"}});
    annex.totals = {.kind = TotalKind::ByNumber, .fields = amounts, .name = "Усього:", .row = 9999};
    annex.consolidation = {.kind = ConsolidationKind::MergeEvery};
    annex.insertion = Insertion::Blank;
    annex.formPrint = {.layout = "d_34", .innerJoinKpk = true, .nominativeMonth = true};
    annex.subordinatePrint = LinePrint{.layout = "ad_34", .amounts = amounts};
    annex.kpkPrint = LinePrint{.layout = "ad_34", .amounts = amounts};
    return annex;
}

}  // namespace pelt::reports::annexes
