/*
 * Describes the annex as data for the annex framework: its columns, which fields are summed,
 * rounded or divided, its total rows and its prints. The opening balances are carried in by a
 * helper shared with the other annexes.
 */
#include "reports/balance/annex19.h"

#include "reports/annexes/annex13_start.h"

namespace pelt::reports::balance {

using namespace framework::annex;

AnnexDeclaration annex19() {
    const std::vector<std::string> amounts = {"d_b", "k_b", "d_er", "k_er", "d_e", "k_e"};
    // The year-end balances are held twice. d_er and k_er are rounded, while d_e and k_e,
    // captioned in kopecks, are left out here and so keep their exact amounts.
    const std::vector<std::string> rounded = {"d_b", "k_b", "d_er", "k_er"};
    const std::string start = "На початок року", end = "На кінець року";
    AnnexDeclaration annex;
    annex.form = {.formName = "d_32y",
                  .table = "form_dod32y",
                  .c_str_name = "dod32y",
                  .rowMode = framework::report::RowMode::Numbered,
                  .columns = {{"nstr", "№ з/п", 1, 6},
                              {"cname", "Назва установи", 2, 40},
                              {"d_b", start + "----Д-т", 3, 16},
                              {"k_b", start + "----К-т", 4, 16},
                              {"d_er", end + "----Д-т", 5, 16},
                              {"k_er", end + "----К-т", 6, 16},
                              {"d_e", end + "(коп)----Д-т", 7, 16},
                              {"k_e", end + "(коп)----К-т", 8, 16}},
                  .amountFields = amounts,
                  .sumFields = amounts,
                  .mergeFields = amounts,
                  .roundFields = rounded,
                  .div1000Fields = amounts,
                  .crossMarks = true};
    annex.caption = "Додаток 19";
    annex.filter = FilterKind::DateType;
    annex.buttons = {.correct = true, .svTotalStr = true, .uv = true};
    // Row 140 leaves out the details because rows 10, 30 and 130 already contain them. With row 11
    // = 5, row 12 = 7 and row 20 = 3, row 10 is 12 and row 140 is 15; counting the details too
    // would give 27. A detail added to one of the three lists must therefore be added to allBut as
    // well, and row 140 stands last, after the totals it takes in.
    annex.totals = {.kind = TotalKind::FixedRows,
                    .fields = amounts,
                    .fixed = {{.row = 10, .from = {11, 12}},
                              {.row = 30, .from = {31, 32}},
                              {.row = 130, .from = {131, 132, 133, 134, 135, 136, 137, 138, 139}},
                              {.row = 140,
                               .allBut = std::vector<std::int64_t>{11, 12, 31, 32, 131, 132, 133, 134, 135,
                                                                   136, 137, 138, 139}}}};
    annex.consolidation = {.kind = ConsolidationKind::MergeFirst, .key = {"nstr"}, .totalAfter = true};
    annex.pushUp = PushUp{.carry = {.policy = framework::report::CarryPolicy::Rebuild, .key = {"nstr"}}};
    annex.insertion = Insertion::Picker;
    annex.formPrint = {.layout = "d_32y_2010", .innerJoinKpk = true};
    // The subordinates' sheet takes the rounded amounts, without the two kopeck columns.
    annex.subordinatePrint = LinePrint{.layout = "d_32y_svod", .amounts = rounded};
    return annex;
}

int carryOpeningBalances(db::Table& annex19, const framework::report::ReportCondition& report,
                         const framework::report::ReportIdentity& id) {
    // The table is passed twice because it is both the target and the source: last year's rows lie
    // in the same table as the report being filled.
    return annexes::fillStartOfYear(annex19, report, annex19, id, "d_b", "k_b");
}

}  // namespace pelt::reports::balance
