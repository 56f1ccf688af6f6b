#pragma once
// The editor of a row book whose rows belong to the balance groups and to one report type: the group
// list, the number, name and group-flag boxes with "Добавить", the grid of the type's rows (group rows
// painted, marked ones shown until packing) and the mark toggle.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <memory>
#include <optional>
#include <string>

#include "framework/base/ui/row_grid_model.h"
#include "framework/base/ui/vq_form.h"
#include "framework/rowbook/grouped_book.h"
#include "platform/db/container.h"

namespace pelt::framework::rowbook {

class GroupedBookWindow : public vqform {
    Q_OBJECT

public:
    // The rows of report type `type`; DbError when a table is not there.
    GroupedBookWindow(std::shared_ptr<db::Container> reports, GroupedBookDecl decl, std::int64_t type,
                      QWidget* parent = nullptr);

    QComboBox& groupList() { return *group_; }
    QLineEdit& numberBox() { return *number_; }
    QLineEdit& nameBox() { return *name_; }
    QCheckBox& groupFlag() { return *isGroup_; }
    RowGridModel& model() { return *model_; }
    QTableView& grid() { return *grid_; }
    void addRow();
    void toggleCurrentMark();

private:
    std::shared_ptr<db::Container> reports_;
    GroupedBookDecl decl_;
    std::int64_t type_;
    db::Table table_, groups_;
    std::optional<db::Table> types_;
    RowGridModel* model_ = nullptr;
    QComboBox* group_ = nullptr;
    QLineEdit* number_ = nullptr;
    QLineEdit* name_ = nullptr;
    QCheckBox* isGroup_ = nullptr;
    QTableView* grid_ = nullptr;
};

}  // namespace pelt::framework::rowbook
