/*
 * Sets up the shared report frame as the window of a statement with fixed totalling rules. The
 * constructor passes the form and its columns to the base, then adapts the frame's buttons, and
 * the handlers reach the rows through the owned report. The two prints are optional and decide
 * whether their buttons are enabled.
 */
#include "reports/self_supporting/ui/fixed_rule_window.h"

#include "reports/self_supporting/ui/row_code_frame.h"

namespace pelt::reports::self_supporting::ui {
namespace {

std::vector<framework::report::ui::GridColumn> gridColumns(const FixedRuleForm& form) {
    std::vector<framework::report::ui::GridColumn> columns;
    for (const ColumnHeading& heading : form.headings)
        columns.push_back({heading.field, QString::fromStdString(heading.text),
                           heading.field != "cname" && heading.field != "nstr"});
    return columns;
}

}  // namespace

// The base is built before the members, so `report` still owns its object while the form and the
// columns are read from it. It is empty once moved into report_, so the body goes through form()
// and report_ instead.
FixedRuleWindow::FixedRuleWindow(std::unique_ptr<FixedRuleReport> report, FixedRulePrint print,
                                 FixedRulePrint sheet, QWidget* parent)
    : ReportFormWindow(
          report->form(), [](const auto&) { return framework::report::RowPick{}; },
          gridColumns(report->form().declaration()), parent),
      report_(std::move(report)),
      print_(std::move(print)),
      sheet_(std::move(sheet)) {
    FixedRuleStatementForm& f = form();
    frameByRowCode(*this, f, f.declaration().formName, f.declaration().caption);
    grid().setWordWrap(true);
    for (QPushButton* button : {cmdSvExcel, cmdE}) button->setEnabled(false);
    cmdSvTotalStr->setEnabled(static_cast<bool>(sheet_));
    cmduv->setVisible(false);
    cmdGetRep->setEnabled(static_cast<bool>(print_));
    cmdInsert->setText(QStringLiteral("Взять формулы"));
    cmdInsert->setToolTip({});
    // Drops the connections the button already has to this window, so that a click does nothing
    // but take the formulas. It has to come before the connect below: that connection has the
    // window as its receiver too and would be dropped with the rest.
    cmdInsert->disconnect(this);
    connect(cmdInsert, &QPushButton::clicked, this,
            [this] { showFirstAfter(*this, [this] { form().takeFormulas(); }); });
    connectList(*this, [this] { form().addList(); });
    connectPrint(*this, print_, *report_);
    connect(this, &ReportFormWindow::svTotalStrRequested, this, [this] {
        printFromGrid(*this, sheet_ ? std::function<void()>([this] { sheet_(*report_); }) : nullptr);
    });
}

}  // namespace pelt::reports::self_supporting::ui
