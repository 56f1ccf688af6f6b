#include "framework/rowbook/ui/book_grid.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace pelt::framework::rowbook {

QTableView* bookGrid(QWidget* owner, QVBoxLayout* layout, RowGridModel* model, const std::function<void()>& add,
                     const std::function<void()>& toggle) {
    auto* buttons = new QHBoxLayout;
    auto* addButton = new QPushButton(QStringLiteral("Добавить"), owner);
    auto* deleteButton = new QPushButton(QStringLiteral("Удалить"), owner);
    deleteButton->setToolTip(QStringLiteral("Удалить"));
    QObject::connect(addButton, &QPushButton::clicked, owner, add);
    QObject::connect(deleteButton, &QPushButton::clicked, owner, toggle);
    buttons->addWidget(addButton);
    buttons->addWidget(deleteButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    auto* grid = new QTableView(owner);
    grid->setModel(model);
    for (int c = 0; c < model->columnCount(); ++c) grid->setColumnWidth(c, model->column(c).width);
    layout->addWidget(grid, 1);
    return grid;
}

std::optional<std::int64_t> currentOf(const QTableView& grid, const RowGridModel& model) {
    return model.recnoAt(grid.currentIndex().row());
}

}  // namespace pelt::framework::rowbook
