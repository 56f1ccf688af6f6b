#pragma once
// The window of a two-part report: the header labels, one page per part with its grid, the buttons
// of the report's operations and the shared toolbars' operations over both parts (column copy and
// paste over the page shown).
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <array>
#include <functional>
#include <memory>

#include "framework/report/ui/report_grid_model.h"
#include "framework/report/ui/report_window_shell.h"
#include "framework/two_part/two_part_report.h"

namespace pelt::framework::two_part::ui {

// What the form supplies besides the report's own operations; an empty one leaves its button disabled.
struct TwoPartActions {
    std::function<void()> print = {};                // "Звіт", Ctrl+F2
    std::function<void()> summarySheet = {};         // "СводСтр"
    std::function<void()> importData = {};           // "З Ворлен-Бухгалтерії"
    std::function<void()> takeFormulas = {};         // "Взять формулы"
    std::function<void()> carryOpening = {};         // "Проставить на начало"
    std::function<void()> sendToK = {};              // the toolbar's "Передати..."
    std::function<void(bool runAtOnce)> check = {};  // "Ув'язки", and the closing's check
};

class TwoPartWindow : public report::ui::ReportWindowShell {
    Q_OBJECT
public:
    // `owner` keeps the report's tables open as long as the window lives.
    TwoPartWindow(std::shared_ptr<void> owner, TwoPartReport& report, QString caption, TwoPartActions actions,
                  QWidget* parent = nullptr);

    TwoPartReport& report() { return report_; }
    QTabWidget& pages() { return *pages_; }
    QTableView& grid(std::size_t page) { return *grids_.at(page); }
    report::ui::ReportGridModel& model(std::size_t page) { return *models_.at(page); }
    // Reads both parts again and refreshes the labels.
    void refresh();

    void enable_tbr(shell::menu::ToolbarSwitches& switches) override;
    void disable_tbr(shell::menu::ToolbarSwitches& switches) override;
    void do_koshto_1() override { fillFromEstimate(1); }
    void do_koshto_2() override { fillFromEstimate(2); }
    void do_koshto_3() override { fillFromEstimate(3); }
    void do_koshto_4() override { fillFromEstimate(4); }
    void do_sum_uorg(int op) override;
    void do_round(int decimals) override;
    void do_div_1000() override;
    void set_null() override;
    void DoCopyColBuf() override;
    void DoCopyColTo() override;
    void do_send_to_k() override;

    QPushButton* cmdDoSum = nullptr;
    QPushButton* cmdGetRep = nullptr;
    QPushButton* cmdInsert = nullptr;
    QPushButton* cmdAddList = nullptr;
    QPushButton* cmdE = nullptr;
    QPushButton* cmdDel = nullptr;
    QPushButton* cmdDelAll = nullptr;
    QPushButton* cmdSvTotalStr = nullptr;
    QPushButton* cmduv = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdCorrect = nullptr;

protected:
    void closing() override;
    void closed() override;

private:
    void buildPages();
    void buildButtons();
    std::optional<std::int64_t> currentRecno(std::size_t page) const;
    std::size_t shownPage() const;
    void run(const std::function<void()>& operation);
    // The first part's estimate column `n`.
    void fillFromEstimate(int n);
    void refreshInfo();

    std::shared_ptr<void> owner_;
    TwoPartReport& report_;
    TwoPartActions actions_;
    bool runCheck_ = false;
    QTabWidget* pages_ = nullptr;
    std::array<QTableView*, 2> grids_{};
    std::array<std::unique_ptr<report::ui::ReportGridModel>, 2> models_;
    QLabel* lblKpk_ = nullptr;
    QLabel* lblDate_ = nullptr;
    QLabel* lblcname_ = nullptr;
    QLabel* lblRow_ = nullptr;
    report::InfoLabels info_;
};

}  // namespace pelt::framework::two_part::ui
