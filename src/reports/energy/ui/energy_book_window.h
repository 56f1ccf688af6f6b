#pragma once
// energo_spr: the energy row book, every row with its mark in stored order, the formula columns of the
// chosen set; rows added from the three boxes and marked or restored by the delete button.
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <memory>

#include "framework/base/ui/row_grid_model.h"
#include "framework/base/ui/vq_form.h"
#include "platform/db/container.h"
#include "reports/energy/book_columns.h"

namespace pelt::reports::energy::ui {

class EnergyBookWindow : public framework::vqform {
    Q_OBJECT

public:
    // `year`: the year the headers carry (the computer's date when the window opens).
    EnergyBookWindow(std::shared_ptr<db::Container> reports, int year, QWidget* parent = nullptr);

    QLineEdit& numberBox() { return *number_; }
    QLineEdit& nameBox() { return *name_; }
    QLineEdit& codeBox() { return *code_; }
    framework::RowGridModel& model() { return *model_; }
    QTableView& grid() { return *grid_; }
    void showSet(FormulaSet set);
    void addRow();
    void toggleMark();

private:
    std::shared_ptr<db::Container> reports_;
    db::Table book_;
    int year_;
    framework::RowGridModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QLineEdit *number_ = nullptr, *name_ = nullptr, *code_ = nullptr;
};

}  // namespace pelt::reports::energy::ui
