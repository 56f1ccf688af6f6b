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
#include "framework/report/form_declaration.h"
#include "framework/report/report_form.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"

namespace pelt::reports::treasury {

enum class TreasuryKind { Form2, Form2V, Form41 };

using TreasuryColumn = framework::report::FormColumn;

// A treasury form: its declaration and which of the three it is.
struct TreasuryLayout : framework::report::FormDeclaration {
    TreasuryKind kind;
};

// The declarations, each in its form's own file.
TreasuryLayout form2Layout();
TreasuryLayout form2vLayout();
TreasuryLayout form41Layout();
// The three leading grid columns (name, code, row number) with their captions, then `amounts`
// numbered on from 4, 14 characters wide.
std::vector<TreasuryColumn> withLead(std::string_view nameCaption, std::string_view codeCaption,
                                     std::string_view rowCaption, std::vector<TreasuryColumn> amounts);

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
    const db::Table* reportTypes() const { return adiTp_; }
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
