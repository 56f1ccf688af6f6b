#pragma once
// The window of the balance Form 1 "Форма №1 - Баланс (new)": the grid of the report's rows, the labels
// of the current row and the form's buttons; the shared toolbars' operations go to the form.
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <functional>
#include <memory>

#include "framework/report/ui/report_window_shell.h"
#include "reports/balance/balance_report.h"
#include "reports/balance/ui/balance_grid_model.h"

namespace pelt::reports::balance::ui {

// The operations the program supplies; an empty one is not offered.
struct BalanceActions {
    std::function<void(BalanceReport&)> print, import, subordinatesListing, kpkListing, transfer;
    // The check dialog for the report; runAtOnce from the closing steps.
    std::function<void(BalanceReport&, bool runAtOnce)> check;
};

class BalanceWindow : public framework::report::ui::ReportWindowShell {
    Q_OBJECT

public:
    BalanceWindow(std::unique_ptr<BalanceReport> report, BalanceActions actions, QWidget* parent = nullptr);

    BalanceReport& report() { return *report_; }
    BalanceGridModel& model() { return *model_; }
    QTableView& grid() { return *grid_; }
    const QLabel& rowLabel() const { return *lblRow_; }
    const QLabel& kpkLabel() const { return *lblKpk_; }
    const QLabel& numberLabel() const { return *lblNumber_; }
    // Reads the rows again, keeping the current row where it can.
    void refresh();

    void enable_tbr(shell::menu::ToolbarSwitches& switches) override;
    void disable_tbr(shell::menu::ToolbarSwitches& switches) override;
    void do_sum_for_all_kpk() override;
    void do_sum_uorg(int op) override;
    void do_round(int decimals) override;
    void do_div_1000() override;
    void do_send_to_k() override;

    QPushButton* cmdDoSum = nullptr;
    QPushButton* cmdGetRep = nullptr;
    QPushButton* cmdAddList = nullptr;
    QPushButton* cmdDel = nullptr;
    QPushButton* cmdDelAll = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdSvTotalStr = nullptr;
    QPushButton* cmdPrintKpkTotalStr = nullptr;
    QPushButton* cmdE = nullptr;
    QPushButton* cmduv = nullptr;

protected:
    void closing() override;
    void closed() override;

private:
    void buildCommands();
    void refreshInfo();
    void goToOrder(std::int64_t nord, bool last);
    void runHook(const std::function<void()>& hook);
    void doSum();
    void addList();
    void deleteRow();
    void deleteAll();
    void carryOver();

    std::unique_ptr<BalanceReport> report_;
    BalanceActions actions_;
    BalanceGridModel* model_ = nullptr;
    bool runCheck_ = false;
    QTableView* grid_ = nullptr;
    QLabel* lblKpk_ = nullptr;
    QLabel* lblRow_ = nullptr;
    QLabel* lblNumber_ = nullptr;
};

}  // namespace pelt::reports::balance::ui
