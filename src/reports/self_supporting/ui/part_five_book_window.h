#pragma once
// "Справочник пятой части отчета 5": the type list, the name and row-code boxes with "Добавить", the
// grid of the book's rows in their stored order with each row's type name, and the mark toggle.
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <memory>
#include <vector>

#include "framework/base/ui/row_grid_model.h"
#include "framework/base/ui/vq_form.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "reports/self_supporting/part_five_books.h"

namespace pelt::reports::self_supporting::ui {

class PartFiveBookWindow : public framework::vqform {
    Q_OBJECT

public:
    // `reports` holds g5_spr and g5_tp; DbError when it does not.
    explicit PartFiveBookWindow(std::shared_ptr<db::Container> reports, QWidget* parent = nullptr);

    QComboBox& typeList() { return *cboType_; }
    QLineEdit& nameBox() { return *txtName_; }
    QLineEdit& numberBox() { return *txtNstr_; }
    QTableView& grid() { return *grid_; }
    framework::RowGridModel& model() { return *model_; }
    void addRow();
    void toggleCurrentMark();

private:
    void reload();

    std::shared_ptr<db::Container> reports_;
    db::Table book_, types_;
    std::vector<PartFiveType> typeNames_;
    framework::RowGridModel* model_ = nullptr;
    QComboBox* cboType_ = nullptr;
    QLineEdit* txtName_ = nullptr;
    QLineEdit* txtNstr_ = nullptr;
    QTableView* grid_ = nullptr;
};

}  // namespace pelt::reports::self_supporting::ui
