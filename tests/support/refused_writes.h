#pragma once
// A write that fails half-way, for tests: while a RefusedWrites lives, every database connection the
// process opens (to one file, when given) refuses one kind of statement on one table, so that a run fails at
// that table after the earlier ones were written. The program opens its files with stored triggers switched
// off, so a planted trigger cannot do this.
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace pelt::test {

class RefusedWrites {
public:
    // `action` is SQLITE_INSERT, SQLITE_UPDATE or SQLITE_DELETE.
    RefusedWrites(int action, std::string table, std::filesystem::path file = {}) {
        refused() = {action, std::move(table),
                     file.empty() ? std::string() : std::filesystem::absolute(file).string()};
        EXPECT_EQ(sqlite3_auto_extension(reinterpret_cast<void (*)()>(&install)), SQLITE_OK);
    }
    ~RefusedWrites() {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&install));
        refused() = {};
    }
    RefusedWrites(const RefusedWrites&) = delete;
    RefusedWrites& operator=(const RefusedWrites&) = delete;

private:
    struct Refused {
        int action = 0;
        std::string table;
        std::string file;
    };
    static Refused& refused() {
        static Refused value;
        return value;
    }
    static int authorize(void*, int action, const char* table, const char*, const char*, const char*) {
        return action == refused().action && table != nullptr &&
                       sqlite3_stricmp(table, refused().table.c_str()) == 0
                   ? SQLITE_DENY
                   : SQLITE_OK;
    }
    static int install(sqlite3* db, char**, const void*) {
        const char* file = sqlite3_db_filename(db, "main");
        if (refused().file.empty() || (file != nullptr && refused().file == file))
            sqlite3_set_authorizer(db, &authorize, nullptr);
        return SQLITE_OK;
    }
};

}  // namespace pelt::test
