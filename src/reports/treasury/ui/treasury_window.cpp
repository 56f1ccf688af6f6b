/*
 * Joins the buttons, grid and closing of a treasury report window to its form and to the sequences
 * supplied as TreasuryActions. Most sequences go through run(), which commits the open edit first
 * and refreshes afterwards, so they work on what the user has typed and the grid shows what they
 * changed. is_changed() does the same around the form's totals. The window owns the report, and
 * the base class works on the form inside it, so the form is reached through both.
 */
#include "reports/treasury/ui/treasury_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QItemSelectionModel>

#include "framework/base/search_text.h"
#include "framework/params/ui/row_picker_dialog.h"
#include "reports/treasury/ui/window_setup.h"
#include "shell/core/messages.h"
#include "shell/menu/toolbar_controller.h"

namespace pelt::reports::treasury::ui {
namespace {

std::vector<framework::report::ui::GridColumn> gridColumns(const TreasuryLayout& layout) {
    std::vector<framework::report::ui::GridColumn> columns;
    for (const TreasuryColumn& c : layout.columns)
        columns.push_back(
            {c.field, QString::fromStdString(c.caption), c.field != "cname" && c.field != "kekv"});
    return columns;
}

}  // namespace

// The base class is initialised first and takes the form's reference while `report` still holds
// it. Moving the pointer into report_ afterwards leaves the report at the same address, so the
// reference stays valid. The row-picking lambda captures this before the members exist, so it may
// be called only later.
TreasuryWindow::TreasuryWindow(std::unique_ptr<TreasuryReport> report, TreasuryActions actions,
                               QWidget* parent)
    : ReportFormWindow(
          report->form(), [this](const auto& f) { return pickRow(f); }, gridColumns(report->form().layout()),
          parent),
      report_(std::move(report)),
      actions_(std::move(actions)) {
    TreasuryForm& f = form();
    const auto& id = f.identity();
    setObjectName(QString::fromStdString(f.layout().windowName));
    setWindowTitle(QString::fromStdString(treasury::windowTitle(f.layout(), id.dm, id.mk).caption));
    cmdImport->setVisible(f.layout().vorlenExpenses || f.layout().debts.has_value());
    if (f.layout().carryOver) {
        cmdE->setText(QStringLiteral("Проставить на начало"));
        cmdE->setEnabled(true);
        connect(cmdE, &QPushButton::clicked, this, [this] {
            // Committed first, so that a figure still being typed takes part in the carry-over.
            commitEdit();
            carryOpening(form(), *form().layout().carryOver);
            refresh();
        });
    }
    cmdSvExcel->setEnabled(true);
    cmdSvTotalStr->setEnabled(true);
    cmdPrintKpkTotalStr->setVisible(true);
    cmdPrintKpkTotalStr->setEnabled(id.nkpk == -1);
    // The search covers the rows of the form's own condition, in nstr order; showFoundRow() turns
    // its result back into a grid row.
    db::Query searched = f.condition().toQuery(f.table().decl());
    searched.order = "nstr";
    setSearchArea({.table = &f.table(),
                   .searchExpr = framework::gen_search_str(f.table().decl()),
                   .filterExpr = {},
                   .rows = std::move(searched)});
    // addOwnControls() comes before enableActions(), which looks at cmdKazna. enableActions() only
    // switches buttons off, so it must also follow the setEnabled() calls above.
    addOwnControls();
    setCellRule(f.layout().cellRule);
    enableActions();
    f.setCommitEdit([this] { commitEdit(); });
    connect(this, &ReportFormWindow::printRequested, this, &TreasuryWindow::printReport);
    connect(this, &ReportFormWindow::svExcelRequested, this, [this] { run(actions_.printsvexcel); });
    connect(this, &ReportFormWindow::svTotalStrRequested, this, [this] { run(actions_.printsvtotalstr); });
    connect(this, &ReportFormWindow::printKpkTotalStrRequested, this,
            [this] { run(actions_.printkpktotalstr); });
    // Check needs the runAtOnce flag, which run() can't pass on, so the empty action is tested
    // here.
    connect(this, &ReportFormWindow::checkRequested, this, [this](bool runAtOnce) {
        if (actions_.check) actions_.check(*report_, runAtOnce);
    });
}

// The form lives in report_ and still exists while this body runs, so the callback that captures
// this is withdrawn before the window's parts go.
TreasuryWindow::~TreasuryWindow() { form().setCommitEdit({}); }

void TreasuryWindow::addOwnControls() {
    const TreasuryForm& f = form();
    if (f.layout().kazna) {
        cmdKazna = new QPushButton(QStringLiteral("З Казни"), this);
        placeBeside(cmdImport, cmdKazna, true);
        connect(cmdKazna, &QPushButton::clicked, this, [this] { run(actions_.importKazna); });
    }
    if (!f.layout().currencyOption) return;
    optValutaWith = new QRadioButton(QStringLiteral("З валютою"), this);
    optValutaWithout = new QRadioButton(QStringLiteral("Без"), this);
    auto* group = new QButtonGroup(this);
    group->addButton(optValutaWith, 1);
    group->addButton(optValutaWithout, 2);
    // The button ids are the option's own numbers, 1 and 2, so a stored 0 finds no button and
    // leaves both unchecked. idClicked answers to clicks, so restoring the choice here doesn't set
    // the option again.
    if (QAbstractButton* chosen = group->button(f.valutaOption())) chosen->setChecked(true);
    // The buttons exist for each layout with the currency option but are visible only when f4Mat
    // is "2" and tp is 3.
    const bool shown = f.env().f4Mat == "2" && f.identity().tp == 3;
    for (QRadioButton* option : {optValutaWith, optValutaWithout}) {
        option->setVisible(shown);
        placeBeside(cmdDoSum, option, false);
    }
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { form().setValutaOption(id); });
}

