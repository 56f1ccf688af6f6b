#include "reports/annual/annual_form.h"

#include "framework/rowbook/book_formulas.h"
#include "framework/two_part/two_part_report.h"
#include "framework/two_part/two_part_session.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"
#include "reports/annual/annual_two_part.h"
#include "reports/annual/formula_totals.h"
#include "shell/core/messages.h"

namespace pelt::reports::annual {

namespace report = framework::report;

report::FormDeclaration oneTableForm(std::string_view formName, std::string_view table, std::string rowColumn,
                                     std::vector<report::FormColumn> columns,
                                     const std::vector<std::string>& amounts,
                                     const std::vector<std::string>& rounded, bool sends) {
    report::FormDeclaration form =
        annualPart(formName, std::string(table), std::move(rowColumn), std::move(columns), amounts, rounded);
    form.rowMode = report::RowMode::NumberedOneKpk;
    form.crossMarks = true;
    form.sendsToK = sends;
    form.carryUp = report::CarryUp{.policy = report::CarryPolicy::Rebuild, .key = {"nstr"}};
    return form;
}

namespace {

// The part whose range holds the book rows "Додати списком" takes: those above `listedAbove`, or none.
framework::two_part::PartDecl listedPart(const AnnualFormDecl& decl) {
    framework::report::FormDeclaration form = decl.form;
    form.checks = decl.checks;
    if (!decl.listedAbove) return {.page = decl.caption, .form = form, .firstRow = 1, .lastRow = 0};
    return {.page = decl.caption,
            .form = form,
            .firstRow = *decl.listedAbove + 1,
            .lastRow = std::numeric_limits<std::int64_t>::max()};
}

}  // namespace

AnnualFormSession::AnnualFormSession(const AnnualFormDecl& decl, report::ReportPlaces places,
                                     const std::filesystem::path& bookFolder, report::ReportEnv env)
    : decl_(decl),
      host_(*decl.table, std::move(places)),
      books_(framework::two_part::existingReportDatabase(bookFolder), db::OpenMode::ReadOnly),
      book_(books_, framework::two_part::existingTable(books_, *decl.book)),
      form_(listedPart(decl), host_.tables(), std::move(env), [this] { DoSum(); }) {}

void AnnualFormSession::open(report::ReportIdentity id) {
    if (decl_.byBudgetKind) id.dm = form_.env().gOrMBud;
    form_.identity() = id;
    form_.setUp();
    form_.l_sum_for_all_kpk = false;
}

void AnnualFormSession::is_changed() {
    if (decl_.totalsOnClosing && text::trimBlanks(form_.env().dcsNot) != "1") DoSum();
}

void AnnualFormSession::DoSum() {
    const std::string failures =
        decl_.totals(form_.table(), form_.condition(), book_, host_.reportTypes(), form_.identity())
            .message();
    if (!failures.empty())
        shell::messages().show(shell::MessageIcon::Exclamation, "Підсумовування", failures);
}

void AnnualFormSession::takeFormulas() {
    report::ReportCondition rows = form_.condition();
    rows.add("nstr", decl_.formulasFrom, report::CompareOp::Ge);
    framework::rowbook::copyBookFormulas(book_, form_.table(), rows.toQuery(form_.table().decl()),
                                         kBookFormulaRows);
    shell::messages().show(shell::MessageIcon::Information, "Сообщение", framework::two_part::kFormulasTaken);
}

void AnnualFormSession::insertList() {
    db::Transaction tx(form_.table().container());
    framework::two_part::insertBookRows(framework::two_part::unmarkedBookRows(book_), form_);
    tx.commit();
}

void AnnualFormSession::importData(const std::filesystem::path& vuzIni) {
    if (decl_.importData) decl_.importData(form_.table(), form_.condition(), form_.identity(), vuzIni);
}

void AnnualFormSession::carryOpening() {
    if (decl_.opening) decl_.opening(form_.table(), form_.condition(), form_.identity());
}

std::optional<std::filesystem::path> AnnualFormSession::send(
    std::string_view folder, std::int64_t codeSet, std::optional<std::chrono::year_month_day> stamp) {
    return sendAnnualFile(folder, decl_.file, {decl_.filePart(form_.table(), form_.condition())}, codeSet,
                          form_.identity().ddate, stamp);
}

}  // namespace pelt::reports::annual
