#pragma once
// The planned full cost row book "Довідник - Розрахунок планової повної собівартості вугільної
// продукції": code, number, name and unit with "Добавить", the book's rows in stored order with number,
// name, unit and the three formulas edited in place, marked rows hidden. The delete button marks the
// current row, and restores it when pressed again before another row is chosen.
#include <QLineEdit>
#include <optional>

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
    void toggleCurrentMark() override;

private:
    QLineEdit *code_, *number_, *name_, *unit_;
    // The row just marked, while no other row has been chosen.
    std::optional<std::int64_t> marked_;
    bool reloading_ = false;
};

}  // namespace pelt::reports::branch::ui
