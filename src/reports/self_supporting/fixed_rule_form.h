#pragma once
// A cash-flow or equity statement form (Forms 3 and 4): one report listed from its row book, totalled
// by the form's fixed rules, merged with the direct subordinates' reports, summed over every KPK,
// rounded and divided.
#include <string>
#include <vector>

#include "framework/consolidation/consolidating_report_form.h"
#include "framework/formula/run.h"
#include "reports/self_supporting/fixed_rules.h"

namespace pelt::reports::self_supporting {

class FixedRuleStatementForm : public framework::consolidation::ConsolidatingReportForm {
public:
    // `book` outlives the form.
    FixedRuleStatementForm(const FixedRuleForm& declaration, framework::report::ReportTables tables,
                           framework::report::ReportEnv env, const db::Table& book);

    const FixedRuleForm& declaration() const { return declaration_; }

    // Opens the report of `id`: the base set-up, the report's rows, the all-KPK offer and the
    // subordinates-added flag.
    void open(const framework::report::ReportIdentity& id);

    // "Додати списком": a row for every unmarked book entry up to the form's last listed code, in book
    // order, whose row code the report lacks, with the entry's name and formulas; rows present are
    // never changed. Gives how many.
    int addList();
    // "Взять формулы": the formulas of every unmarked book entry up to the form's last code taking
    // them copied into the report's first row of its code; the message is shown.
    void takeFormulas();
    // The totals written in one transaction; the rules not computed are listed.
    framework::formula::RunResult dosum();

    // The sum button: the failures are shown.
    void DoSum() override;
    void DoSumOver(db::Table& table, const framework::report::ReportCondition& condition) override;
    void do_sum_for_all_kpk() override;
    void do_round(int decimals) override;
    void do_div_1000() override;

protected:
    std::vector<std::string> uorg_sum_fields() const override;
    const db::Table* uorg_row_names() const override { return &book_; }
    // The totals of the rows of `condition` in `table`, written in one transaction.
    virtual framework::formula::RunResult totalOver(db::Table& table,
                                                    const framework::report::ReportCondition& condition);

private:
    const FixedRuleForm& declaration_;
    const db::Table& book_;
};

}  // namespace pelt::reports::self_supporting
