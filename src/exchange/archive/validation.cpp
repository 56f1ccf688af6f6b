#include "exchange/archive/validation.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/table_access.h"
#include "platform/text/codepage.h"
#include "schema/system_builder.h"
#include "shell/core/data_folders.h"

namespace pelt::exchange::archive {

namespace stdfs = std::filesystem;

namespace {

// The lines of integrity_check, "ok" for a whole database.
std::string integrityReport(const stdfs::path& database) {
    try {
        db::Container container(database, db::OpenMode::ReadOnly);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(container.handle(), "PRAGMA integrity_check", -1, &statement, nullptr) !=
            SQLITE_OK)
            return sqlite3_errmsg(container.handle());
        std::string report;
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
            if (!report.empty()) report += "\r\n";
            report += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        if (step != SQLITE_DONE)
            report += (report.empty() ? "" : "\r\n") + std::string(sqlite3_errmsg(container.handle()));
        sqlite3_finalize(statement);
        return report;
    } catch (const db::DbError& error) {
        // SQLite's "not a database", which the table layer words so.
        return std::string_view(error.what()).find("не є базою даних") != std::string_view::npos
                   ? "файл не є базою даних: його заголовок пошкоджено або замінено"
                   : error.what();
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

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
        const std::string text = integrityReport(database);
        if (text == "ok") continue;
        std::ofstream(report, std::ios::binary) << text::toCp1251(text) << "\r\n";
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
