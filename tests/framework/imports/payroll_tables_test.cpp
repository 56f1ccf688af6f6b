/*
 * Builds a folder of payroll DBF tables with a matching vuz.ini and checks how readPayrollTables
 * reads them by alias. The result is a variant: PayrollTables, or an ImportStop whose text names
 * what is at fault. The fixture writes a valid folder before each test, and the tests then remove,
 * lock, damage or rewrite single files and read again. The page used for unmarked tables outlives
 * a reading, so the test that changes it has to put it back.
 */
#include <sys/file.h>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "framework/imports/payroll_files.h"
#include "framework/imports/payroll_tables.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/writer.h"
#include "platform/text/ini_file.h"
#include "support/temp_dir.h"

namespace pelt::framework::imports {
namespace {

constexpr std::string_view kAliases[] = {"sotd", "balans"};

// A new fixture is made for each test, so damaged files do not carry over. dir must stay the first
// member, because folder and ini are initialised from it in order of declaration.
struct PayrollFolder : ::testing::Test {
    test::TempDir dir;
    std::filesystem::path folder = dir / "vorlen";
    std::filesystem::path ini = dir / "vuz.ini";

    void SetUp() override {
        std::filesystem::create_directories(folder);
        writePayrollPaths(ini, folder);
        // Records list only the fields a test looks at. The trailing true marks the second record
        // as deleted; reading keeps such a record and flags it, so two rows are expected and not
        // one.
        writePayrollTable(payrollFile(folder, "sotd"), "sotd",
                          {{{{"kdo", db::Decimal(5)}, {"faki", db::Decimal(2)}}},
                           {{{"kdo", db::Decimal(6)}, {"faki", db::Decimal(3)}}, true}});
        writePayrollTable(payrollFile(folder, "balans"), "balans", {{{{"ndoc", db::Decimal(99993)}}}});
    }
    // Reads the fixture's tables and returns the stop. A fatal ASSERT cannot be used in a function
    // that returns a value, so an unexpected success is recorded as a failure and an empty stop is
    // returned for the caller to compare.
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

    // balans is put back, as a table without records, so that the lock on sotd is the only
    // obstacle left.
    writePayrollTable(payrollFile(folder, "balans"), "balans", {});
    // An flock lock belongs to the open file description, so it conflicts with another opening of
    // the file even in the same process. The stop has to be taken before the descriptor is closed,
    // which releases the lock.
    const int fd = ::open(payrollFile(folder, "sotd").c_str(), O_RDWR);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    const ImportStop locked = stop();
    ::close(fd);
    EXPECT_EQ(locked.title, "Проверка доступа к файлу");
    EXPECT_EQ(locked.text, "Нет доступа к файлу sotd.dbf!");

    test::writeBytes(payrollFile(folder, "balans"), "not a table");
    EXPECT_NE(stop().text.find("balans"), std::string::npos);

