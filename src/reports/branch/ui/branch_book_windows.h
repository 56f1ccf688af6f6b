#pragma once
// Two branch books: the cost groups "Довідник - Групи витрат" (a section and a name with "Добавить",
// the groups by section with name and row code edited in place) and the technical-economic indicators
// "Довідник техніко-економічних показників" (number, name and section with "Додати", every row in stored
// order, marked ones among them, every field edited in place). Both mark a row or restore it.
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <memory>

#include "framework/base/ui/row_grid_model.h"
#include "framework/base/ui/vq_form.h"
#include "platform/db/container.h"
#include "platform/db/table.h"

namespace pelt::reports::branch::ui {

class CostGroupWindow : public framework::vqform {
    Q_OBJECT

public:
    explicit CostGroupWindow(std::shared_ptr<db::Container> branch, QWidget* parent = nullptr);

    QComboBox& sectionList() { return *section_; }
    QLineEdit& nameBox() { return *name_; }
    framework::RowGridModel& model() { return *model_; }
    QTableView& grid() { return *grid_; }
    void addRow();
    void toggleCurrentMark();

private:
    std::shared_ptr<db::Container> branch_;
    db::Table table_;
    framework::RowGridModel* model_;
    QComboBox* section_;
    QLineEdit* name_;
    QTableView* grid_;
};

class IndicatorBookWindow : public framework::vqform {
    Q_OBJECT

public:
    explicit IndicatorBookWindow(std::shared_ptr<db::Container> branch, QWidget* parent = nullptr);

    QLineEdit& numberBox() { return *number_; }
    QLineEdit& nameBox() { return *name_; }
    QComboBox& sectionList() { return *section_; }
    framework::RowGridModel& model() { return *model_; }
    QTableView& grid() { return *grid_; }
    void addRow();
    void toggleCurrentMark();

private:
    std::shared_ptr<db::Container> branch_;
    db::Table table_;
    framework::RowGridModel* model_;
    QLineEdit *number_, *name_;
    QComboBox* section_;
    QTableView* grid_;
};

}  // namespace pelt::reports::branch::ui
