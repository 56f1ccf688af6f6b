/*
 * Shows one set of rows on several tabs and keeps the same row current on each of them. A row
 * change in one grid reaches the others through follow, while setCurrentRecno moves every grid at
 * once. Rows are matched by position, so the models must list the same rows in the same order.
 */
#include "framework/rowbook/ui/column_pages.h"

#include <QHeaderView>

namespace pelt::framework::rowbook {

ColumnPages::ColumnPages(db::Table& table, std::vector<ColumnPageDecl> pages, RowGridModel::RowSource rows,
                         int frozen, QWidget* parent)
    : QTabWidget(parent), frozen_(frozen) {
    for (auto& page : pages) {
        auto* model = new RowGridModel(table, std::move(page.columns), rows, this);
        auto* grid = new FrozenTableView(this);
        grid->setModel(model);
        grid->setWordWrap(true);
        grid->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
        // Taken before the push_back below, so it equals this grid's place in grids_.
        const int page_ = static_cast<int>(grids_.size());
        // The selection model comes with setModel, so this connection must follow it.
        connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this, page_](const QModelIndex& current) { follow(page_, current.row()); });
        addTab(grid, page.caption);
        grids_.push_back(grid);
        models_.push_back(model);
    }
    reload();
    for (FrozenTableView* grid : grids_) {
        applyColumnWidths(*grid, *static_cast<RowGridModel*>(grid->model()));
        grid->setFrozenColumns(frozen_);
    }
}

void ColumnPages::reload() {
    // The record number is taken before the models are read again, because rows may have moved to
    // other positions afterwards.
    const auto recno = currentRecno();
    for (RowGridModel* model : models_) model->reload();
    if (recno) setCurrentRecno(*recno);
}

std::optional<std::int64_t> ColumnPages::currentRecno() const {
    const int page = currentIndex();
    if (page < 0 || grids_.empty()) return std::nullopt;
    return models_[static_cast<std::size_t>(page)]->recnoAt(
        grids_[static_cast<std::size_t>(page)]->currentIndex().row());
}

void ColumnPages::setCurrentRecno(std::int64_t recno) {
    if (models_.empty()) return;
    // The first page's model answers for all of them; a record it does not list leaves the current
    // rows as they are.
    const int row = models_.front()->rowOf(recno);
    // No page has the index -1, so none is skipped.
    if (row >= 0) follow(-1, row);
}

void ColumnPages::follow(int page, int row) {
    // Setting the current index below makes the other grids report a row change, which calls back
    // in here; the flag ends that round trip.
    if (following_) return;
    following_ = true;
    for (std::size_t p = 0; p < grids_.size(); ++p) {
        if (static_cast<int>(p) == page) continue;
        FrozenTableView& grid = *grids_[p];
        // Each page keeps its own column, but outside the frozen ones where it can: with 2 frozen,
        // no current column (-1) becomes 2, and on a page of just 2 columns the limit below brings
        // it to 1.
        const int column = std::max(grid.currentIndex().column(), frozen_);
        grid.setCurrentIndex(models_[p]->index(row, std::min(column, models_[p]->columnCount() - 1)));
    }
    following_ = false;
}

void ColumnPages::commitPending() {
    if (const int page = currentIndex(); page >= 0) grids_[static_cast<std::size_t>(page)]->commitPending();
}

}  // namespace pelt::framework::rowbook
