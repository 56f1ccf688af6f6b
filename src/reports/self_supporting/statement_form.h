#pragma once
// A financial-results statement form: one report listed from its row book, totalled by the book's
// formulas, merged with the direct subordinates' reports, summed over every KPK, rounded and divided.
#include <string>

#include "framework/consolidation/consolidating_report_form.h"
#include "framework/formula/run.h"
#include "reports/self_supporting/statement_decl.h"

namespace pelt::reports::self_supporting {

class StatementForm : public framework::consolidation::ConsolidatingReportForm {
public:
    // `book` and `types` (null when the form has no row types) outlive the form.
    StatementForm(const StatementDecl& declaration, framework::report::ReportTables tables,
                  framework::report::ReportEnv env, const db::Table& book, const db::Table* types);

    const StatementDecl& declaration() const { return declaration_; }
    const db::Table& book() const { return book_; }

    // Opens the report of `id`: the base set-up, the report's rows, the all-KPK offer and the
    // subordinates-added flag.
    void open(const framework::report::ReportIdentity& id);

    // "Додати списком": a row for every unmarked book entry, in book order, whose row code the report
    // lacks; rows present are never changed. Gives how many were added.
    int addList();
    // The totals written in one transaction; the formulas not computed are listed.
    framework::formula::RunResult dosum();

    // The sum button: the failures are shown.
    void DoSum() override;
    void DoSumOver(db::Table& table, const framework::report::ReportCondition& condition) override;
    // An empty report takes the book's lines first.
    void do_sum_uorg(int op) override;
    // The statements are not carried up to the ancestors on closing.
    void do_sum_org_all() override {}
    void do_sum_for_all_kpk() override;
    void do_round(int decimals) override;
    void do_div_1000() override;
    // The report's KPK, the current row's code and its type and name joined by " :: " (Form 2).
    framework::report::InfoLabels refreshinfo(const db::Record* current,
                                              const framework::report::InfoLabels& previous) const override;

protected:
    std::vector<std::string> uorg_sum_fields() const override;
    const db::Table* uorg_row_names() const override { return &book_; }

private:
    const StatementDecl& declaration_;
    const db::Table& book_;
    const db::Table* types_;
};

}  // namespace pelt::reports::self_supporting
