/*
 * Starts the program: process-wide settings and report tables first, then the Qt application and
 * its helpers, the message sink, the work folder, the window with its forms and commands, and last
 * the startup sequence. The order carries dependencies, since each stage uses what the earlier
 * ones installed. The event loop is entered only if startup asks for it.
 */
#include <malloc.h>

#include <QApplication>
#include <clocale>
#include <filesystem>

#include "app/admin_forms.h"
#include "app/all_forms.h"
#include "app/command_handler.h"
#include "app/main_window.h"
#include "app/pelt_application.h"
#include "app/qt_message_sink.h"
#include "app/qt_startup_ui.h"
#include "app/qt_translations.h"
#include "app/title_fit.h"
#include "app/tables/all_report_tables.h"
#include "exchange/archive/receive_marker.h"
#include "exchange/head/take_record.h"
#include "framework/base/ui/masked_box_click.h"
#include "platform/fs/work_folder.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"
#include "shell/startup/org_change.h"
#include "shell/startup/startup.h"

int main(int argc, char* argv[]) {
    // Blocks below 32 MiB, as far as glibc's own sliding threshold goes, come from the heap and are reused
    // there, instead of being mapped afresh and unmapped each time: the lists of every organisation, past
    // 1 MiB in a large installation, each take the room of the one freed before.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    std::setlocale(LC_ALL, "C.UTF-8");
    pelt::app::registerAllReportTables();
    pelt::app::PeltApplication app(argc, argv);
    pelt::app::installQtTranslations(app);
    app.installEventFilter(new pelt::framework::MaskedBoxClick(&app));
    pelt::app::installTitleFit(app);
    // Has to precede the work folder, whose failure is reported through messages().
    pelt::shell::installMessageSink(std::make_unique<pelt::app::QtMessageSink>());
    // Made now, so that no print meets its failure later; it goes when main returns.
    try {
        pelt::fs::workFolder();
    } catch (const std::filesystem::filesystem_error& e) {
        pelt::shell::messages().show(pelt::shell::MessageIcon::Stop, "Помилка", e.what());
        return 1;
    }
    // Declared in order of use: commands refers to the window and the forms, and ui to the window
    // and commands. Destruction runs the other way, so neither is left holding a destroyed object.
    pelt::app::FormRegistry forms;
    pelt::app::MainWindow window;
    pelt::app::CommandHandler commands(window, forms);
    pelt::app::QtStartupUi ui(window, commands);
    pelt::app::registerAllForms(forms, commands, window, ui);

    // Installed before startup runs, so the guard is in place for an organisation opened during
    // it. The state is read inside the lambda because its paths are wanted as they are at the time
    // of the check, not as they are now.
    pelt::shell::installOrgOpenGuard([](const std::filesystem::path& folder) {
        const auto& state = pelt::shell::appState();
        return pelt::exchange::archive::unfinishedReceiveOf(state.DB_SYS_PATH / pelt::shell::kSystemDatabase,
                                                            state.PROJ_PATH, folder);
    });
    pelt::shell::Startup startup(ui, {.startFolder = std::filesystem::current_path(),
                                      .executable = std::filesystem::read_symlink("/proc/self/exe"),
                                      .repair = pelt::app::startupStructureRepair(window),
                                      .finishInterrupted = [] {
                                          // Also reads the state when called. An interrupted head
                                          // take is looked for first and gives at most one
                                          // message; the interrupted receives are then finished,
                                          // with a message for each notice returned.
                                          const auto& state = pelt::shell::appState();
                                          if (const auto take = pelt::exchange::head::interruptedHeadTake(
                                                  pelt::exchange::head::headTakeRecordOf(state.PROJ_PATH)))
                                              pelt::shell::messages().show(pelt::shell::MessageIcon::Exclamation,
                                                                           "Увага!", *take);
                                          for (const auto& notice : pelt::exchange::archive::finishInterruptedReceives(
                                                   state.DB_SYS_PATH / pelt::shell::kSystemDatabase,
                                                   state.PROJ_PATH))
                                              pelt::shell::messages().show(pelt::shell::MessageIcon::Exclamation,
                                                                           "Увага!", notice);
                                      }});
    // Any other ending of startup is a normal exit with code 0; only a work folder that cannot be
    // made returns 1 above.
    if (startup.run() != pelt::shell::StartupEnd::EventLoop) return 0;
    return QApplication::exec();
}
