/*
 * Declares Form 9 as a one-table form and supplies its callbacks. The two amounts have separate
 * origins: form9Totals computes now_y from the book, while form9Opening carries pred_y from last
 * year's report for a few rows. form9() joins these with the file and print settings into the
 * declaration.
 */
#include "reports/annual/form9.h"

#include <algorithm>

#include "framework/two_part/closing_carry.h"
#include "reports/annual/formula_totals.h"
#include "schema/report_schema.h"

namespace pelt::reports::annual {

namespace formula = framework::formula;
namespace report = framework::report;

namespace {

const std::vector<std::string> kAmounts = {"pred_y", "now_y"};

// Shared by the print settings and the grey rows, so both treat the same rows as headings.
bool isForm9Heading(std::int64_t nstr) {
    return std::ranges::find(kForm9Headings, nstr) != kForm9Headings.end();
}

}  // namespace

report::FormDeclaration form9Declaration() {
    return oneTableForm(kForm9Name, kForm9Table, "rad_dod22Y",
                        {{"cname", "Показники", 1, 40},
                         {"nstr", "Код рядка", 2, 6},
                         {"pred_y", "За попередній рік", 3, 16},
                         {"now_y", "За звітний рік", 4, 16}},
                        kAmounts, kAmounts, true);
}

// Only now_y is named as the result, so pred_y is not computed here. Formula rows start from their
// stored value, where Form 6 starts them at zero.
formula::RunResult form9Totals(db::Table& report, const report::ReportCondition& shown,
                               const db::Table& book) {
    return totalByBook(report, shown, &book, "now_y", {.cycles = 3, .passes = 2},
                       formula::FormulaRowStart::Stored);
}

// Last year's report is looked up with this table's own declaration, so both years are read
// through the same columns. The predicate limits the carry to kForm9OpeningRows.
void form9Opening(db::Table& report, const report::ReportCondition& shown, const report::ReportIdentity& id) {
    framework::two_part::carryClosing(report, shown, framework::two_part::lastYearsReport(id, report.decl()),
                                      "now_y", "pred_y", [](std::int64_t nstr) {
                                          return std::ranges::find(kForm9OpeningRows, nstr) !=
                                                 kForm9OpeningRows.end();
                                      });
}

// The order matters: form9FilePart lists its sources to match, now_y for zald and pred_y for zalr.
AnnualFileDecl form9File() { return {.form = "9", .amounts = {"zald", "zalr"}}; }

// Holds a pointer to `report`, so the table has to outlive the returned part. The heading rows are
// left out here by number.
AnnualFilePart form9FilePart(const db::Table& report, const report::ReportCondition& shown) {
    return {.table = &report,
            .rows = shown,
            .sources = {"now_y", "pred_y"},
            .crossAsZero = {"pred_y"},
            .leftOut = {kForm9Headings.begin(), kForm9Headings.end()}};
}

AnnualFormDecl form9() {
    const schema::ReportSchema& tables = schema::reportSchema();
    // The totals lambda only adapts the common signature, dropping the table and the identity this
    // form does not need. Grey rows are multiples of 300 and the headings: 600 and 399 are grey,
    // 52 is not.
    return {
        .caption = std::string(kForm9Caption),
        .form = form9Declaration(),
        .table = tables.find(kForm9Table),
        .book = tables.find(kForm9Book),
        .totals = [](db::Table& r, const report::ReportCondition& shown, const db::Table& book,
                     const db::Table&, const report::ReportIdentity&) { return form9Totals(r, shown, book); },
        .opening = form9Opening,
        .file = form9File(),
        .filePart = form9FilePart,
        .byBudgetKind = true,
        .print = {.reportLayout = "d_22y",
                  .sheetLayout = "ad_22y",
                  .sheetWords = true,
                  .signedThrough = 90,
                  .blankCodes = isForm9Heading},
        .greyRows = [](std::int64_t nstr) { return nstr % 300 == 0 || isForm9Heading(nstr); }};
}

}  // namespace pelt::reports::annual
