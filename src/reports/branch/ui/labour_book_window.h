#pragma once
// The labour indicators book "Довідник - показники звіту з праці": row code, name and unit boxes with
// "Додати", the rows by row code with name, unit and printed number edited in place, and "Видалити",
// which marks the current row or restores it.
#include <QLineEdit>
#include <QTableView>
#include <memory>

#include "framework/base/ui/row_grid_model.h"
#include "framework/base/ui/vq_form.h"
#include "platform/db/container.h"
#include "platform/db/table.h"

namespace pelt::reports::branch::ui {

class LabourBookWindow : public framework::vqform {
    Q_OBJECT

public:
    // Throws db::DbError when the branch database has no work_spr.
    explicit LabourBookWindow(std::shared_ptr<db::Container> branch, QWidget* parent = nullptr);

    QLineEdit& numberBox() { return *number_; }
    QLineEdit& nameBox() { return *name_; }
    QLineEdit& unitBox() { return *unit_; }
    framework::RowGridModel& model() { return *model_; }
    QTableView& grid() { return *grid_; }
    void addRow();
    void toggleCurrentMark();

private:
    std::shared_ptr<db::Container> branch_;
    db::Table table_;
    framework::RowGridModel* model_;
    QLineEdit *number_, *name_, *unit_;
    QTableView* grid_;
};

}  // namespace pelt::reports::branch::ui
