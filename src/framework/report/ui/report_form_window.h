#pragma once
// The report window of a ReportForm: the report's grid, the information labels of the current row and
// the base buttons, all driving the form; the shared toolbars' operations go to its hooks.
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <functional>
#include <optional>

#include "framework/base/ui/frozen_table_view.h"
#include "framework/report/cell_rule.h"
#include "framework/report/report_form.h"
#include "framework/report/ui/report_grid_model.h"
#include "framework/report/ui/report_window_shell.h"

namespace pelt::framework::report::ui {

class ReportCellDelegate;

class ReportFormWindow : public ReportWindowShell {
    Q_OBJECT

public:
    // Opens the row picker of the form's row mode and hands back what was chosen.
    using RowPicker = std::function<RowPick(const ReportForm&)>;

    ReportFormWindow(ReportForm& form, RowPicker picker, std::vector<GridColumn> columns = {},
                     QWidget* parent = nullptr);

    ReportGridModel& model() { return model_; }
    // The grid; a report whose first columns stay in view freezes them on it.
    FrozenTableView& grid() { return *grid_; }
    // Reads the report's rows again and refreshes the labels.
    void refresh();
    // Leaves the cell being edited for the first column of its row, which stores the typed value.
    void commitEdit();
    // Marks the current row as totalled for the re-total reminder.
    void set_for_is_plus();
    // The form's cell rule decides which cells accept typing and what a click, a key or leaving a cell
    // does; a rule asking for the totals runs DoSum.
    void setCellRule(const CellRule& rule);
    // The labels above the grid, for the current row.
    const InfoLabels& infoLabels() const { return info_; }

    // Stores the open edit through the cell rule's leaving of the cell.
    bool finishEdit() override;
    void enable_tbr(shell::menu::ToolbarSwitches& switches) override;
    void disable_tbr(shell::menu::ToolbarSwitches& switches) override;
    void do_koshto_1() override { fillFromEstimate(1); }
    void do_koshto_2() override { fillFromEstimate(2); }
    void do_koshto_3() override { fillFromEstimate(3); }
    void do_koshto_4() override { fillFromEstimate(4); }
    void do_sum_for_all_kpk() override;
    void do_sum_uorg(int op) override;
    void do_round(int decimals) override;
    void do_div_1000() override;
    void set_null() override;
    void DoCopyColBuf() override;
    void DoCopyColTo() override;
    void do_send_to_parus() override;
    void do_send_to_k() override;

    QPushButton* cmdDoSum = nullptr;
    QPushButton* cmdGetRep = nullptr;
    QPushButton* cmdInsert = nullptr;
    QPushButton* cmdDel = nullptr;
    QPushButton* cmdAddList = nullptr;
    QPushButton* cmdCorrect = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdDelAll = nullptr;
    QPushButton* cmdSvExcel = nullptr;
    QPushButton* cmdSvTotalStr = nullptr;
    QPushButton* cmdPrintKpkTotalStr = nullptr;
    QPushButton* cmdE = nullptr;
    QPushButton* cmduv = nullptr;

signals:
    // "Звіт" or Ctrl+F2: the report form prints.
    void printRequested();
    // The check dialog opens for the form's report: from "Ув'язки", or from the closing steps, which
    // ask it to run the check at once.
    void checkRequested(bool runAtOnce);
    // The summary buttons that a report form enables and supplies.
    void svExcelRequested();
    void svTotalStrRequested();
    void printKpkTotalStrRequested();
    void moreRequested();

protected:
    // "З Ворлен-Бухгалтерії" of a form that supplies no import.
    virtual void importData();
    // "Видалити" and "Видалити все"; a form with questions of its own replaces them.
    virtual void deleteRow();
    virtual void deleteAll();
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closing() override;
    void closed() override;

private:
    void refreshInfo();
    // The name column takes the width the grid has to spare beside the other columns.
    void giveSpareWidthToName();
    // A column narrower than its values (typed or totalled since it was sized) grows to them; none
    // narrows, so the widths stay over refreshes.
    void widenToValues();
    void insertRows();
    void addList();
    void correct();
    void doSum();
    void fillFromEstimate(int n);
    // Puts the cursor back on the cell it was on before the rows were read again (`recno` its record's),
    // on the first cell when it was on none; the first rows shown fit the columns.
    void keepCursor(const QModelIndex& was, std::optional<std::int64_t> recno);
    // Stores the cell being edited, runs a hook of the form and shows its result.
    // Runs an operation over the report's rows; one named `command` that finds the report without rows
    // and leaves it so says so under that name.
    void runHook(const std::function<void()>& hook, std::string_view command = {});

    ReportForm& form_;
    RowPicker picker_;
    ReportGridModel model_;
    bool placed_ = false;
    bool sized_ = false;  // the columns were fitted to the rows
    bool runCheck_ = false;
    FrozenTableView* grid_ = nullptr;
    QLabel* lblCode_ = nullptr;
    QLabel* lblKpk_ = nullptr;
    QLabel* lblcname_ = nullptr;
    QLabel* lblRow_ = nullptr;
    InfoLabels info_;
    ReportCellDelegate* cells_ = nullptr;
};

}  // namespace pelt::framework::report::ui
