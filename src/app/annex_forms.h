#pragma once
// Registers the annex windows with the form registry: annexes 13 ("d_21_2004_1"), 25 ("dod_29"), 26
// ("d_20"), 34 ("dod_16"), 35 ("dod_34") and 38 ("dod_38"); the reference notes' list dialog
// ("dovidka_pre") and the annex 20 note ("dovidka").
#include <QWidget>
#include <functional>

#include "app/form_registry.h"
#include "reports/annexes/ui/annex_window.h"
#include "shell/menu/toolbar_controller.h"

namespace pelt::app {

struct AnnexWiring {
    shell::menu::ToolbarController* toolbars = nullptr;
    reports::annexes::ui::AnnexDialogs dialogs;
    // Puts a window that another window opens into the main window.
    std::function<void(QWidget*)> show = {};
};

void registerAnnexForms(FormRegistry& forms, AnnexWiring wiring);

// An annex window on the report the parameter dialog's values name; a failure is shown, nullptr given.
QWidget* openAnnexWindow(const framework::annex::AnnexDeclaration& annex,
                         const shell::menu::FormValues& values, QWidget* parent, const AnnexWiring& wiring,
                         reports::annexes::ui::AnnexExtras extras = {},
                         framework::annex::AnnexHooks hooks = {});

// "Додати одну" of the programme lists: a row per programme chosen in "Вставка записи", until cancelled.
void insertProgrammeRows(reports::annexes::AnnexReport& report, QWidget* parent);

// Whether the note list dialog can open the notes of a kind: its form is registered.
bool isNoteKindAvailable(const FormRegistry& forms, std::string_view kind);

// The prints' preview with the program's dialog over `mainWindow`.
reports::annexes::ui::AnnexDialogs annexDialogs(QWidget* mainWindow);

}  // namespace pelt::app
