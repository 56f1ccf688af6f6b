/*
 * Declares annex 24 on deposit operations: five fixed rows with eight cells each, two for every
 * kind of operation. The rows come from the seeds, not from the user, and their names are
 * read-only. The function ignores its argument but keeps the parameter so that it can stand in the
 * list of regionalAnnexes beside the annexes that use it.
 */
#include "framework/annex/regional_annex.h"
#include "reports/annexes/unused/unused_annexes.h"

namespace pelt::reports::annexes::unused {

using namespace framework::annex;

AnnexDeclaration deposits(std::int64_t) {
    // Cells go in pairs: the odd one holds a sum, or for documents a name and quantity, and the
    // even one the legal act behind the operation. That is why this list is missing from the
    // fields to round and to divide by a thousand, although it is given as amounts and merged.
    const std::vector<std::string> cells = {"s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8"};
    const std::string act = ": нормативно-правовий акт, згідно з яким проводяться операції";
    const std::string money = "Депозитні операції з грошовими коштами, отриманими у тимчасове розпорядження",
                      documents = "Депозитні операції з грошовими документами",
                      goods = "Депозитні операції з мат. цінностями", other = "Інші депозитні операції";
    AnnexDeclaration annex;
    annex.form = {.formName = "d_7",
                  .table = "d_7",
                  .c_str_name = "",
                  .rowMode = framework::report::RowMode::KekvOneKpk,
                  .columns = {{"cname", "", 1, 30},
                              {"s1", money + ": сума", 2, 14},
                              {"s2", money + act, 3, 14},
                              {"s3", documents + ": назва (кількість)", 4, 14},
                              {"s4", documents + act, 5, 14},
                              {"s5", goods + ": сума", 6, 14},
                              {"s6", goods + act, 7, 14},
                              {"s7", other + ": сума", 8, 14},
                              {"s8", other + act, 9, 14}},
                  .amountFields = cells,
                  .sumFields = {},
                  .allKpkFields = {},
                  .mergeFields = cells,
                  .roundFields = {},
                  .div1000Fields = {},
                  .nullFields = cells};
    annex.caption = "Додаток 24";
    annex.readOnlyFields = {"cname"};
    annex.filter = FilterKind::DateType;
    annex.openingMode = framework::report::RowMode::SetByForm;
    // With insertion, single deletion and adding by list all off, the set of rows stays the seeded
    // one.
    annex.buttons = {.insert = false, .deleteOne = false, .addList = false, .doSum = false};
    // The rows are seeded on opening and again after everything is deleted, so the user is not
    // left with an empty grid that offers no way to add a row. The numbers 10 to 50 are the key of
    // the push-up below and should not be changed.
    annex.seeds = {.rows = {{{"nstr", 10}, {"cname", "Рахунки в банках"}},
                            {{"nstr", 20}, {"cname", "З них: національна валюта"}},
                            {{"nstr", 30}, {"cname", "іноземна валюта"}},
                            {{"nstr", 40}, {"cname", "Рахунки в казначействі"}},
                            {{"nstr", 50}, {"cname", "Розрахунки за депозитними сумами"}}},
                   .onOpening = true,
                   .afterDeleteAll = true};
    // No key is given here, unlike the annexes that use MergeFirst with nstr.
    annex.consolidation = {.kind = ConsolidationKind::MergeEvery};
    // The carry takes a copy of the seeds, so they must be set before this point.
    annex.pushUp = PushUp{.carry = {.policy = framework::report::CarryPolicy::Merge,
                                    .key = {"nstr"},
                                    .seed = annex.seeds.rows}};
    annex.formPrint = {
        .layout = "d_7", .words = DateWords::ReportDate, .nominativeMonth = true, .cursor = "tmp"};
    return annex;
}

}  // namespace pelt::reports::annexes::unused
