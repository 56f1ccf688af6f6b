#pragma once
// The window of one annex 21 note (dovidka5): its three header texts, its accounts' grid and the print.
#include <QLineEdit>
#include <QTableView>
#include <memory>

#include "framework/base/ui/row_grid_model.h"
#include "framework/base/ui/vq_form.h"
#include "framework/report/report_host.h"
#include "reports/annexes/kpk/annex21_note.h"
#include "reports/annexes/ui/annex_window.h"

namespace pelt::reports::annexes::ui {

class Annex21NoteWindow : public framework::vqform {
    Q_OBJECT

public:
    // `host` holds the report database with d_dovidka_y5 and d_dovidka_yg5.
    Annex21NoteWindow(std::unique_ptr<framework::report::ReportHost> host, kpk::NoteKey key,
                      const std::string& orgName, AnnexDialogs dialogs, QWidget* parent = nullptr);
    ~Annex21NoteWindow() override;

    framework::RowGridModel& model() { return *model_; }
    void addRow();
    void deleteRow();
    void deleteAll();
    void printNote();

private:
    QLineEdit* headerBox(const char* field);
    bool hasRows() const;

    std::unique_ptr<framework::report::ReportHost> host_;
    std::unique_ptr<db::Table> headers_, rows_;
    kpk::NoteKey key_;
    AnnexDialogs dialogs_;
    framework::RowGridModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
};

}  // namespace pelt::reports::annexes::ui
