/*
 * Describes Form 6 to the two-part window and computes its totals. form6() gathers the parts, the
 * schema tables, the book, the carry from last year's closing amount, the print layouts and the
 * file columns, and hands over form6Totals and the import as callbacks. form6Totals first renews
 * the formula texts in the report, then lets totalByFormulas read the rows and compute them.
 */
#include "reports/annual/form6.h"

#include <limits>

#include "reports/annual/form6_import.h"
#include "reports/annual/formula_totals.h"
#include "schema/report_schema.h"

namespace pelt::reports::annual {

namespace formula = framework::formula;
using framework::two_part::PartDecl;
using framework::two_part::TwoPartReport;

namespace {

const std::vector<std::string> kFirstAmounts = {"zal_b", "zal_e", "vitr", "zal_er", "zal_e_gr"};
// zal_e is the one amount of kFirstAmounts that is not in this list.
const std::vector<std::string> kFirstRounded = {"zal_b", "vitr", "zal_e_gr", "zal_er"};

}  // namespace

// The parts meet at row 100: the first takes everything up to and including it, with no lower
// bound, and the second is given the same number as its border.
std::array<PartDecl, 2> form6Parts() {
    PartDecl first{.page = "Первая часть",
                   .form = annualPart(kForm6Name, "form_dod15y_1", "rad_dod15y1",
                                      {{"cname", "Показники", 1, 40},
                                       {"nstr", "Код рядка", 2, 6},
                                       {"zal_b", "Залишок на початок року", 3, 16},
                                       {"zal_er", "Залишок на кінець року(з копійками)", 4, 16},
                                       {"vitr", "Витрачено на потреби установи за рік", 5, 16}},
                                      kFirstAmounts, kFirstRounded),
                   .firstRow = std::numeric_limits<std::int64_t>::min(),
                   .lastRow = kForm6FirstPartLast};
    first.form.estimateColumns[3] = "zal_b";
    first.form.checks = true;  // the first part is the report the checks and the closing read
    return {std::move(first),
            annualSecondPart(kForm6Name, "form_dod15y_2", "rad_dod15y2", kForm6FirstPartLast)};
}

// The refresh has to come first, because totalByFormulas fetches the formula texts together with
// the rows. The unnamed table is there for the common signature and is not read.
formula::RunResult form6Totals(TwoPartReport& report, const db::Table&) {
    report.refreshFormulas(0, kForm6RefreshedRows);
    auto& first = report.part(0);
    auto& second = report.part(1);
    // All four letters lead to the same column, so a part-2 formula reads one amount whichever
    // letter it uses.
    const std::vector<formula::TermColumn> secondTerms = {
        {"s", "sum"}, {"f", "sum"}, {"m", "sum"}, {"mr", "sum"}};
    // One text serves four columns by renaming its letter. With "s10+s20", zal_b takes zal_b of
    // rows 10 and 20; read as "f10+f20", the same text gives zal_e from their zal_e, and likewise
    // vitr through m and zal_er through mr.
    const formula::FormBinder binder{
        .parts = {partBinder(first, {{"s", "zal_b"}, {"f", "zal_e"}, {"m", "vitr"}, {"mr", "zal_er"}},
                             {{"formula2", "s"},
                              {"formula2", "f", {{"s", "f"}}},
                              {"formula2", "m", {{"s", "m"}}},
                              {"formula2", "mr", {{"s", "mr"}}}}),
                  partBinder(second, secondTerms, {{"formula2", "s"}}, true)},
        .steps = {{0, {.cycles = 1, .passes = 2}}, {1, {.cycles = 1, .passes = 2}}},
        .options = {.absentRowIsZero = true, .formulaRows = formula::FormulaRowStart::Zero}};
    return totalByFormulas(binder, {}, {});
}

AnnualTwoPartDecl form6() {
    const schema::ReportSchema& tables = schema::reportSchema();
    return {.caption = std::string(kForm6Caption),
            .session = {.parts = form6Parts(),
                        .tables = {tables.find("form_dod15y_1"), tables.find("form_dod15y_2")},
                        .book = tables.find(kForm6Book)},
            .totals = form6Totals,
            .formulaRows = kBookFormulaRows,
            .opening = {{.part = 0, .from = "zal_er", .into = "zal_b"}},
            .prints = {{{"d_15y_1", "ad_15y_1"}, {"d_15y_2", "ad_15y_2"}}},
            .file = {.form = "6", .amounts = {"zalr", "rasx", "zald"}},
            .fileParts =
                [](const TwoPartReport& r) {
                    // The sources pair by position with the file's amounts: zal_b goes to zalr,
                    // vitr to rasx and zal_er to zald. Part 2 has one amount, so only zalr is
                    // filled from it.
                    return std::vector<AnnualFilePart>{
                        {&r.part(0).table(), r.part(0).condition(), {"zal_b", "vitr", "zal_er"}},
                        {&r.part(1).table(), r.part(1).condition(), {"sum", "", ""}}};
                },
            .importData = do_import_form6,
            .lists = &form6Lists()};
}

}  // namespace pelt::reports::annual
