#pragma once
// The logic of the report windows of Form 2, Form 2 in currency and Form 4-1: what each form declares,
// its totals, the all-KPK report, the merge of a subordinate's row and the column operations.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/consolidation/consolidating_report_form.h"
#include "framework/report/report_form.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"

namespace pelt::reports::treasury {

enum class TreasuryKind { Form2, Form2V, Form41 };

// One grid column: the report field, its header caption (ending in the column number), the number
// and a width in characters.
struct TreasuryColumn {
    std::string field, caption;
    int number;
    int width;
};

struct TreasuryLayout {
    TreasuryKind kind;
    std::string formName;    // 2_kd, 2_kd_v, 4_1_kd
    std::string table;       // form2, form2_v, form41
    std::string c_str_name;  // the row-number column of zachto
    std::vector<TreasuryColumn> columns;
    std::vector<std::string> amountFields;  // every amount cell of the table
    // The columns each operation touches; a column outside its list is never written by it.
    std::vector<std::string> sumFields;     // totals (Form 2: with sum_lim; it leaves when the limit
                                            // total replaces its roll-up)
    std::vector<std::string> allKpkFields;  // all-KPK report
    std::vector<std::string> mergeFields;   // merge of a subordinate's row
    std::vector<std::string> roundFields, div1000Fields, nullFields;
};

const TreasuryLayout& treasuryLayout(TreasuryKind kind);
std::optional<TreasuryKind> treasuryKindOf(std::string_view formName);
// The report-form declaration of the form: table, row-number column, estimate columns and flags.
framework::report::ReportFormDecl treasuryDecl(TreasuryKind kind);

// The text of the Parus button's message.
inline constexpr std::string_view kParusMessage = "Передача в парус...";

class TreasuryForm : public framework::consolidation::ConsolidatingReportForm {
public:
    TreasuryForm(TreasuryKind kind, framework::report::ReportTables tables, framework::report::ReportEnv env);

    TreasuryKind kind() const { return layout_.kind; }
    const TreasuryLayout& layout() const { return layout_; }

    // The report types (adi_tp) whose class decides the summary and limit totals; without them every
    // type counts as class 0.
    void setReportTypes(const db::Table* adiTp) { adiTp_ = adiTp; }
    // Stores the cell being edited before an operation reads the table.
    void setCommitEdit(std::function<void()> commit) { commitEdit_ = std::move(commit); }
    // Form 4-1's currency option: 1 "З валютою", 2 "Без"; kept in vuz.ini at every total of kind 3.
    int valutaOption() const { return valuta_; }
    void setValutaOption(int option) { valuta_ = option; }
    void setValutaIni(std::filesystem::path vuzIni) { vuzIni_ = std::move(vuzIni); }

    void DoSum() override;
    void DoSumOver(db::Table& table, const framework::report::ReportCondition& condition) override;
    void do_sum_for_all_kpk() override;
    void do_round(int decimals) override;
    void do_div_1000() override;
    void set_null() override;
    void do_send_to_parus() override;

    // Merges a subordinate's row into a row of the same report table (op 0 adds, any other value
    // subtracts); false, changing nothing, when their row numbers differ.
    bool mergeRow(db::Record& target, const db::Record& source, int op) const;

protected:
    framework::consolidation::RowMerge do_uorg_sum_repl(const db::Layout& target,
                                                        const db::Layout& source) const override;
    // The window's rows are those of its own report key, so the subordinates' KEKV pairs apply.
    bool uorg_with_pairs() const override { return true; }

private:
    void commitEdit() const;
    // The rows of the window's KPK (or `kpk`), date, budget kind and period kind, any type or flag.
    framework::report::ReportCondition periodOf(std::int64_t kpk) const;
    std::vector<std::string> sumColumns() const;
    std::map<std::int64_t, int> classes() const;
    // The totals of each form over the rows of `shown` in `t`.
    void sumSummary(db::Table& t, const framework::report::ReportCondition& shown,
                    const framework::report::ReportCondition& gather,
                    const std::function<bool(int)>& takeClass);
    void sumForm2(db::Table& t, const framework::report::ReportCondition& shown);
    void sumForm2V(db::Table& t, const framework::report::ReportCondition& shown);
    void sumForm41(db::Table& t, const framework::report::ReportCondition& shown);

    const TreasuryLayout& layout_;
    const db::Table* adiTp_ = nullptr;
    std::function<void()> commitEdit_;
    int valuta_ = 1;
    std::filesystem::path vuzIni_;
};

}  // namespace pelt::reports::treasury
