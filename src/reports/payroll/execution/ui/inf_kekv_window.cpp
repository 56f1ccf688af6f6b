/*
 * Shows one execution report in the framework's report window and adapts that window to it. The
 * constructor builds the columns from the report's declaration, adds the period and option row on
 * top and rewires the buttons. Adding, printing and importing commit the open edit first, so they
 * start from what is on the screen. Printing and import go out through the callbacks in
 * InfActions, while the window owns the report they work on.
 */
#include "reports/payroll/execution/ui/inf_kekv_window.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "framework/base/search_text.h"
#include "platform/dbf/dbf_error.h"
#include "shell/core/messages.h"

namespace pelt::reports::payroll::execution::ui {
namespace {

// The printed number goes on a line of its own under the caption; number 0, as the KFK column has,
// adds none.
std::vector<framework::report::ui::GridColumn> gridColumns() {
    std::vector<framework::report::ui::GridColumn> columns;
    for (const auto& c : infKekvDeclaration().columns) {
        QString header = QString::fromStdString(c.caption);
        if (c.number > 0) header += QStringLiteral("\n") + QString::number(c.number);
        columns.push_back({c.field, header, true});
    }
    return columns;
}

// The name is stored without blanks around it.
class TrimmedText : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            model->setData(index, line->text().trimmed(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }
};

}  // namespace

// The base is built first and takes the form by reference before report_ takes over the pointer.
// The move changes only the owner, so the form stays where it is and the reference holds.
InfKekvWindow::InfKekvWindow(std::unique_ptr<InfReport> report, InfActions actions, QWidget* parent)
    : ReportFormWindow(
          report->form(), [](const auto&) { return framework::report::RowPick{}; }, gridColumns(), parent),
      report_(std::move(report)),
      actions_(std::move(actions)) {
    InfKekvForm& f = report_->form();
    setObjectName(QStringLiteral("inf_kekv"));
    setWindowTitle(QString::fromUtf8(kInfCaption));
    // The search takes the form's own condition, so it is limited to this period's rows, and goes
    // through them by nstr.
    db::Query searched = f.condition().toQuery(f.table().decl());
    searched.order = "nstr";
    setSearchArea({.table = &f.table(),
                   .searchExpr = framework::gen_search_str(f.table().decl()),
                   .filterExpr = {},
                   .rows = std::move(searched)});

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(
        QStringLiteral("Период: ") + QString::fromStdString(text::toDayMonthYear(f.period().start) + "-" +
                                                            text::toDayMonthYear(f.period().end)),
        this));
    top->addStretch(1);
    optCashAsActual = new QRadioButton(QStringLiteral("Касові 2120 =Фактичним"), this);
    optNo = new QRadioButton(QStringLiteral("Ні"), this);
    auto* options = new QButtonGroup(this);
    options->addButton(optCashAsActual);
    options->addButton(optNo);
    // Set before the connection below; cashAsActual is already false, so both agree at opening.
    // Choosing "Ні" later unchecks the other button of the group, and its toggled signal clears
    // the flag.
    optNo->setChecked(true);
    connect(optCashAsActual, &QRadioButton::toggled, this,
            [this](bool on) { report_->form().cashAsActual = on; });
    top->addWidget(optCashAsActual);
    top->addWidget(optNo);
    if (auto* column = qobject_cast<QVBoxLayout*>(layout())) column->insertLayout(0, top);
    hideBaseInfo();

    // Grid column 1 is cname, the second entry of the declaration; a change in the column order
    // has to be followed here and in addRow.
    grid().setItemDelegateForColumn(1, new TrimmedText(this));
    grid().setFrozenColumns(3);  // "№", "Заклад" and the KFK
    cmdImport->setVisible(true);
    cmdAddList->setVisible(false);
    cmdCorrect->setVisible(false);
    cmdE->setVisible(false);
    cmdSvExcel->setText(QStringLiteral("Кошторис"));
    cmdSvExcel->setEnabled(false);
    cmdSvTotalStr->setEnabled(false);
    // Drops the connections from this button to the window made so far, so that a click runs only
    // addRow; it has to come before the new connection.
    cmdInsert->disconnect(this);
    connect(cmdInsert, &QPushButton::clicked, this, &InfKekvWindow::addRow);
    connect(this, &ReportFormWindow::printRequested, this, &InfKekvWindow::printrep);
    connect(cmdDoSum, &QPushButton::clicked, this, [this] { grid().setFocus(); });
}

// The qualified call reaches the free function that this method's name hides. After the refresh
// the cursor goes to the name cell of the last row; with no rows, last is -1 and the cursor stays.
void InfKekvWindow::addRow() {
    commitEdit();
    execution::addRow(report_->form().table(), report_->form().period());
    refresh();
    const int last = model().rowCount() - 1;
    if (last >= 0) grid().setCurrentIndex(model().index(last, 1));
    grid().setFocus();
}

// A data table that cannot be written ends in a message; exceptions other than DbfError pass
// through.
void InfKekvWindow::printrep() {
    commitEdit();
    try {
        printInf(actions_.sabFolder, report_->form().table(), report_->form().period(), report_->signatures(),
                 actions_.runRep);
    } catch (const dbf::DbfError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Друк", e.what());
    }
}

// The totals are worked out anew after the dialog however it ended, and also when no import action
// is set.
void InfKekvWindow::importData() {
    commitEdit();
    if (actions_.import) actions_.import(*report_);
    report_->form().DoSum();
    refresh();
    grid().setFocus();
}

void InfKekvWindow::deleteAll() {
    if (report_->form().table().count() == 0) return;
    ReportFormWindow::deleteAll();
}

}  // namespace pelt::reports::payroll::execution::ui
