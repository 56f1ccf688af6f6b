#include "reports/branch/ui/book_window_base.h"

#include <QVBoxLayout>

#include "framework/rowbook/row_book.h"
#include "framework/rowbook/ui/book_grid.h"

namespace pelt::reports::branch::ui {

namespace rowbook = framework::rowbook;

BookWindowBase::BookWindowBase(std::shared_ptr<db::Container> branch, std::string_view table, QWidget* parent)
    : vqform(parent), branch_(std::move(branch)), table_(db::Table::stored(*branch_, table)) {}

void BookWindowBase::placeGrid(QVBoxLayout* layout, std::vector<framework::GridColumnDecl> columns,
                               framework::RowGridModel::RowSource rows, std::string_view addCaption,
                               std::string_view deleteCaption) {
    model_ = new framework::RowGridModel(table_, std::move(columns), std::move(rows), this);
    grid_ = rowbook::bookGrid(
        this, layout, model_, [this] { addRow(); }, [this] { toggleCurrentMark(); }, addCaption,
        deleteCaption);
    model_->reload();
}

void BookWindowBase::toggleCurrentMark() {
    rowbook::toggleBookMark(table_, rowbook::currentOf(*grid_, *model_));
    model_->reload();
    grid_->setFocus();
}

}  // namespace pelt::reports::branch::ui
