#pragma once
// One open financial-results statement: the current organisation's tables its window works on (the
// report, its row book and row types, the base form's) and the form over them.
#include <memory>
#include <optional>
#include <string>

#include "framework/report/report_host.h"
#include "reports/self_supporting/statement_form.h"

namespace pelt::reports::self_supporting {

class StatementReport {
public:
    // Throws framework::report::ReportOpenError when a database or a table is missing.
    StatementReport(const StatementDecl& declaration, const framework::report::ReportIdentity& id,
                    framework::report::ReportEnv env, framework::report::ReportPlaces places);
    StatementReport(const StatementReport&) = delete;
    StatementReport& operator=(const StatementReport&) = delete;

    StatementForm& form() { return *form_; }
    framework::report::ReportHost& host() { return host_; }

private:
    framework::report::ReportHost host_;
    std::optional<db::Table> book_, types_;
    std::unique_ptr<StatementForm> form_;
};

}  // namespace pelt::reports::self_supporting
