/*
 * Registers the shell's own windows with the form registry and its menu procedures with the
 * command handler. An opener either returns its window for the caller to place, or shows it itself
 * and returns nullptr, so nullptr does not always mean failure. Procedures return nothing and
 * therefore place the windows they open themselves. Commands that change or pack databases pass a
 * hook that closes open windows, or close them first. All captured references must outlive the
 * registry and the command handler.
 */
#include "app/shell_forms.h"

#include "app/admin_forms.h"
#include "app/check_setup.h"
#include "app/command_handler.h"
#include "app/desktop_open.h"
#include "app/form_registry.h"
#include "app/main_window.h"
#include "app/qt_startup_ui.h"
#include "framework/params/ui/pre_dialog.h"
#include "framework/rules/rule_base.h"
#include "framework/rules/ui/check_reports_window.h"
#include "platform/db/container.h"
#include "schema/books/ui/corr_for_x_window.h"
#include "schema/books/ui/simple_book_window.h"
#include "schema/books/ui/spr_kekv_str_window.h"
#include "schema/maintenance/pack_db.h"
#include "shell/config/change_info.h"
#include "shell/config/shell_execute_bar.h"
#include "shell/config/ui/about_window.h"
#include "shell/config/ui/vuz_ini_window.h"
#include "shell/config/vuz_ini_file.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/menu/procedures.h"
#include "shell/org/ui/login_dialog.h"
#include "shell/org/ui/org_list_window.h"
#include "shell/startup/org_change.h"
#include "shell/startup/wait_window.h"

