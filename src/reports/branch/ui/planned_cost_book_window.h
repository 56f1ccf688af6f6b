#pragma once
// The planned full cost row book "Довідник - Розрахунок планової повної собівартості вугільної
// продукції": code, number, name and unit with "Добавить", the book's rows in stored order with number,
// name, unit and the three formulas edited in place. The delete button marks the current row and unmarks
// it when pressed again.
#include <QLineEdit>

#include "reports/branch/ui/book_window_base.h"

namespace pelt::reports::branch::ui {

class PlannedCostBookWindow : public BookWindowBase {
    Q_OBJECT

public:
    explicit PlannedCostBookWindow(std::shared_ptr<db::Container> branch, QWidget* parent = nullptr);

    QLineEdit& codeBox() { return *code_; }
    QLineEdit& numberBox() { return *number_; }
    QLineEdit& nameBox() { return *name_; }
    QLineEdit& unitBox() { return *unit_; }
    void addRow() override;

private:
    QLineEdit *code_, *number_, *name_, *unit_;
};

}  // namespace pelt::reports::branch::ui
