#pragma once
// The window sets of the register of issued and received tax invoices: t_2 (section I, with the paper
// invoice entry window) and t_1 (section II). Each has its register window, the head window shared in
// content by both, the print, import and XML dialogs.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/text/date.h"
#include "reports/tax/invoice_register_prints.h"

class QWidget;

namespace pelt::db {
class Container;
}
namespace pelt::print {
struct PrintJob;
}

namespace pelt::reports::tax::ui {

// What the sets take from the running program.
struct RegisterHooks {
    std::shared_ptr<db::Container> reports;
    std::filesystem::path systemDatabase;  // the organisation card and settings are read from it
    std::string org;                       // CURRENT_ORG
    std::filesystem::path vuzIni;
    std::filesystem::path sabFolder;
    // The current organisation's globals.
    std::string edrpou, rName;
    Signatories signatories;
    pelt::text::Date curDate;
    std::string software;
    std::function<pelt::text::Date()> today;
    // Renders and shows a print; an error text when it cannot.
    std::function<void(const print::PrintJob&)> print;
    // The report generator over a template of the SAB folder.
    std::function<void(const std::filesystem::path&)> runRep;
    // Removes an earlier data table (to the desktop's trash where there is one).
    std::function<void(const std::filesystem::path&)> discard;
    // Places a window of the set in the main window.
    std::function<void(QWidget*)> place;
};

// The register window of each set, for the caller to add to the main window (shown at once without a
// `place` hook); null, with a message, when the tables cannot be opened.
QWidget* openIssuedRegister(RegisterHooks hooks);
QWidget* openReceivedRegister(RegisterHooks hooks);

}  // namespace pelt::reports::tax::ui
