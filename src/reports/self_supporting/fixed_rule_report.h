#pragma once
// One open statement listed from its row book (Forms 3 and 4, annex 6): the current organisation's
// tables its window works on (the report, the base form's), the row book and the form over them.
#include <filesystem>
#include <memory>
#include <optional>

#include "framework/report/report_host.h"
#include "reports/self_supporting/fixed_rule_form.h"

namespace pelt::reports::self_supporting {

class FixedRuleReport {
public:
    // The book is read from the report database of `bookFolder`, or the current organisation's when it
    // is empty. Throws framework::report::ReportOpenError when a database or a table is missing.
    FixedRuleReport(const FixedRuleForm& declaration, const framework::report::ReportIdentity& id,
                    framework::report::ReportEnv env, framework::report::ReportPlaces places,
                    const std::filesystem::path& bookFolder = {});
    FixedRuleReport(const FixedRuleReport&) = delete;
    FixedRuleReport& operator=(const FixedRuleReport&) = delete;

    FixedRuleStatementForm& form() { return *form_; }
    framework::report::ReportHost& host() { return host_; }

private:
    framework::report::ReportHost host_;
    std::unique_ptr<db::Container> books_;
    std::optional<db::Table> book_;
    std::unique_ptr<FixedRuleStatementForm> form_;
};

}  // namespace pelt::reports::self_supporting
