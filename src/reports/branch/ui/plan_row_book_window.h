#pragma once
// The production-plan row book "Планові показники з виробництва": number and name with "Додати", the
// delete button marking the current row or restoring it, and every row in stored order, marked ones
// among them, on two pages of formula columns, every cell edited in place.
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "framework/base/ui/vq_form.h"
#include "framework/rowbook/ui/book_pages.h"
#include "platform/db/container.h"
#include "platform/db/table.h"

namespace pelt::reports::branch::ui {

class PlanRowBookWindow : public framework::vqform {
    Q_OBJECT

public:
    // Throws db::DbError when the branch database has no marka_plan.
    explicit PlanRowBookWindow(std::shared_ptr<db::Container> branch, QWidget* parent = nullptr);

    QLineEdit& numberBox() { return *number_; }
    QLineEdit& nameBox() { return *name_; }
    framework::rowbook::BookPages& pages() { return *pages_; }
    QPushButton* cmdAdd;
    QPushButton* cmdDel;

    void addRow();
    void toggleCurrentMark();

private:
    std::shared_ptr<db::Container> branch_;
    db::Table table_;
    QLineEdit *number_, *name_;
    framework::rowbook::BookPages* pages_;
};

}  // namespace pelt::reports::branch::ui
