#include "framework/imports/source_files.h"

#include <algorithm>
#include <system_error>

#include "framework/imports/outside_table.h"
#include "platform/fs/file_access.h"
#include "platform/text/app_conf.h"
#include "platform/text/case_fold.h"

namespace pelt::framework::imports {

std::filesystem::path withStoredCase(const std::filesystem::path& path) {
    std::error_code ec;
    if (path.empty() || std::filesystem::exists(path, ec)) return path;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::string wanted = path.filename().string();
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (text::equalsIgnoreCase(it->path().filename().string(), wanted))
            return path.has_parent_path() ? it->path() : it->path().filename();
    return path;
}

std::filesystem::path configuredPath(const std::filesystem::path& vuzIni, std::string_view key) {
    std::string path = text::GetAppConf(vuzIni, key);
    std::ranges::replace(path, '\\', '/');
    return withStoredCase(path);
}

std::variant<std::vector<std::filesystem::path>, ImportStop> checkSourceFiles(
    std::span<const SourceFile> files, const std::filesystem::path& vuzIni) {
    std::vector<std::filesystem::path> paths;
    for (const SourceFile& f : files) {
        const std::filesystem::path path = configuredPath(vuzIni, f.key);
        if (path.empty() || !std::filesystem::is_regular_file(path))
            return ImportStop{"Импорт", "Невозможно найти файл " + f.presenceName + "\r" +
                                            (f.capitalHint ? "Проверьте" : "проверьте") +
                                            " путь в vuz.ini (" + f.key + "=путь)"};
        paths.push_back(path);
    }
    for (std::size_t i = 0; i < files.size(); ++i)
        if (fs::CheckAccessToFile(paths[i].string(), fs::kAccessFile) == 1)
            return ImportStop{"Проверка доступа к файлу", "Нет доступа к файлу " + files[i].accessName + "!"};
    useUnmarkedPageOf(vuzIni);
    return paths;
}

}  // namespace pelt::framework::imports
