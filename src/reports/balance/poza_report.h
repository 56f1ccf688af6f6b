#pragma once
// One open off-balance breakdown: the current organisation's tables and the form over them.
#include <functional>
#include <memory>

#include "framework/report/report_host.h"
#include "reports/balance/poza_form.h"

namespace pelt::reports::balance {

class PozaReport {
public:
    // Throws framework::report::ReportOpenError when a database or a table is missing, or the KPK is no
    // number.
    PozaReport(const BalanceOpening& opening, framework::report::ReportEnv env,
               framework::report::ReportPlaces places);
    PozaReport(const PozaReport&) = delete;
    PozaReport& operator=(const PozaReport&) = delete;

    PozaForm& form() { return *form_; }
    const framework::report::ReportPlaces& places() const { return host_.places(); }

private:
    framework::report::ReportHost host_;
    std::unique_ptr<PozaForm> form_;
};

}  // namespace pelt::reports::balance
