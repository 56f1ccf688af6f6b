#pragma once
// What the branch book windows share: the book of the current organisation's branch database, its grid
// under the entry boxes and the mark toggle of the current row: a second press unmarks the row, and a row
// marked in the window stays listed until the window is left.
#include <QTableView>
#include <functional>
#include <memory>
#include <set>
#include <string_view>

#include "framework/base/ui/row_grid_model.h"
#include "framework/base/ui/vq_form.h"
#include "platform/db/container.h"
#include "platform/db/table.h"

class QVBoxLayout;

namespace pelt::reports::branch::ui {

class BookWindowBase : public framework::vqform {
    Q_OBJECT

public:
    framework::RowGridModel& model() { return *model_; }
    QTableView& grid() { return *grid_; }
    virtual void toggleCurrentMark();
    virtual void addRow() = 0;

protected:
    // Throws db::DbError when the branch database has no such table.
    BookWindowBase(std::shared_ptr<db::Container> branch, std::string_view table, QWidget* parent);
    // The grid with the add and delete buttons under `layout`'s boxes.
    // `shaded` rows are painted in the book's group colour.
    void placeGrid(QVBoxLayout* layout, std::vector<framework::GridColumnDecl> columns,
                   framework::RowGridModel::RowSource rows, std::string_view addCaption = "Добавить",
                   std::string_view deleteCaption = "Удалить",
                   std::function<bool(const db::Record&)> shaded = {});

    // The rows of `rows` (read with the marked ones) the grid lists: the unmarked rows and the rows marked
    // in this window.
    std::vector<db::Record> shownRows(std::vector<db::Record> rows) const;

    std::shared_ptr<db::Container> branch_;
    db::Table table_;

private:
    std::set<std::int64_t> markedHere_;
    framework::RowGridModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
};

}  // namespace pelt::reports::branch::ui
