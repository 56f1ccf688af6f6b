/*
 * Wraps rendering and preview in one function that runs anew for every job.
 */
#include "app/print_preview.h"

#include "app/main_window.h"
#include "framework/base/ui/qt_text.h"
#include "framework/print/print_service.h"
#include "framework/print/ui/print_document.h"
#include "shell/core/messages.h"

namespace pelt::app {

std::function<void(const print::PrintJob&)> previewOn(MainWindow& window) {
    // Holds the window by reference, so the window must outlive the returned function. On failure
    // the preview is skipped.
    return [&window](const print::PrintJob& job) {
        const auto result = print::renderPrint(job, print::programRepFolder());
        if (!result.ok) {
            shell::messages().show(shell::MessageIcon::Stop, "Помилка", result.error);
            return;
        }
        print::previewHtml(framework::qText(result.html), &window);
    };
}

}  // namespace pelt::app
