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
                                 QWidget* parent)
    : ReportFormWindow(
          report->form(), [](const auto&) { return framework::report::RowPick{}; },
          gridColumns(report->form().declaration()), parent),
      report_(std::move(report)),
      print_(std::move(print)) {
    FixedRuleStatementForm& f = form();
    frameByRowCode(*this, f, f.declaration().formName, f.declaration().caption);
    grid().setWordWrap(true);
    for (QPushButton* button : {cmdSvExcel, cmdSvTotalStr, cmdE}) button->setEnabled(false);
    cmduv->setVisible(false);
    cmdGetRep->setEnabled(static_cast<bool>(print_));
    cmdInsert->setText(QStringLiteral("Взять формулы"));
    cmdInsert->setToolTip({});
    for (QPushButton* button : {cmdInsert, cmdAddList}) button->disconnect(this);
    connect(cmdInsert, &QPushButton::clicked, this,
            [this] { refreshedAfter([this] { form().takeFormulas(); }); });
    connect(cmdAddList, &QPushButton::clicked, this,
            [this] { refreshedAfter([this] { form().addList(); }); });
    connect(this, &ReportFormWindow::printRequested, this, [this] {
        if (!print_) return;
        commitEdit();
        print_(*report_);
        refresh();
        grid().setFocus();
    });
}

void FixedRuleWindow::refreshedAfter(const std::function<void()>& step) {
    commitEdit();
    step();
    refresh();
    if (model().rowCount() > 0) grid().setCurrentIndex(model().index(0, 0));
    grid().setFocus();
}

}  // namespace pelt::reports::self_supporting::ui
