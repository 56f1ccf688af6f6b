#include "exchange/archive/validation.h"

#include <sqlite3.h>

#include <fstream>

#include <fmt/format.h>

#include "platform/db/container.h"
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
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

std::string validateDatabases(const stdfs::path& folder) {
    for (const auto& database : {shell::reportDatabaseOf(folder), shell::systemDatabaseOf(folder)}) {
        const auto report = database.parent_path() / "1.txt";
        std::error_code ignored;
        stdfs::remove(report, ignored);
        if (!stdfs::is_regular_file(database))
            return fmt::format("немає бази {}", database.filename().string());
        const std::string text = integrityReport(database);
        if (text == "ok") continue;
        std::ofstream(report, std::ios::binary) << text::toCp1251(text) << "\r\n";
        return fmt::format("база {} пошкоджена: {}", database.filename().string(), text);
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
