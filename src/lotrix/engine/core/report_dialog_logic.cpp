/*
 * Picks the dialog's starting values and gets a template onto disk before handing it to the
 * desktop.
 */
#include "lotrix/engine/core/report_dialog_logic.h"

#include <fstream>

#include "lotrix/engine/core/host_hooks.h"
#include "lotrix/engine/core/library_settings.h"
#include "lotrix/engine/core/template_skeleton.h"
#include "platform/fs/program_folder.h"

namespace lotrix {

DialogStart dialogStart(std::string_view callerPath, int flags, const std::filesystem::path& settings) {
    DialogStart start;
    start.templatePath = callerPath.empty() ? savedTemplatePath(settings) : std::string(callerPath);
    // The flags are compared as whole numbers, not tested as bits: 3 leaves this false.
    start.workInTemplateFolder = flags == 1 || flags == 2;
    return start;
}

void editTemplate(const std::filesystem::path& path, const std::function<bool()>& confirmCreate) {
    const bool exists = std::ifstream(path).is_open();
    if (!exists) {
        // A refusal ends the call silently; only a failed creation shows a message.
        if (!confirmCreate()) return;
        if (!createTemplateFile(path)) {
            showMessage("Ошибка создания файла");
            return;
        }
    }
    openDocumentOrReport(path.string());
}

std::filesystem::path helpPage() { return pelt::fs::programFolder() / "help" / "lotrix.html"; }

}  // namespace lotrix
