#pragma once
// One open Form 1-m: the current organisation's tables its window works on (the report, its row book
// and the balance groups, the base form's) and the form over them.
#include <memory>
#include <optional>
#include <string>

#include "framework/report/report_host.h"
#include "reports/self_supporting/small_balance.h"

namespace pelt::reports::self_supporting {

class SmallBalanceReport {
public:
    // Throws framework::report::ReportOpenError when a database or a table is missing.
    SmallBalanceReport(const framework::report::ReportIdentity& id, framework::report::ReportEnv env,
                       framework::report::ReportPlaces places);
    SmallBalanceReport(const SmallBalanceReport&) = delete;
    SmallBalanceReport& operator=(const SmallBalanceReport&) = delete;

    SmallBalanceForm& form() { return *form_; }
    framework::report::ReportHost& host() { return host_; }

    const SmallBalanceForm& form() const { return *form_; }
    const framework::report::ReportHost& host() const { return host_; }

private:
    framework::report::ReportHost host_;
    std::optional<db::Table> book_, groups_;
    std::unique_ptr<SmallBalanceForm> form_;
};

}  // namespace pelt::reports::self_supporting
