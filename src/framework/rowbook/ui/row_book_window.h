#pragma once
// The editor of a row book: the number and name boxes with "Добавить", the hint on the second
// formula, the grid of the book's rows (marked ones shown struck through) and the mark toggle.
#include <memory>

#include "framework/base/ui/row_grid_model.h"
#include "framework/base/ui/vq_form.h"
#include "framework/rowbook/row_book.h"
#include "platform/db/container.h"
#include "platform/db/table.h"

class QLineEdit;
class QTableView;

namespace pelt::framework::rowbook {

class RowBookWindow : public vqform {
    Q_OBJECT
public:
    // The book `decl` of the report database `reports`; DbError when the table is not there.
    RowBookWindow(std::shared_ptr<db::Container> reports, const db::TableDecl& decl, const RowBookDecl& book,
                  QWidget* parent = nullptr);

    // "Добавить" and the delete button.
    void addRow();
    void toggleCurrentMark();
    // The grid's current row; nullopt for none.
    std::optional<std::int64_t> currentRecno() const;

private:
    void buildControls(const RowBookDecl& book);
    void showRow(std::optional<std::int64_t> recno);

    std::shared_ptr<db::Container> reports_;
    db::Table table_;
    RowGridModel model_;
    QLineEdit* number_ = nullptr;
    QLineEdit* name_ = nullptr;
    QTableView* grid_ = nullptr;
};

}  // namespace pelt::framework::rowbook
