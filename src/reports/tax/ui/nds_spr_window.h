#pragma once
// The declaration's row book: code, name and section boxes with "Добавить", the grid of every line in
// stored order (marked ones shown, with their mark) and the mark toggle.
#include <QTableView>
#include <memory>

#include "framework/base/ui/plain_controls.h"
#include "framework/base/ui/row_grid_model.h"
#include "framework/base/ui/styled_controls.h"
#include "framework/base/ui/vq_form.h"
#include "platform/db/container.h"

namespace pelt::reports::tax::ui {

class NdsBookWindow : public framework::vqform {
    Q_OBJECT
public:
    // db::DbError when the report database lacks nds_spr or nds_rozdil.
    explicit NdsBookWindow(std::shared_ptr<db::Container> reports, QWidget* parent = nullptr);

    void addRow();
    void toggleCurrentMark();

    framework::vqtextbox* txtCode = nullptr;
    framework::vqtextbox* txtName = nullptr;
    framework::vqcombobox* cmbRozdil = nullptr;
    framework::vqgrid* grid = nullptr;
    framework::RowGridModel& model() { return model_; }

private:
    std::shared_ptr<db::Container> reports_;
    db::Table book_, rozdil_;
    framework::RowGridModel model_;
};

}  // namespace pelt::reports::tax::ui
