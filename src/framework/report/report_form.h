#pragma once
// The report-form base: one report of one report table, its rows inserted from the row book,
// cross marks, deletions, the information labels, the shared toolbars' state and the closing steps.
// Each report form derives from it and supplies the hooks.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/report/cross_marks.h"
#include "framework/report/report_condition.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"
#include "shell/menu/toolbar_switches.h"

namespace pelt::framework::report {

// The tables a report window works on; they outlive the form.
struct ReportTables {
    db::Table& report;
    const db::Table& zachto;
    const db::Table* vuzInfo = nullptr;  // with corrForX, for the cross marks
    const db::Table* corrForX = nullptr;
    const db::Table* koshto = nullptr;  // the annual estimate
};

// What a row picker handed back.
struct RowPick {
    bool confirmed = false;
    std::string zachtoKey = {};
    // The KPK the picker showed when it closed (row mode 1), confirmed or not.
    std::optional<std::int64_t> kpk = {};
};

// Which of the base buttons the row mode and the table leave visible.
struct BaseButtons {
    bool insert = true;   // "Додати одну"
    bool addList = true;  // "Додати списком"
    bool correct = true;  // "Коректувати"
    bool doSum = true;    // "+"
    bool uv = false;      // "Ув'язки"
    std::string kpkCaption = "КПК:";
};

struct InfoLabels {
    std::string code = {}, kpk = {}, name = {}, row = {};
};

// The KPK label's text: "По всем" for -1.
std::string kpkLabel(std::int64_t kpk);

class ReportForm {
public:
    ReportForm(ReportFormDecl decl, ReportTables tables, ReportEnv env);
    virtual ~ReportForm() = default;
    ReportForm(const ReportForm&) = delete;
    ReportForm& operator=(const ReportForm&) = delete;

    const ReportFormDecl& decl() const { return decl_; }
    ReportIdentity& identity() { return id_; }
    const ReportIdentity& identity() const { return id_; }
    const ReportEnv& env() const { return env_; }
    db::Table& table() const { return tables_.report; }
    const ReportTables& tables() const { return tables_; }

    // The report's rows: the identity's key over the fields the table has, unless the form sets its
    // own condition.
    ReportCondition condition() const;
    void setCondition(ReportCondition condition) { condition_ = std::move(condition); }

    // Base set-up: kpk 0 becomes -1 in every row of the table, the buttons by row mode, the check
    // button by table, the cross-mark rules loaded.
    void setUp();
    const BaseButtons& buttons() const { return buttons_; }
    bool visibleuv() const { return buttons_.uv; }

    // Makes the window a report of all programmes: the all-KPK total is offered and "+" and
    // "Коректувати" are shown.
    void init_sum_for_all_kpk();

    // Labels of the current row (nullptr: the table shows no row); modes that leave a label
    // unchanged keep `previous`.
    virtual InfoLabels refreshinfo(const db::Record* current, const InfoLabels& previous) const;

    // Inserts the picked row-book row by the row mode. True when the picker was confirmed.
    bool insert_row(const RowPick& pick);
    // The whole list into an empty report; the cross marks are placed in every case. Also run on the
    // empty report of an organisation with a parent before its carry-up.
    virtual void insert_list();
    // Largest nstr among the table's unmarked rows; 0 when there are none.
    std::int64_t getmaxstr() const;
    // Places the cross marks when the form carries them.
    void do_corr_for_x();
    bool do_corr_for_x_f(std::string_view field, std::int64_t nstr) const;

    // Marks the row deleted after the question; true when it was (the report then counts as changed).
    bool deleteRow(std::int64_t recno);
    // Marks every row of the report deleted after the question; the report counts as changed
    // whatever the answer.
    bool deleteAll();
    // Inserts the missing parent codes, then DoCorrect.
    void correct();

    void enable_tbr(shell::menu::ToolbarSwitches& switches);
    void disable_tbr(shell::menu::ToolbarSwitches& switches) const;

    // The closing steps; true when the check dialog is to open and run at once.
    bool close(shell::menu::ToolbarSwitches& switches);

    // Column copy buffer.
    const std::string& c_f_buf_name() const { return c_f_buf_name_; }
    void setCopyBuffer(std::string source) { c_f_buf_name_ = std::move(source); }

    bool is_save = false;
    bool l_uorg_sum = false;
    bool l_set_null = false;
    bool l_sum_for_all_kpk = false;

    // Hooks of the report forms; the base does nothing.
    virtual void DoSum() {}
    // The form's own totals over the rows of `condition` in `table`: also run on each ancestor's copy
    // of the report that the carry-up rebuilt.
    virtual void DoSumOver(db::Table& /*table*/, const ReportCondition& /*condition*/) {}
    virtual void DoCorrect() {}
    virtual void do_sum_for_all_kpk() {}
    virtual void do_round(int /*decimals*/) {}
    virtual void do_div_1000() {}
    virtual void set_null() {}
    virtual void do_send_to_k() {}
    virtual void do_send_to_parus() {}
    // Consolidation: the toolbar's adding (op 0) or subtracting of the subordinates' data, and the
    // steps of the closing.
    virtual void do_sum_uorg(int /*op*/) {}
    virtual void do_sum_org_all() {}
    virtual void do_corr_for_x_parent() {}

protected:
    bool isTable(std::string_view name) const;

private:
    ReportFormDecl decl_;
    ReportTables tables_;
    ReportEnv env_;
    ReportIdentity id_;
    std::optional<ReportCondition> condition_;
    BaseButtons buttons_;
    CrossMarkRules crossRules_;
    std::string c_f_buf_name_ = {};
};

}  // namespace pelt::framework::report
