#pragma once
// One open cash-flow or equity statement: the current organisation's tables its window works on (the
// report, its row book, the base form's) and the form over them.
#include <memory>
#include <optional>

#include "framework/report/report_host.h"
#include "reports/self_supporting/fixed_rule_form.h"

namespace pelt::reports::self_supporting {

class FixedRuleReport {
public:
    // Throws framework::report::ReportOpenError when a database or a table is missing.
    FixedRuleReport(const FixedRuleForm& declaration, const framework::report::ReportIdentity& id,
                    framework::report::ReportEnv env, framework::report::ReportPlaces places);
    FixedRuleReport(const FixedRuleReport&) = delete;
    FixedRuleReport& operator=(const FixedRuleReport&) = delete;

    FixedRuleStatementForm& form() { return *form_; }
    framework::report::ReportHost& host() { return host_; }

private:
    framework::report::ReportHost host_;
    std::optional<db::Table> book_;
    std::unique_ptr<FixedRuleStatementForm> form_;
};

}  // namespace pelt::reports::self_supporting
