/*
 * Sets up a report window with two grids: the frame's own grid shows the volumes, and a second one
 * put into the same layout shows the staff numbers. Filling the list and deleting everything
 * follow one path: store the open edit, change the rows through the form, then call refreshBoth so
 * that neither grid shows old rows. The window owns the report and the print callback, and the
 * print connection refers to those members.
 */
#include "reports/self_supporting/ui/research_window.h"

#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

#include "reports/self_supporting/ui/row_code_frame.h"

namespace pelt::reports::self_supporting::ui {
namespace {

std::vector<framework::report::ui::GridColumn> volumeColumns() {
    std::vector<framework::report::ui::GridColumn> columns;
    for (const ColumnHeading& heading : researchVolumes().headings)
        columns.push_back({heading.field, QString::fromStdString(heading.text),
                           heading.field != "cname" && heading.field != "nstr"});
    return columns;
}

std::vector<framework::report::ui::GridColumn> staffColumns() {
    const QString present = QStringLiteral("Фактична наявність ____ ");
    return {{"cname", QStringLiteral("Показники"), true},
            {"nstr", QStringLiteral("Код рядка"), true},
            {"n1", present + QStringLiteral("на початок року"), true},
            {"n2", present + QStringLiteral("на кінець року"), true},
            {"n3", present + QStringLiteral("із гр. 4 наукові працівники"), true}};
}

}  // namespace

// The base is built before the members, so `report` still holds the form here; it is moved into
// report_ just after.
ResearchWindow::ResearchWindow(std::unique_ptr<ResearchReport> report, ResearchPrint print, QWidget* parent)
    : ReportFormWindow(
          report->form(), [](const auto&) { return framework::report::RowPick{}; }, volumeColumns(), parent),
      report_(std::move(report)),
      print_(std::move(print)) {
    ResearchForm& f = form();
    frameByRowCode(*this, f, researchVolumes().formName, researchVolumes().caption);
    grid().setWordWrap(true);
    // The volumes' header keeps to the lines of its wide columns and the window has room for rows of
    // both grids under it.
    constexpr int kHeadingLines = 7, kHeight = 660;
    grid().horizontalHeader()->setDefaultAlignment(
        Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    // Seven lines plus 8 pixels: with a line spacing of 16 the header stops growing at 120.
    grid().horizontalHeader()->setMaximumHeight(grid().fontMetrics().lineSpacing() * kHeadingLines + 8);
    resize(width(), std::max(height(), kHeight));
    staffModel_ = new framework::report::ui::ReportGridModel(f.staff(), staffColumns(), this);
    staffGrid_ = new QTableView(this);
    staffGrid_->setObjectName(QStringLiteral("staffGrid"));
    staffGrid_->setModel(staffModel_);
    staffGrid_->setWordWrap(true);
    // The cast gives null for another kind of layout, and the staff grid is then not inserted.
    if (auto* box = qobject_cast<QVBoxLayout*>(layout())) box->insertWidget(2, staffGrid_, 1);
    for (QPushButton* button : {cmdInsert, cmdDel, cmdSvTotalStr, cmdSvExcel, cmdE})
        button->setEnabled(false);
    cmduv->setVisible(false);
    cmdGetRep->setEnabled(static_cast<bool>(print_));
    // Without this, a click would also run the handler the base connected for this window.
    cmdAddList->disconnect(this);
    connect(cmdAddList, &QPushButton::clicked, this, [this] {
        commitEdit();
        form().insert_list();
        refreshBoth();
        grid().setFocus();
    });
    // The connection keeps references, so it gets the members and not the parameters, which are
    // already moved from.
    connectPrint(*this, print_, *report_);
    refreshBoth();
}

void ResearchWindow::deleteAll() {
    commitEdit();
    form().deleteEverything();
    refreshBoth();
}

void ResearchWindow::refreshBoth() {
    refresh();
    // The long fund headings wrap into a few lines in wide columns.
    constexpr int kAmountWidth = 200;
    // Widens but does not narrow: a column of 120 becomes 200, one of 260 stays.
    for (int c = 2; c < model().columnCount(); ++c)
        grid().setColumnWidth(c, std::max(grid().columnWidth(c), kAmountWidth));
    staffModel_->reload(form().condition());
    if (staffModel_->rowCount() > 0) staffGrid_->setCurrentIndex(staffModel_->index(0, 0));
}

}  // namespace pelt::reports::self_supporting::ui
