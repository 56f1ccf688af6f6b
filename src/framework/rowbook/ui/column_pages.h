#pragma once
// A row book's columns on pages: one grid per page over the same rows of the book, the leading columns
// of every page frozen, and one current row for all pages.
#include <QTabWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/base/ui/frozen_table_view.h"
#include "framework/base/ui/row_grid_model.h"

namespace pelt::framework::rowbook {

struct ColumnPageDecl {
    QString caption;
    std::vector<GridColumnDecl> columns;
};

class ColumnPages : public QTabWidget {
    Q_OBJECT

public:
    // Edits are written into `table`; every page lists what `rows` gives, its first `frozen` columns
    // frozen.
    ColumnPages(db::Table& table, std::vector<ColumnPageDecl> pages, RowGridModel::RowSource rows, int frozen,
                QWidget* parent = nullptr);

    int pages() const { return static_cast<int>(grids_.size()); }
    FrozenTableView& grid(int page) { return *grids_.at(static_cast<std::size_t>(page)); }
    RowGridModel& model(int page) { return *models_.at(static_cast<std::size_t>(page)); }
    // Reads the rows again on every page, keeping the current row's position.
    void reload();
    // The record of the current row; nullopt for none.
    std::optional<std::int64_t> currentRecno() const;
    // Makes that record the current row of every page.
    void setCurrentRecno(std::int64_t recno);
    // Stores an edit still open on the page shown.
    void commitPending();

private:
    void follow(int page, int row);

    std::vector<FrozenTableView*> grids_;
    std::vector<RowGridModel*> models_;
    int frozen_;
    bool following_ = false;
};

}  // namespace pelt::framework::rowbook
