#pragma once
// A benchmark's folder of the accounting product's payroll tables, named in its vuz.ini, beside a report
// database; the tables are written one record at a time.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "framework/imports/payroll_files.h"
#include "platform/db/container.h"
#include "support/temp_dir.h"

namespace pelt::bench {

// A payroll table's file as the product names it, for the lean passes: by its alias, SNU in capitals.
inline std::filesystem::path payrollTableFile(const std::filesystem::path& folder, std::string_view alias) {
    return folder / (alias == "snu" ? std::string("SNU.dbf") : std::string(alias) + ".dbf");
}

struct PayrollFolder {
    test::TempDir dir;
    std::filesystem::path folder = dir / "vorlen";
    std::filesystem::path ini = dir / "vuz.ini";
    db::Container reports{dir / "kazna.db", db::OpenMode::Create};

    PayrollFolder() {
        std::filesystem::create_directories(folder);
        framework::imports::writePayrollPaths(ini, folder);
    }
    std::unique_ptr<framework::imports::PayrollTableWriter> table(const char* alias) const {
        return std::make_unique<framework::imports::PayrollTableWriter>(
            framework::imports::payrollFile(folder, alias), alias);
    }
};

}  // namespace pelt::bench
