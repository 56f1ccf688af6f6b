#pragma once
// The pages of a form's column sets (ColumnSetPages): a tab per page, each a grid over the page's
// snapshot whose leading columns are frozen and read-only, the other cells written back by key as they
// are left; the captions wrapped into the declared widths under a header as tall as they need. A refresh
// rebuilds a page's snapshot; a command commits the edit still open first.
#include <QTabWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/ui/frozen_table_view.h"
#include "framework/base/ui/row_grid_model.h"
#include "framework/report/column_set_pages.h"

namespace pelt::framework::report::ui {

class ColumnSetView : public QTabWidget {
    Q_OBJECT

public:
    ColumnSetView(ColumnSetPages& pages, QWidget* parent = nullptr);

    FrozenTableView& grid(int page) { return *grids_.at(static_cast<std::size_t>(page)); }
    RowGridModel& model(int page) { return *models_.at(static_cast<std::size_t>(page)); }
    // Rebuilds one page's snapshot, or every page's, keeping each page's current row by key.
    void refresh(int page);
    void refreshAll();
    // Stores the edit still open on any page.
    void commitPending();
    // The snapshot row current on a page; nullptr for none.
    const db::Record* currentRow(int page) const;
    // Orders a page's rows by a snapshot field and makes current the row whose field holds `value`
    // (none when no row does).
    void orderBy(int page, const std::string& field, const std::optional<db::Value>& value);
    // The field of the active page's current column; empty for a leading column or none.
    std::string activeField() const;
    // The search of the active page's rows, by the text of every character, date and number field of its
    // snapshot (of its shown columns when the declaration says so): "Пошук далі..." goes on after the row
    // found last when the text is the same, and the row found becomes current; "Пошук з початку
    // документу" starts at the first row and, unless `remembered`, leaves the state of the other alone.
    // An empty text does nothing; nothing found leaves the current row.
    void searchNext(std::string_view entered);
    void searchFromStart(std::string_view entered, bool remembered = false);
    const std::string& lastSearch() const { return lastText_; }
    // A page's caption changes (the text of one column's header).
    void setCaption(int page, const std::string& field, const QString& caption);

signals:
    // A page was rebuilt.
    void refreshed(int page);

private:
    std::optional<int> match(std::string_view key, std::optional<int> after) const;
    void showRow(int row);

    ColumnSetPages& pages_;
    std::string lastText_;
    std::optional<int> lastFound_;
    std::vector<FrozenTableView*> grids_;
    std::vector<RowGridModel*> models_;
    std::vector<std::string> order_;  // per page, empty: the book's
};

}  // namespace pelt::framework::report::ui