void TreasuryWindow::enableActions() {
    const std::pair<QPushButton*, const TreasuryActions::Action*> buttons[] = {
        {cmdSvExcel, &actions_.printsvexcel},
        {cmdSvTotalStr, &actions_.printsvtotalstr},
        {cmdKazna, &actions_.importKazna}};
    // cmdKazna is null when the layout has no kazna import.
    for (auto [button, action] : buttons)
        if (button != nullptr && !*action) button->setEnabled(false);
    // Only disables, so a report whose nkpk isn't -1 keeps the button off even when the action is
    // there.
    if (!actions_.printkpktotalstr) cmdPrintKpkTotalStr->setEnabled(false);
}

void TreasuryWindow::run(const TreasuryActions::Action& action) {
    if (!action) return;
    commitEdit();
    action(*report_);
    refresh();
}

void TreasuryWindow::is_changed() {
    commitEdit();
    form().DoSum();
    refresh();
}

framework::report::RowPick TreasuryWindow::pickRow(const framework::report::ReportForm& f) {
    const framework::params::PickerResult picked = framework::params::runRowPicker(
        framework::params::PickerKind::I, f.decl().c_str_name, std::to_string(f.identity().nkpk), this);
    return {.confirmed = picked.confirmed, .zachtoKey = picked.zachtoKey};
}

void TreasuryWindow::printReport() {
    commitEdit();
    form().DoSum();
    refresh();
    // Tested before the replacement question, so with nkpk -1 and KPKSUM at 1 the user isn't asked
    // about KEKVs.
    if (form().identity().nkpk == -1 && report_->groupsKpk()) {
        run(actions_.dosumkpk);
        return;
    }
    // The question appears only when ZAM_K is 1; a "no" falls through to the ordinary print.
    if (report_->replacesKekv() && shell::messages().ask("Внимание!", "Ввести замену КЕКРов?")) {
        run(actions_.replacementPrint);
        return;
    }
    is_changed();
    run(actions_.printrep);
}

void TreasuryWindow::deleteRow() {
    if (shell::messages().ask("Удаление", "Удалить? ")) {
        // The grid position is turned into a record number, since the table marks rows by recno
        // and not by their place in the grid.
        if (const db::Record* r = model().recordAt(grid().currentIndex().row()))
            form().table().markDeleted(r->recno());
        form().is_save = true;
        refresh();
    }
    grid().setFocus();
}

void TreasuryWindow::deleteAll() {
    if (shell::messages().ask("Удаление", "Удалить? Будут удалены все записи из отчета?")) {
        TreasuryForm& f = form();
        // Marks only the rows that meet the form's condition; other reports' rows in the same
        // table stay.
        f.table().markDeleted(f.condition().toQuery(f.table().decl()));
        // Cleared before enable_tbr(), so the form sets the switches with the new value.
        f.l_uorg_sum = false;
        f.enable_tbr(switches());
        f.is_save = true;
        refresh();
    }
    grid().setFocus();
}

void TreasuryWindow::showFoundRow(const framework::SearchStop& stop) {
    if (!stop.recno) return;
    commitEdit();
    // The search reports a record number, so the grid is walked to find the row that shows it. A
    // record absent from the grid leaves the current cell where it is.
    for (int row = 0; row < model().rowCount(); ++row)
        if (model().recordAt(row)->recno() == *stop.recno) grid().setCurrentIndex(model().index(row, 0));
}

void TreasuryWindow::importData() {
    const TreasuryLayout& layout = form().layout();
    // Without the action, or when the layout names neither vorlen cash nor debts, the base
    // window's import runs instead.
    if (!actions_.importVorlen || (layout.vorlen.cash.empty() && !layout.debts)) {
        ReportFormWindow::importData();
        return;
    }
    run(actions_.importVorlen);
}

void TreasuryWindow::enable_tbr(shell::menu::ToolbarSwitches& switches) {
    ReportFormWindow::enable_tbr(switches);
    // Currency layouts total the report again whenever the switches are set, except during
    // closing, when closeEvent() has its own step for that.
    if (form().layout().currencyOption && !closing_) is_changed();
}

void TreasuryWindow::do_send_to_k() { run(actions_.sendToK); }

void TreasuryWindow::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        // Set before the totals, so that a call of enable_tbr() from here on doesn't total again.
        // A repeated close event goes straight to the base class, and finishClosing() runs once.
        closing_ = true;
        if (form().layout().totalsOnClosing) {
            is_changed();
        } else {
            commitEdit();
        }
        ReportFormWindow::closeEvent(event);
        // Comes after the base class has handled the event, so the computed rows are still in the
        // table for the totals and the base's closing steps.
        report_->finishClosing();
        return;
    }
    ReportFormWindow::closeEvent(event);
}

}  // namespace pelt::reports::treasury::ui
