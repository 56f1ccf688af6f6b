/*
 * Gives the command handler the procedures behind four menu commands. One shows a message, one
 * prints the explanatory note or lists the notes, and two open energy forms. Windows come from the
 * form registry and are added to the main window's area when the registry returns one. The
 * registry and the window are captured by reference, so both must outlive the command handler's
 * use of these procedures.
 */
#include "app/report_pad_procedures.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/command_handler.h"
#include "app/form_registry.h"
#include "app/kept_document.h"
#include "app/lotrix_library.h"
#include "app/main_window.h"
#include "platform/fs/work_folder.h"
#include "reports/annexes/kpk/explanatory_note_file.h"
#include "shell/config/ui/root_key_dialog.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"
#include "shell/menu/energy_report.h"
#include "shell/menu/procedures.h"
#include "shell/startup/support_line.h"

namespace pelt::app {

namespace procedures = shell::menu::procedures;

namespace {

// Collects the note's requisites from the current settings. The year is taken from CUR_DATE, the
// same date that later gives the template its period.
reports::annexes::kpk::NoteRequisites explanatoryNoteRequisites(const shell::AppState& state) {
    return {.zvitPeriod = state.settingText("ZVIT_PERIOD"),
            .edrpou = state.settingText("EDRPOU"),
            .koatuu = state.settingText("KOATUU"),
            .kopfg = state.settingText("KOPFG"),
            .ustanova = state.settingText("USTANOVA"),
            .territory = state.settingText("TERRITORY"),
            .pravo = state.settingText("PRAVO"),
            .codeSetName = state.settingText("CODE_SET_NAME"),
            .codeSet = state.settingNumber("CODE_SET"),
            .gOrMBud = static_cast<int>(state.settingNumber("G_OR_M_BUD").rescaled(0).mantissa()),
            .year = state.settingDate("CUR_DATE").year};
}

}  // namespace

void registerReportPadProcedures(FormRegistry& forms, CommandHandler& commands, MainWindow& window) {
    commands.registerProcedure(std::string(procedures::report_in_development), [](const auto&) {
        shell::messages().show(
            shell::MessageIcon::Exclamation, "Увага!",
            "Звіт у розробці! Телефонуйте " + shell::supportTelephone(shell::appState().lcfileini) + "!");
    });
    // Annex 15: the document through the report generator's template, or the list of notes.
    commands.registerProcedure(
        std::string(procedures::print_explanatory_note), [&forms, &window](const auto& args) {
            // Null when there are no arguments or the first is not a string. It is checked only
            // after the question, because the list of notes does not need a template.
            const auto* templ = args.empty() ? nullptr : std::get_if<std::string>(&args.front());
            if (!shell::messages().ask("Увага!", "Ви бажаєте друкувати в MS Word?")) {
                // Answering No ends the procedure quietly if the chooser form is not registered.
                if (!forms.isRegistered("dod17_pre")) return;
                if (QWidget* list = forms.open(
                        "dod17_pre", {shell::menu::text("dod17"), shell::menu::text("Додаток 15")}, &window))
                    window.addSubWindow(list);
                return;
            }
            if (templ == nullptr) return;
            // The menu names the template as installed ("SAB\dod14.sab"); it runs in the work folder.
            std::string name = *templ;
            // Where a backslash is no path separator, filename() would return the whole text.
            // "SAB\dod14.sab" becomes "SAB/dod14.sab", whose file name "dod14.sab" is then looked
            // for in the work folder.
            std::ranges::replace(name, '\\', '/');
            std::filesystem::path work;
            try {
                // The table is written before the template is run below. If the folder or the
                // table fails, the error is shown and the template is not started, so it cannot
                // run after a failed write.
                work = fs::workFolder();
                reports::annexes::kpk::writeExplanatoryNoteTable(
                    work / "Rep.dbf", explanatoryNoteRequisites(shell::appState()));
            } catch (const std::exception& e) {
                shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
                return;
            }
            runReportTemplate(work / std::filesystem::path(name).filename(),
                              documentPeriod(shell::appState().settingDate("CUR_DATE")));
        });
    // The energy reference book opens behind the administrator's access code; a wrong code says nothing.
    commands.registerProcedure(std::string(procedures::open_energo_spr), [&forms, &window](const auto&) {
        if (!shell::config::ui::askAccessCode(shell::config::AccessCode::DangerousMode, &window)) return;
        if (QWidget* book = forms.open("energo_spr", {}, &window)) window.addSubWindow(book);
    });
    // The period chosen in energo_month picks the old or the new layout of the energy report.
    commands.registerProcedure(std::string(procedures::energo_report), [&forms, &window](const auto&) {
        const auto period = forms.ask("energo_month", {}, &window);
        // Two cases give null here: the question returned no value, or the value is not text.
        // Either way the procedure ends without a message.
        const auto* text = period ? std::get_if<std::string>(&*period) : nullptr;
        if (text == nullptr) return;
        // The chosen text decides both the form to open and the values passed to it, so the choice
        // of layout stays in energoReportCommand.
        const shell::menu::OpenForm launcher = shell::menu::energoReportCommand(*text);
        if (QWidget* opened = forms.open(launcher.form, launcher.values, &window))
            window.addSubWindow(opened);
    });
}

}  // namespace pelt::app
