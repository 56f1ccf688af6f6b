#pragma once
// One part of a two-part report: a report form over its own table, its column lists declared, the
// subordinates added by the framework's consolidation and its totals run by the whole report.
#include <cstdint>
#include <functional>
#include <string>

#include "framework/consolidation/consolidating_report_form.h"
#include "framework/report/form_declaration.h"

namespace pelt::framework::two_part {

struct PartDecl {
    std::string page;  // the caption of the part's page
    report::FormDeclaration form;
    // The row-book rows the part lists, inclusive.
    std::int64_t firstRow = 0;
    std::int64_t lastRow = 0;

    bool takes(std::int64_t nstr) const { return nstr >= firstRow && nstr <= lastRow; }
};

class PartForm : public consolidation::ConsolidatingReportForm {
public:
    // `totals` totals the whole report (both parts).
    PartForm(PartDecl part, report::ReportTables tables, report::ReportEnv env, std::function<void()> totals);

    const PartDecl& part() const { return part_; }
    const report::FormDeclaration& declaration() const { return part_.form; }

    void DoSum() override;
    void do_round(int decimals) override;
    void do_div_1000() override;
    void set_null() override;

protected:
    std::vector<std::string> uorg_sum_fields() const override { return part_.form.mergeFields; }

private:
    PartDecl part_;
    std::function<void()> totals_;
};

}  // namespace pelt::framework::two_part
