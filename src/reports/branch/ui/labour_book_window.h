#pragma once
// The labour indicators book "Довідник - показники звіту з праці": row code, name and unit boxes with
// "Додати", the rows by row code with name, unit and printed number edited in place, and "Видалити",
// which marks the current row or restores it.
#include <QLineEdit>

#include "reports/branch/ui/book_window_base.h"

namespace pelt::reports::branch::ui {

class LabourBookWindow : public BookWindowBase {
    Q_OBJECT

public:
    // Throws db::DbError when the branch database has no work_spr.
    explicit LabourBookWindow(std::shared_ptr<db::Container> branch, QWidget* parent = nullptr);

    QLineEdit& numberBox() { return *number_; }
    QLineEdit& nameBox() { return *name_; }
    QLineEdit& unitBox() { return *unit_; }
    void addRow() override;

private:
    QLineEdit *number_, *name_, *unit_;
};

}  // namespace pelt::reports::branch::ui
