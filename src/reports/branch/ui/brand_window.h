#pragma once
// The window "Марки продукції" of one report date: the rows on six pages of column sets, cells stored
// by key as they are left; the total command (the formulas, the pages ordered by row number with the
// current rows kept), "Додати списком", deleting the row current on page 1 or every row of the date,
// "ПЛАН", the prints, and the shared toolbars' subordinates, rounding, division, zeroing and column copy.
// Every command stores an edit still open first.
#include <QPushButton>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/base/ui/vq_form.h"
#include "framework/report/column_set_pages.h"
#include "framework/report/ui/column_set_view.h"
#include "reports/branch/brand_report.h"
#include "reports/branch/ui/letter_map_window.h"

namespace pelt::reports::branch::ui {

// The pages' declaration; the caption of the stocks column d_f_ostt ends in the month after `date`.
framework::report::ColumnSetDecl brandPagesDecl(text::Date date);

struct BrandPrintHooks {
    std::function<void()> period;        // "Звіт"
    std::function<void()> subordinates;  // "СводСтр"
};

class BrandWindow : public framework::vqform {
    Q_OBJECT

public:
    // Throws db::DbError when the branch database lacks a table.
    BrandWindow(std::shared_ptr<db::Container> branch, text::Date date, OrgList subordinates,
                shell::menu::ToolbarController* toolbars, QWidget* parent = nullptr);
    ~BrandWindow() override;

    void setPrintHooks(BrandPrintHooks hooks) { prints_ = std::move(hooks); }
    // F1 in the window.
    void setHelp(std::function<void()> help);
    BrandReport& report() { return report_; }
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

private:
    // Runs a totalling (nullopt: it did nothing), rebuilds the pages ordered by row number with their
    // current rows kept, and says what failed and that it is done.
    void totalled(const std::function<std::optional<framework::formula::RunResult>()>& run);
    // Stores the open edit, runs `step` and rebuilds every page.
    void command(const std::function<void()>& step);
    void toolbarsChanged();

    std::shared_ptr<db::Container> branch_;
    BrandReport report_;
    db::Table table_, book_;
    framework::report::ColumnSetPages pages_;
    framework::report::ui::ColumnSetView* view_;
    OrgList subordinates_;
    bool hasSubordinates_;
    shell::menu::ToolbarController* bars_;
    BrandPrintHooks prints_;
    bool l_uorg_sum_ = true;
    std::string buffer_;
};

}  // namespace pelt::reports::branch::ui
