/*
 * Turns the parts of an annual report into print jobs and passes the rendered HTML to the preview
 * callback. Both public functions walk the parts in order, build a job from each part's form and
 * print declaration, and end in showPrint. The parts hold plain pointers, so the forms and
 * declarations must live until the call returns.
 */
#include "reports/annual/ui/annual_print_actions.h"

#include "framework/print/consolidated_lines.h"
#include "framework/print/heading_words.h"
#include "framework/print/print_service.h"
#include "framework/print/requisites.h"
#include "platform/db/db_error.h"
#include "reports/annual/part_prints.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"

namespace pelt::reports::annual::ui {
namespace {

// A failed rendering is reported and the function returns normally, so the caller goes on to its
// next part. The preview is called without a test, so printing must be offered just where
// wiring.preview is set.
void showPrint(const print::PrintJob& job, const AnnualWiring& wiring) {
    const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
    if (!result.ok)
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", result.error);
    else
        wiring.preview(result.html);
}

print::PrintRequisites requisites(const framework::report::ReportHost& host,
                                  const framework::report::ReportIdentity& id) {
    return print::requisitesFromSettings([&host](std::string_view key) { return host.currentSetting(key); },
                                         print::reportPeriod(id.ddate, id.mk));
}

}  // namespace

void printReports(const std::vector<PrintedPart>& parts, const framework::report::ReportHost& host,
                  const AnnualWiring& wiring, const PrintTexts& texts) {
    for (const PrintedPart& part : parts) {
        // signatureRows() is called anew for each part, so its answer for one part does not carry
        // over to the next.
        print::PrintJob job = partReportPrint(*part.form, *part.print, wiring.signatureRows(),
                                              requisites(host, part.form->identity()));
        addHeaderTexts(job, texts);
        showPrint(job, wiring);
    }
}

void printSheets(const std::vector<PrintedPart>& parts, framework::report::ReportHost& host,
                 const AnnualWiring& wiring) {
    const shell::AppState& state = shell::appState();
    const framework::consolidation::OrgTree tree{.system = host.system(),
                                                 .root = state.MAIN_DB_PATH,
                                                 .thisOrg = state.THIS_ORG,
                                                 .currentOrg = state.CURRENT_ORG};
    // A database error in one part ends the loop with a single message; previews already shown
    // stay.
    try {
        for (const PrintedPart& part : parts) {
            auto lines = partSheetLines(*part.form, tree);
            if (!lines) {
                shell::messages().show(shell::MessageIcon::Information, "", "Нет данных");
                // Leaves the whole run, so the parts after this one are not tried.
                return;
            }
            // Answering no drops the empty row numbers from the lines before the job is built;
            // answering yes prints the lines as collected.
            if (!shell::messages().ask(print::kEmptyLinesTitle, print::kEmptyLinesQuestion))
                dropEmptyRowNumbers(*lines);
            showPrint(
                partSheetPrint(*part.form, *part.print, *lines, requisites(host, part.form->identity())),
                wiring);
        }
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
    }
}

}  // namespace pelt::reports::annual::ui
