/*
 * Runs a declared report form in a window: opening builds the report host, the form over its
 * tables and the computed rows, and the grid then shows the declared columns. Printing and the
 * first close both total the form again, and closing afterwards removes the computed rows. Host
 * and form live in a base listed before the window base, so they exist when the window takes its
 * reference to the form and are destroyed after it.
 */
#include "framework/consolidation/ui/declared_form_window.h"

#include <QCloseEvent>

#include "framework/print/heading_words.h"
#include "framework/print/requisites.h"
#include "framework/report/cells.h"
#include "framework/report/form_print.h"
#include "framework/report/ui/report_opener.h"
#include "shell/core/app_state.h"

namespace pelt::framework::consolidation::ui {
namespace {

// Keeps the declared column order; the last member is true only for a column whose field is listed
// in amountFields.
std::vector<report::ui::GridColumn> gridColumns(const report::FormDeclaration& declaration) {
    std::vector<report::ui::GridColumn> columns;
    for (const report::FormColumn& c : declaration.columns)
        columns.push_back(
            {c.field, QString::fromStdString(c.caption),
             std::ranges::find(declaration.amountFields, c.field) != declaration.amountFields.end()});
    return columns;
}

}  // namespace

OpenedDeclaredForm::OpenedDeclaredForm(report::FormDeclaration declaration, report::FormHooks hooks,
                                       const report::ReportIdentity& id, report::ReportPlaces places,
                                       report::ReportEnv env)
    : host(std::make_unique<report::ReportHost>(declaration.table, std::move(places))) {
    // The initialiser list has already read declaration.table, so the declaration may be moved
    // here. The host comes first because the form takes its tables.
    form = std::make_unique<ConsolidatingReportForm>(std::move(declaration), std::move(hooks), host->tables(),
                                                     std::move(env));
    form->identity() = id;
    form->setUp();
    form->l_uorg_sum = is_uorg_sum(form->table(), form->condition());
    report::makeComputedRows(*form);
}

// The grid columns come from the form's own declaration, since the parameter has been moved from
// by then.
DeclaredFormWindow::DeclaredFormWindow(report::FormDeclaration declaration, report::FormHooks hooks,
                                       const report::ReportIdentity& id, report::ReportPlaces places,
                                       report::ReportEnv env, PrintShow show, QWidget* parent)
    : OpenedDeclaredForm(std::move(declaration), std::move(hooks), id, std::move(places), std::move(env)),
      ReportFormWindow(*OpenedDeclaredForm::form, {}, gridColumns(OpenedDeclaredForm::form->declaration()),
                       parent),
      show_(std::move(show)) {
    setObjectName(QString::fromStdString(form().declaration().formName));
    if (form().declaration().cellRule.evaluate) setCellRule(form().declaration().cellRule);
    form().setCommitEdit([this] { commitEdit(); });
    connect(this, &ReportFormWindow::printRequested, this, [this] { printReport(); });
}

// The form outlives this part of the window, so the callback holding `this` is cleared first.
DeclaredFormWindow::~DeclaredFormWindow() { form().setCommitEdit({}); }

void DeclaredFormWindow::printReport() {
    ConsolidatingReportForm& f = form();
    // Totals are renewed before the rows are fetched, so the print and the refreshed grid show the
    // same figures.
    f.DoSum();
    refresh();
    db::Query rows = f.condition().toQuery(f.table().decl());
    rows.order = "nstr";
    const auto setting = [this](std::string_view key) { return host->currentSetting(key); };
    // Only the exact text "1" turns grouping on; an empty setting leaves it off.
    const report::AmountStyle style{.grouped = setting("MY_SEPARAT") == "1",
                                    .nl = static_cast<int>(report::wholeOf(db::Value(setting("NL"))))};
    // Without a show function the totals and grid are still renewed, but no job is built.
    if (show_)
        show_(report::formPrintJob(f.declaration(), f.table().fetch(rows), style,
                                   print::requisitesFromSettings(
                                       setting, print::reportPeriod(f.identity().ddate, f.identity().mk))));
}

void DeclaredFormWindow::closeEvent(QCloseEvent* event) {
    // The flag is set before any work, so a repeated close event goes straight to the base
    // handler.
    if (!closing_) {
        closing_ = true;
        // A value still being edited must reach the form before DoSum, or the totals would miss
        // it.
        commitEdit();
        form().DoSum();
        ReportFormWindow::closeEvent(event);
        report::removeComputedRows(form());
        return;
    }
    ReportFormWindow::closeEvent(event);
}

QWidget* openDeclaredForm(const report::FormDeclaration& declaration, const report::FormHooks& hooks,
                          const shell::menu::FormValues& values, PrintShow show, QWidget* parent) {
    return report::ui::openReportWindow(values, [&](const report::ReportIdentity& id) {
        const shell::AppState& state = shell::appState();
        // Declaration and hooks are copied, so the window doesn't depend on the caller's objects;
        // `show` is moved, so this callback can pass it on only once.
        return new DeclaredFormWindow(declaration, hooks, id, report::currentPlaces(state),
                                      report::currentEnv(state), std::move(show), parent);
    });
}

}  // namespace pelt::framework::consolidation::ui
