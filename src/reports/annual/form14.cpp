/*
 * Describes Form 14 to the shared annual-form code: its columns, tables, print layouts and totals.
 * form14() gathers these into one declaration, through which a session reaches form14Totals.
 */
#include "reports/annual/form14.h"

#include "framework/report/all_types_sum.h"
#include "reports/annual/formula_totals.h"
#include "schema/report_schema.h"

namespace pelt::reports::annual {

namespace formula = framework::formula;
namespace report = framework::report;

namespace {

// Serves as both amount lists of the form and as the fields summed over the types.
const std::vector<std::string> kAmounts = {"n1"};

}  // namespace

report::FormDeclaration form14Declaration() {
    return oneTableForm(kForm14Name, kForm14Table, "d_26y_n",
                        {{"cname", "Показники", 1, 40}, {"nstr", "Код рядка", 2, 6}, {"n1", "Сума", 3, 16}},
                        kAmounts, kAmounts, false);
}

formula::RunResult form14Totals(db::Table& report, const report::ReportCondition& shown, const db::Table&,
                                const db::Table& adiTp, const report::ReportIdentity& id) {
    // The null book leaves the formulas in the rows as they are, which is why the book parameter
    // has no name. `Stored` starts a formula row from the amount it holds.
    return totalByBook(report, shown, nullptr, "n1", {.cycles = 3, .passes = 2},
                       formula::FormulaRowStart::Stored, [&] {
                           if (id.naditp == 3)
                               framework::report::sumAllTypes(report, shown, adiTp, id, kAmounts);
                       });
}

// Grey rows are 99, 399 and the multiples of 300, such as 300 and 600.
AnnualFormDecl form14() {
    const schema::ReportSchema& tables = schema::reportSchema();
    return {.caption = std::string(kForm14Caption),
            .form = form14Declaration(),
            .table = tables.find(kForm14Table),
            .book = tables.find(kForm14Book),
            .totals = form14Totals,
            .print = {.reportLayout = "d_26y_n", .sheetLayout = "ad_26y_n", .sheetWords = true},
            .fundName = true,
            .greyRows = [](std::int64_t nstr) { return nstr == 99 || nstr == 399 || nstr % 300 == 0; }};
}

}  // namespace pelt::reports::annual
