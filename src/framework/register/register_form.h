#pragma once
// A register window's form: the register rows of one date, built from the listed reports, rounded,
// deleted; it carries nothing to the parent organisation.
#include "framework/register/register_decl.h"
#include "framework/report/report_form.h"

namespace pelt::framework::reg {

class RegisterForm : public report::ReportForm {
public:
    // `source` is the report table the register lists; it outlives the form.
    RegisterForm(RegisterDecl decl, report::ReportTables tables, const db::Table& source,
                 report::ReportEnv env);

    const RegisterDecl& registerDecl() const { return register_; }

    // Opening: the report date; the KPK, type and kinds received restrict nothing.
    void open(const report::ReportIdentity& id);
    // "Додати списком"; throws RegisterError when the date's register already has lines.
    int build();
    void do_round(int decimals) override;

private:
    RegisterDecl register_;
    const db::Table& source_;
};

}  // namespace pelt::framework::reg
