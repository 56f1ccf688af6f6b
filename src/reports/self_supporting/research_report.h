#pragma once
// One open Form 4-n: the current organisation's tables its window works on and the form over them.
#include <memory>
#include <optional>

#include "framework/report/report_host.h"
#include "reports/self_supporting/research_form.h"

namespace pelt::reports::self_supporting {

class ResearchReport {
public:
    // Throws framework::report::ReportOpenError when a database or a table is missing.
    ResearchReport(const framework::report::ReportIdentity& id, framework::report::ReportEnv env,
                   framework::report::ReportPlaces places);
    ResearchReport(const ResearchReport&) = delete;
    ResearchReport& operator=(const ResearchReport&) = delete;

    ResearchForm& form() { return *form_; }
    framework::report::ReportHost& host() { return host_; }

private:
    framework::report::ReportHost host_;
    std::optional<db::Table> staff_;
    std::unique_ptr<ResearchForm> form_;
};

}  // namespace pelt::reports::self_supporting
