#include "exchange/archive/validation.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/table_access.h"
#include "platform/text/codepage.h"
#include "schema/maintenance/database_check.h"
#include "schema/system_builder.h"
#include "shell/core/data_folders.h"

namespace pelt::exchange::archive {

namespace stdfs = std::filesystem;

std::string validateDatabases(const stdfs::path& folder) {
    std::vector<stdfs::path> databases = {shell::reportDatabaseOf(folder), shell::systemDatabaseOf(folder)};
    std::error_code ec;
    for (auto it = stdfs::recursive_directory_iterator(folder, ec);
         !ec && it != stdfs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == db::kContainerExtension &&
            std::ranges::find(databases, it->path()) == databases.end())
            databases.push_back(it->path());
    std::sort(databases.begin() + 2, databases.end());
    for (const auto& database : databases) {
        const auto report = database.parent_path() / "1.txt";
        const std::string name = database.lexically_relative(folder).generic_string();
        std::error_code ignored;
        stdfs::remove(report, ignored);
        if (!stdfs::is_regular_file(database)) return fmt::format("немає бази {}", name);
        const std::string text = schema::maintenance::databaseProblem(database);
        if (text.empty()) continue;
        std::string written = text;
        try {
            written = text::toCp1251(text);
        } catch (const text::CodePageError&) {
            // A stored value the code page lacks: the report keeps the text as it is.
        }
        std::ofstream(report, std::ios::binary) << written << "\r\n";
        return fmt::format("база {} пошкоджена: {}", name, text);
    }
    return {};
}

std::vector<std::string> dropStoredCode(const stdfs::path& folder) {
    std::vector<std::string> dropped;
    const auto kept = schema::declaredViews();
    for (const auto& entry : stdfs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != db::kContainerExtension) continue;
        db::Container database(entry.path());
        for (const auto& name : database.dropStoredCode(kept))
            dropped.push_back(fmt::format("{}: {}", stdfs::relative(entry.path(), folder).string(), name));
    }
    return dropped;
}

}  // namespace pelt::exchange::archive
