/*
 * Checks the strax import against small payroll tables whose rows each stand for one rule: what
 * counts, what is left out and what must not count twice. The fixture creates a second-quarter
 * record with some cells already filled and writes the tables; a test then changes a table or a
 * setting, runs the import and compares cells as text. The expected values are thus the sum of the
 * seeded rows and the cells the import leaves alone. The last test puts one obstacle after another
 * in the way and requires that neither the record nor vuz.ini changes.
 */
#include <sys/file.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "fund_fixture.h"
#include "platform/dbf/reader.h"
#include "platform/text/ini_file.h"
#include "reports/payroll/funds/strax_import.h"

namespace pelt::reports::payroll::funds {
namespace {

using framework::imports::PayrollRow;
using test::balance;
using test::day;
using test::num;
using test::operation;
using test::posting;
using test::transfer;

// Settings in the order of the window: tBs, tSs, nFaki, ndoc1, ndoc2, ndoc3, n32, n33, n36, n37, n38 ...
std::vector<std::string> settings(const char* nFaki = "", const char* ndoc2 = "7") {
    // These values select the rows seeded in SetUp: account 651 with subaccount 01, document 50
    // for rows 17 and 18, operations 7 and 8 for the transfers to and from the fund, and documents
    // 61, 62 and 63 for the benefit rows.
    return {"651", "01", nFaki, "50", ndoc2, "8", "61", "62", "63", "", "", "", "", "", "", ""};
}

struct StraxImport : test::FundFixture {
    db::Table strax = table(straxTable());
    // Record number of the second-quarter report, set in SetUp and used by the import and the
    // comparisons.
    std::int64_t q2 = 0;

    void SetUp() override {
        framework::record_set::RecordSet set(strax);
        q2 = *set.create(2026, 2);
        // What the import must leave: the months without postings and the cells it does not fill.
        strax.update(q2, {{"sum3", test::amt("3")},
                          {"sum6", test::amt("66")},
                          {"rad3_3", test::amt("33")},
                          {"rad18_2", test::amt("2")},
                          {"rad21_1", test::amt("11")},
                          {"rad16", test::amt("5")},
                          {"sum33", test::amt("77")},
                          {"rad5", test::amt("55")}});
        // Documents 99993 and 699993 fill the months: quantity 1000 goes to sum4 and amount 10 to
        // rad3_1. Document 50 gives 4 + 3 = 7 in rad17 and 6 + 3 = 9 in rad18_1. The two equal
        // transfers make 200 in rad21_2. The 800 is left out by its July date in data, since
        // transfer() gives all its rows the same registration date in May.
        write("balans",
              {{posting("99993", day(2026, 4, 10), day(2026, 4, 1), "1000", "10")},
               {posting("699993", day(2026, 5, 10), day(2026, 5, 1), "2000", "20")},
               {posting("99993", day(2026, 3, 10), day(2026, 3, 1), "5000", "50")},  // the first quarter
               {posting("99993", day(2026, 4, 10), day(2026, 4, 1), "7000", "70"), true},  // deleted
               {posting("50", day(2026, 3, 31), day(2026, 4, 1), "0", "4")},               // row 17 only
               {posting("50", day(2026, 6, 15), day(2026, 7, 1), "0", "6")},  // row 18, July: first position
               {posting("50", day(2026, 4, 20), day(2026, 4, 1), "0", "3")},  // rows 17 and 18
               {transfer(day(2026, 5, 12), "651", "01", "321", "01", "100")},
               {transfer(day(2026, 5, 12), "651", "01", "321", "01", "100")},  // the same again counts again
               {transfer(day(2026, 5, 13), "651", "02", "321", "01", "400")},  // another subaccount
               {transfer(day(2026, 7, 1), "651", "01", "321", "01", "800")},   // after the quarter
               {transfer(day(2026, 6, 3), "311", "05", "651", "09", "500")},   // from the fund
               {posting("61", day(2026, 5, 5), day(2026, 5, 1), "12", "1200")},
               {posting("61", day(2026, 6, 5), day(2026, 6, 1), "3", "300")},
               {posting("62", day(2026, 3, 5), day(2026, 3, 1), "1", "900")},  // before the quarter
               {posting("63", day(2026, 4, 2), day(2026, 4, 1), "0", "50")}});
        // Operation 7 is listed twice, yet a posting that fits both rows counts once: rad21_2 is
        // 200, not 400. An empty subaccount in operation 8 fits any, so the posting 311/05 to
        // 651/09 reaches rad11. The 400 fits operation 9 alone, which the settings do not name.
        write("oper", {{operation("7", "651", "01", "321", "01")},
                       {operation("7", "651", "01", "321", "01")},  // a second listed operation fits as well
                       {operation("9", "651", "02", "321", "01")},  // not listed
                       {operation("8", "311", "", "651", "")},
                       {operation("8", "311", "", "651", "")}});
        // Credit less debit over the agreeing rows is 300 - 10 - 40 - 50 = 200, which goes to
        // rad1. Account codes agree when one is the beginning of the other, so 65 and 6511 count
        // for 651 but 652 does not. The other subaccount and the 2025 balance are left out.
        write("ostatok", {{balance("651", "01", day(2026, 1, 1), "10", "300")},
                          {balance("6511", "01", day(2026, 1, 1), "40", "0")},  // agrees over "651"
                          {balance("65", "01", day(2026, 1, 1), "50", "0")},    // agrees over "65"
                          {balance("651", "02", day(2026, 1, 1), "1000", "0")},
                          {balance("651", "01", day(2025, 1, 1), "0", "999")},
                          {balance("652", "01", day(2026, 1, 1), "0", "999")}});
        // The first record's rate is taken, so p12 becomes 1.50 and not 2.00.
        write("snu", {{{{"p12", num("1.5")}}}, {{{"p12", num("2")}}}});
        emptyTables({"sotd", "nak"});
    }

