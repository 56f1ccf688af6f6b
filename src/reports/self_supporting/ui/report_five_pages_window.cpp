#include "reports/self_supporting/ui/report_five_pages_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "shell/menu/toolbar_controller.h"

namespace pelt::reports::self_supporting::ui {
namespace {

using B = shell::menu::ToolbarButton;

std::vector<framework::report::ui::GridColumn> pageColumns(const ReportFivePartDecl& decl) {
    std::vector<framework::report::ui::GridColumn> columns = {
        {"nstr", QStringLiteral("№ з/п ---- 1"), false},
        {"cname", QStringLiteral("Назва показника ---- 2"), false}};
    for (std::size_t i = 0; i < decl.amounts.size(); ++i)
        columns.push_back(
            {decl.amounts[i],
             QString::fromStdString(decl.amounts[i]) + QStringLiteral(" ---- ") + QString::number(i + 3),
             true});
    return columns;
}

}  // namespace

ReportFivePagesWindow::ReportFivePagesWindow(std::unique_ptr<ReportFivePages> report,
                                             ReportFivePagesPrint print, QWidget* parent)
    : vqform(parent), report_(std::move(report)), print_(std::move(print)) {
    setObjectName(QString::fromStdString(report_->declaration().formName));
    setWindowTitle(QString::fromStdString(report_->declaration().caption));
    pgf = new QTabWidget(this);
    for (std::size_t i = 0; i < kPartPages; ++i) {
        ReportFivePartForm& form = report_->page(i);
        Page& p = pages_[i];
        auto* sheet = new QWidget(pgf);
        p.model =
            new framework::report::ui::ReportGridModel(form.table(), pageColumns(form.declaration()), this);
        p.grid = new QTableView(sheet);
        p.grid->setModel(p.model);
        p.cmdAddList = new QPushButton(QStringLiteral("Додати списком"), sheet);
        p.cmdDel = new QPushButton(QStringLiteral("Видалити"), sheet);
        p.cmdDel->setToolTip(QStringLiteral("Видалити один запис"));
        p.cmdDelAll = new QPushButton(QStringLiteral("Видалити все"), sheet);
        p.cmdDelAll->setToolTip(QStringLiteral("Видалення УСІХ записив"));
        auto* buttons = new QHBoxLayout;
        for (QPushButton* b : {p.cmdAddList, p.cmdDel, p.cmdDelAll}) buttons->addWidget(b);
        buttons->addStretch(1);
        auto* box = new QVBoxLayout(sheet);
        box->addWidget(p.grid, 1);
        box->addLayout(buttons);
        pgf->addTab(sheet, QString::fromStdString(form.declaration().caption));
        connect(p.cmdAddList, &QPushButton::clicked, this, [this, i] {
            report_->addList(i);
            refreshAll();
            pages_[i].grid->setFocus();
        });
        connect(p.cmdDel, &QPushButton::clicked, this, [this, i] {
            Page& page = pages_[i];
            if (const db::Record* row = page.model->recordAt(page.grid->currentIndex().row()))
                report_->page(i).deleteRow(row->recno());
            refreshAll();
            page.grid->setFocus();
        });
        connect(p.cmdDelAll, &QPushButton::clicked, this, [this, i] {
            if (report_->page(i).deleteAll()) toolbarsChanged();
            refreshAll();
            pages_[i].grid->setFocus();
        });
    }
    cmdDoSum = new QPushButton(QStringLiteral("+"), this);
    cmdDoSum->setToolTip(QStringLiteral("Виконувати підсумовування"));
    cmdGetRep = new QPushButton(QStringLiteral("Звіт"), this);
    cmdGetRep->setEnabled(static_cast<bool>(print_));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdGetRep);
    bottom->addStretch(1);
    bottom->addWidget(cmdDoSum);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pgf, 1);
    layout->addLayout(bottom);
    connect(cmdDoSum, &QPushButton::clicked, this, [this] {
        report_->DoSum();
        refreshAll();
    });
    connect(cmdGetRep, &QPushButton::clicked, this, [this] {
        if (print_) print_(*report_);
        refreshAll();
    });
    refreshAll();
}

void ReportFivePagesWindow::setBars(shell::menu::ToolbarController* toolbars) {
    bars_ = toolbars;
    setToolbars(toolbars);
}

void ReportFivePagesWindow::refreshAll() {
    for (std::size_t i = 0; i < kPartPages; ++i) {
        Page& p = pages_[i];
        p.model->reload(report_->page(i).condition());
        if (p.model->rowCount() > 0) p.grid->setCurrentIndex(p.model->index(0, 0));
    }
}

void ReportFivePagesWindow::toolbarsChanged() {
    if (bars_ != nullptr) enable_tbr(bars_->switches());
}

void ReportFivePagesWindow::enable_tbr(shell::menu::ToolbarSwitches& switches) {
    vqform::enable_tbr(switches);
    switches.setEnabled(B::cmdSumForAllKpk, report_->l_sum_for_all_kpk());
    switches.setEnabled(B::cmdSumAll, !report_->l_uorg_sum());
    switches.setEnabled(B::cmdMinusAll, report_->l_uorg_sum());
}

void ReportFivePagesWindow::disable_tbr(shell::menu::ToolbarSwitches& switches) {
    vqform::disable_tbr(switches);
    for (const B button : {B::cmdSumForAllKpk, B::cmdSumAll, B::cmdMinusAll})
        switches.setEnabled(button, false);
}

void ReportFivePagesWindow::do_sum_for_all_kpk() {
    report_->doSumForAllKpk();
    refreshAll();
}

void ReportFivePagesWindow::do_sum_uorg(int op) {
    report_->doSumUorg(op);
    refreshAll();
    toolbarsChanged();
}

}  // namespace pelt::reports::self_supporting::ui
