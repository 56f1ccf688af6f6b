#pragma once
// The frame of every report window: the report's grid, the information labels of the current row
// and the base buttons, all driving a ReportForm.
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QWidget>
#include <functional>

#include "framework/report/report_form.h"
#include "framework/report/ui/report_grid_model.h"

namespace pelt::framework::report::ui {

class ReportFormWindow : public QWidget {
    Q_OBJECT

public:
    // Opens the row picker of the form's row mode and hands back what was chosen.
    using RowPicker = std::function<RowPick(const ReportForm&)>;

    ReportFormWindow(ReportForm& form, RowPicker picker, std::vector<GridColumn> columns = {},
                     QWidget* parent = nullptr);

    ReportGridModel& model() { return model_; }
    QTableView& grid() { return *grid_; }
    // Reads the report's rows again and refreshes the labels.
    void refresh();

    QPushButton* cmdDoSum = nullptr;
    QPushButton* cmdGetRep = nullptr;
    QPushButton* cmdInsert = nullptr;
    QPushButton* cmdDel = nullptr;
    QPushButton* cmdAddList = nullptr;
    QPushButton* cmdCorrect = nullptr;
    QPushButton* cmdDelAll = nullptr;
    QPushButton* cmduv = nullptr;

signals:
    // "Звіт" or Ctrl+F2: the report form prints.
    void printRequested();
    // "Ув'язки": the check dialog opens for the form's report.
    void checkRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refreshInfo();
    void insertRows();
    void addList();
    void deleteRow();
    void deleteAll();
    void correct();
    void doSum();

    ReportForm& form_;
    RowPicker picker_;
    ReportGridModel model_;
    QTableView* grid_ = nullptr;
    QLabel* lblDate_ = nullptr;
    QLabel* lblCode_ = nullptr;
    QLabel* lblKpk_ = nullptr;
    QLabel* lblcname_ = nullptr;
    QLabel* lblRow_ = nullptr;
    InfoLabels info_;
};

}  // namespace pelt::framework::report::ui
