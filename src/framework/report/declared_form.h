#pragma once
// A report form run from its declaration: the column operations over the declared lists, the merge
// by the declared rule and the form's own arithmetic through hooks.
#include <functional>

#include "framework/report/form_declaration.h"
#include "framework/report/report_condition.h"
#include "framework/report/report_form.h"

namespace pelt::framework::report {

class DeclaredReportForm;

// The arithmetic a declaration cannot say; an empty hook does nothing.
struct FormHooks {
    // The totals of the window's rows.
    std::function<void(DeclaredReportForm&)> totals;
    // The totals of the rows of `shown` in any copy of the report table (the ancestors' too); in its
    // place where given, inside one transaction.
    std::function<void(DeclaredReportForm&, db::Table&, const ReportCondition& shown)> totalsOver;
};

class DeclaredReportForm : public ReportForm {
public:
    DeclaredReportForm(FormDeclaration declaration, FormHooks hooks, ReportTables tables, ReportEnv env);

    const FormDeclaration& declaration() const { return declaration_; }

    // Stores the cell being edited before an operation reads the table.
    void setCommitEdit(std::function<void()> commit) { commitEdit_ = std::move(commit); }

    void DoSum() override;
    void DoSumOver(db::Table& table, const ReportCondition& shown) override;
    void do_sum_for_all_kpk() override;
    void do_round(int decimals) override;
    void do_div_1000() override;
    void set_null() override;

    // Merges a subordinate's row over the merge list by the declared rule (op 0 adds, any other value
    // subtracts); false, changing nothing, when their row numbers differ.
    bool mergeRow(db::Record& target, const db::Record& source, int op) const;

protected:
    void commitEdit() const;

private:
    FormDeclaration declaration_;
    FormHooks hooks_;
    std::function<void()> commitEdit_;
};

}  // namespace pelt::framework::report
