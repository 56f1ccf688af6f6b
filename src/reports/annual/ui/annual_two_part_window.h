#pragma once
// Opens the window of an annual two-part form for one report of the current organisation.
#include <functional>
#include <optional>
#include <string>

#include "framework/report/report_form.h"
#include "reports/annual/annual_two_part.h"
#include "shell/menu/menu_value.h"

class QWidget;

namespace pelt::shell::menu {
class ToolbarController;
}

namespace pelt::reports::annual::ui {

struct AnnualWiring {
    shell::menu::ToolbarController* toolbars = nullptr;
    std::function<std::string()> sendFolder = {};  // path_send_to_k; empty text: cancelled
    // The check window for the report's first part.
    std::function<void(const framework::report::ReportForm&, bool runAtOnce)> check = {};
    std::function<void(const std::string& html)> preview = {};  // the prints; none: not offered
    std::function<int()> signatureRows = [] { return 0; };      // set_sn_for_rep
};

// The parameter dialog's date, KPK and report type; the values after them are not the annual forms'.
std::optional<framework::report::ReportIdentity> annualIdentity(const shell::menu::FormValues& values);

// The window over the report `id`, its book read under PATH_MAIN_DB; nullptr, after the message, when
// the tables cannot be opened.
QWidget* openAnnualTwoPart(const AnnualTwoPartDecl& decl, const framework::report::ReportIdentity& id,
                           const AnnualWiring& wiring, QWidget* parent);

}  // namespace pelt::reports::annual::ui
