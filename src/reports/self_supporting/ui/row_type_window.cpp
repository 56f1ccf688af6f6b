/*
 * Keeps a small book of row types in one table. The buttons write to the table directly and then
 * reload the grid model, which fetches the rows anew through its callback.
 */
#include "reports/self_supporting/ui/row_type_window.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "framework/rowbook/row_book.h"
#include "reports/self_supporting/row_types.h"

namespace pelt::reports::self_supporting::ui {

// types_ is opened from reports_, so reports_ has to stay declared before it; the parameter is
// already moved from at that point.
RowTypeWindow::RowTypeWindow(std::shared_ptr<db::Container> reports, QWidget* parent)
    : QWidget(parent), reports_(std::move(reports)), types_(db::Table::stored(*reports_, "f_2_tp")) {
    setObjectName("2_f_type");
    setWindowTitle("Справочник - Типы формы 2 финансы");
    txtName = new QLineEdit(this);
    txtName->setObjectName("txtName");
    cmdAdd = new QPushButton("Добавить", this);
    cmdDel = new QPushButton("X", this);
    cmdDel->setToolTip("Удалить");
    grid = new QTableView(this);
    // Fetches rows marked deleted as well; without them a marked type would vanish from the grid
    // and could not be picked for restoring.
    model_ = new framework::RowGridModel(
        types_, {{.field = "cname", .caption = "Наименование", .width = 300, .editable = true}},
        [this] { return types_.fetch({.withDeleted = true}); }, this);
    grid->setModel(model_);
    grid->horizontalHeader()->setStretchLastSection(true);
    auto* form = new QFormLayout;
    form->addRow("Наименование группы:", txtName);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(cmdAdd);
    layout->addWidget(grid);
    layout->addWidget(cmdDel);
    connect(cmdAdd, &QPushButton::clicked, this, [this] {
        // The grid is reloaded just when a type was added; the name box gets the focus either way,
        // ready for another try.
        if (addRowType(types_, txtName->text().toStdString())) model_->reload();
        txtName->setFocus();
    });
    connect(cmdDel, &QPushButton::clicked, this, [this] {
        // The row number is taken before the reload and used to select the same place again, so a
        // second click undoes the first.
        const int row = grid->currentIndex().row();
        framework::rowbook::toggleBookMark(types_, model_->recnoAt(row));
        model_->reload();
        grid->setCurrentIndex(model_->index(row, 0));
    });
    model_->reload();
}

}  // namespace pelt::reports::self_supporting::ui
