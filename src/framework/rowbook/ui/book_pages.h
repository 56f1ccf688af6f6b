#pragma once
// A row book's columns on pages: one grid per page over the same rows of one table, each page's grid with
// the book's leading columns and then the page's own. Every edit is written at once.
#include <QString>
#include <QTabWidget>
#include <QTableView>
#include <optional>
#include <vector>

#include "framework/base/ui/row_grid_model.h"
#include "platform/db/table.h"

namespace pelt::framework::rowbook {

struct BookPage {
    QString caption;
    std::vector<GridColumnDecl> columns;
};

class BookPages : public QTabWidget {
    Q_OBJECT

public:
    // `leading` stand first on every page.
    BookPages(db::Table& table, const std::vector<GridColumnDecl>& leading,
              const std::vector<BookPage>& pages, RowGridModel::RowSource rows, QWidget* parent = nullptr);

    int pageCount() const { return static_cast<int>(grids_.size()); }
    QTableView& grid(int page) { return *grids_.at(static_cast<std::size_t>(page)); }
    RowGridModel& model(int page) { return *models_.at(static_cast<std::size_t>(page)); }
    // Reads the rows again on every page.
    void reload();
    // The record of the current row of the page shown; nullopt for none.
    std::optional<std::int64_t> current() const;

private:
    std::vector<RowGridModel*> models_;
    std::vector<QTableView*> grids_;
};

}  // namespace pelt::framework::rowbook
