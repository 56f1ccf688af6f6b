#include <sys/file.h>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "framework/imports/payroll_files.h"
#include "framework/imports/payroll_tables.h"
#include "platform/dbf/writer.h"
#include "platform/text/ini_file.h"
#include "support/temp_dir.h"

namespace pelt::framework::imports {
namespace {

constexpr std::string_view kAliases[] = {"sotd", "balans"};

struct PayrollFolder : ::testing::Test {
    test::TempDir dir;
    std::filesystem::path folder = dir / "vorlen";
    std::filesystem::path ini = dir / "vuz.ini";

    void SetUp() override {
        std::filesystem::create_directories(folder);
        writePayrollPaths(ini, folder);
        writePayrollTable(payrollFile(folder, "sotd"), "sotd",
                          {{{{"kdo", db::Decimal(5)}, {"faki", db::Decimal(2)}}},
                           {{{"kdo", db::Decimal(6)}, {"faki", db::Decimal(3)}}, true}});
        writePayrollTable(payrollFile(folder, "balans"), "balans", {{{{"ndoc", db::Decimal(99993)}}}});
    }
    ImportStop stop() {
        auto read = readPayrollTables(kAliases, ini);
        EXPECT_TRUE(std::holds_alternative<ImportStop>(read));
        return std::holds_alternative<ImportStop>(read) ? std::get<ImportStop>(read) : ImportStop{};
    }
};

TEST_F(PayrollFolder, TablesAreReadByAliasWithTheirDeletionMarks) {
    auto read = readPayrollTables(kAliases, ini);
    ASSERT_TRUE(std::holds_alternative<PayrollTables>(read));
    const DbfColumns& sotd = std::get<PayrollTables>(read)["sotd"];
    ASSERT_EQ(sotd.table().rows.size(), 2U);
    EXPECT_EQ(sotd.whole(sotd.table().rows[0], sotd.at("faki")), 2);
    EXPECT_TRUE(sotd.table().rows[1].deleted);
    EXPECT_EQ(payrollTable("snu").file.presenceName, "SNU.dbf");
}

TEST_F(PayrollFolder, AMissingLockedOrDamagedTableStopsNamingIt) {
    std::filesystem::remove(payrollFile(folder, "balans"));
    EXPECT_EQ(stop().text,
              "Невозможно найти файл balans.dbf\rпроверьте путь в vuz.ini (VORLEN_PATH_TO_BALANS=путь)");

    writePayrollTable(payrollFile(folder, "balans"), "balans", {});
    const int fd = ::open(payrollFile(folder, "sotd").c_str(), O_RDWR);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    const ImportStop locked = stop();
    ::close(fd);
    EXPECT_EQ(locked.title, "Проверка доступа к файлу");
    EXPECT_EQ(locked.text, "Нет доступа к файлу sotd.dbf!");

    test::writeBytes(payrollFile(folder, "balans"), "not a table");
    EXPECT_NE(stop().text.find("balans"), std::string::npos);

    dbf::Writer lacking(payrollFile(folder, "sotd"), {{"KDO", dbf::FieldType::Numeric, 6, 0}});
    lacking.finish();
    EXPECT_NE(stop().text.find("faki"), std::string::npos);
}

TEST_F(PayrollFolder, TheLabourTablesAreFoundByTheirKeysAndSheetsByTheirStandardNames) {
    constexpr std::string_view labour[] = {"graf"};
    std::filesystem::remove(payrollFile(folder, "sotd"));
    auto missing = readPayrollTables(labour, ini);
    ASSERT_TRUE(std::holds_alternative<ImportStop>(missing));
    EXPECT_EQ(std::get<ImportStop>(missing).text,
              "Невозможно найти файл graf.dbf\rпроверьте путь в vuz.ini (VORLEN_PATH_TO_GRAF=путь)");

    // The configured file names the folder; the sheets are read from TABEL.DBF beside it.
    std::filesystem::create_directories(dir / "other");
    text::IniFile config = text::IniFile::load(ini);
    config.setValue("VORLEN_PATH", "VORLEN_PATH_TO_TABEL", (folder / "t.dbf").string());
    config.save(ini);
    writePayrollTable(folder / "t.dbf", "tabel", {});
    writePayrollTable(folder / "TABEL.DBF", "tabel",
                      {{{{"kdo", db::Decimal(5)}, {"daty1", std::string("7,5")}}}});
    constexpr std::string_view sheets[] = {"tabel"};
    auto read = readPayrollTables(sheets, ini);
    ASSERT_TRUE(std::holds_alternative<PayrollTables>(read));
    const DbfColumns& tabel = std::get<PayrollTables>(read)["tabel"];
    ASSERT_EQ(tabel.table().rows.size(), 1U);
    EXPECT_EQ(trim(tabel.text(tabel.table().rows[0], tabel.at("daty1"))), "7,5");
}

}  // namespace
}  // namespace pelt::framework::imports
