#include "shell/config/help_pages.h"

#include <fmt/format.h>
#include <optional>
#include <string>

#include "platform/fs/program_folder.h"
#include "shell/core/messages.h"

namespace pelt::shell::config {
namespace {

namespace stdfs = std::filesystem;

constexpr std::string_view kTitle = "Допомога";

// The page as a relative path, or nullopt when it would leave the help folder.
std::optional<stdfs::path> relativePage(std::string_view page) {
    std::string text(page);
    for (char& c : text)
        if (c == '\\') c = '/';
    const stdfs::path path(text);
    if (text.empty() || path.is_absolute() || path.has_root_name()) return std::nullopt;
    for (const auto& part : path)
        if (part == "..") return std::nullopt;
    return path;
}

}  // namespace

std::vector<stdfs::path> helpFolders() {
    std::error_code ec;
    std::vector<stdfs::path> folders;
    if (auto start = stdfs::current_path(ec); !ec) folders.push_back(start / "help");
    folders.push_back(fs::programFolder() / "help");
    return folders;
}

bool openHelpPage(std::string_view page, std::span<const stdfs::path> folders, const Opener& opener) {
    const auto relative = relativePage(page);
    if (!relative) {
        messages().show(MessageIcon::Exclamation, kTitle,
                        fmt::format("Неприпустима сторінка довідки: {}", page));
        return false;
    }
    for (const auto& folder : folders) {
        const stdfs::path file = folder / *relative;
        std::error_code ec;
        if (!stdfs::is_regular_file(file, ec)) continue;
        if (opener(file.string())) return true;
        messages().show(MessageIcon::Exclamation, kTitle,
                        fmt::format("Не вдалося відкрити сторінку довідки {} у браузері.", file.string()));
        return false;
    }
    std::string searched;
    for (const auto& folder : folders) searched += fmt::format("\n{}", folder.string());
    messages().show(MessageIcon::Exclamation, kTitle,
                    fmt::format("Сторінку довідки {} не знайдено в папках:{}", relative->string(), searched));
    return false;
}

bool openHelpPage(std::string_view page) {
    const auto folders = helpFolders();
    return openHelpPage(page, folders, desktopOpener());
}

}  // namespace pelt::shell::config
