#pragma once
// One open annex of the current organisation: its tables, its form opened on the report, and its
// prints.
#include <map>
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
                framework::report::ReportEnv env, framework::report::ReportPlaces places,
                framework::annex::AnnexHooks hooks = {});

    framework::annex::AnnexForm& form() { return *form_; }
    framework::report::ReportHost& host() { return *host_; }

    // The layout of the organisation's MY_SEPARAT; `printDate` as formPrintJob takes it.
    print::PrintJob formPrint(std::optional<text::Date> printDate = {});
    // The lines by subordinate; nullopt when the organisation has no subordinate. A subordinate that
    // cannot be read throws db::DbError.
    std::optional<std::vector<framework::annex::AnnexLine>> subordinateLines();
    print::PrintJob subordinatePrint(const std::vector<framework::annex::AnnexLine>& lines);
    // The lines of the print by programme: the organisation's rows of every single programme.
    std::vector<framework::annex::AnnexLine> programmeLines();
    print::PrintJob programmePrint(const std::vector<framework::annex::AnnexLine>& lines);

private:
    print::PrintRequisites requisites() const;
    // The trimmed name of the report's type in adi_tp; empty without one.
    std::string typeName() const;
    // The programme book: code to trimmed name.
    std::map<std::int64_t, std::string> kpkNames() const;

    std::unique_ptr<framework::report::ReportHost> host_;
    std::unique_ptr<framework::annex::AnnexForm> form_;
};

}  // namespace pelt::reports::annexes
