#include "app/annex_forms.h"

#include <memory>

#include "framework/print/ui/print_document.h"
#include "reports/annexes/annex_opening.h"
#include "reports/annexes/annexes.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"

namespace pelt::app {
namespace {

namespace annexes = reports::annexes;

QWidget* openAnnexWindow(const framework::annex::AnnexDeclaration& annex,
                         const shell::menu::FormValues& values, QWidget* parent, const AnnexWiring& wiring) {
    const auto id = annexes::annexOpening(values);
    if (!id) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", "Невірні параметри звіту.");
        return nullptr;
    }
    const shell::AppState& state = shell::appState();
    try {
        auto report = std::make_unique<annexes::AnnexReport>(annex, *id, framework::report::currentEnv(state),
                                                             framework::report::currentPlaces(state));
        auto* window = new annexes::ui::AnnexWindow(std::move(report), wiring.dialogs, parent);
        window->setToolbars(wiring.toolbars);
        return window;
    } catch (const framework::report::ReportOpenError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
        return nullptr;
    }
}

}  // namespace

annexes::ui::AnnexDialogs annexDialogs(QWidget* mainWindow) {
    return {.preview = [mainWindow](const std::string& html) {
        print::previewHtml(QString::fromStdString(html), mainWindow);
    }};
}

void registerAnnexForms(FormRegistry& forms, AnnexWiring wiring) {
    auto shared = std::make_shared<const AnnexWiring>(std::move(wiring));
    for (const framework::annex::AnnexDeclaration& annex : {annexes::annex25(), annexes::annex26()}) {
        forms.registerForm(annex.form.formName,
                           [annex, shared](const shell::menu::FormValues& values, QWidget* parent) {
                               return openAnnexWindow(annex, values, parent, *shared);
                           });
    }
}

}  // namespace pelt::app
