#pragma once
// The editor of the balance's group book bal_type, the groups of rows by kind; it shows the rows marked
// deleted until the database is packed. The row book bal_spr has the grouped book window.
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <memory>

#include "framework/base/ui/row_grid_model.h"
#include "framework/base/ui/vq_form.h"
#include "platform/db/container.h"

namespace pelt::reports::balance::ui {

class GroupBookWindow : public framework::vqform {
    Q_OBJECT

public:
    explicit GroupBookWindow(std::shared_ptr<db::Container> reports, QWidget* parent = nullptr);

    QComboBox& kindList() { return *kind_; }
    QLineEdit& nameBox() { return *name_; }
    framework::RowGridModel& model() { return *model_; }
    QTableView& grid() { return *grid_; }
    void addGroup();
    void toggleCurrentMark();

private:
    std::shared_ptr<db::Container> reports_;
    db::Table table_;
    framework::RowGridModel* model_ = nullptr;
    QComboBox* kind_ = nullptr;
    QLineEdit* name_ = nullptr;
    QTableView* grid_ = nullptr;
};

}  // namespace pelt::reports::balance::ui
