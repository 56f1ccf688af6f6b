/*
 * Prints the estimate held by an open window. printrep asks for the kind of print, then for a year
 * or for a KPK, year and change date, and turns the window's books into one or more print jobs.
 * Each job goes through previewPrint, which adds the requisites, renders the layout and shows
 * either the preview or an error. The window is more than a source here: the general plan changes
 * what its editor shows.
 */
#include "reports/estimate/ui/estimate_printing.h"

#include <QDate>

#include "framework/base/ui/qt_text.h"
#include "framework/params/org_settings.h"
#include "framework/params/table_values.h"
#include "framework/print/print_service.h"
#include "framework/print/requisites.h"
#include "framework/print/ui/print_document.h"
#include "reports/estimate/allocation_book.h"
#include "reports/estimate/estimate_print_jobs.h"
#include "reports/estimate/ui/estimate_window.h"
#include "reports/estimate/ui/print_choice_dialogs.h"
#include "reports/estimate/ui/year_select_dialog.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"

namespace pelt::reports::estimate::ui {

void previewPrint(print::PrintJob job, QWidget* parent) {
    const shell::AppState& state = shell::appState();
    // The requisites are set here for every job, replacing whatever the job arrived with.
    job.requisites =
        print::requisitesFromSettings([&state](std::string_view key) { return state.settingText(key); }, {});
    const auto printed = print::renderPrint(job, print::programRepFolder());
    // A failure ends only this preview. The caller gets no result, so a print made of several jobs
    // goes on to its next one.
    if (!printed.ok) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", printed.error);
        return;
    }
    print::previewHtml(framework::qText(printed.html), parent);
}

namespace {

// Type text that does not parse as a decimal counts as type 0.
std::int64_t typeOf(EstimateWindow& window) {
    return framework::params::wholeNumber(
        db::Value(db::Decimal::parse(window.editor().choice().type).value_or(0)));
}

void printPlan(EstimateWindow& window, bool general, std::int64_t selKpk, int selYear,
               const KpkSelValues& sel) {
    EstimateBooks& books = window.books();
    const shell::AppState& state = shell::appState();
    std::vector<PlanSource> sources;
    // The own organisation is always the first source and carries the code "0"; the subordinates
    // follow it.
    PlanSource own{.orgCode = "0", .orgName = state.settingText("USTANOVA")};
    // The general plan takes the rows the editor has in view. The plan of changes reads koshto
    // itself in KPK and KEKV order and shares only the editor's setting for deleted rows.
    own.rows =
        general ? window.editor().rowsInView()
                : books.koshto->fetch({.order = "kpk_kekv", .withDeleted = window.editor().showsDeleted()});
    sources.push_back(std::move(own));
    std::vector<std::string> skipped;
    // The call fills `skipped` while it gathers the sources, so the list can be tested only after
    // this loop.
    for (auto& s : subordinatePlanSources(*books.system, window.editor().showsDeleted(), skipped))
        sources.push_back(std::move(s));
    if (!skipped.empty()) {
        std::string names;
        // The comma goes before every name but the first: "A" and "B" give "A, B". The plan is
        // still printed from the sources that were read.
        for (const auto& n : skipped) names += (names.empty() ? "" : ", ") + n;
        shell::messages().show(shell::MessageIcon::Exclamation, "Увага!",
                               "Кошторис не прочитано, організації пропущено: " + names);
    }
    const PlanRequest request{.type = typeOf(window),
                              .kpk = selKpk,
                              .year = selYear,
                              .changeDate = sel.datz,
                              .changesOnly = !general};
    const auto lines = planLines(sources, request, kekvNames(*books.zachto));
    previewPrint(
        planPrintJob(lines, general, kpkName(*books.kpk, selKpk), selKpk, selYear, sel.datz, request.type),
        &window);
}

// The book of allocations and obligations of the KPK and year: the allocation sheets first, then the
// obligations when the accounting product's tables can be read.
void print_kniga(EstimateWindow& window, std::int64_t selKpk, int selYear) {
    EstimateBooks& books = window.books();
    // Maps each uid of adiTp to its tp; if a uid occurs twice, the later row wins.
    std::map<std::int64_t, std::int64_t> classes;
    for (const auto& row : books.adiTp->fetch())
        classes[framework::params::wholeNumber(row["uid"])] = framework::params::wholeNumber(row["tp"]);
    const auto rows = books.koshto->fetch({.withDeleted = window.editor().showsDeleted()});
    const AllocationSheets sheets = allocationSheets(rows, classes, selKpk, selYear);
    previewPrint(allocationPrintJob(sheets.first, true, selKpk, selYear), &window);
    previewPrint(allocationPrintJob(sheets.further, false, selKpk, selYear), &window);

    // Read after both allocation previews, so a stop here costs only the obligations.
    const auto tables = readObligationTables(shell::appState().lcfileini);
    if (const auto* stop = std::get_if<framework::imports::ImportStop>(&tables)) {
        shell::messages().show(shell::MessageIcon::Exclamation, stop->title, stop->text);
        return;
    }
    const auto& [zobov, pos] = std::get<ObligationTables>(tables);
    previewPrint(obligationPrintJob(obligationSheets(zobov, pos, selKpk), selKpk, selYear), &window);
}

}  // namespace

void printrep(EstimateWindow& window) {
    const int kind = runPrintChoice(&window);
    if (kind == 0) return;
    EstimateBooks& books = window.books();
    // Of the choices runPrintChoice offers, only kind 1 comes here; it needs a year but no KPK.
    if (kind < 2 || kind > 6) {
        YearOptions options{.my_year = QDate::currentDate().year()};
        if (!runYearSelect(options, &window)) return;
        previewPrint(ordinaryPrintJob(*books.koshto, *books.adiTp, *books.vuzInfo, typeOf(window),
                                      options.my_year, options.l_is_filter, options.lPrintLimit),
                     &window);
        return;
    }
    // The general plan hides the rows marked deleted from now on, also when its dialog is cancelled.
    if (kind == 5) window.hideDeleted();
    // Must follow hideDeleted, which reloads the grid and goes to its first row. For kind 5 the
    // KPK offered is therefore that of the first row left in view.
    const db::Record* row = window.currentRow();
    std::int64_t selKpk = row != nullptr ? framework::params::wholeNumber((*row)["kpk"]) : 0;
    int selYear = QDate::currentDate().year();
    const auto settings = framework::params::OrgSettings::fromAppState();
    const auto ini = shell::appState().lcfileini;
    // The dialog keeps references to selKpk and selYear and writes to them, so both must outlive
    // it.
    KpkSelectDialog dialog(kpkSelectEntries(*books.kpk, settings.gOrMBud, settings.codeSet), selKpk, selYear,
                           ini, &window);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Read only after exec, because the dialog writes these values to the ini file as it closes.
    const KpkSelValues sel = readKpkSel(ini, selYear);
    if (!accepted) return;
    if (kind == 4) print_kniga(window, selKpk, selYear);
    if (kind == 2)
        previewPrint(vorlenPrintJob(*books.koshto, *books.zachto, *books.kpk, selKpk, selYear), &window);
    if (kind == 3)
        previewPrint(
            zminPrintJob(*books.koshto, *books.adiTp, *books.zachto, *books.kpk, selKpk, selYear, sel),
            &window);
    if (kind == 5 || kind == 6) printPlan(window, kind == 5, selKpk, selYear, sel);
}

}  // namespace pelt::reports::estimate::ui
