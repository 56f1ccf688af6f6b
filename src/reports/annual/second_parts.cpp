/*
 * Totals, imports and declares the second parts of Forms 5 and 6 as reports of their own. Both
 * forms share secondPartTotals, which binds the part-2 table as the one to compute and the part-1
 * table as a source of values, and differ only in the plan passed to it. The form declarations
 * start from the part declarations of the two-part forms, and secondPart adjusts these before each
 * form adds its totals and row rules. Form 5 also has an import that values posting formulas into
 * the same `sum` column that the totals write.
 */
#include "reports/annual/second_parts.h"

#include "framework/report/all_types_sum.h"
#include "framework/report/cells.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"
#include "reports/annual/accounting_files.h"
#include "reports/annual/form5.h"
#include "reports/annual/form6.h"
#include "reports/annual/formula_totals.h"
#include "schema/report_schema.h"

namespace pelt::reports::annual {

namespace formula = framework::formula;
namespace report = framework::report;
namespace imports = framework::imports;

namespace {

const std::vector<std::string> kSum = {"sum"};

// What differs between the two forms in the totalling. The plans are filled by position, so the
// order of the fields matters to both callers.
struct SecondPartPlan {
    const char* firstTable;
    const char* closing;       // the part-1 column "s" reads
    bool formulaRowsReadZero;  // a part-1 row with a formula2 reads 0
    int passes;
};

formula::RunResult secondPartTotals(const SecondPartPlan& plan, db::Table& second,
                                    const report::ReportCondition& shown, const db::Table& adiTp,
                                    const report::ReportIdentity& id) {
    // Declared outside the `if` because the binder keeps a pointer to it, which must stay valid
    // until totalByFormulas returns.
    std::optional<db::Table> first;
    if (second.container().hasTable(plan.firstTable))
        first.emplace(db::Table::stored(second.container(), plan.firstTable));
    // The second part has index 0, and the only step runs on that index. Formula rows start at 0,
    // so an old sum is not carried into a new run; a formula that reads a formula row not yet
    // computed gets 0 until a later pass.
    formula::FormBinder binder{
        .parts = {{.name = "Вторая часть",
                   .table = &second,
                   .rows = shown.toQuery(second.decl(), "nstr"),
                   .columns = {{"s", "sum"}},
                   .formulas = {{"formula2", "s"}}}},
        .steps = {{0, {.cycles = 1, .passes = plan.passes}}},
        .options = {.absentRowIsZero = true, .formulaRows = formula::FormulaRowStart::Zero}};
    // Bound without formulas or a step, so this part only supplies values. It must be pushed
    // second, since the row hook below knows it as part 1.
    if (first)
        binder.parts.push_back({.name = "Первая часть",
                                .table = &*first,
                                .rows = shown.toQuery(first->decl(), "nstr"),
                                .columns = {{"s", plan.closing}}});
    // With the flag set, a part-1 row closing at 150 reads 0 if it has a formula2 and 150 if that
    // is blank. Blanks alone do not count as a formula.
    const auto formulaRowsZero = [&plan](std::size_t part, db::Record& row) {
        if (part == 1 && plan.formulaRowsReadZero && !text::trimBlanks(row["formula2"].text()).empty())
            row[plan.closing] = db::Decimal(0);
    };
    return totalByFormulas(binder, formulaRowsZero, [&] {
        if (id.naditp == 3) framework::report::sumAllTypes(second, shown, adiTp, id, kSum);
    });
}

// Takes the part by value, so renaming the form and switching off `sendsToK` leave the caller's
// declaration alone. `totals` is left empty here and must be set by the caller.
AnnualFormDecl secondPart(framework::two_part::PartDecl part, std::string_view name, std::string caption,
                          const char* table, const char* book, std::string printLayout,
                          std::string sheetLayout) {
    const schema::ReportSchema& tables = schema::reportSchema();
    report::FormDeclaration form = std::move(part.form);
    form.formName = std::string(name);
    form.sendsToK = false;
    return {.caption = std::move(caption),
            .form = std::move(form),
            .table = tables.find(table),
            .book = tables.find(book),
            .totals = {},
            .print = {.reportLayout = std::move(printLayout),
                      .sheetLayout = std::move(sheetLayout),
                      .sheetWords = true},
            .checks = false};
}

}  // namespace

formula::RunResult form5SecondPartTotals(db::Table& second, const report::ReportCondition& shown,
                                         const db::Table& adiTp, const report::ReportIdentity& id) {
    return secondPartTotals({"form_dod14y_1", "sum_e", true, 2}, second, shown, adiTp, id);
}

formula::RunResult form6SecondPartTotals(db::Table& second, const report::ReportCondition& shown,
                                         const db::Table& adiTp, const report::ReportIdentity& id) {
    return secondPartTotals({"form_dod15y_1", "zal_e", false, 1}, second, shown, adiTp, id);
}

std::variant<Form5ImportResult, imports::ImportStop> importForm5SecondPart(
    db::Table& second, const report::ReportCondition& shown, int year, const std::filesystem::path& vuzIni) {
    // The first accounting source is skipped, so front() below is the path of the postings file. A
    // stop is returned before any row is fetched.
    auto checked = imports::checkSourceFiles(accountingSources().subspan(1), vuzIni);
    if (auto* stop = std::get_if<imports::ImportStop>(&checked)) return *stop;
    // The formulas are valued on fetched records, before the transaction opens, so an exception
    // while reading the postings leaves the table as it was.
    std::vector<db::Record> rows = second.fetch(shown.toQuery(second.decl()));
    const Form5ImportResult result = valuePostingFormulas(
        rows, imports::PostingsTable::open(std::get<std::vector<std::filesystem::path>>(checked).front()),
        year);
    db::Transaction tx(second.container());
    // Every fetched row is written back; a row without a posting formula gets the sum it already
    // had.
    for (const db::Record& r : rows) second.update(r.recno(), {{"sum", r["sum"]}});
    tx.commit();
    return result;
}

AnnualFormDecl form5SecondPart() {
    AnnualFormDecl decl = secondPart(form5Parts()[1], kForm5SecondPartName, std::string(kForm5Caption),
                                     "form_dod14y_2", "d_14y_spr", "d_14y_2", "ad_14y_2");
    decl.totals = [](db::Table& second, const report::ReportCondition& shown, const db::Table&,
                     const db::Table& adiTp, const report::ReportIdentity& id) {
        return form5SecondPartTotals(second, shown, adiTp, id);
    };
    decl.listedAbove = 500;
    decl.formulasFrom = 220;
    // The hundreds are grey: 600 is, 610 is not.
    decl.greyRows = [](std::int64_t nstr) { return nstr % 100 == 0; };
    decl.importData = [](db::Table& second, const report::ReportCondition& shown,
                         const report::ReportIdentity& id, const std::filesystem::path& vuzIni) {
        showImportOutcome([&] { return importForm5SecondPart(second, shown, id.ddate.year, vuzIni); });
    };
    return decl;
}

AnnualFormDecl form6SecondPart() {
    // A copy, so the new caption of the last column stays within this window's declaration.
    framework::two_part::PartDecl part = form6Parts()[1];
    part.form.columns.back().caption = "Сума";
    AnnualFormDecl decl = secondPart(std::move(part), kForm6SecondPartName, std::string(kForm6Caption),
                                     "form_dod15y_2", "d_15y_spr", "d_15y_2", "ad_15y_2");
    decl.totals = [](db::Table& second, const report::ReportCondition& shown, const db::Table&,
                     const db::Table& adiTp, const report::ReportIdentity& id) {
        return form6SecondPartTotals(second, shown, adiTp, id);
    };
    decl.listedAbove = kForm6FirstPartLast;
    decl.formulasFrom = 141;
    decl.greyRows = [](std::int64_t nstr) { return nstr == 110 || nstr == 170; };
    return decl;
}

}  // namespace pelt::reports::annual
