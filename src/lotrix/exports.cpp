/*
 * The exported C functions turn their pointers into string views and hand the work to the engine
 * or the dialog. Except for LotrixVersion, they run inside guarded, which first chooses the
 * message and progress windows and then turns an exception into a message and a fixed result. The
 * paired run and dialog exports share one helper each, so a change there reaches both names.
 */
#include "lotrix/exports.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "lotrix/engine/core/document_open.h"
#include "lotrix/engine/core/host_hooks.h"
#include "lotrix/engine/core/report_run.h"
#include "lotrix/engine/core/version.h"
#include "lotrix/ui/qt_hooks.h"
#include "lotrix/ui/report_dialog.h"

namespace {

// A string_view must not be built from a null pointer, so null becomes an empty view here.
std::string_view text(const char* value) {
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// Runs an export's body with the host's windows for messages; nothing thrown leaves the library.
template <typename Body>
auto guarded(Body body, decltype(body()) failed) {
    try {
        // The hooks are set on each call, because the host may have created or ended its
        // QApplication since the last one. This comes before the body, so its messages already use
        // the right window.
        lotrix::ui::installQtHooks();
        return body();
    } catch (const std::exception& error) {
        lotrix::showMessage(error.what());
    } catch (...) {
        lotrix::showMessage("Внутрішня помилка бібліотеки звітів");
    }
    return failed;
}

int runReport(const char* templatePath, int flags, const char* connection) {
    return guarded(
        [&] {
            lotrix::GenerateFromTemplate(text(templatePath), static_cast<std::uint32_t>(flags),
                                         std::string(text(connection)));
            return 0;
        },
        0);
}

int runDialog(const char* templatePath, int flags) {
    return guarded(
        [&] {
            lotrix::ui::showReportDialog(text(templatePath), flags);
            return 0;
        },
        0);
}

}  // namespace

LOTRIX_API void AboutDLL() {
    guarded(
        [] {
            lotrix::showMessage(lotrix::aboutCaption(), lotrix::aboutText());
            return 0;
        },
        0);
}

LOTRIX_API int LotrixVersion(char* buffer, int size) {
    const std::string version =
        std::string(lotrix::libraryName()) + " " + std::string(lotrix::libraryVersion());
    if (buffer != nullptr && size > 0) {
        // One byte is kept for the terminating zero. With a size of 4 three characters are copied,
        // yet the full length is returned, so a result of size or more tells the caller that the
        // text was cut.
        const auto n = std::min<std::size_t>(version.size(), static_cast<std::size_t>(size - 1));
        std::memcpy(buffer, version.data(), n);
        buffer[n] = '\0';
    }
    return static_cast<int>(version.size());
}

LOTRIX_API int LoadWord(const char* path) {
    // The 2 for a failure by exception is below the values above 32 that report a start.
    return guarded([&] { return lotrix::LoadWord(text(path)); }, 2);
}

LOTRIX_API int RunRepDial(const char* templatePath, int flags) { return runDialog(templatePath, flags); }
LOTRIX_API int RunDial(const char* templatePath, int flags) { return runDialog(templatePath, flags); }

LOTRIX_API int RunReport(const char* templatePath, int flags) {
    // The null connection becomes an empty text, which leaves an SQL source to its file's own
    // "ConnectionString".
    return runReport(templatePath, flags, nullptr);
}
LOTRIX_API int RunRep(const char* templatePath, int flags) { return runReport(templatePath, flags, nullptr); }

LOTRIX_API int RunRepSQL(const char* templatePath, int flags, const char* connection) {
    return runReport(templatePath, flags, connection);
}
LOTRIX_API int RunRepEx(const char* templatePath, int flags, const char* connection) {
    return runReport(templatePath, flags, connection);
}

LOTRIX_API void LoadWordHLM(const char* path) {
    guarded(
        [&] {
            lotrix::LoadWordHLM(text(path));
            return 0;
        },
        0);
}
