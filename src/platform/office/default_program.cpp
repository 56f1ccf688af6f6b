/*
 * Turns the path into an absolute one, requires a regular file there, and then hands it to the
 * opener, leaving `error` empty on success.
 */
#include "platform/office/default_program.h"

#include <system_error>

#include <fmt/format.h>

#include "platform/fs/shell_execute.h"

namespace pelt::office {

bool openWithDefaultProgram(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::absolute(file, ec);
    // A directory is reported as not found too, because it is no regular file.
    if (ec || !std::filesystem::is_regular_file(target, ec)) {
        error = fmt::format("Файл «{}» не знайдено", file.string());
        return false;
    }
    if (!fs::MyShellExecute(target.string())) {
        error =
            fmt::format("Не вдалося відкрити файл «{}»: не запускається програма для відкриття (xdg-open)",
                        file.string());
        return false;
    }
    error.clear();
    return true;
}

}  // namespace pelt::office
