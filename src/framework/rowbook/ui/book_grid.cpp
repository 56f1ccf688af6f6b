/*
 * Builds the lower half of a book window inside the caller's layout: a button row, then the grid
 * bound to the caller's model. What the buttons do is left to the two callbacks, and filling the
 * model is left to the caller.
 */
#include "framework/rowbook/ui/book_grid.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace pelt::framework::rowbook {

QTableView* bookGrid(QWidget* owner, QVBoxLayout* layout, RowGridModel* model,
                     const std::function<void()>& add, const std::function<void()>& toggle,
                     std::string_view addCaption, std::string_view deleteCaption) {
    const auto qt = [](std::string_view text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    };
    auto* buttons = new QHBoxLayout;
    auto* addButton = new QPushButton(qt(addCaption), owner);
    addButton->setObjectName("add");
    auto* deleteButton = new QPushButton(qt(deleteCaption), owner);
    deleteButton->setObjectName("delete");
    deleteButton->setToolTip(qt(deleteCaption));
    // With owner as the context object, Qt drops both connections when the owner goes, so a
    // callback that captured it is not run afterwards.
    QObject::connect(addButton, &QPushButton::clicked, owner, add);
    QObject::connect(deleteButton, &QPushButton::clicked, owner, toggle);
    buttons->addWidget(addButton);
    buttons->addWidget(deleteButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    auto* grid = new QTableView(owner);
    // The model goes in before the widths, since a view without a model has no columns to size.
    grid->setModel(model);
    for (int c = 0; c < model->columnCount(); ++c) grid->setColumnWidth(c, model->column(c).width);
    layout->addWidget(grid, 1);
    return grid;
}

std::optional<std::int64_t> currentOf(const QTableView& grid, const RowGridModel& model) {
    return model.recnoAt(grid.currentIndex().row());
}

}  // namespace pelt::framework::rowbook
