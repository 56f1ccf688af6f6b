/*
 * Builds the declarations and formula binders shared by the annual two-part forms, and runs the
 * steps an open report goes through: totals, opening balances and the treasury file. The functions
 * keep no state of their own. What differs between the forms comes from AnnualTwoPartDecl, whose
 * callbacks compute the totals and the file parts, and the results land in the report passed in.
 */
#include "reports/annual/annual_two_part.h"

#include <limits>

#include "shell/core/messages.h"

namespace pelt::reports::annual {

namespace report = framework::report;

report::FormDeclaration annualPart(std::string_view formName, std::string table, std::string rowColumn,
                                   std::vector<report::FormColumn> columns,
                                   const std::vector<std::string>& amounts,
                                   const std::vector<std::string>& rounded) {
    report::FormDeclaration form;
    form.formName = std::string(formName);
    form.table = std::move(table);
    form.c_str_name = std::move(rowColumn);
    form.rowMode = report::RowMode::Numbered;
    form.columns = std::move(columns);
    // One list fills three roles, so a column added to `amounts` is also merged and divided by
    // 1000. Rounding is chosen apart, through `rounded`.
    form.amountFields = form.mergeFields = form.div1000Fields = amounts;
    form.roundFields = rounded;
    form.sendsToK = true;
    form.carryUp = report::CarryUp{.policy = report::CarryPolicy::Merge, .key = {"nstr"}};
    return form;
}

// The two parts split the book by row number without gap or overlap: with firstPartLast 120 this
// part begins at 121 and has no upper limit.
framework::two_part::PartDecl annualSecondPart(std::string_view formName, std::string table,
                                               std::string rowColumn, std::int64_t firstPartLast) {
    const std::vector<std::string> amounts = {"sum"};
    return {.page = "Вторая часть",
            .form = annualPart(formName, std::move(table), std::move(rowColumn),
                               {{"cname", "Показники", 1, 40},
                                {"nstr", "Код рядка", 2, 6},
                                {"sum", "Сума (необоротні активи)", 3, 16}},
                               amounts, amounts),
            .firstRow = firstPartLast + 1,
            .lastRow = std::numeric_limits<std::int64_t>::max()};
}

framework::formula::PartBinder partBinder(const framework::two_part::PartForm& part,
                                          std::vector<framework::formula::TermColumn> columns,
                                          std::vector<framework::formula::FormulaSlot> slots,
                                          bool storedOrder) {
    // The binder points at the part's table, so the part must outlive it. The query's order and
    // byRowNumber both follow from storedOrder and have to agree: sorting by nstr sets the flag,
    // an empty order clears it.
    return {.name = part.part().page,
            .table = &part.table(),
            .rows = part.condition().toQuery(part.table().decl(), storedOrder ? "" : "nstr"),
            .columns = std::move(columns),
            .formulas = std::move(slots),
            .byRowNumber = !storedOrder};
}

void totalAndReport(const AnnualTwoPartDecl& decl, framework::two_part::TwoPartReport& report,
                    const db::Table& adiTp) {
    // decl.totals must be set, since calling an empty std::function throws.
    const std::string failures = decl.totals(report, adiTp).message();
    if (!failures.empty())
        shell::messages().show(shell::MessageIcon::Exclamation, "Підсумовування", failures);
}

void carryOpening(const AnnualTwoPartDecl& decl, framework::two_part::TwoPartReport& report) {
    for (const OpeningCarry& carry : decl.opening) report.carryOpening(carry.part, carry.from, carry.into);
}

std::optional<std::filesystem::path> sendAnnualFile(const AnnualTwoPartDecl& decl,
                                                    const framework::two_part::TwoPartReport& report,
                                                    std::string_view folder, std::int64_t codeSet,
                                                    std::optional<std::chrono::year_month_day> stamp) {
    // This picks the overload that takes the folder first. The file parts are built before that
    // call, so even an empty folder text costs their computation.
    return sendAnnualFile(folder, decl.file, decl.fileParts(report), codeSet, report.identity().ddate, stamp);
}

}  // namespace pelt::reports::annual
