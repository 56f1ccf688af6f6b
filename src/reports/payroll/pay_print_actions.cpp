/*
 * Carries out the two print commands of a staff-pay report, its own print and the list of its
 * subordinates' figures. Each command fetches the rows, has a print job built from them and passes
 * it to show, which renders it and hands the result to the preview. Printing the report can
 * instead fill a document template, if the form has one and the user agrees. Failures caught on
 * the way are shown as a message and end the command.
 */
#include "reports/payroll/pay_print_actions.h"

#include "framework/consolidation/consolidation_error.h"
#include "framework/print/heading_words.h"
#include "framework/print/print_service.h"
#include "framework/print/requisites.h"
#include "platform/db/db_error.h"
#include "platform/text/trim.h"
#include "reports/payroll/pay_document.h"
#include "reports/payroll/pay_print.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"

namespace pelt::reports::payroll {
namespace {

constexpr const char* kTitle = "Друк";

print::PrintRequisites requisitesOf(PayReport& report) {
    const auto& host = report.host();
    // The settings are read through a callback, so the requisites take them from the host's
    // current settings by key.
    return print::requisitesFromSettings([&host](std::string_view key) { return host.currentSetting(key); },
                                         print::reportPeriod(report.form().identity().ddate, 1));
}

// Searches the list of report types for the uid held in the report's identity; the name is empty
// when no type matches.
std::string typeName(PayReport& report) {
    for (const db::Record& r : report.host().reportTypes().fetch())
        if (r["uid"].decimal() == db::Decimal(report.form().identity().naditp))
            return std::string(text::trimBlanks(r["cname"].text()));
    return {};
}

void show(const print::PrintJob& job, const PrintDialogs& dialogs, const std::filesystem::path& repFolder) {
    const print::PrintResult result = print::renderPrint(job, repFolder);
    // A failed rendering shows its error and never reaches the preview.
    if (!result.ok) {
        shell::messages().show(shell::MessageIcon::Stop, kTitle, result.error);
        return;
    }
    if (dialogs.preview) dialogs.preview(result.html);
}

}  // namespace

void printReport(PayReport& report, const PrintDialogs& dialogs, const std::filesystem::path& repFolder) {
    PayForm& f = report.form();
    // Ascending nstr matters here: the signature mark is set on the last rows by their position in
    // this list.
    const std::vector<db::Record> rows = f.table().fetch(f.condition().toQuery(f.table().decl(), "nstr"));
    // Without the callback no row is marked for the signatures.
    const int signatures = dialogs.signatureRows ? dialogs.signatureRows() : 0;
    const std::string& templ = f.declaration().documentTemplate;
    // The question comes last in the condition, so the user is asked only when the form has a
    // template and there is something to run it with.
    if (!templ.empty() && dialogs.runRep && shell::messages().ask(kWordTitle, kWordQuestion)) {
        // The data has to be written before the template is run; if writing fails, the command
        // ends here and does not fall back to the layout print.
        try {
            writeDocumentData(documentData(dialogs.sabFolder, f.declaration()), f.declaration(), rows,
                              f.identity().ddate);
        } catch (const std::exception& e) {
            shell::messages().show(shell::MessageIcon::Stop, kTitle, e.what());
            return;
        }
        dialogs.runRep(dialogs.sabFolder / templ);
        // The document replaces the layout print, so no preview follows.
        return;
    }
    show(reportPrintJob(f.declaration(), f.table().decl(), rows, f.identity(),
                        report.host().settingIsOne("MY_SEPARAT"), signatures, requisitesOf(report)),
         dialogs, repFolder);
}

void printSubordinates(PayReport& report, const PrintDialogs& dialogs,
                       const std::filesystem::path& repFolder) {
    PayForm& f = report.form();
    const shell::AppState& state = shell::appState();
    const framework::consolidation::OrgTree tree{.system = report.host().system(),
                                                 .root = state.MAIN_DB_PATH,
                                                 .thisOrg = state.THIS_ORG,
                                                 .currentOrg = report.host().places().currentOrg};
    // Declared outside the try block because the rows are used after it; a failure while reading
    // leaves the function before anything is printed.
    std::vector<SubordinateRows> subordinates;
    try {
        subordinates = subordinateRows(tree, f.declaration().table, f.condition());
    } catch (const framework::consolidation::ConsolidationError& e) {
        shell::messages().show(shell::MessageIcon::Stop, kTitle, e.what());
        return;
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, kTitle, e.what());
        return;
    }
    // Empty means that there are no subordinates. Subordinates without rows still have entries,
    // and the list is then printed without their lines.
    if (subordinates.empty()) {
        shell::messages().show(shell::MessageIcon::Information, "", kNoSubordinateData);
        return;
    }
    show(consolidatedPrintJob(f.declaration(), subordinates, f.identity(), typeName(report),
                              requisitesOf(report)),
         dialogs, repFolder);
}

}  // namespace pelt::reports::payroll