namespace pelt::app {

namespace procedures = shell::menu::procedures;

void registerShellForms(FormRegistry& forms, CommandHandler& commands, MainWindow& window,
                        const QtStartupUi& startup) {
    forms.registerForm(shell::kOrgListWindowName, [&window](const auto&, QWidget* parent) {
        // The callback lets the list put an organisation's card into the window area without
        // knowing the main window.
        return shell::createOrgListWindow(
            parent, [&window](QWidget* card) { window.addSubWindow(card); }, &window.toolbars());
    });
    // The report parameter dialog opens the report window it names through the registry.
    forms.registerForm("pre_form", [&forms, &window](const auto& values, QWidget* parent) -> QWidget* {
        // Looks the report window up by name only when the dialog asks, so reports registered
        // after this form are found too. The result goes back to the dialog even when it is
        // nullptr.
        auto opener = [&forms, &window](const framework::params::ReportOpening& opening) {
            QWidget* opened = forms.open(opening.window, opening.args, &window);
            if (opened != nullptr) window.addSubWindow(opened);
            return opened;
        };
        // The dialog stays in the window area behind the report windows it opens.
        if (QDialog* pre = framework::params::openPreForm(values, opener, parent))
            window.addSubWindow(pre, MainWindow::Size::Designed);
        // The dialog has already been placed; returning it would let the caller add it a second
        // time.
        return nullptr;
    });
    // The reference books of the current organisation; a window that cannot open has said why.
    using BookOpener = framework::vqform* (*)(QWidget*);
    const std::pair<const char*, BookOpener> books[] = {
        {"spr_kekv_str", schema::books::ui::openSprKekvStr}, {"adi_tp", schema::books::ui::openAdiTp},
        {"pred_tp", schema::books::ui::openPredTp},          {"kpk_spr", schema::books::ui::openKpkSpr},
        {"nal_spr", schema::books::ui::openNalSpr},          {"xinterval", schema::books::ui::openCorrForX}};
    // The init-capture `open = open` copies the function pointer. `books` is a local array that
    // ends with this function, and C++17 does not let a lambda capture a structured binding
    // directly.
    for (const auto& [name, open] : books) {
        forms.registerForm(name, [&window, open = open](const auto&, QWidget*) -> QWidget* {
            framework::vqform* book = open(nullptr);
            if (book != nullptr) book->setToolbars(&window.toolbars());
            return book;
        });
    }
    forms.registerForm("vuz_ini", [&window](const auto&, QWidget* parent) -> QWidget* {
        // A nullptr from the factory shows nothing. The window is centred here, so the opener has
        // nothing left to return.
        if (auto* dialog = shell::config::ui::createVuzIniWindow(parent)) window.showCentred(dialog);
        return nullptr;
    });
    forms.registerForm("about1", [](const auto&, QWidget* parent) -> QWidget* {
        shell::config::ui::showAboutWindow(parent);
        return nullptr;
    });

    // The login window in change mode: every other window but the organisation list is closed before the
    // organisation changes.
    forms.registerForm("login", [&window](const auto&, QWidget*) -> QWidget* {
        const auto keepOrgList = [](const QWidget& w) { return w.objectName() == shell::kOrgListWindowName; };
        // The closing hook is handed to runLogin and not called here, so windows are not closed
        // merely because the login window opens.
        const auto login = [&window, keepOrgList] {
            return shell::runLogin(1, &window,
                                   [&window, keepOrgList] { window.closeSubWindows(nullptr, keepOrgList); });
        };
        // The menu is rebuilt only when the organisation really changed; any other outcome leaves
        // it as it was.
        if (shell::enterChosenOrg(login) == shell::OrgChange::Changed) window.refreshMenu();
        return nullptr;
    });
    // The result of open is dropped, since the login form does its work inside its opener and
    // returns nullptr.
    commands.registerProcedure(std::string(procedures::change_current_org),
                               [&forms, &window](const auto& args) { forms.open("login", args, &window); });
    commands.registerProcedure(std::string(procedures::MyShellExecute), [&startup](const auto& args) {
        const auto* target = args.empty() ? nullptr : std::get_if<std::string>(&args.front());
        // A missing or non-text target does nothing. The rfind test below matches only at position
        // 0: ./help/a.html counts as help, while ./docs/help/a.html does not.
        if (target == nullptr) return;
        // With the help file missing at start-up, help stays switched off.
        if (target->rfind("./help/", 0) == 0 && !startup.helpFile()) return;
        // Starts from the installation's targets and replaces only the opener, so the other
        // entries keep their values.
        auto targets = shell::config::installationShellTargets();
        targets.opener = openPageOrProgram;
        shell::config::runShellExecuteBar(*target, targets);
    });
    commands.registerProcedure(std::string(procedures::pack_current_org), [&window](const auto& args) {
        // The flag is optional: with no argument, or one that is not a bool, the message is on,
        // and only an explicit false turns it off.
        const auto* message = args.empty() ? nullptr : std::get_if<bool>(&args.front());
        schema::maintenance::packCurrentOrganisation([&window] { window.closeSubWindows(); },
                                                     !message || *message);
    });
    commands.registerProcedure(std::string(procedures::pack_all_orgs), [&window](const auto&) {
        schema::maintenance::packAllOrganisations(
            shell::appState().MAIN_DB_PATH, [&window] { window.closeSubWindows(); }, progressLine(window));
    });
    // The check of the current organisation's reports against the rules.
    forms.registerForm("sel_date_is_err", [&window](const auto&, QWidget*) -> QWidget* {
        auto reports = std::make_shared<db::Container>(shell::reportDatabaseOf(shell::appState().DB_R_PATH));
        // The setup receives a bare pointer, so something else must keep the database alive. The
        // empty lambda connected to `destroyed` does so by holding a copy of the shared pointer.
        const auto setup = currentCheckSetup(reports.get());
        auto* check = new framework::rules::CheckReportsWindow(setup);
        // Check windows of this kind stay open through a run.
        check->setCloseOtherWindows(window.closeOthersHook(
            [](const QWidget& w) { return qobject_cast<const framework::rules::CheckReportsWindow*>(&w); }));
        // The window reads the report database for as long as it is open.
        QObject::connect(check, &QObject::destroyed, [reports] {});
        return check;
    });
    commands.registerProcedure(std::string(procedures::check_reports), [&forms, &window](const auto& args) {
        // The order matters: windows are closed before packing so that they do not hold on to
        // tables being packed, and the check window opens its database only afterwards.
        window.closeSubWindows();
        schema::maintenance::pack_db();
        if (QWidget* check = forms.open("sel_date_is_err", args, &window)) window.addSubWindow(check);
    });
    commands.registerProcedure(std::string(procedures::show_change_info), [](const auto&) {
        shell::config::show_change_info(shell::config::vuzIniFile());
    });
}

}  // namespace pelt::app