    std::string cell(const char* field) { return test::cellOf(strax, q2, field); }
    void expect(std::vector<std::pair<const char*, const char*>> cells) {
        for (const auto& [field, value] : cells) EXPECT_EQ(cell(field), value) << field;
    }
    FundImportResult run(const std::vector<std::string>& values = settings()) {
        return importStrax(strax, q2, values, ini);
    }
};

// Cells without matching postings follow two rules. sum6, rad3_3, rad18_2 and sum33 keep what
// SetUp put there, but rad21_1 goes from 11 to zero and so does rad16 from 5. rad3 stays zero
// although its months are filled, because adding them up belongs to total().
const std::vector<std::pair<const char*, const char*>> kImported = {
    {"sum4", "1000.00"}, {"sum5", "2000.00"}, {"sum6", "66.00"},     {"sum3", "3.00"},
    {"rad3_1", "10.00"}, {"rad3_2", "20.00"}, {"rad3_3", "33.00"},   {"rad1", "200.00"},
    {"rad16", "0.00"},   {"rad17", "7.00"},   {"rad18_1", "9.00"},   {"rad18_2", "2.00"},
    {"rad18_3", "0.00"}, {"rad21_1", "0.00"}, {"rad21_2", "200.00"}, {"rad21_3", "0.00"},
    {"rad11", "500.00"}, {"fakt", "15.00"},   {"sum32", "1500.00"},  {"sum33", "77.00"},
    {"sum36", "50.00"},  {"p12", "1.50"},     {"rad5", "55.00"},     {"rad3", "0.00"}};

TEST_F(StraxImport, EveryStepFillsItsCellsAndTheFolderIsLeftAsItWas) {
    // The folder belongs to the accounting product, so the import may read it but must not change
    // a byte.
    const auto before = test::folderBytes(vorlen);
    const FundImportResult result = run();
    ASSERT_FALSE(result.stop) << result.stop->text;
    EXPECT_TRUE(result.settingsStored);
    expect(kImported);
    EXPECT_EQ(test::folderBytes(vorlen), before);
    // The settings are stored by name in the strax section, which ties positions to keys: ndoc2 is
    // the fifth value and n36 the ninth.
    EXPECT_EQ(text::ReadFileIni(ini, "strax", "ndoc2"), "7");
    EXPECT_EQ(text::ReadFileIni(ini, "strax", "n36"), "63");

    ASSERT_FALSE(run().stop);  // importing again gives the same record
    expect(kImported);
    EXPECT_EQ(test::folderBytes(vorlen), before);
}

// An empty setting selects nothing rather than everything. rad16 shows that the zero is really
// written, since SetUp had put 5 there, while rad18_2 keeps its 2.
TEST_F(StraxImport, WithoutAccountOrDocumentListsTheirCellsBecomeZero) {
    std::vector<std::string> values = settings();
    values[0] = "";  // tBs
    values[3] = "";  // ndoc1
    ASSERT_FALSE(run(values).stop);
    expect(
        {{"rad1", "0.00"}, {"rad16", "0.00"}, {"rad17", "0.00"}, {"rad18_1", "0.00"}, {"rad18_2", "2.00"}});
}

TEST_F(StraxImport, EqualCreditAndDebitMakeRowSixteenZero) {
    write("ostatok", {{balance("651", "01", day(2026, 1, 1), "70", "70")}});
    // A value left from earlier must be overwritten with zero even when the two sides cancel out.
    strax.update(q2, {{"rad1", test::amt("9")}});
    ASSERT_FALSE(run().stop);
    expect({{"rad1", "0.00"}, {"rad16", "0.00"}});
    // Now the debit is ahead, so the 70 goes to rad16 and rad1 stays zero. The balance has no
    // subaccount, which "00" accepts as well.
    write("ostatok", {{balance("651", "", day(2026, 1, 1), "70", "0")}});
    std::vector<std::string> values = settings();
    values[1] = "00";  // every subaccount
    ASSERT_FALSE(run(values).stop);
    expect({{"rad1", "0.00"}, {"rad16", "70.00"}});
}

// Group 2 contains department 5 alone. A posting counts when both of its sides belong to the
// group, so of 100, 200 and 400 just the 100 remains, and of 10, 20 and 40 just the 10. The
// amounts double each time, so a wrong sum tells which rows were counted.
TEST_F(StraxImport, TheDepartmentGroupKeepsPostingsAndBalancesOfItsDepartments) {
    write("sotd", {{{{"kdo", num("5")}, {"faki", num("2")}}}, {{{"kdo", num("6")}, {"faki", num("3")}}}});
    // The debit and credit departments, or with "grupen" the group codes of both sides.
    auto at = [](PayrollRow row, const char* debit, const char* credit, std::string field = "kdo") {
        // The two kinds of column build their names differently: kdodeb and kdokre, but grupend
        // and grupenk.
        const bool groups = field == "grupen";
        row.emplace_back(field + (groups ? "d" : "deb"), num(debit));
        row.emplace_back(field + (groups ? "k" : "kre"), num(credit));
        return row;
    };
    write("balans", {{at(posting("99993", day(2026, 4, 9), day(2026, 4, 1), "100", "1"), "5", "5")},
                     {at(posting("99993", day(2026, 4, 9), day(2026, 4, 1), "200", "2"), "5", "6")},
                     {at(posting("99993", day(2026, 4, 9), day(2026, 4, 1), "400", "4"), "6", "6")},
                     {at(transfer(day(2026, 5, 12), "651", "01", "321", "01", "10"), "5", "5", "grupen")},
                     {at(transfer(day(2026, 5, 12), "651", "01", "321", "01", "20"), "5", "6", "grupen")},
                     {at(transfer(day(2026, 5, 12), "651", "01", "321", "01", "40"), "6", "6", "grupen")}});
    write("ostatok", {{balance("651", "01", day(2026, 1, 1), "0", "10", "5")},
                      {balance("651", "01", day(2026, 1, 1), "0", "20", "6")}});
    ASSERT_FALSE(run(settings("2")).stop);
    expect({{"sum4", "100.00"}, {"rad3_1", "1.00"}, {"rad21_2", "10.00"}, {"rad1", "10.00"}});
}

TEST_F(StraxImport, AStoppedImportLeavesTheRecordAndVuzIniAsTheyWere) {
    const auto record = test::cellsOf(*strax.get(q2));
    const std::string iniBefore = test::readBytes(ini);
    // Checks the message, the record and the file together after a stopped run. The obstacles
    // below are undone before the next one, so that each stop has a single cause.
    const auto unchanged = [&](const FundImportResult& r, const char* says) {
        ASSERT_TRUE(r.stop);
        EXPECT_NE(r.stop->text.find(says), std::string::npos) << r.stop->text;
        EXPECT_EQ(test::cellsOf(*strax.get(q2)), record);
        EXPECT_EQ(test::readBytes(ini), iniBefore);
    };
    // A list entry that is not a number stops the import, and the message names the setting. A
    // second group in nFaki is refused in the same way.
    unchanged(run(settings("", "7,x")), "Перераховано: В фонд");
    unchanged(run(settings("2,3")), "Группа отделов");

    const auto oper = framework::imports::payrollFile(vorlen, "oper");
    std::filesystem::rename(oper, dir / "oper.keep");
    unchanged(run(), "Невозможно найти файл oper.dbf");
    std::filesystem::rename(dir / "oper.keep", oper);

    // A flock belongs to the open file description, so this lock blocks the import even though
    // both run in one process. Closing the descriptor releases it.
    const int fd = ::open(framework::imports::payrollFile(vorlen, "balans").c_str(), O_RDWR);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    unchanged(run(), "Нет доступа к файлу balans.dbf!");
    ::close(fd);

    const auto ostatok = framework::imports::payrollFile(vorlen, "ostatok");
    const std::string good = test::readBytes(ostatok);
    // Half a file stands for a table that was cut short; the message has to name it.
    test::writeBytes(ostatok, good.substr(0, good.size() / 2));
    unchanged(run(), "ostatok");
    test::writeBytes(ostatok, good);

    // An amount field of the first posting holding words.
    const auto balans = framework::imports::payrollFile(vorlen, "balans");
    const std::string postings = test::readBytes(balans);
    std::size_t at = 0;
    {
        dbf::Reader reader(balans);
        const auto& fields = reader.fields();
        // Bytes 8 and 9 of a DBF header hold its length, low byte first: 161 and 1 give 161 + 256
        // = 417. The one added skips the deletion mark of the first record, and the loop then adds
        // the widths of the fields before summe.
        at = static_cast<unsigned char>(postings[8]) + 256u * static_cast<unsigned char>(postings[9]) + 1;
        for (std::size_t i = 0; i < *reader.fieldIndex("summe"); ++i) at += fields[i].width;
    }
    std::string worded = postings;
    // Three characters replace three, so the file keeps its length and the amount is the only
    // thing wrong with it.
    worded.replace(at, 3, "one");
    test::writeBytes(balans, worded);
    unchanged(run(), "balans");
    test::writeBytes(balans, postings);

    db::Container other(dir / "kazna.db");
    // BEGIN IMMEDIATE takes SQLite's write lock on a second connection. The import can still read
    // but cannot store the report, and then it must not store its settings either.
    ASSERT_EQ(sqlite3_exec(other.handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    unchanged(run(), "Звіт не записано");
    sqlite3_exec(other.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace
}  // namespace pelt::reports::payroll::funds
