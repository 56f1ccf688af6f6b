/*
 * Reads a report's identity from the menu's dialog values and opens the two-part window over it.
 * The session is created and its report opened first; then the window's actions are gathered as
 * lambdas, and an action that the declaration or the wiring does not support stays unset. The
 * lambdas refer to the declaration and to the report inside the session, so the declaration must
 * outlive the window and the session must live as long as the actions can run. The window is
 * handed the shared session together with them.
 */
#include "reports/annual/ui/annual_two_part_window.h"

#include <memory>
#include <variant>

#include "framework/base/ui/qt_text.h"
#include "framework/transfer/sent_notice.h"
#include "framework/two_part/ui/two_part_window.h"
#include "reports/annual/ui/annual_print_actions.h"
#include "reports/annual/ui/operation_lists_dialog.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"

namespace pelt::reports::annual::ui {

namespace two_part = framework::two_part;

namespace {

// Gives null both for an index past the end and for a value of another type, so callers need a
// single test and no exception arises.
template <typename T>
const T* valueAt(const shell::menu::FormValues& values, std::size_t i) {
    return i < values.size() ? std::get_if<T>(&values[i]) : nullptr;
}

}  // namespace

std::optional<framework::report::ReportIdentity> annualIdentity(const shell::menu::FormValues& values) {
    const auto* date = valueAt<std::string>(values, 0);
    const auto parsed = date != nullptr ? text::parseDayMonthYear(*date) : std::nullopt;
    const int* kpk = valueAt<int>(values, 1);
    const int* type = valueAt<int>(values, 2);
    // All three values are required. A list with just the date and the KPK gives nullopt because
    // index 2 is past its end, and so does a date that does not parse.
    if (!parsed || kpk == nullptr || type == nullptr) return std::nullopt;
    return framework::report::ReportIdentity{.ddate = *parsed, .nkpk = *kpk, .naditp = *type};
}

QWidget* openAnnualTwoPart(const AnnualTwoPartDecl& decl, const framework::report::ReportIdentity& id,
                           const AnnualWiring& wiring, QWidget* parent) {
    const shell::AppState& state = shell::appState();
    std::shared_ptr<two_part::TwoPartSession> session;
    try {
        // The callback gives the session this form's own totals step; it takes the report types
        // from the host passed to it, since the session is still under construction here.
        session = std::make_shared<two_part::TwoPartSession>(
            decl.session, framework::report::currentPlaces(state), state.PATH_MAIN_DB,
            framework::report::currentEnv(state),
            [&decl](two_part::TwoPartReport& r, framework::report::ReportHost& host) {
                totalAndReport(decl, r, host.reportTypes());
            });
    } catch (const framework::report::ReportOpenError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
        return nullptr;
    }
    // A reference into the session, not a copy: the actions below and the window work on this same
    // report.
    two_part::TwoPartReport& report = session->report();
    report.open(id);
    two_part::ui::TwoPartActions actions{
        .takeFormulas = [&decl, &report] { report.takeFormulas(decl.formulaRows); },
        .carryOpening = [&decl, &report] { carryOpening(decl, report); },
    };
    if (wiring.preview) {
        framework::report::ReportHost& host = session->host();
        // The vector holds pointers to the two parts and their print declarations, and each lambda
        // copies it. The wiring is copied too, because the caller's object may be gone by the time
        // a button is clicked.
        const std::vector<PrintedPart> parts = {{&report.part(0), &decl.prints[0]},
                                                {&report.part(1), &decl.prints[1]}};
        actions.print = [parts, &host, wiring] { printReports(parts, host, wiring); };
        actions.summarySheet = [parts, &host, wiring] { printSheets(parts, host, wiring); };
    }
    if (decl.importData) {
        actions.importData = [&decl, &report, parent] {
            // The inner callback refers to this local path, so importData may call it just while
            // it runs and must not keep it. The callback opens the code-list dialog where the form
            // declares lists and does nothing elsewhere.
            const std::filesystem::path vuzIni = shell::appState().lcfileini;
            decl.importData(report, vuzIni, [&decl, &vuzIni, parent] {
                if (decl.lists != nullptr) runOperationLists(*decl.lists, vuzIni, parent);
            });
        };
    }
    if (wiring.sendFolder) {
        actions.sendToK = [&decl, &report, send = wiring.sendFolder] {
            // The folder is asked for at each send, and its text goes to sendAnnualFile as it is,
            // an empty one included.
            const std::string folder = send();
            framework::transfer::announceSent(sendAnnualFile(
                decl, report, folder, shell::appState().settingNumber("CODE_SET").rescaled(0).mantissa()));
        };
    }
    if (wiring.check)
        actions.check = [&report, check = wiring.check](bool runAtOnce) { check(report.part(0), runAtOnce); };
    auto* window = new two_part::ui::TwoPartWindow(session, report, framework::qText(decl.caption),
                                                   std::move(actions), parent);
    window->setToolbars(wiring.toolbars);
    return window;
}

}  // namespace pelt::reports::annual::ui
