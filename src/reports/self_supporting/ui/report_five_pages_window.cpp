/*
 * Shows the sections of one report part as tabs, each with a grid over its own table and its own
 * buttons. Commands change the report object and then call refreshAll(), which reloads every page
 * and not just the visible one. Page buttons get this from pageCommand(), while the totals, the
 * print and the toolbar sums call it themselves. The toolbar switches are derived from the
 * report's state each time they are asked for.
 */
#include "reports/self_supporting/ui/report_five_pages_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace pelt::reports::self_supporting::ui {
namespace {

using B = shell::menu::ToolbarButton;

// Numbers go on from the two fixed columns, so the first amount is column 3. An amount without a
// header shows its field name: with amounts a and b and the single header "X", the captions are "X
// ---- 3" and "b ---- 4".
std::vector<framework::report::ui::GridColumn> pageColumns(const ReportFivePartDecl& decl) {
    std::vector<framework::report::ui::GridColumn> columns = {
        {"nstr", QStringLiteral("№ з/п ---- 1"), false},
        {"cname", QStringLiteral("Назва показника ---- 2"), false}};
    for (std::size_t i = 0; i < decl.amounts.size(); ++i)
        columns.push_back(
            {decl.amounts[i],
             QString::fromStdString(i < decl.headers.size() ? decl.headers[i] : decl.amounts[i]) +
                 QStringLiteral(" ---- ") + QString::number(i + 3),
             true});
    return columns;
}

}  // namespace

ReportFivePagesWindow::ReportFivePagesWindow(std::unique_ptr<ReportFivePages> report,
                                             ReportFivePagesPrint print, QWidget* parent)
    : ReportWindowShell(parent), report_(std::move(report)), print_(std::move(print)) {
    using framework::report::ui::SharedCommand;
    setObjectName(QString::fromStdString(report_->declaration().formName));
    setWindowTitle(QString::fromStdString(report_->declaration().caption));
    hideBaseInfo();
    pgf = new QTabWidget(this);
    // The handlers capture the index and look the page up when clicked, so they see the finished
    // Page although it is still being filled here.
    for (std::size_t i = 0; i < kPartPages; ++i) {
        ReportFivePartForm& form = report_->page(i);
        Page& p = pages_[i];
        auto* sheet = new QWidget(pgf);
        p.model =
            new framework::report::ui::ReportGridModel(form.table(), pageColumns(form.declaration()), this);
        p.grid = new QTableView(sheet);
        p.grid->setModel(p.model);
        p.cmdAddList =
            pageCommand(sheet, QStringLiteral("Додати списком"), {}, i, [this, i] { report_->addList(i); });
        p.cmdDel = pageCommand(
            sheet, QStringLiteral("Видалити"), QStringLiteral("Видалити один запис"), i, [this, i] {
                const Page& page = pages_[i];
                // With no current cell the row is -1; a null record means there is nothing to
                // delete.
                if (const db::Record* row = page.model->recordAt(page.grid->currentIndex().row()))
                    report_->page(i).deleteRow(row->recno());
            });
        p.cmdDelAll = pageCommand(sheet, QStringLiteral("Видалити все"),
                                  QStringLiteral("Видалення УСІХ записив"), i, [this, i] {
                                      // The toolbar switches depend on the report's state, so they
                                      // are asked for again once the rows are gone.
                                      if (report_->page(i).deleteAll()) toolbarsChanged();
                                  });
        auto* buttons = new QHBoxLayout;
        for (QPushButton* b : {p.cmdAddList, p.cmdDel, p.cmdDelAll}) buttons->addWidget(b);
        buttons->addStretch(1);
        auto* box = new QVBoxLayout(sheet);
        box->addWidget(p.grid, 1);
        box->addLayout(buttons);
        pgf->addTab(sheet, QString::fromStdString(form.declaration().caption));
    }
    setBody(pgf);
    // Stays empty when no print was given, which leaves the button disabled. The print gets a
    // report it may change, so the pages are reloaded after it.
    std::function<void()> printed;
    if (print_)
        printed = [this] {
            print_(*report_);
            refreshAll();
        };
    cmdGetRep = addCommand(framework::report::ui::sharedCommand(SharedCommand::Print, printed));
    cmdDoSum = addCommand(framework::report::ui::sharedCommand(
        SharedCommand::Totals,
        [this] {
            report_->DoSum();
            refreshAll();
        },
        framework::report::ui::CommandDecl::Place::Right));
    // Runs last, since it needs the model and the grid of every page.
    refreshAll();
}

// The refresh comes after the command and moves every grid to its first row; the focus then goes
// to the grid of the page the button belongs to. The commands passed in therefore need no refresh
// of their own.
QPushButton* ReportFivePagesWindow::pageCommand(QWidget* sheet, const QString& caption, const QString& tip,
                                                std::size_t page, std::function<void()> command) {
    auto* button = new QPushButton(caption, sheet);
    button->setToolTip(tip);
    onCommand(button, [this, page, command = std::move(command)] {
        command();
        refreshAll();
        pages_[page].grid->setFocus();
    });
    return button;
}

void ReportFivePagesWindow::refreshAll() {
    for (std::size_t i = 0; i < kPartPages; ++i) {
        Page& p = pages_[i];
        // The condition is asked of the form at each reload, not kept from the start. An empty
        // page has no first cell to select and is left without one.
        p.model->reload(report_->page(i).condition());
        if (p.model->rowCount() > 0) p.grid->setCurrentIndex(p.model->index(0, 0));
    }
}

// Runs after the base has set its own switches. Adding and subtracting the subordinates exclude
// each other: while l_uorg_sum() is false only cmdSumAll is enabled, and once it is true only
// cmdMinusAll.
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
    // The sum can change l_uorg_sum(), so the toolbar is asked to take over the switches from
    // enable_tbr() again.
    toolbarsChanged();
}

}  // namespace pelt::reports::self_supporting::ui
