#pragma once
// The pension-fund report's two books: the type book "Справочник - Типы формы" (pen_tp) and the row
// book "Справочник" (pen_spr) with its type chooser; both toggle a row's deletion mark.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <memory>

#include "framework/base/ui/row_grid_model.h"
#include "framework/base/ui/vq_form.h"
#include "platform/db/container.h"
#include "platform/db/table.h"

namespace pelt::reports::payroll::pension::ui {

class PenTypeWindow : public framework::vqform {
    Q_OBJECT
public:
    // DbError when pen_tp is not there.
    explicit PenTypeWindow(std::shared_ptr<db::Container> reports, QWidget* parent = nullptr);

    QLineEdit* txtName = nullptr;
    QLineEdit* txtNumber = nullptr;
    QLineEdit* txtComment = nullptr;
    framework::RowGridModel& model() { return *model_; }
    QTableView& grid() { return *grid_; }
    void addRow();
    void toggleCurrentMark();

private:
    std::shared_ptr<db::Container> reports_;
    db::Table table_;
    framework::RowGridModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
};

class PenSprWindow : public framework::vqform {
    Q_OBJECT
public:
    // DbError when pen_spr or pen_tp is not there.
    explicit PenSprWindow(std::shared_ptr<db::Container> reports, QWidget* parent = nullptr);

    QComboBox* cmbType = nullptr;
    QLineEdit* txtNumber = nullptr;
    QCheckBox* chkError = nullptr;
    QPlainTextEdit* txtName = nullptr;
    framework::RowGridModel& model() { return *model_; }
    QTableView& grid() { return *grid_; }
    void addRow();
    void toggleCurrentMark();

private:
    std::shared_ptr<db::Container> reports_;
    db::Table table_, types_;
    framework::RowGridModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
};

}  // namespace pelt::reports::payroll::pension::ui
