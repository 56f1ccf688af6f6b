#pragma once
// The factory book "Довідник - Фабрики": the live factories by number, number and name read-only, and the
// mark "in use" (isp) a check box written at once. Nothing is added or deleted here.
#include <QTableView>
#include <memory>

#include "framework/base/ui/row_grid_model.h"
#include "framework/base/ui/vq_form.h"
#include "platform/db/container.h"
#include "platform/db/table.h"

namespace pelt::reports::branch::ui {

class FactoryBookWindow : public framework::vqform {
    Q_OBJECT

public:
    // Throws db::DbError when the branch database has no factory table.
    explicit FactoryBookWindow(std::shared_ptr<db::Container> branch, QWidget* parent = nullptr);

    framework::RowGridModel& model() { return *model_; }
    QTableView& grid() { return *grid_; }

private:
    std::shared_ptr<db::Container> branch_;
    db::Table table_;
    framework::RowGridModel* model_;
    QTableView* grid_;
};

}  // namespace pelt::reports::branch::ui
