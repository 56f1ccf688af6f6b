/*
 * Builds one model and one grid per page over a shared table and row source, and rereads them all
 * whenever the user turns to another page. The two vectors grow together with the tabs, so a tab's
 * index also finds its grid and its model.
 */
#include "framework/rowbook/ui/book_pages.h"

#include <QHeaderView>

namespace pelt::framework::rowbook {

BookPages::BookPages(db::Table& table, const std::vector<GridColumnDecl>& leading,
                     const std::vector<BookPage>& pages, RowGridModel::RowSource rows, QWidget* parent)
    : QTabWidget(parent) {
    for (const auto& page : pages) {
        std::vector<GridColumnDecl> columns = leading;
        columns.insert(columns.end(), page.columns.begin(), page.columns.end());
        auto* model = new RowGridModel(table, std::move(columns), rows, this);
        auto* grid = new QTableView(this);
        grid->setModel(model);
        grid->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
        models_.push_back(model);
        grids_.push_back(grid);
        addTab(grid, page.caption);
    }
    // an edit on one page shows on the others when they are turned to
    connect(this, &QTabWidget::currentChanged, this, [this] { reload(); });
    // The first addTab already made a page current, but before the connection above existed, so
    // the first reading has to be asked for here.
    reload();
    for (std::size_t p = 0; p < grids_.size(); ++p) applyColumnWidths(*grids_[p], *models_[p]);
}

void BookPages::reload() {
    for (auto* model : models_) model->reload();
}

std::optional<std::int64_t> BookPages::current() const {
    const int page = currentIndex();
    // Without pages the index is -1, which the cast below would turn into a huge position.
    if (page < 0) return std::nullopt;
    const auto p = static_cast<std::size_t>(page);
    return models_[p]->recnoAt(grids_[p]->currentIndex().row());
}

}  // namespace pelt::framework::rowbook
