#pragma once
// One open annex of the current organisation: its tables, its form opened on the report, and its
// prints.
#include <memory>
#include <optional>
#include <vector>

#include "framework/annex/annex_form.h"
#include "framework/annex/annex_lines.h"
#include "framework/print/print_job.h"
#include "framework/report/report_host.h"

namespace pelt::reports::annexes {

class AnnexReport {
public:
    // Throws framework::report::ReportOpenError when a database or a table is missing.
    AnnexReport(framework::annex::AnnexDeclaration annex, const framework::report::ReportIdentity& id,
                framework::report::ReportEnv env, framework::report::ReportPlaces places);

    framework::annex::AnnexForm& form() { return *form_; }
    framework::report::ReportHost& host() { return *host_; }

    print::PrintJob formPrint();
    // The lines by subordinate; nullopt when the organisation has no subordinate. A subordinate that
    // cannot be read throws db::DbError.
    std::optional<std::vector<framework::annex::AnnexLine>> subordinateLines();
    print::PrintJob subordinatePrint(const std::vector<framework::annex::AnnexLine>& lines);

private:
    print::PrintRequisites requisites() const;

    std::unique_ptr<framework::report::ReportHost> host_;
    std::unique_ptr<framework::annex::AnnexForm> form_;
};

}  // namespace pelt::reports::annexes
