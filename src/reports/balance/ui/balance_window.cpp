#include "reports/balance/ui/balance_window.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "framework/base/ui/open_edit.h"
#include "framework/print/ui/print_document.h"
#include "framework/report/cells.h"
#include "platform/text/date.h"
#include "shell/core/messages.h"
#include "shell/menu/toolbar_controller.h"

namespace pelt::reports::balance::ui {

namespace {

constexpr framework::Size kDesignedSize{820, 560};

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

BalanceWindow::BalanceWindow(std::unique_ptr<BalanceReport> report, BalanceActions actions, QWidget* parent)
    : vqform(parent), report_(std::move(report)), actions_(std::move(actions)) {
    BalanceForm& form = report_->form();
    setWindowTitle(QStringLiteral("Форма №1 - Баланс (new)"));
    auto* info = new QGridLayout;
    const auto label = [&](int row, const char* caption, QLabel*& value) {
        info->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        value = new QLabel(this);
        info->addWidget(value, row, 1);
    };
    label(0, "Дата:", lblDate_);
    label(1, "КПК:", lblKpk_);
    label(2, "", lblRow_);
    label(3, "Код рядка:", lblNumber_);
    info->setColumnStretch(1, 1);
    lblDate_->setText(qt(text::toDayMonthYear(form.identity().ddate)));
    const text::Date date = form.identity().ddate;
    setProperty(print::kPrintDateProperty, QDate(date.year, date.month, date.day));

    model_ = new BalanceGridModel(form, this);
    grid_ = new QTableView(this);
    grid_->setModel(model_);
    framework::applyColumnWidths(*grid_, *model_);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { refreshInfo(); });

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* caption, const char* tip) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setToolTip(QString::fromUtf8(tip));
        buttons->addWidget(b);
        return b;
    };
    cmdGetRep = button("Звіт", "");
    cmdAddList = button("Додати списком", "Добавление списком из справочника");
    cmdDel = button("Видалити", "Видалити один запис");
    cmdDelAll = button("Видалити все", "Видалення УСІХ записив");
    cmdImport = button("З Ворлен-Бухгалтерії", "");
    cmdSvTotalStr = button("СводСтр", "Отчет по подотчетным огранизациям с итоговыми строками");
    cmdPrintKpkTotalStr = button("СводКпк", "Отчет по КПК с итоговыми строками");
    cmdE = button("Проставить на начало", "");
    cmduv = button("Ув'язки", "");
    buttons->addStretch(1);
    cmdDoSum = button("+", "Виконувати підсумовування");
    cmdGetRep->setEnabled(form.printEnabled() && actions_.print);
    cmdImport->setEnabled(static_cast<bool>(actions_.import));
    cmdSvTotalStr->setEnabled(static_cast<bool>(actions_.subordinatesListing));
    cmdPrintKpkTotalStr->setVisible(form.kpkListing());
    cmdPrintKpkTotalStr->setEnabled(form.kpkListing() && actions_.kpkListing);
    cmduv->setVisible(form.visibleuv() && actions_.check);

    const auto withReport = [this](const std::function<void(BalanceReport&)>& action) {
        return [this, action] {
            if (!action) return;
            commitEdit();
            action(*report_);
            refresh();
            grid_->setFocus();
        };
    };
    connect(cmdGetRep, &QPushButton::clicked, this, withReport(actions_.print));
    connect(cmdImport, &QPushButton::clicked, this, withReport(actions_.import));
    connect(cmdSvTotalStr, &QPushButton::clicked, this, withReport(actions_.subordinatesListing));
    connect(cmdPrintKpkTotalStr, &QPushButton::clicked, this, withReport(actions_.kpkListing));
    connect(cmdAddList, &QPushButton::clicked, this, &BalanceWindow::addList);
    connect(cmdDel, &QPushButton::clicked, this, &BalanceWindow::deleteRow);
    connect(cmdDelAll, &QPushButton::clicked, this, &BalanceWindow::deleteAll);
    connect(cmdE, &QPushButton::clicked, this, &BalanceWindow::carryOver);
    connect(cmdDoSum, &QPushButton::clicked, this, &BalanceWindow::doSum);
    connect(cmduv, &QPushButton::clicked, this, [this] {
        doSum();
        if (actions_.check) actions_.check(*report_, false);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(info);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    setDesignedSize(kDesignedSize);
    refresh();
    if (model_->rowCount() > 0) grid_->setCurrentIndex(model_->index(0, 4));
    refreshInfo();
}

void BalanceWindow::setToolbars(shell::menu::ToolbarController* toolbars) {
    bars_ = toolbars;
    vqform::setToolbars(toolbars);
}

shell::menu::ToolbarSwitches& BalanceWindow::switches() {
    return bars_ != nullptr ? bars_->switches() : ownSwitches_;
}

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

void BalanceWindow::commitEdit() { framework::commitOpenEdits(*this); }

void BalanceWindow::refreshInfo() {
    const BalanceLabels labels = report_->form().refreshinfo(model_->rowAt(grid_->currentIndex().row()));
    lblKpk_->setText(qt(labels.kpk));
    lblRow_->setText(qt(labels.row));
    lblNumber_->setText(qt(labels.number));
}

void BalanceWindow::goToOrder(std::int64_t nord, bool last) {
    int found = -1;
    for (int r = 0; r < model_->rowCount(); ++r)
        if (framework::report::wholeOf(model_->rowAt(r)->operator[]("nord")) == nord) {
            found = r;
            if (!last) break;
        }
    if (found < 0 && last && model_->rowCount() > 0) found = 0;
    if (found >= 0) grid_->setCurrentIndex(model_->index(found, 4));
    refreshInfo();
}

void BalanceWindow::runHook(const std::function<void()>& hook) {
    if (!finishEdit()) return;
    hook();
    refresh();
}

void BalanceWindow::doSum() {
    runHook([this] { report_->form().DoSum(); });
    goToOrder(320, true);
}

void BalanceWindow::addList() {
    commitEdit();
    if (shell::messages().ask("Вставка списком", "Вставить данные из справочника?"))
        report_->form().addList();
    refresh();
    goToOrder(121, false);
    grid_->setFocus();
}

void BalanceWindow::deleteRow() {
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
        report_->form().enable_tbr(switches());
        refresh();
    }
    grid_->setFocus();
}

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
    report_->form().enable_tbr(switches());
}

void BalanceWindow::do_round(int decimals) {
    runHook([this, decimals] { report_->form().do_round(decimals); });
}

void BalanceWindow::do_div_1000() {
    runHook([this] { report_->form().do_div_1000(); });
}

void BalanceWindow::do_send_to_k() {
    if (actions_.transfer) runHook([this] { actions_.transfer(*report_); });
}

void BalanceWindow::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->key() == Qt::Key_F2) {
            if (actions_.print) runHook([this] { actions_.print(*report_); });
            return;
        }
        if (event->key() == Qt::Key_F3) {
            cmdDoSum->click();
            return;
        }
    }
    vqform::keyPressEvent(event);
}

void BalanceWindow::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        closed_ = true;
        commitEdit();
        report_->form().remindToTotal();
        const bool runCheck = report_->form().close(switches());
        if (bars_ != nullptr) bars_->deactivate(*this);
        if (runCheck && actions_.check) actions_.check(*report_, true);
    }
    vqform::closeEvent(event);
}

}  // namespace pelt::reports::balance::ui
