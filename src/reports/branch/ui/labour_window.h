#pragma once
// The labour report window "Звіт з праці" of one date: the rows of the date joined to the labour book in
// a grid whose value cells are stored by row key as they are typed, rows added from the book, deleted one
// or all, and the shared toolbars' adding and subtracting of the subordinates, rounding and division.
#include <QPushButton>
#include <QTableView>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/print/print_job.h"
#include "framework/report/ui/report_window_shell.h"
#include "reports/branch/labour_consolidation.h"
#include "reports/branch/labour_report.h"
#include "reports/branch/prints/labour_period_print.h"
#include "reports/branch/ui/grid_search.h"
#include "reports/branch/ui/line_grid_model.h"

namespace pelt::reports::branch::ui {

// The direct subordinates of the current organisation, read when they are needed.
using SubordinateList = std::function<std::vector<LabourSubordinate>()>;

// What the period print needs from outside: the period dialog's text, the request for a period (the
// organisation's names, kind, signatures and print folder) and the report generator's run of a template.
struct LabourPrintHooks {
    std::function<std::string()> askPeriod;
    std::function<LabourPrintRequest(const PrintPeriod&)> request;
    std::function<void(const std::filesystem::path&)> run;
    // The subordinates in the order of their iord, and the preview of a print job.
    std::function<std::vector<LabourSubordinate>()> byIord;
    std::function<void(const print::PrintJob&)> preview;
};

class LabourWindow : public framework::report::ui::ReportWindowShell {
    Q_OBJECT

public:
    LabourWindow(std::shared_ptr<db::Container> branch, text::Date date, SubordinateList subordinates,
                 shell::menu::ToolbarController* toolbars, QWidget* parent = nullptr);
    ~LabourWindow() override;

    QTableView* grid() const { return grid_; }
    LineGridModel& model() { return model_; }
    QPushButton* addListButton() const { return addList_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* deleteAllButton() const { return deleteAll_; }
    bool l_uorg_sum() const { return l_uorg_sum_; }
    // F1 on the window and its controls runs `help` (the branch edition's topic page).
    void setHelp(std::function<void()> help);
    void setPrintHooks(LabourPrintHooks hooks) { print_ = std::move(hooks); }
    QPushButton* reportButton() const { return getRep_; }
    QPushButton* listButton() const { return svTotalStr_; }

    void refresh();
    void addList();
    void deleteRow();
    void deleteAll();
    // "Звіт": the period print.
    void printrep();
    // "СводСтр": the subordinates' values of the date, row by row.
    void printsvtotalstr();

    void enable_tbr(shell::menu::ToolbarSwitches& switches) override;
    void disable_tbr(shell::menu::ToolbarSwitches& switches) override;
    void do_sum_uorg(int op) override;
    void do_round(int decimals) override;
    void do_div_1000() override;
    // Remembers the grid's value column, or forgets it on a read-only one; pastes it into the current one.
    void DoCopyColBuf() override;
    void DoCopyColTo() override;
    // The next row, or the first, whose texts and values hold the typed text in any letter case.
    void do_search() override;
    void do_new_search() override;

private:
    void keepRow(int row);
    void search(bool further);

    std::shared_ptr<db::Container> branch_;
    LabourReport report_;
    SubordinateList subordinates_;
    bool hasSubordinates_;
    bool l_uorg_sum_ = false;
    LineGridModel model_;
    QTableView* grid_;
    LabourPrintHooks print_;
    std::optional<int> copied_;
    GridSearch search_;
    QPushButton *getRep_ = nullptr, *addList_ = nullptr, *delete_ = nullptr, *deleteAll_ = nullptr,
                *svTotalStr_ = nullptr;
};

}  // namespace pelt::reports::branch::ui
