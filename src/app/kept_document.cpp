/*
 * Names a document's period and hands a written document to the desktop, from the documents folder
 * if it can be stored there and otherwise from where it was written.
 */
#include "app/kept_document.h"

#include <fmt/format.h>

#include "app/desktop_open.h"
#include "platform/fs/documents_folder.h"
#include "shell/core/messages.h"

namespace pelt::app {

std::string documentPeriod(const text::Date& date) { return text::toStorageText(date); }

std::string documentPeriod(const text::Date& start, const text::Date& end) {
    return documentPeriod(start) + "_" + documentPeriod(end);
}

void openKeptDocument(const std::filesystem::path& written, std::string_view period,
                      const std::string& title) {
    std::filesystem::path kept;
    try {
        // Only the move is inside the try, so an error while opening the document is not reported
        // as a failure to store it.
        kept = fs::keepDocument(written, fs::documentsFolder(), period);
    } catch (const std::filesystem::filesystem_error& e) {
        shell::messages().show(
            shell::MessageIcon::Exclamation, title,
            fmt::format("Документ «{}» не вдалося зберегти в папці документів ({}: {}); він лишається в "
                        "робочій папці «{}», яку буде видалено, коли програма завершить роботу.",
                        written.filename().string(), e.path1().string(), e.code().message(),
                        written.parent_path().string()));
        // The message comes first, so the user knows the copy is temporary before working in it.
        // The return matters: kept is still empty here.
        openWrittenDocument(written, title);
        return;
    }
    openWrittenDocument(kept, title);
}

}  // namespace pelt::app
