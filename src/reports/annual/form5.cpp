/*
 * Describes Form 5 as two parts, each with its own table, that are listed, totalled and exported
 * as one report. form5() joins the parts, the totals, the import and the file layout into the
 * declaration a two-part session works from. The totals bind formula letters to amount fields, run
 * the first part before the second and then add up the types where the report calls for it.
 */
#include "reports/annual/form5.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "framework/report/all_types_sum.h"
#include "reports/annual/form5_import.h"
#include "reports/annual/formula_totals.h"
#include "schema/report_schema.h"

namespace pelt::reports::annual {

namespace formula = framework::formula;
namespace report = framework::report;
using framework::two_part::PartDecl;
using framework::two_part::TwoPartReport;

namespace {

const std::vector<std::string> kFirstAmounts = {"sum_b", "sum_e", "sum_er", "sum_e_gr"};
// `sum_e` is missing here on purpose of the split: it is computed and summed over the types, but
// has no column on the form.
const std::vector<std::string> kFirstRounded = {"sum_b", "sum_er", "sum_e_gr"};
const std::vector<std::string> kSecondAmounts = {"sum"};

}  // namespace

std::array<PartDecl, 2> form5Parts() {
    // The first part takes every row number up to kForm5FirstPartLast. The second is built from
    // the same limit, so the boundary between them is set in one place.
    PartDecl first{.page = "Первая часть",
                   .form = annualPart(kForm5Name, "form_dod14y_1", "rad_dod14y1",
                                      {{"cname", "Показники", 1, 40},
                                       {"nstr", "Код рядка", 2, 6},
                                       {"sum_b", "Наявність на початок року", 3, 16},
                                       {"sum_er", "Наявність на кінець року", 4, 16}},
                                      kFirstAmounts, kFirstRounded),
                   .firstRow = std::numeric_limits<std::int64_t>::min(),
                   .lastRow = kForm5FirstPartLast};
    first.form.checks = true;  // the first part is the report the checks and the closing read
    return {std::move(first),
            annualSecondPart(kForm5Name, "form_dod14y_2", "rad_dod14y2", kForm5FirstPartLast)};
}

// True for a formula with at least one letter: "s10+s20" passes, "100" and an empty text do not.
// The cast matters because isalpha is undefined for negative char values.
bool holdsTerm(std::string_view formula) {
    return std::ranges::any_of(formula,
                               [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

formula::RunResult form5Totals(TwoPartReport& report, const db::Table& adiTp) {
    auto& first = report.part(0);
    auto& second = report.part(1);
    // In the first part `formula` computes `sum_b`, and `formula2` computes `sum_er` and then
    // `sum_e`. In the second part both letters stand for `sum`, so terms written with either read
    // the same field.
    const formula::FormBinder binder{
        .parts = {partBinder(first, {{"s", "sum_b"}, {"f", "sum_e"}, {"fr", "sum_er"}},
                             {{"formula", "s"}, {"formula2", "fr"}, {"formula2", "f"}}),
                  partBinder(second, {{"s", "sum"}, {"f", "sum"}}, {{"formula2", "s"}}, true)},
        .steps = {{0, {.cycles = 1, .passes = 2}}, {1, {.cycles = 1, .passes = 2}}},
        .options = {.absentRowIsZero = true, .formulaRows = formula::FormulaRowStart::Stored}};
    // Blanks a first-part `formula` that has no letter, such as a bare number, so that it is not
    // run as a formula for `sum_b`. The second part passes through unchanged.
    const auto onlyTerms = [](std::size_t part, db::Record& row) {
        if (part == 0 && !holdsTerm(row["formula"].text())) row["formula"] = std::string();
    };
    return totalByFormulas(binder, onlyTerms, [&] {
        const report::ReportIdentity& id = report.identity();
        // The parts are added up for different report types, the first for type 4 and the second
        // for type 3, so one run sums at most one of them.
        if (id.naditp == 4)
            framework::report::sumAllTypes(first.table(), first.condition(), adiTp, id, kFirstAmounts);
        if (id.naditp == 3)
            framework::report::sumAllTypes(second.table(), second.condition(), adiTp, id, kSecondAmounts);
    });
}

AnnualFileDecl form5File() { return {.form = "5", .amounts = {"zalr", "zald"}}; }

// Sources pair by position with the amounts of form5File: the first part sends `sum_b` as `zalr`
// and `sum_er` as `zald`, the second sends `sum` as `zalr`. The parts point into the report's
// tables, so the report must outlive them.
std::vector<AnnualFilePart> form5FileParts(const TwoPartReport& report) {
    return {{&report.part(0).table(), report.part(0).condition(), {"sum_b", "sum_er"}},
            {&report.part(1).table(), report.part(1).condition(), {"sum", ""}}};
}

// The opening rule carries `sum_er`, not `sum_e`, into `sum_b`. `lists` stores an address, so the
// object behind form5Lists() has to outlive the declaration.
AnnualTwoPartDecl form5() {
    const schema::ReportSchema& tables = schema::reportSchema();
    return {.caption = std::string(kForm5Caption),
            .session = {.parts = form5Parts(),
                        .tables = {tables.find("form_dod14y_1"), tables.find("form_dod14y_2")},
                        .book = tables.find(kForm5Book)},
            .totals = form5Totals,
            .formulaRows = kBookFormulaRows,
            .opening = {{.part = 0, .from = "sum_er", .into = "sum_b"}},
            .prints = {{{"d_14y_1", "ad_14y_1"}, {"d_14y_2", "ad_14y_2"}}},
            .file = form5File(),
            .fileParts = form5FileParts,
            .importData = do_import_form5,
            .lists = &form5Lists()};
}

}  // namespace pelt::reports::annual
