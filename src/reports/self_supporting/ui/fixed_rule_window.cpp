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
    for (QPushButton* button : {cmdInsert, cmdAddList}) button->disconnect(this);
    connect(cmdInsert, &QPushButton::clicked, this,
            [this] { refreshedAfter([this] { form().takeFormulas(); }); });
    connect(cmdAddList, &QPushButton::clicked, this,
            [this] { refreshedAfter([this] { form().addList(); }); });
    connect(this, &ReportFormWindow::printRequested, this, [this] { runPrint(print_); });
    connect(this, &ReportFormWindow::svTotalStrRequested, this, [this] { runPrint(sheet_); });
}

void FixedRuleWindow::runPrint(const FixedRulePrint& print) {
    printFromGrid(*this, print ? std::function<void()>([this, &print] { print(*report_); }) : nullptr);
}

void FixedRuleWindow::refreshedAfter(const std::function<void()>& step) {
    commitEdit();
    step();
    refresh();
    if (model().rowCount() > 0) grid().setCurrentIndex(model().index(0, 0));
    grid().setFocus();
}

}  // namespace pelt::reports::self_supporting::ui
