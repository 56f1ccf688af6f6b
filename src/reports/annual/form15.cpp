/*
 * Describes Form 15 to the shared annual-form code and adds what its export file needs. form15()
 * ties the columns, totals, file layout and print layouts together; the totals take their formulas
 * from the book on each run.
 */
#include "reports/annual/form15.h"

#include "framework/report/all_types_sum.h"
#include "reports/annual/formula_totals.h"
#include "schema/report_schema.h"

namespace pelt::reports::annual {

namespace formula = framework::formula;
namespace report = framework::report;

namespace {

// `sum` has no column on the form, yet it is added over the types together with `sumr`.
const std::vector<std::string> kAmounts = {"sum", "sumr"};

}  // namespace

report::FormDeclaration form15Declaration() {
    return oneTableForm(kForm15Name, kForm15Table, "rad_dod2y",
                        {{"cname", "Показники", 1, 40}, {"nstr", "Код рядка", 2, 6}, {"sumr", "СУМА", 3, 16}},
                        kAmounts, {"sumr"}, true);
}

formula::RunResult form15Totals(db::Table& report, const report::ReportCondition& shown,
                                const db::Table& book, const db::Table& adiTp,
                                const report::ReportIdentity& id) {
    // `Zero` keeps a repeated run from building on the amounts of the one before. The callback
    // adds up the types after the formulas.
    return totalByBook(report, shown, &book, "sumr", {.cycles = 1, .passes = 2},
                       formula::FormulaRowStart::Zero, [&] {
                           if (id.naditp == 3)
                               framework::report::sumAllTypes(report, shown, adiTp, id, kAmounts);
                       });
}

AnnualFileDecl form15File() { return {.form = "15", .amounts = {"zald"}}; }

// Sources pair by position with the amounts of form15File, so `sumr` goes out as `zald`. The part
// keeps a pointer to the table, which must outlive it.
AnnualFilePart form15FilePart(const db::Table& report, const report::ReportCondition& shown) {
    return {.table = &report, .rows = shown, .sources = {"sumr"}};
}

AnnualFormDecl form15() {
    const schema::ReportSchema& tables = schema::reportSchema();
    return {.caption = std::string(kForm15Caption),
            .form = form15Declaration(),
            .table = tables.find(kForm15Table),
            .book = tables.find(kForm15Book),
            .totals = form15Totals,
            .file = form15File(),
            .filePart = form15FilePart,
            .print = {.reportLayout = "d_2y",
                      .sheetLayout = "d_2y_svod",
                      .sheetWords = true,
                      .genitiveSheet = true},
            .totalsOnClosing = true,
            .formulasCaption = "Взять. формул."};
}

}  // namespace pelt::reports::annual