    // sotd is rewritten with KDO alone. balans is still damaged at this point, so finding faki in
    // the text also shows that sotd, the first alias in kAliases, is reported first.
    dbf::Writer lacking(payrollFile(folder, "sotd"), {{"KDO", dbf::FieldType::Numeric, 6, 0}});
    lacking.finish();
    EXPECT_NE(stop().text.find("faki"), std::string::npos);
}

TEST_F(PayrollFolder, TheLabourTablesAreFoundByTheirKeysAndSheetsByTheirStandardNames) {
    constexpr std::string_view labour[] = {"graf"};
    // sotd is not among the requested aliases, so its absence must not matter: the stop has to
    // name graf, which SetUp does not write.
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
    // The configured t.dbf gets no records and TABEL.DBF gets one, so the row count of 1 below
    // tells which of the two was read.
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

// The catalogue's balans with `field` in place of the field of its name, and one record with `value` there.
void writeBalansWith(const std::filesystem::path& file, const dbf::Field& field, const dbf::Value& value) {
    // This is a copy, so replacing a field leaves the catalogue intact for later cases. values
    // runs parallel to fields, and the entries not set below stay empty.
    std::vector<dbf::Field> fields = payrollTable("balans").fields;
    std::vector<dbf::Value> values(fields.size());
    // Names are compared exactly, so the field must be spelled as in the catalogue. A name that is
    // not found would leave the layout unchanged and the value unused.
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == field.name) {
            fields[i] = field;
            values[i] = value;
        }
    dbf::Writer writer(file, fields);
    writer.append(values);
    writer.finish();
}

// A field in another type than the import reads: a text holding a number is that number, and anything
// else stops the import naming the file and the field.
TEST_F(PayrollFolder, AFieldOfAnotherTypeIsReadAsTheNumberItsTextHoldsOrStopsNamingTheFileAndField) {
    using Type = dbf::FieldType;
    constexpr std::string_view balans[] = {"balans"};
    struct Case {
        const char* what;
        dbf::Field field;
        dbf::Value value;
        const char* stop;  // a part of the stop, at the read or at the amount; nullptr: read as 12.50
    };
    // A number field may differ in width, and a text amount may have leading blanks, but text such
    // as "12,5 грн" is refused and so is a date type, even with an empty value. For the account
    // the type and width count: C(3) is refused where C(6) is read, although "231" would fit.
    const Case cases[] = {
        {"amount kept as text", {"summe", Type::Character, 15}, std::string("  12.50"), nullptr},
        {"amount as a number of other width",
         {"summe", Type::Numeric, 12, 2},
         db::Decimal::fromMantissa(1250, 2),
         nullptr},
        {"text that is no number",
         {"summe", Type::Character, 15},
         std::string("12,5 грн"),
         "запис 1, поле SUMME: «12,5 грн» не є числом"},
        {"amount kept as a date", {"summe", Type::Date, 8}, dbf::Value(), "поле SUMME має тип D"},
        {"account narrower than read",
         {"bsdeb", Type::Character, 3},
         std::string("231"),
         "поле BSDEB має тип C(3), а імпорт читає його як C(6)"},
        {"account kept as a number",
         {"bsdeb", Type::Numeric, 6},
         db::Decimal(231),
         "поле BSDEB має тип N(6)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBalansWith(payrollFile(folder, "balans"), c.field, c.value);
        // A case can stop in two places: the reader returns an ImportStop, or amount throws a
        // DbfError for a value it cannot turn into a number. Both texts end up here, so the checks
        // below need not know which happened.
        std::string stopped;
        db::Decimal amount;
        const auto read = readPayrollTables(balans, ini);
        if (const auto* stop = std::get_if<ImportStop>(&read)) {
            stopped = stop->text;
        } else {
            const DbfColumns& table = std::get<PayrollTables>(read)["balans"];
            try {
                amount = table.amount(table.table().rows.at(0), table.at("summe"));
            } catch (const dbf::DbfError& e) {
                stopped = e.what();
            }
        }
        // An empty text proves that neither place stopped, and mantissa 1250 with two decimals is
        // 12.50. In a refused case the amount is not compared, since it may never have been read.
        if (c.stop == nullptr) {
            EXPECT_EQ(stopped, "");
            EXPECT_EQ(amount, db::Decimal::fromMantissa(1250, 2));
        } else {
            EXPECT_NE(stopped.find(c.stop), std::string::npos) << stopped;
            EXPECT_NE(stopped.find("balans.dbf"), std::string::npos) << stopped;
        }
    }
}

// A table without a code-page mark is read in the page vuz.ini names for the accounting product.
TEST_F(PayrollFolder, AnUnmarkedTableIsReadInThePageTheInstallationNames) {
    {
        // The inner scope ends the writer before the file's bytes are read back and changed.
        const auto& fields = payrollTable("sotd").fields;
        dbf::Writer writer(payrollFile(folder, "sotd"), fields, dbf::WriteOptions(text::CodePage::Cp1251));
        std::vector<dbf::Value> values(fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i].name == "no") values[i] = std::string("Бухгалтерія");
        writer.append(values);
        writer.finish();
    }
    std::string bytes = test::readBytes(payrollFile(folder, "sotd"));
    // Clearing this byte removes the code-page mark. The text itself stays encoded in 1251, so the
    // page now has to come from the installation.
    bytes[29] = '\0';
    test::writeBytes(payrollFile(folder, "sotd"), bytes);
    // Each call reads the tables anew, so a change to the ini file between two calls takes effect.
    const auto nameOf = [&] {
        auto read = readPayrollTables(kAliases, ini);
        const DbfColumns& sotd = std::get<PayrollTables>(read)["sotd"];
        return trim(sotd.text(sotd.table().rows.at(0), sotd.at("no")));
    };
    EXPECT_NE(nameOf(), "Бухгалтерія");  // 866, the page of an installation that names none
    text::IniFile config = text::IniFile::load(ini);
    config.setValue("VORLEN_PATH", "VORLEN_CODEPAGE", "1251");
    config.save(ini);
    EXPECT_EQ(nameOf(), "Бухгалтерія");
    // An ini file that does not exist names no page either, which again gives 866.
    EXPECT_EQ(unmarkedPage(dir / "none.ini"), text::CodePage::Cp866);
    useUnmarkedPageOf({});  // the other tests read unmarked tables in 866
}

}  // namespace
}  // namespace pelt::framework::imports
