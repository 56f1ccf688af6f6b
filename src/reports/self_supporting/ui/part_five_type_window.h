#pragma once
// "Типы формы 5 финансы, 5 части": the name and code boxes with "Добавить", the grid of the types in
// their stored order with both columns edited in place, and the mark toggle.
#include <QLineEdit>
#include <QTableView>
#include <memory>

#include "framework/base/ui/row_grid_model.h"
#include "framework/base/ui/vq_form.h"
#include "platform/db/container.h"
#include "platform/db/table.h"

namespace pelt::reports::self_supporting::ui {

class PartFiveTypeWindow : public framework::vqform {
    Q_OBJECT

public:
    // `reports` holds g5_tp; DbError when it does not.
    explicit PartFiveTypeWindow(std::shared_ptr<db::Container> reports, QWidget* parent = nullptr);

    QLineEdit& nameBox() { return *txtBalType_; }
    QLineEdit& codeBox() { return *txtId_; }
    QTableView& grid() { return *grid_; }
    framework::RowGridModel& model() { return *model_; }
    void addType();
    void toggleCurrentMark();

private:
    std::shared_ptr<db::Container> reports_;
    db::Table types_;
    framework::RowGridModel* model_ = nullptr;
    QLineEdit* txtBalType_ = nullptr;
    QLineEdit* txtId_ = nullptr;
    QTableView* grid_ = nullptr;
};

}  // namespace pelt::reports::self_supporting::ui
