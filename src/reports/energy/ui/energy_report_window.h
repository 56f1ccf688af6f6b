#pragma once
// The energy report window of either layout, energo_zvit_new or energo_zvit: one report (date and
// KPK text) over its work cursor, the seeding, deleting, computing and the toolbar's operations; the
// prints are the caller's. Closing stores a pending edit and computes.
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <functional>
#include <memory>
#include <optional>

#include "framework/consolidation/org_links.h"
#include "framework/report/ui/report_window_shell.h"
#include "platform/db/container.h"
#include "reports/energy/energy_report.h"
#include "reports/energy/ui/energy_grid_model.h"
#include "shell/menu/toolbar_controller.h"

namespace pelt::reports::energy::ui {

class EnergyReportWindow;

struct EnergyWindowServices {
    // The direct subordinates of the current organisation.
    std::function<std::vector<framework::consolidation::OrgLink>()> subordinates;
    // Whether the organisation has subordinates at all (P_CHILD_NUM).
    bool hasSubordinates = false;
    std::function<void(EnergyReportWindow&)> printrep, printsvexcel, printsvtotalstr;
};

class EnergyReportWindow : public framework::report::ui::ReportWindowShell {
    Q_OBJECT

public:
    // DbError when the database lacks a table.
    EnergyReportWindow(std::shared_ptr<db::Container> reports, const EnergyLayout& layout, text::Date date,
                       std::string kpkText, EnergyWindowServices services, QWidget* parent = nullptr);
    ~EnergyReportWindow() override;

    const EnergyLayout& layout() const { return layout_; }
    const ReportId& id() const { return id_; }
    const std::string& kpkText() const { return kpkText_; }
    ReportTables tables() { return {layout_, report_, book_}; }
    db::Container& reports() { return *reports_; }
    EnergyGridModel& model() { return *model_; }
    QTableView& grid() { return *grid_; }
    QLabel& kpkLabel() { return *kpk_; }
    bool l_uorg_sum() const { return l_uorg_sum_; }

    // Rebuilds the work cursor (the grid keeps its position) and the pink columns.
    void refresh();
    // "+" and Ctrl+F3: computes, lists what could not be computed, rebuilds from the first row.
    void compute();
    void addList();
    void deleteRow();
    void deleteAll();

    void enable_tbr(shell::menu::ToolbarSwitches& switches) override;
    void disable_tbr(shell::menu::ToolbarSwitches& switches) override;
    void do_search() override { search(false); }
    void do_new_search() override { search(true); }
    void do_sum_for_all_kpk() override;
    void do_sum_uorg(int op) override;
    void do_round(int decimals) override;
    void do_div_1000() override;
    void set_null() override;
    void DoCopyColBuf() override;
    void DoCopyColTo() override;

    QPushButton* cmdDoSum = nullptr;
    QPushButton* cmdGetRep = nullptr;
    QPushButton* cmdAddList = nullptr;
    QPushButton* cmdDel = nullptr;
    QPushButton* cmdDelAll = nullptr;
    QPushButton* cmdSvExcel = nullptr;
    QPushButton* cmdSvTotalStr = nullptr;

protected:
    void closing() override;

private:
    void search(bool fromTop);
    // Runs a change of the report after storing the pending edit; a failure is shown.
    void run(const std::function<void()>& change);
    std::optional<std::string> currentKey() const;

    std::shared_ptr<db::Container> reports_;
    const EnergyLayout& layout_;
    ReportId id_;
    std::string kpkText_;
    EnergyWindowServices services_;
    db::Table report_, book_;
    db::TableDecl cursorDecl_;
    EnergyGridModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QLabel* kpk_ = nullptr;
    bool l_uorg_sum_ = true;
    std::string copied_;  // the field of the copy buffer
    std::string searched_;
    int searchFrom_ = 0;
};

}  // namespace pelt::reports::energy::ui
