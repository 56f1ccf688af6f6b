#pragma once
// The window of a branch report whose rows stand on pages of column sets of its one table: cells stored
// by key as they are left; the total command (the formulas, the pages ordered by row number with their
// current rows kept), "Додати списком", deleting the row current on the page shown or every row of the
// date, "ПЛАН" where the report has pull rules, the prints, and the shared toolbars' subordinates,
// rounding, division, zeroing, column copy and search. Every command stores an edit still open first;
// the totalling and the subordinates' sums show the wait window.
#include <QPushButton>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/report/column_set_pages.h"
#include "framework/report/ui/column_set_view.h"
#include "framework/report/ui/report_window_shell.h"
#include "reports/branch/letter_map.h"
#include "reports/branch/ui/letter_map_window.h"

namespace pelt::reports::branch::ui {

struct PagesWindowDecl {
    const char* name;           // the window's form name
    const char* table;          // the report table, as the column buffer names it
    const char* book;           // its row book
    const char* noPullCaption;  // the disabled "ПЛАН" of a report without pull rules
    // A search from the start offers the last text and is gone on from as a search going on is.
    bool newSearchKept = false;
};

struct PagePrintHooks {
    std::function<void()> period;        // "Звіт"
    std::function<void()> subordinates;  // "СводСтр"
};

class PagesWindow : public framework::report::ui::ReportWindowShell {
    Q_OBJECT

public:
    // Throws db::DbError when the branch database lacks a table.
    PagesWindow(const std::shared_ptr<db::Container>& branch, std::unique_ptr<LetterMapReport> report,
                const PagesWindowDecl& decl, framework::report::ColumnSetDecl pages, OrgList subordinates,
                shell::menu::ToolbarController* toolbars, QWidget* parent = nullptr);
    ~PagesWindow() override;

    void setPrintHooks(PagePrintHooks hooks) { prints_ = std::move(hooks); }
    // F1 in the window.
    void setHelp(std::function<void()> help);
    framework::report::ui::ColumnSetView& pages() { return *view_; }
    bool l_uorg_sum() const { return l_uorg_sum_; }
    const std::string& c_f_buf_name() const { return buffer_; }

    QPushButton *cmdDoSum, *cmdGetRep, *cmdSvTotalStr, *cmdE, *cmdAddList, *cmdDel, *cmdDelAll;
    QPushButton *cmdCorrect, *cmdImport, *cmdSvExcel;

    void evaluate();
    void pull();
    void addList();
    void deleteRow();
    void deleteAll();

    void enable_tbr(shell::menu::ToolbarSwitches& switches) override;
    void disable_tbr(shell::menu::ToolbarSwitches& switches) override;
    void do_sum_uorg(int op) override;
    void do_round(int decimals) override;
    void do_div_1000() override;
    void set_null() override;
    void do_search() override;
    void do_new_search() override;
    void DoCopyColBuf() override;
    void DoCopyColTo() override;

protected:
    db::Container& branch() const { return *branch_; }
    text::Date date() const { return report_->date(); }

private:
    // Runs a totalling under the wait window (nullopt: it did nothing), rebuilds the pages ordered by row
    // number with their current rows kept, and says what failed and, when `announce`, that it is done.
    void totalled(const std::function<std::optional<framework::formula::RunResult>()>& run, bool announce);
    // Stores the open edit, runs `step` and rebuilds every page.
    void command(const std::function<void()>& step);
    void search(bool further);
    void addCommands();

    std::shared_ptr<db::Container> branch_;
    std::unique_ptr<LetterMapReport> report_;
    const PagesWindowDecl& decl_;
    db::Table table_, book_;
    framework::report::ColumnSetPages pages_;
    framework::report::ui::ColumnSetView* view_;
    OrgList subordinates_;
    bool hasSubordinates_;
    PagePrintHooks prints_;
    bool l_uorg_sum_ = true;
    std::string buffer_;
};

}  // namespace pelt::reports::branch::ui
