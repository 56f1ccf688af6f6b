#pragma once
// "Справочник - Типы формы 2 финансы": the name box, "Добавить", the grid of the types with their
// editable name, and the delete button, which marks the current type deleted or restores it.
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QWidget>
#include <memory>

#include "framework/base/ui/row_grid_model.h"
#include "platform/db/container.h"
#include "platform/db/table.h"

namespace pelt::reports::self_supporting::ui {

class RowTypeWindow : public QWidget {
    Q_OBJECT

public:
    // `reports` holds f_2_tp; DbError when it does not.
    explicit RowTypeWindow(std::shared_ptr<db::Container> reports, QWidget* parent = nullptr);

    QLineEdit* txtName = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDel = nullptr;
    QTableView* grid = nullptr;
    framework::RowGridModel& model() { return *model_; }

private:
    std::shared_ptr<db::Container> reports_;
    db::Table types_;
    framework::RowGridModel* model_ = nullptr;
};

}  // namespace pelt::reports::self_supporting::ui
