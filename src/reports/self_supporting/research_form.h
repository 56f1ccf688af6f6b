#pragma once
// Form 4-n, the use of research-work volumes: a report of one KPK and date (the report type plays no
// part) in two tables with rows of their own, the volumes by fund with their totals and the staff
// numbers. The list rebuilds both tables' rows; the totals, the subordinates' reports, rounding and
// division concern the volumes alone; the all-KPK sum both tables.
#include <cstdint>
#include <vector>

#include "framework/consolidation/consolidating_report_form.h"
#include "reports/self_supporting/fixed_rules.h"

namespace pelt::reports::self_supporting {

struct FixedRow {
    std::int64_t nstr;
    const char* cname;
};

const std::vector<FixedRow>& researchVolumeRows();
const std::vector<FixedRow>& researchStaffRows();
// The volumes' totals: n5 = n1 + n3, n6 = n2 + n4 in every fixed row.
const FixedRuleForm& researchVolumes();
inline constexpr const char* kResearchStaffTable = "form_d4n2";

class ResearchForm : public framework::consolidation::ConsolidatingReportForm {
public:
    // `staff` (form_d4n2) lives in the report table's container and outlives the form.
    ResearchForm(framework::report::ReportTables tables, framework::report::ReportEnv env, db::Table& staff);

    void open(const framework::report::ReportIdentity& id);
    db::Table& staff() { return staff_; }

    // "Додати списком", and the refill of an empty report before its carry-up: both tables' rows of
    // the report marked deleted and the fixed rows inserted, in one transaction.
    void insert_list() override;
    // "Видалити все": after the question when the volumes have rows; then, on Yes or when nothing was
    // asked, both tables' rows of the report marked deleted. The report counts as changed. True when
    // rows went.
    bool deleteEverything();

    void DoSum() override;
    void DoSumOver(db::Table& table, const framework::report::ReportCondition& condition) override;
    void do_sum_for_all_kpk() override;
    void do_round(int decimals) override;
    void do_div_1000() override;

protected:
    std::vector<std::string> uorg_sum_fields() const override;

private:
    db::Table& staff_;
};

}  // namespace pelt::reports::self_supporting
