#pragma once
// One open staff-pay report: the current organisation's tables its window works on and the form over
// them.
#include <memory>
#include <optional>
#include <string>

#include "framework/report/report_host.h"
#include "reports/payroll/pay_form.h"
#include "shell/menu/menu_value.h"

namespace pelt::reports::payroll {

class PayReport {
public:
    // Opens the databases, the report table, its row book and the form on the report of `id`; throws
    // framework::report::ReportOpenError when a database or a table is missing.
    PayReport(const PayDeclaration& declaration, const framework::report::ReportIdentity& id,
              framework::report::ReportEnv env, framework::report::ReportPlaces places);
    PayReport(const PayReport&) = delete;
    PayReport& operator=(const PayReport&) = delete;

    PayForm& form() { return *form_; }
    framework::report::ReportHost& host() { return host_; }

private:
    framework::report::ReportHost host_;
    std::unique_ptr<db::Table> book_;
    std::unique_ptr<PayForm> form_;
};

// Date (dd/mm/yyyy), KPK and report type of the parameter dialog's values; the four after them are
// accepted and ignored. nullopt when one of the three is missing or of the wrong kind.
std::optional<framework::report::ReportIdentity> payIdentity(const shell::menu::FormValues& values);

}  // namespace pelt::reports::payroll
