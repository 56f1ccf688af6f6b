#pragma once
// Part 3 or 4 of annual report No. 5: a page per section, each a grid over its table with its list, delete
// and delete-all buttons; the totals and the print for the whole part; the shared toolbar's all-KPK sum and
// the subordinates' adding and subtracting.
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <array>
#include <functional>
#include <memory>

#include "framework/report/ui/report_grid_model.h"
#include "framework/report/ui/report_window_shell.h"
#include "reports/self_supporting/report_five_pages.h"

namespace pelt::reports::self_supporting::ui {

// The print "Звіт" starts; unset leaves the button disabled.
using ReportFivePagesPrint = std::function<void(ReportFivePages&)>;

class ReportFivePagesWindow : public framework::report::ui::ReportWindowShell {
    Q_OBJECT

public:
    ReportFivePagesWindow(std::unique_ptr<ReportFivePages> report, ReportFivePagesPrint print,
                          QWidget* parent = nullptr);

    ReportFivePages& report() { return *report_; }

    struct Page {
        QTableView* grid = nullptr;
        framework::report::ui::ReportGridModel* model = nullptr;
        QPushButton* cmdAddList = nullptr;
        QPushButton* cmdDel = nullptr;
        QPushButton* cmdDelAll = nullptr;
    };
    Page& page(std::size_t index) { return pages_.at(index); }
    QTabWidget* pgf = nullptr;
    QPushButton* cmdDoSum = nullptr;
    QPushButton* cmdGetRep = nullptr;

    void enable_tbr(shell::menu::ToolbarSwitches& switches) override;
    void disable_tbr(shell::menu::ToolbarSwitches& switches) override;
    void do_sum_for_all_kpk() override;
    void do_sum_uorg(int op) override;

private:
    void refreshAll();
    // A page's button whose command runs once the open edit is stored, then shows the pages again.
    QPushButton* pageCommand(QWidget* sheet, const QString& caption, const QString& tip, std::size_t page,
                             std::function<void()> command);

    std::unique_ptr<ReportFivePages> report_;
    ReportFivePagesPrint print_;
    std::array<Page, kPartPages> pages_;
};

}  // namespace pelt::reports::self_supporting::ui
