#pragma once
// A report form run from its declaration: the column operations over the declared lists, the merge
// by the declared rule and the form's own arithmetic through hooks.
#include <functional>

#include "framework/report/form_declaration.h"
#include "framework/report/report_form.h"

namespace pelt::framework::report {

class DeclaredReportForm;

// The arithmetic a declaration cannot say; an empty hook does nothing.
struct FormHooks {
    std::function<void(DeclaredReportForm&)> totals;
};

class DeclaredReportForm : public ReportForm {
public:
    DeclaredReportForm(FormDeclaration declaration, FormHooks hooks, ReportTables tables, ReportEnv env);

    const FormDeclaration& declaration() const { return declaration_; }

    void DoSum() override;
    void do_sum_for_all_kpk() override;
    void do_round(int decimals) override;
    void do_div_1000() override;
    void set_null() override;

    // Merges a subordinate's row over the merge list by the declared rule (op 0 adds, any other value
    // subtracts); false, changing nothing, when their row numbers differ.
    bool mergeRow(db::Record& target, const db::Record& source, int op) const;

private:
    FormDeclaration declaration_;
    FormHooks hooks_;
};

}  // namespace pelt::framework::report
