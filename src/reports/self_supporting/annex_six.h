#pragma once
// Annex 6 to the annual financial statements: rows of one report listed from the shared row book up
// to row 390, sixteen amounts each. A row's formula over "s", "f" and "m" terms fills its first three
// amounts at once, the rows walked in stored order (a later formula row counts with its stored
// value); the report of report type 3 then takes the sums of the other types' reports, and the
// all-KPK report sums the programmes' rows of the same number and name.
#include <cstdint>
#include <set>

#include "reports/self_supporting/fixed_rule_form.h"

namespace pelt::reports::self_supporting {

const FixedRuleForm& annexSix();

// The report-type keys whose class (tp of adi_tp) is neither 3 nor 0.
std::set<std::int64_t> singleTypeKeys(const db::Table& reportTypes);

// The rows' formulas of the report of `condition` in `table` computed, the changed cells written in
// one transaction.
framework::formula::RunResult computeAnnexSixFormulas(db::Table& table,
                                                      const framework::report::ReportCondition& condition);

class AnnexSixForm : public FixedRuleStatementForm {
public:
    // `book` and `reportTypes` outlive the form.
    AnnexSixForm(framework::report::ReportTables tables, framework::report::ReportEnv env,
                 const db::Table& book, const db::Table& reportTypes);

    // The programmes' rows of the report's date and type with the same number and trimmed name summed
    // into every uncrossed cell.
    void do_sum_for_all_kpk() override;

protected:
    framework::formula::RunResult totalOver(db::Table& table,
                                            const framework::report::ReportCondition& condition) override;

private:
    const db::Table& reportTypes_;
};

}  // namespace pelt::reports::self_supporting
