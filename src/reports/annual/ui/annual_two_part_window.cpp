#include "reports/annual/ui/annual_two_part_window.h"

#include <memory>
#include <variant>

#include "framework/base/ui/qt_text.h"
#include "framework/print/consolidated_lines.h"
#include "framework/print/heading_words.h"
#include "framework/print/print_service.h"
#include "framework/print/requisites.h"
#include "framework/two_part/ui/two_part_window.h"
#include "reports/annual/annual_two_part_prints.h"
#include "reports/annual/ui/operation_lists_dialog.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"

namespace pelt::reports::annual::ui {

namespace two_part = framework::two_part;

namespace {

template <typename T>
const T* valueAt(const shell::menu::FormValues& values, std::size_t i) {
    return i < values.size() ? std::get_if<T>(&values[i]) : nullptr;
}

void showPrint(const print::PrintJob& job, const AnnualWiring& wiring) {
    const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
    if (!result.ok)
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", result.error);
    else
        wiring.preview(result.html);
}

print::PrintRequisites requisites(const framework::report::ReportHost& host,
                                  const two_part::TwoPartReport& r) {
    return print::requisitesFromSettings([&host](std::string_view key) { return host.currentSetting(key); },
                                         print::reportPeriod(r.identity().ddate, r.identity().mk));
}

// The report print of both parts, each after its signatures-page question.
void printReport(const AnnualTwoPartDecl& decl, const two_part::TwoPartReport& report,
                 const framework::report::ReportHost& host, const AnnualWiring& wiring) {
    for (std::size_t part = 0; part < 2; ++part)
        showPrint(partReportPrint(decl, report, part, wiring.signatureRows(), requisites(host, report)),
                  wiring);
}

// The subordinates' sheet of both parts; "Нет данных" without subordinates, and neither is printed.
void printSheet(const AnnualTwoPartDecl& decl, const two_part::TwoPartReport& report,
                framework::report::ReportHost& host, const AnnualWiring& wiring) {
    const shell::AppState& state = shell::appState();
    const framework::consolidation::OrgTree tree{.system = host.system(),
                                                 .root = state.MAIN_DB_PATH,
                                                 .thisOrg = state.THIS_ORG,
                                                 .currentOrg = state.CURRENT_ORG};
    try {
        for (std::size_t part = 0; part < 2; ++part) {
            auto lines = partSheetLines(report, part, tree);
            if (!lines) {
                shell::messages().show(shell::MessageIcon::Information, "", "Нет данных");
                return;
            }
            if (!shell::messages().ask(print::kEmptyLinesTitle, print::kEmptyLinesQuestion))
                dropEmptyRowNumbers(*lines);
            showPrint(partSheetPrint(decl, report, part, *lines, requisites(host, report)), wiring);
        }
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
    }
}

}  // namespace

std::optional<framework::report::ReportIdentity> annualIdentity(const shell::menu::FormValues& values) {
    const auto* date = valueAt<std::string>(values, 0);
    const auto parsed = date != nullptr ? text::parseDayMonthYear(*date) : std::nullopt;
    const int* kpk = valueAt<int>(values, 1);
    const int* type = valueAt<int>(values, 2);
    if (!parsed || kpk == nullptr || type == nullptr) return std::nullopt;
    return framework::report::ReportIdentity{.ddate = *parsed, .nkpk = *kpk, .naditp = *type};
}

QWidget* openAnnualTwoPart(const AnnualTwoPartDecl& decl, const framework::report::ReportIdentity& id,
                           const AnnualWiring& wiring, QWidget* parent) {
    const shell::AppState& state = shell::appState();
    std::shared_ptr<two_part::TwoPartSession> session;
    try {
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
    two_part::TwoPartReport& report = session->report();
    report.open(id);
    two_part::ui::TwoPartActions actions{
        .takeFormulas = [&decl, &report] { report.takeFormulas(decl.formulaRows); },
        .carryOpening = [&decl, &report] { carryOpening(decl, report); },
    };
    if (wiring.preview) {
        framework::report::ReportHost& host = session->host();
        actions.print = [&decl, &report, &host, wiring] { printReport(decl, report, host, wiring); };
        actions.summarySheet = [&decl, &report, &host, wiring] { printSheet(decl, report, host, wiring); };
    }
    if (decl.importData) {
        actions.importData = [&decl, &report, parent] {
            const std::filesystem::path vuzIni = shell::appState().lcfileini;
            decl.importData(report, vuzIni, [&decl, &vuzIni, parent] {
                if (decl.lists != nullptr) runOperationLists(*decl.lists, vuzIni, parent);
            });
        };
    }
    if (wiring.sendFolder) {
        actions.sendToK = [&decl, &report, send = wiring.sendFolder] {
            const std::string folder = send();
            sendAnnualFile(decl, report, folder,
                           shell::appState().settingNumber("CODE_SET").rescaled(0).mantissa());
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
