#pragma once
// One open balance: the current organisation's tables the window works on (the report, both books and
// the base form's tables) and the form over them.
#include <memory>
#include <optional>

#include "framework/report/report_host.h"
#include "reports/balance/balance_form.h"

namespace pelt::reports::balance {

class BalanceReport {
public:
    // Throws framework::report::ReportOpenError when a database or a table is missing, or the KPK is
    // no number.
    BalanceReport(const BalanceOpening& opening, framework::report::ReportEnv env,
                  framework::report::ReportPlaces places);
    BalanceReport(const BalanceReport&) = delete;
    BalanceReport& operator=(const BalanceReport&) = delete;

    BalanceForm& form() { return *form_; }
    const BalanceForm& form() const { return *form_; }
    const framework::report::ReportPlaces& places() const { return host_.places(); }
    db::Container& reports() { return host_.reports(); }
    const db::Table& reportTypes() const { return host_.reportTypes(); }
    std::string currentSetting(std::string_view name) const { return host_.currentSetting(name); }

private:
    framework::report::ReportHost host_;
    std::optional<db::Table> rowBook_, groups_;
    std::unique_ptr<BalanceForm> form_;
};

}  // namespace pelt::reports::balance
