/*
 * Holds one function pointer each for messages, the progress window and opening documents, and
 * sends the library's calls through them. Every slot starts at its default, and the install
 * functions swap it at run time for the whole process.
 */
#include "lotrix/engine/core/host_hooks.h"

#include <cstdio>
#include <string>

#include "lotrix/engine/core/version.h"
#include "platform/fs/shell_execute.h"

namespace lotrix {
namespace {

void messageToStandardError(std::string_view caption, std::string_view text) {
    // The line is put together first so that it goes out in a single write.
    const std::string line = std::string(caption) + ": " + std::string(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::unique_ptr<ProgressWindow> noProgressWindow() { return nullptr; }

bool openWithDesktop(std::string_view path) { return pelt::fs::MyShellExecute(path); }

MessageHook messageHook = messageToStandardError;
ProgressHook progressHook = noProgressWindow;
OpenHook openHook = openWithDesktop;

// A slot is never left null, so the callers below need no test. The returned hook may be the
// default itself; installing it again restores the earlier state.
template <typename Hook>
Hook exchange(Hook& slot, Hook hook, Hook fallback) {
    const Hook previous = slot;
    slot = hook != nullptr ? hook : fallback;
    return previous;
}

}  // namespace

MessageHook installMessageHook(MessageHook hook) {
    return exchange(messageHook, hook, messageToStandardError);
}
ProgressHook installProgressHook(ProgressHook hook) { return exchange(progressHook, hook, noProgressWindow); }
OpenHook installOpenHook(OpenHook hook) { return exchange(openHook, hook, openWithDesktop); }

void showMessage(std::string_view text) { messageHook(libraryName(), text); }
void showMessage(std::string_view caption, std::string_view text) { messageHook(caption, text); }
std::unique_ptr<ProgressWindow> openProgressWindow() { return progressHook(); }
bool openDocument(std::string_view path) { return openHook(path); }

void openDocumentOrReport(std::string_view path) {
    // Only a false result from the hook brings up the message.
    if (!openDocument(path)) showMessage("Не вдалося відкрити документ " + std::string(path));
}

}  // namespace lotrix
