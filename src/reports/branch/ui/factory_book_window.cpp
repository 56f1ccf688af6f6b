/*
 * Shows the factories in number order and lets the user change only the check box that tells
 * whether a factory is used. The model writes to and reads from table_, so the window keeps both
 * the table and the database pointer.
 */
#include "reports/branch/ui/factory_book_window.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace pelt::reports::branch::ui {

FactoryBookWindow::FactoryBookWindow(std::shared_ptr<db::Container> branch, QWidget* parent)
    : vqform(parent),
      branch_(std::move(branch)),
      table_(db::Table::stored(*branch_, "factory")),
      model_(new framework::RowGridModel(
          table_,
          {{.field = "nstr", .caption = QStringLiteral("№"), .width = 50, .editable = false},
           {.field = "cname", .caption = QStringLiteral("Назва фабрики"), .width = 300, .editable = false},
           {.field = "isp",
            .caption = QStringLiteral("Вико- ристо- вується"),
            .width = 70,
            .checkBox = true}},
          [this] { return table_.fetch({.order = "nstr"}); }, this)),
      grid_(new QTableView(this)) {
    setObjectName(QStringLiteral("factory_spr"));
    setWindowTitle(QStringLiteral("Довідник - Фабрики"));
    grid_->setModel(model_);
    // Headings are wrapped at spaces, which lets the long third heading fit its 70-pixel column.
    grid_->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    model_->reload();
    // The view has columns to size only once the model is attached, so the widths come last.
    framework::applyColumnWidths(*grid_, *model_);
}

}  // namespace pelt::reports::branch::ui
