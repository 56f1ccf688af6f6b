#pragma once
// The window of a branch report over its letter map, from its declaration: the grid set of the date
// with the declared columns, value cells stored by line key as they are left, and the commands "+"
// (the formulas), "Додати списком", deleting one or all, "ПЛАН" (the pull rules) and the shared
// toolbars' adding and subtracting of the subordinates, rounding, division by 1000 and zeroing.
#include <QPushButton>
#include <QTableView>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/report/ui/report_window_shell.h"
#include "reports/branch/letter_map.h"
#include "reports/branch/prints/print_period.h"
#include "reports/branch/prints/print_table.h"
#include "reports/branch/ui/grid_search.h"
#include "reports/branch/ui/line_grid_model.h"

namespace pelt::reports::branch::ui {

// A print's templates, run in turn; none when there is nothing to print.
using PeriodPrint = std::function<std::vector<std::filesystem::path>(
    db::Container&, text::Date, const PrintPeriod&, const BranchPrintContext&)>;
using SubordinatesPrint =
    std::function<std::vector<std::filesystem::path>(db::Container&, text::Date, const BranchPrintContext&)>;

struct LetterMapWindowDecl {
    const char* name;  // the window's form name
    const char* title;
    std::vector<GridColumnDecl> columns;
    // The lines drawn light grey.
    std::function<bool(const db::Record&)> grey;
    // Only the grey lines take typing.
    bool greyLinesEdit = false;
    // The caption of the disabled "ПЛАН" of a report without pull rules.
    const char* noPullCaption = "Еще";
    // "Звіт" (also Ctrl+F2): the templates of the period's print. "СводСтр": the templates of the
    // subordinates' print, run in turn; none when there is nothing to print.
    PeriodPrint periodPrint = {};
    SubordinatesPrint subordinatesPrint = {};
    int signatureGroup = 0;          // the org row's switches s<group>1 to s<group>4 of the report
    const char* helpPage = nullptr;  // of the branch edition's help
    bool excelButton = false;        // "Сводная ведомость в Excel", shown disabled
    // What a search looks through in a line; the shown cells when not given.
    std::function<std::string(const db::Record&)> searchText = {};
    // The toolbar's column copy between the value columns ("Копіювати стовпчик", "Вставити стовпчик").
    bool columnCopy = false;
};

// A subordinates' print of one template as the list a window runs; none when it gives none.
inline std::function<std::vector<std::filesystem::path>(db::Container&, text::Date,
                                                        const BranchPrintContext&)>
listed(std::optional<std::filesystem::path> (*print)(db::Container&, text::Date, const BranchPrintContext&)) {
    return [print](db::Container& branch, text::Date date, const BranchPrintContext& context) {
        std::vector<std::filesystem::path> templates;
        if (auto templ = print(branch, date, context)) templates.push_back(std::move(*templ));
        return templates;
    };
}

// What the prints need from outside: the period dialog's text, what they know of the organisation (its
// signatures of a group) and the report generator's run of a template.
struct LetterMapPrintHooks {
    std::function<std::string()> askPeriod;
    std::function<BranchPrintContext(int signatureGroup)> context;
    std::function<void(const std::filesystem::path&)> run;
};

// "Звіт": the period asked, a wrong one said, the print's templates run; a failure said.
void runPeriodPrint(const PeriodPrint& print, int signatureGroup, db::Container& branch, text::Date date,
                    const LetterMapPrintHooks& hooks);
// "СводСтр": the print's templates run; a failure said.
void runSubordinatesPrint(const SubordinatesPrint& print, int signatureGroup, db::Container& branch,
                          text::Date date, const LetterMapPrintHooks& hooks);

// The declarations of the windows built on it.
const LetterMapWindowDecl& indicatorsWindow();
const LetterMapWindowDecl& costWindow();

using OrgList = std::function<std::vector<framework::consolidation::OrgLink>()>;

class LetterMapWindow : public framework::report::ui::ReportWindowShell {
    Q_OBJECT

public:
    LetterMapWindow(std::shared_ptr<db::Container> branch, std::unique_ptr<LetterMapReport> report,
                    const LetterMapWindowDecl& decl, OrgList subordinates,
                    shell::menu::ToolbarController* toolbars, QWidget* parent = nullptr);
    ~LetterMapWindow() override;

    QTableView* grid() const { return grid_; }
    LineGridModel& model() { return model_; }
    QPushButton* cmdDoSum = nullptr;
    QPushButton* cmdAddList = nullptr;
    QPushButton* cmdDel = nullptr;
    QPushButton* cmdDelAll = nullptr;
    QPushButton* cmdE = nullptr;
    QPushButton* cmdRep = nullptr;
    QPushButton* cmdSvTotalStr = nullptr;
    bool l_uorg_sum() const { return l_uorg_sum_; }
    void setPrintHooks(LetterMapPrintHooks hooks) { print_ = std::move(hooks); }
    // F1 over the window and its controls.
    void setHelp(std::function<void()> help);

    void refresh();
    void evaluate();
    void pull();
    void addList();
    void deleteRow();
    void deleteAll();
    void printrep();
    void printsvtotalstr();

    void enable_tbr(shell::menu::ToolbarSwitches& switches) override;
    void disable_tbr(shell::menu::ToolbarSwitches& switches) override;
    void do_sum_uorg(int op) override;
    void do_search() override { search(true); }
    void do_new_search() override { search(false); }
    void do_round(int decimals) override;
    void do_div_1000() override;
    void set_null() override;
    void DoCopyColBuf() override;
    void DoCopyColTo() override;
    // The value field the copy holds; empty for none.
    const std::string& c_f_buf_name() const { return buffer_; }

private:
    void search(bool further);
    // Runs `step`, rebuilds the grid and keeps the current line's row number.
    void keepingLine(const std::function<void()>& step);
    void addChoice(int row, int column);

    std::shared_ptr<db::Container> branch_;
    std::unique_ptr<LetterMapReport> report_;
    const LetterMapWindowDecl& decl_;
    OrgList subordinates_;
    bool hasSubordinates_;
    bool l_uorg_sum_ = false;
    std::string buffer_;
    LineGridModel model_;
    QTableView* grid_;
    LetterMapPrintHooks print_;
    GridSearch search_;
};

}  // namespace pelt::reports::branch::ui
