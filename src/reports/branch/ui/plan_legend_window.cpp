/*
 * Fills a list once, in the constructor, with one line of text per entry of kPreviousYearLegend;
 * nothing is read from the database.
 */
#include "reports/branch/ui/plan_legend_window.h"

#include <QVBoxLayout>

#include "reports/branch/plan_legend.h"

namespace pelt::reports::branch::ui {

PlanLegendWindow::PlanLegendWindow(QWidget* parent) : vqform(parent), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("marka_spr_list"));
    setWindowTitle(QStringLiteral("Минулі роки"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    list_->setFrameShape(QFrame::Box);
    // Rows cannot be selected, so the list serves for reading only.
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    for (const auto& line : kPreviousYearLegend) list_->addItem(QString::fromStdString(legendLine(line)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
}

}  // namespace pelt::reports::branch::ui
