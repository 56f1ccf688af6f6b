#pragma once
// A report database beside a folder of the accounting product's payroll tables that vuz.ini names,
// for the tests of the reports that read them.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <vector>

#include "framework/imports/payroll_files.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "support/temp_dir.h"

namespace pelt::test {

struct PayrollFolderFixture : ::testing::Test {
    TempDir dir;
    std::filesystem::path vorlen = dir / "vorlen";
    std::filesystem::path ini = dir / "vuz.ini";
    db::Container db{dir / "kazna.db", db::OpenMode::OpenOrCreate};

    PayrollFolderFixture() {
        std::filesystem::create_directories(vorlen);
        framework::imports::writePayrollPaths(ini, vorlen);
    }

    db::Table table(const db::TableDecl& decl) {
        db::ensureTable(db, decl);
        return db::Table(db, decl);
    }
    void write(const char* alias, const std::vector<framework::imports::PayrollRecord>& rows) const {
        framework::imports::writePayrollTable(framework::imports::payrollFile(vorlen, alias), alias, rows);
    }
    // Every table of `aliases` that the test has not written, empty.
    void emptyTables(std::initializer_list<const char*> aliases) const {
        for (const char* alias : aliases)
            if (!std::filesystem::exists(framework::imports::payrollFile(vorlen, alias))) write(alias, {});
    }
};

}  // namespace pelt::test
