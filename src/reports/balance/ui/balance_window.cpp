/*
 * Shows one balance report as an editable grid and runs the operations on it. Button and toolbar
 * calls go to the form or to the program's BalanceActions, and the rows are then read again so
 * that grid, labels and print button follow the stored data. Operations that work on typed values
 * go through runHook, which first finishes the open cell edit. Closing has two steps: closing asks
 * the form whether a check is wanted, and closed runs it.
 */
#include "reports/balance/ui/balance_window.h"

#include <QDate>

#include "framework/print/ui/print_document.h"
#include "framework/report/cells.h"
#include "platform/text/date.h"
#include "shell/core/messages.h"

namespace pelt::reports::balance::ui {

namespace {

constexpr framework::Size kDesignedSize{820, 560};

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The report is moved into the member first; everything below reads it through report_, as the
// parameter is empty by then.
BalanceWindow::BalanceWindow(std::unique_ptr<BalanceReport> report, BalanceActions actions, QWidget* parent)
    : ReportWindowShell(parent), report_(std::move(report)), actions_(std::move(actions)) {
    const text::Date date = report_->form().identity().ddate;
    setWindowTitle(QStringLiteral("Форма №1 - Баланс (new)"));
    addDateInfo(date);
    lblKpk_ = addInfo(QStringLiteral("КПК:"));
    lblRow_ = addInfo({});
    lblNumber_ = addInfo(QStringLiteral("Код рядка:"));
    setProperty(print::kPrintDateProperty, QDate(date.year, date.month, date.day));

    model_ = new BalanceGridModel(report_->form(), this);
    grid_ = new QTableView(this);
    grid_->setModel(model_);
    framework::applyColumnWidths(*grid_, *model_);
    // Connected after setModel, because that call gives the view the selection model whose signal
    // is used here.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { refreshInfo(); });
    setBody(grid_);
    // The buttons must exist before refresh, which enables or disables cmdGetRep.
    buildCommands();
    setDesignedSize(kDesignedSize);
    refresh();
    // Column 4 is beg, the first one that takes input after the four caption columns.
    if (model_->rowCount() > 0) grid_->setCurrentIndex(model_->index(0, 4));
    refreshInfo();
}

// Creates the buttons and binds each to a window method or to an action of the program. The
// lambdas capture this, so they work on the report as it is at the click.
void BalanceWindow::buildCommands() {
    using framework::report::ui::CommandDecl;
    using framework::report::ui::SharedCommand;
    const BalanceForm& form = report_->form();
    // An action of the program over the report; none leaves its button disabled.
    const auto withReport =
        [this](const std::function<void(BalanceReport&)>& action) -> std::function<void()> {
        // An empty result, not a lambda that does nothing, is what marks the command as
        // unavailable.
        if (!action) return nullptr;
        return [this, action] {
            action(*report_);
            refresh();
            grid_->setFocus();
        };
    };
    const auto shared = [this](SharedCommand command, std::function<void()> run,
                               CommandDecl::Place place = CommandDecl::Place::Left) {
        return addCommand(framework::report::ui::sharedCommand(command, std::move(run), place));
    };
    cmdGetRep = shared(SharedCommand::Print, withReport(actions_.print));
    cmdAddList = shared(SharedCommand::AddList, [this] { addList(); });
    cmdDel = shared(SharedCommand::Delete, [this] { deleteRow(); });
    cmdDelAll = shared(SharedCommand::DeleteAll, [this] { deleteAll(); });
    cmdImport = addCommand({.caption = "З Ворлен-Бухгалтерії", .run = withReport(actions_.import)});
    cmdSvTotalStr = shared(SharedCommand::SummarySheet, withReport(actions_.subordinatesListing));
    cmdPrintKpkTotalStr = addCommand({.caption = "СводКпк",
                                      .tip = "Отчет по КПК с итоговыми строками",
                                      .run = withReport(actions_.kpkListing),
                                      .visible = form.kpkListing()});
    cmdE = addCommand({.caption = "Проставить на начало", .run = [this] { carryOver(); }});
    // Stays empty when the program supplies no check, which also hides the button below.
    std::function<void()> check;
    if (actions_.check)
        check = [this] {
            // The totals are worked out before the check, so that it compares current sums; false
            // means that it is started by hand, not from the closing steps.
            doSum();
            actions_.check(*report_, false);
        };
    cmduv = addCommand({.caption = "Ув'язки", .run = check, .visible = form.visibleuv() && actions_.check});
    cmdDoSum = shared(
        SharedCommand::Totals, [this] { doSum(); }, CommandDecl::Place::Right);
}

// Rows can move or vanish in a reload, so the current one is remembered by record number, not by
// position. If record 57 stood in row 3 and is found in row 5 afterwards, row 5 becomes current in
// the same column. If it is gone, no row is chosen here.
void BalanceWindow::refresh() {
    const QModelIndex current = grid_->currentIndex();
    const auto recno = model_->recnoAt(current.row());
    model_->reload();
    const int row = recno ? model_->rowOf(*recno) : -1;
    if (row >= 0) grid_->setCurrentIndex(model_->index(row, std::max(current.column(), 0)));
    // Every kind has its print; "Звіт" is there once the report has rows to print.
    cmdGetRep->setEnabled(static_cast<bool>(actions_.print) &&
                          (report_->form().printEnabled() || model_->rowCount() > 0));
    refreshInfo();
}

// With no current row the index gives row -1, and the labels are built from whatever rowAt gives
// for it.
void BalanceWindow::refreshInfo() {
    const BalanceLabels labels = report_->form().refreshinfo(model_->rowAt(grid_->currentIndex().row()));
    lblKpk_->setText(qt(labels.kpk));
    lblRow_->setText(qt(labels.row));
    lblNumber_->setText(qt(labels.number));
}

// Makes the row with the given nord current, in column 4. Several rows can share a number: with
// nord 120, 320, 320, 330 a search for 320 stops at row 1 when last is false and ends at row 2
// when it is true.
void BalanceWindow::goToOrder(std::int64_t nord, bool last) {
    int found = -1;
    for (int r = 0; r < model_->rowCount(); ++r)
        if (framework::report::wholeOf(model_->rowAt(r)->operator[]("nord")) == nord) {
            found = r;
            if (!last) break;
        }
    // Only a search for the last match falls back to the first row; a search for the first match
    // leaves the current row as it was.
    if (found < 0 && last && model_->rowCount() > 0) found = 0;
    if (found >= 0) grid_->setCurrentIndex(model_->index(found, 4));
    refreshInfo();
}

// A cell still being edited is finished first, otherwise the hook would work on the old stored
// value. When that is refused, neither the hook nor the refresh runs.
void BalanceWindow::runHook(const std::function<void()>& hook) {
    if (!finishEdit()) return;
    hook();
    refresh();
}

void BalanceWindow::doSum() {
    runHook([this] { report_->form().DoSum(); });
    goToOrder(320, true);
}

// The refresh and the move to order number 121 follow either answer; only the insertion depends on
// the question.
void BalanceWindow::addList() {
    if (shell::messages().ask("Вставка списком", "Вставить данные из справочника?"))
        report_->form().addList();
    refresh();
    goToOrder(121, false);
    grid_->setFocus();
}

void BalanceWindow::deleteRow() {
    // The record number is taken from the row before the refresh, since a reload may replace the
    // records the pointer refers to.
    const db::Record* row = model_->rowAt(grid_->currentIndex().row());
    if (row != nullptr && shell::messages().ask("Удаление", "Удалить?")) {
        report_->form().removeRow(row->recno());
        refresh();
    }
    grid_->setFocus();
}

void BalanceWindow::deleteAll() {
    if (model_->rowCount() > 0 &&
        shell::messages().ask("Удаление", "Удалить?\nБУДУТ УДАЛЕНЫ ВСЕ ЗАПИСИ ИЗ ОТЧЕТА!")) {
        report_->form().removeAll();
        // The toolbar switches are set again here, because they may depend on whether the report
        // has rows.
        report_->form().enable_tbr(switches());
        refresh();
    }
    grid_->setFocus();
}

// Ends on beg of the first row, the column the carry-over concerns.
void BalanceWindow::carryOver() {
    runHook([this] { report_->form().carryOver(); });
    if (model_->rowCount() > 0) grid_->setCurrentIndex(model_->index(0, 4));
    refreshInfo();
}

void BalanceWindow::enable_tbr(shell::menu::ToolbarSwitches& switches) {
    report_->form().enable_tbr(switches);
}
void BalanceWindow::disable_tbr(shell::menu::ToolbarSwitches& switches) {
    report_->form().disable_tbr(switches);
}

void BalanceWindow::do_sum_for_all_kpk() {
    runHook([this] { report_->form().do_sum_for_all_kpk(); });
}

void BalanceWindow::do_sum_uorg(int op) {
    runHook([this, op] { report_->form().do_sum_uorg(op); });
    // The form sets its toolbar switches again once the operation has run.
    report_->form().enable_tbr(switches());
}

void BalanceWindow::do_round(int decimals) {
    runHook([this, decimals] { report_->form().do_round(decimals); });
}

void BalanceWindow::do_div_1000() {
    runHook([this] { report_->form().do_div_1000(); });
}

// Without a transfer action the command does nothing, not even finish the edit.
void BalanceWindow::do_send_to_k() {
    if (actions_.transfer) runHook([this] { actions_.transfer(*report_); });
}

// The form's answer is kept in runCheck_, because the check belongs to the later step.
void BalanceWindow::closing() {
    report_->form().remindToTotal();
    runCheck_ = report_->form().close(switches());
}

void BalanceWindow::closed() {
    // The report is still owned by the window here, so the check can use it; true asks it to run
    // at once.
    if (runCheck_ && actions_.check) actions_.check(*report_, true);
}

}  // namespace pelt::reports::balance::ui
