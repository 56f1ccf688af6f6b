#pragma once
// The editors of the balance's books: bal_type, the groups of rows by kind, and bal_spr, the rows of one
// balance kind. Both show the rows marked deleted until the database is packed.
#include <QCheckBox>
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

class BalanceBookWindow : public framework::vqform {
    Q_OBJECT

public:
    BalanceBookWindow(std::shared_ptr<db::Container> reports, std::int64_t kind, QWidget* parent = nullptr);

    QComboBox& groupList() { return *group_; }
    QLineEdit& numberBox() { return *number_; }
    QLineEdit& nameBox() { return *name_; }
    QCheckBox& groupFlag() { return *isGroup_; }
    framework::RowGridModel& model() { return *model_; }
    QTableView& grid() { return *grid_; }
    void addRow();
    void toggleCurrentMark();

private:
    std::shared_ptr<db::Container> reports_;
    std::int64_t kind_;
    db::Table table_, groups_;
    std::optional<db::Table> types_;
    framework::RowGridModel* model_ = nullptr;
    QComboBox* group_ = nullptr;
    QLineEdit* number_ = nullptr;
    QLineEdit* name_ = nullptr;
    QCheckBox* isGroup_ = nullptr;
    QTableView* grid_ = nullptr;
};

}  // namespace pelt::reports::balance::ui
