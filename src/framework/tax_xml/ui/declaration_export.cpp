/*
 * Asks the user for a path, then builds, writes and reports a declaration. A TaxXmlError ends as a
 * message and false; an exception of another type passes on to the caller.
 */
#include "framework/tax_xml/ui/declaration_export.h"

#include "framework/base/ui/line_dialog.h"
#include "framework/base/ui/qt_text.h"
#include "framework/tax_xml/declaration_file.h"
#include "framework/tax_xml/document.h"
#include "platform/text/trim.h"
#include "shell/core/messages.h"

namespace pelt::framework::tax_xml {

std::optional<std::string> askDeclarationPath(QWidget* parent, std::string_view proposed) {
    const auto answer = askLine(parent, qText(kExportTitle), qText(kPathPrompt), qText(proposed));
    if (!answer) return std::nullopt;
    const std::string path(pelt::text::trimBlanks(utf8(*answer)));
    // An answer of blanks alone counts as a cancelled box.
    if (path.empty()) return std::nullopt;
    return path;
}

bool writeAndReport(QWidget*, const std::string& path, const std::function<std::string()>& build) {
    try {
        // build() runs inside the try and finishes before writeDeclarationFile is entered, so a
        // failing build is reported like a failed write and no file is touched.
        writeDeclarationFile(path, build());
    } catch (const TaxXmlError& e) {
        shell::messages().show(shell::MessageIcon::Exclamation, kExportTitle, failureMessage(path, e.what()));
        return false;
    }
    shell::messages().show(shell::MessageIcon::Information, kExportTitle, doneMessage(path));
    return true;
}

}  // namespace pelt::framework::tax_xml
