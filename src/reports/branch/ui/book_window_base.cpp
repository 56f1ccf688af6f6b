/*
 * Joins a branch table, its grid model and the set of records marked in this window. placeGrid
 * creates the model and grid, so it must run before the accessors or toggleCurrentMark are used. A
 * toggle notes the record, flips its mark and reloads the model; a row source that filters through
 * shownRows then keeps the row listed.
 */
#include "reports/branch/ui/book_window_base.h"

#include <QColor>
#include <algorithm>
#include <QVBoxLayout>

#include "framework/rowbook/row_book.h"
#include "framework/rowbook/ui/book_grid.h"

namespace pelt::reports::branch::ui {

namespace rowbook = framework::rowbook;

namespace {

// Rows the book marks as groups painted.
class ShadedModel : public framework::RowGridModel {
public:
    ShadedModel(db::Table& table, std::vector<framework::GridColumnDecl> columns, RowSource rows,
                std::function<bool(const db::Record&)> shaded, QObject* parent)
        : RowGridModel(table, std::move(columns), std::move(rows), parent), shaded_(std::move(shaded)) {}

    QVariant data(const QModelIndex& index, int role) const override {
        // An empty `shaded_` must be tested before the call, since calling an empty std::function
        // throws. An unshaded row falls through to the base model's own answer.
        if (role == Qt::BackgroundRole && shaded_)
            if (const db::Record* row = rowAt(index.row()); row != nullptr && shaded_(*row))
                return QColor(126, 190, 190);
        return RowGridModel::data(index, role);
    }

private:
    std::function<bool(const db::Record&)> shaded_;
};

}  // namespace

// `branch_` is declared before `table_` and so is set first; the table must be opened through the
// member, as the parameter has been moved from.
BookWindowBase::BookWindowBase(std::shared_ptr<db::Container> branch, std::string_view table, QWidget* parent)
    : vqform(parent), branch_(std::move(branch)), table_(db::Table::stored(*branch_, table)) {}

void BookWindowBase::placeGrid(QVBoxLayout* layout, std::vector<framework::GridColumnDecl> columns,
                               framework::RowGridModel::RowSource rows, std::string_view addCaption,
                               std::string_view deleteCaption,
                               std::function<bool(const db::Record&)> shaded) {
    model_ = new ShadedModel(table_, std::move(columns), std::move(rows), std::move(shaded), this);
    // The buttons call the virtual methods when pressed, so a derived window's overrides run.
    grid_ = rowbook::bookGrid(
        this, layout, model_, [this] { addRow(); }, [this] { toggleCurrentMark(); }, addCaption,
        deleteCaption);
    model_->reload();
}

void BookWindowBase::toggleCurrentMark() {
    const std::optional<std::int64_t> current = rowbook::currentOf(*grid_, *model_);
    // The record stays in the set after a second press unmarks it, which changes nothing, because
    // shownRows consults the set only for deleted rows.
    if (current) markedHere_.insert(*current);
    rowbook::toggleBookMark(table_, current);
    // Without a current cell the column is -1, which is raised to 0.
    const int column = std::max(grid_->currentIndex().column(), 0);
    model_->reload();
    // The row is found again by its record number, as the reload may have moved it. If it is no
    // longer listed, no cell is selected here.
    if (const int row = current ? model_->rowOf(*current) : -1; row >= 0)
        grid_->setCurrentIndex(model_->index(row, column));
    grid_->setFocus();
}

std::vector<db::Record> BookWindowBase::shownRows(std::vector<db::Record> rows) const {
    // With records 4 and 7 both deleted and only 7 marked here, 4 is dropped and 7 stays.
    std::erase_if(rows,
                  [this](const db::Record& r) { return r.deleted() && !markedHere_.contains(r.recno()); });
    return rows;
}

}  // namespace pelt::reports::branch::ui
