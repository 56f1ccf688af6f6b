#pragma once
// A staff-pay report form: one report of its table, filled from its row book, totalled by its row
// formulas and category totals, merged with the direct subordinates' reports, rounded and divided.
#include <string>
#include <vector>

#include "framework/consolidation/consolidating_report_form.h"
#include "framework/formula/run.h"
#include "reports/payroll/pay_declaration.h"

namespace pelt::reports::payroll {

class PayForm : public framework::consolidation::ConsolidatingReportForm {
public:
    // `book` is the form's row book; it outlives the form.
    PayForm(const PayDeclaration& declaration, framework::report::ReportTables tables,
            framework::report::ReportEnv env, const db::Table& book);

    const PayDeclaration& declaration() const { return declaration_; }
    const db::Table& book() const { return book_; }

    // Opens the report of `id`: the base set-up, the report's rows and the consolidated flag.
    void open(const framework::report::ReportIdentity& id);

    // "Додати списком": the book's rows and the fixed rows the report lacks; the flag read again.
    void addList();
    // "Додати одну": an empty row.
    void addEmpty();
    // One totalling of `passes` evaluations (the sum button's are the declaration's). The formulas left
    // alone are listed.
    framework::formula::RunResult evaluate(int passes);
    // The sum button; the failures are shown.
    void sumButton();
    // A value of the boxes under the grid, written into every row of the report.
    void storeInRows(const std::string& field, const db::Value& value);

    void DoSum() override;
    void DoSumOver(db::Table& table, const framework::report::ReportCondition& condition) override;
    void do_sum_uorg(int op) override;
    // Closing carries nothing up to the parents, whatever was changed.
    void do_sum_org_all() override {}
    void do_corr_for_x_parent() override {}
    void do_round(int decimals) override;
    void do_div_1000() override;
    // The current row's name and number, and where the form shows them its KPK and the row's kod.
    framework::report::InfoLabels refreshinfo(const db::Record* current,
                                              const framework::report::InfoLabels& previous) const override;

protected:
    framework::consolidation::RowMerge do_uorg_sum_repl(const db::Layout& target,
                                                        const db::Layout& source) const override;
    std::vector<std::string> uorg_sum_fields() const override { return declaration_.cells; }
    // Only the first form re-totals after adding.
    UorgSteps uorg_steps() const override {
        return {.totals = declaration_.merge == MergeOrder::EveryOwnRow};
    }

private:
    framework::formula::RunResult total(db::Table& table, const framework::report::ReportCondition& condition,
                                        int passes);
    void showFailures(const framework::formula::RunResult& result) const;

    const PayDeclaration& declaration_;
    const db::Table& book_;
    bool merging_ = false;
};

}  // namespace pelt::reports::payroll
