#pragma once
// One open part 1 or 2 of annual report No. 5: the current organisation's tables its window works on
// and the form over them.
#include <filesystem>
#include <memory>
#include <optional>

#include "framework/print/print_job.h"
#include "framework/print/print_service.h"
#include "framework/report/report_host.h"
#include "reports/self_supporting/report_five_part.h"

namespace pelt::reports::self_supporting {

class ReportFivePartReport {
public:
    // Throws framework::report::ReportOpenError when a database or a table is missing.
    ReportFivePartReport(const ReportFivePartDecl& declaration, const PartIdentity& id,
                         framework::report::ReportEnv env, framework::report::ReportPlaces places);
    ReportFivePartReport(const ReportFivePartReport&) = delete;
    ReportFivePartReport& operator=(const ReportFivePartReport&) = delete;

    ReportFivePartForm& form() { return *form_; }
    framework::report::ReportHost& host() { return host_; }

private:
    framework::report::ReportHost host_;
    std::optional<db::Table> book_, types_;
    std::unique_ptr<ReportFivePartForm> form_;
};

// The print through the part's layout: "tmp" with every field of the header's rows in the printed
// range, in row-code order (typed rows by type first, with tp and tpname), then the day after the report:
// MyDay and MyYear (right-aligned in ten characters), MyMonthN, MyMonth (genitive) and gr (1 on the last rows
// moved onto the page of signatures); "val" with the single values s<row>, the last amount of each of those
// rows (0 where the report lacks it), then MyDay, MyMonth and MyYear.
print::PrintJob reportFivePartPrintJob(const ReportFivePartDecl& decl, std::vector<db::Record> rows,
                                       const framework::report::ReportIdentity& id, int signatureRows,
                                       print::PrintRequisites requisites);
print::PrintResult renderReportFivePartPrint(ReportFivePartReport& report, int signatureRows,
                                             const std::filesystem::path& repFolder);

}  // namespace pelt::reports::self_supporting
