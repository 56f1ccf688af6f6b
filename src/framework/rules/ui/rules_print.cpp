/*
 * Collects the requisites of a print from the application's settings, and renders a print job to
 * HTML for the preview.
 */
#include "framework/rules/ui/rules_print.h"

#include "framework/base/ui/qt_text.h"
#include "framework/print/print_service.h"
#include "framework/print/requisites.h"
#include "framework/print/ui/print_document.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"

namespace pelt::framework::rules {

print::PrintRequisites currentRequisites(std::string period) {
    // Settings are looked up by key through the callback, during this call.
    return print::requisitesFromSettings(
        [](std::string_view key) { return shell::appState().settingText(key); }, std::move(period));
}

void previewRulesPrint(const print::PrintJob& job, QWidget* parent) {
    const auto result = print::renderPrint(job, print::programRepFolder());
    // A failed rendering ends here, so no preview opens without content.
    if (!result.ok) {
        shell::messages().show(shell::MessageIcon::Stop, "Друк", result.error);
        return;
    }
    print::previewHtml(qText(result.html), parent);
}

}  // namespace pelt::framework::rules
