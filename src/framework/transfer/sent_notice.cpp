/*
 * Words the end message from the file's name and parent path, and shows it only when a path is
 * given, so a caller that wrote nothing can pass the empty optional.
 */
#include "framework/transfer/sent_notice.h"

#include "shell/core/messages.h"

namespace pelt::framework::transfer {

std::string sentMessage(const std::filesystem::path& file) {
    return "Файл " + file.filename().string() + " записано в теку " + file.parent_path().string() + ".";
}

void announceSent(const std::optional<std::filesystem::path>& file) {
    if (file) shell::messages().show(shell::MessageIcon::Information, "Передача", sentMessage(*file));
}

}  // namespace pelt::framework::transfer
