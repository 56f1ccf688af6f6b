/*
 * Adapts one window to several statements by reading the form's declaration, which decides the
 * columns, the caption and whether import is offered. The list and print buttons go through the
 * shared helpers, which store the edit and read the rows again around each step.
 */
#include "reports/self_supporting/ui/statement_window.h"

#include "reports/self_supporting/statement_import.h"
#include "reports/self_supporting/ui/row_code_frame.h"

namespace pelt::reports::self_supporting::ui {
namespace {

// A declaration with a type book gets five columns, starting with tp, and another wording for the
// previous period; one without gets four.
std::vector<framework::report::ui::GridColumn> gridColumns(const StatementDecl& d) {
    std::vector<framework::report::ui::GridColumn> columns;
    if (!d.typeBook.empty()) columns.push_back({"tp", "Тип", false});
    columns.push_back({"cname", "Стаття / Найменування показника", false});
    columns.push_back({"nstr", "Код рядка", false});
    columns.push_back({kNowField, "За звітний період", true});
    columns.push_back(
        {kPreviousField,
         d.typeBook.empty() ? "За аналогічний період попереднього року" : "За попередній період", true});
    return columns;
}

}  // namespace

// Both the form and its declaration are read from `report` before it is moved into report_.
StatementWindow::StatementWindow(std::unique_ptr<StatementReport> report, StatementPrint print,
                                 QWidget* parent)
    : ReportFormWindow(
          report->form(), [](const auto&) { return framework::report::RowPick{}; },
          gridColumns(report->form().declaration()), parent),
      report_(std::move(report)),
      print_(std::move(print)) {
    StatementForm& f = form();
    frameByRowCode(*this, f, f.declaration().formName, f.declaration().caption);
    cmdImport->setVisible(f.declaration().imports);
    cmdInsert->setVisible(false);
    cmdCorrect->setVisible(false);
    for (QPushButton* button : {cmdSvExcel, cmdSvTotalStr, cmdE}) button->setEnabled(false);
    cmdGetRep->setEnabled(static_cast<bool>(print_));
    connectList(*this, [this] { form().addList(); });
    connectPrint(*this, print_, *report_);
}

void StatementWindow::importData() {
    // The edit is stored before the import touches the rows, and the refresh then brings the
    // imported values into the grid.
    commitEdit();
    do_import(form(), report_->host().places().vuzIni);
    refresh();
}

}  // namespace pelt::reports::self_supporting::ui
