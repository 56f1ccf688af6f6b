/*
 * Connects the names of the exchange windows to the code that builds them, and three import
 * procedures to one shared import routine. Windows that need paths, organisation codes or the
 * current date get them from the application state at the moment of opening, so a later change of
 * state affects only windows opened afterwards. Failures while the two report transfer windows are
 * being prepared here become a message and a null window. The archive windows instead receive a
 * set of hooks through which they act on the main window and can end the program.
 */
#include "app/exchange_forms.h"

#include <QApplication>

#include "app/main_window.h"
#include "app/print_preview.h"
#include "exchange/archive/ui/archive_windows.h"
#include "exchange/branch/ui/otr_perebros_window.h"
#include "exchange/head/ui/perebros_org_window.h"
#include "exchange/received/ui/vuz_print_org_window.h"
#include "exchange/refbooks/ui/import_dialogs.h"
#include "exchange/transfer/transfer_origin.h"
#include "exchange/transfer/ui/perebros_window.h"
#include "exchange/viewer/ui/from_file_window.h"
#include "framework/base/ui/qt_text.h"
#include "framework/print/print_service.h"
#include "framework/print/ui/print_document.h"
#include "schema/maintenance/make_correct.h"
#include "schema/repair/structure_run.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"
#include "shell/menu/procedures.h"

namespace pelt::app {

namespace {

// Gathers the setup from the application state and moves it into the window, which thereby takes
// over the system database container. The container is opened read-only. The catch takes
// std::exception, so path and setting errors are reported as well as database ones.
QWidget* openVuzPrintOrg(MainWindow& window, QWidget* parent) {
    const auto& state = shell::appState();
    try {
        exchange::received::ui::PrintOrgSetup setup{
            std::make_unique<db::Container>(state.DB_SYS_PATH / shell::kSystemDatabase,
                                            db::OpenMode::ReadOnly),
            state.MAIN_DB_PATH,
            shell::reportDatabaseOf(state.DB_R_PATH),
            state.THIS_ORG,
            state.CURRENT_ORG,
            state.settingDate("CUR_DATE")};
        return new exchange::received::ui::VuzPrintOrgWindow(std::move(setup), previewOn(window), parent);
    } catch (const std::exception& error) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", error.what());
        return nullptr;
    }
}

QWidget* openOtrPerebros(MainWindow& window, QWidget* parent) {
    const auto& state = shell::appState();
    try {
        // This container serves only the lookup of the origin and is closed when the block ends;
        // unlike the branch database below, it is not handed to the window.
        db::Container system(state.DB_SYS_PATH / shell::kSystemDatabase, db::OpenMode::ReadOnly);
        const auto origin =
            exchange::transfer::transferOrigin(system, state.CURRENT_ORG, state.settingDate("CUR_DATE"));
        exchange::branch::ui::OtrSetup setup{
            std::make_unique<db::Container>(state.DB_R_PATH / shell::kBranchFolder / shell::kBranchDatabase),
            state.DB_R_PATH, origin.okpo, origin.ownDate, std::nullopt};
        // COMP_N is used only when it holds a db::Decimal; with a value of another type the field
        // keeps its initial state and the window still opens.
        if (const auto* number = std::get_if<db::Decimal>(&state.setting("COMP_N"))) setup.computer = *number;
        return new exchange::branch::ui::OtrPerebrosWindow(std::move(setup), previewOn(window), parent);
    } catch (const std::exception& error) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", error.what());
        return nullptr;
    }
}

// The hooks refer to the main window, which must therefore outlive the archive windows using them.
// A fresh set is built for each opening. The designated initialisers have to follow the order in
// which the fields are declared.
exchange::archive::ui::ArchiveHooks archiveHooks(MainWindow& window) {
    return {.closeOtherWindows = window.closeOthersHook(),
            .preview = previewOn(window),
            // The unattended structure repair, which ends the program.
            .repair = [&window](const std::filesystem::path&) {
                // The repair ignores the path it is handed. The closeWindows hook gives it a way
                // to close the subwindows, and realign passes each file it receives to
                // make_correct.
                schema::repair::updatestru(
                    true, {.closeWindows = [&window] { window.closeSubWindows(); },
                           .realign =
                               [](const std::filesystem::path& f) { schema::maintenance::make_correct(f); }});
                // quit() only asks the event loop to finish, so control still returns to the
                // caller of the hook first. It must stay after the repair, which runs to its end
                // in the call above.
                QApplication::quit();
            }};
}

}  // namespace

void registerExchangeForms(FormRegistry& forms, CommandHandler& commands, MainWindow& window) {
    forms.registerForm("to_disk", [&window](const auto&, QWidget* parent) -> QWidget* {
        return exchange::archive::ui::openToDisk(archiveHooks(window), parent);
    });
    forms.registerForm("from_disk", [&window](const auto&, QWidget* parent) -> QWidget* {
        return exchange::archive::ui::openFromDisk(archiveHooks(window), parent);
    });
    forms.registerForm("perebros", [](const auto&, QWidget* parent) -> QWidget* {
        return exchange::transfer::ui::openPerebros(parent);
    });
    forms.registerForm("perebros_org", [](const auto&, QWidget* parent) -> QWidget* {
        return exchange::head::ui::openPerebrosOrg(parent);
    });
    forms.registerForm("vuz_print_org", [&window](const auto&, QWidget* parent) -> QWidget* {
        return openVuzPrintOrg(window, parent);
    });
    forms.registerForm("otr_perebros", [&window](const auto&, QWidget* parent) -> QWidget* {
        return openOtrPerebros(window, parent);
    });
    forms.registerForm("from_file", [](const auto&, QWidget* parent) -> QWidget* {
        return new exchange::viewer::ui::FromFileWindow(parent);
    });
    using exchange::refbooks::ReferenceBook;
    namespace procedures = shell::menu::procedures;
    // A further reference book needs only a row here: the loop below turns each pair into a
    // procedure.
    const std::pair<std::string_view, ReferenceBook> imports[] = {
        {procedures::do_import_kpk, ReferenceBook::Kpk},
        {procedures::do_import_zachto, ReferenceBook::Zachto},
        {procedures::do_import_koshto, ReferenceBook::Koshto}};
    for (const auto& import : imports) {
        // The book is copied for the lambda to capture by value, because the array is gone once
        // this function returns, while the procedure is called later.
        const ReferenceBook book = import.second;
        commands.registerProcedure(std::string(import.first), [&window, book](const auto&) {
            exchange::refbooks::ui::runImportOf(book, &window);
        });
    }
}

}  // namespace pelt::app
