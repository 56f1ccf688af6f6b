// An accident-insurance import killed at any moment leaves the report as it was or fully imported, and
// vuz.ini as it was or with the whole section stored.
#include "fund_fixture.h"
#include "platform/text/ini_file.h"
#include "reports/payroll/funds/strax_import.h"
#include "support/kill_rounds.h"

namespace pelt::reports::payroll::funds {
namespace {

using test::day;

// Sixteen values matched by position, so an empty one must stay in its place. "50" is the document
// number that half of the generated postings carry.
const std::vector<std::string> kSettings = {"651", "01", "", "50", "7", "8", "61", "",
                                            "",    "",   "", "",   "",  "",  "",   ""};

// Opens the database file afresh on each call, so it reads what has reached the file and not the
// state of an earlier connection. It expects the table to hold a record, since at(0) throws on an
// empty one.
std::vector<std::string> recordCells(const std::filesystem::path& file) {
    db::Container db(file);
    db::Table strax(db, straxTable());
    return test::cellsOf(strax.fetch().at(0));
}

FundImportResult importOnce(const std::filesystem::path& file, const std::filesystem::path& ini) {
    db::Container db(file);
    db::Table strax(db, straxTable());
    return importStrax(strax, strax.fetch().at(0).recno(), kSettings, ini);
}

TEST(FundImportKill, AKilledImportLeavesTheReportAndVuzIniWholeEitherWay) {
    test::TempDir dir;
    const auto vorlen = dir / "vorlen", ini = dir / "vuz.ini", file = dir / "kazna.db";
    std::filesystem::create_directories(vorlen);
    framework::imports::writePayrollPaths(ini, vorlen);
    std::vector<test::PayrollRecord> postings;
    // Odd rows get document 99993 and even rows document 50, spread over April, May and June by i
    // % 3. That makes 500 rows per document and month, for example 500 * 100 = 50000 in sum4, and
    // gives the import enough work to be interrupted.
    for (int i = 0; i < 3000; ++i)
        postings.push_back({test::posting(i % 2 ? "99993" : "50", day(2026, 4 + i % 3, 10),
                                          day(2026, 4 + i % 3, 1), "100", "1")});
    framework::imports::writePayrollTable(framework::imports::payrollFile(vorlen, "balans"), "balans",
                                          postings);
    // These tables have no rows but must exist, because a missing payroll file can stop the
    // import.
    for (const char* alias : {"snu", "sotd", "nak", "ostatok", "oper"})
        framework::imports::writePayrollTable(framework::imports::payrollFile(vorlen, alias), alias, {});
    {
        // The block closes the database before its file is copied by SavedFiles below.
        db::Container db(file, db::OpenMode::OpenOrCreate);
        db::ensureTable(db, straxTable());
        db::Table strax(db, straxTable());
        framework::record_set::RecordSet(strax).create(2026, 2);
    }
    const test::SavedFiles saved({file, ini});
    const auto before = recordCells(file);
    const std::string iniBefore = test::readBytes(ini);
    // The full run gives both the finished state and the time the kill rounds are scaled by. A
    // failed ASSERT leaves just the lambda; the ASSERT_NE checks below then end the test, as a
    // stopped import changes nothing.
    const auto took = test::timeOf([&] { ASSERT_FALSE(importOnce(file, ini).stop); });
    const auto after = recordCells(file);
    const std::string iniAfter = test::readBytes(ini);
    // If both states were equal, the comparisons in the rounds would pass whatever the import did.
    ASSERT_NE(before, after);
    ASSERT_NE(iniBefore, iniAfter);

    // The longest delay is one and a half times a full import, so kills can fall before, during
    // and after the writing. Restoring both files first makes the rounds independent of each
    // other.
    test::killRounds({.rounds = 20,
                      .longest = took * 3 / 2,
                      .before = [&] { saved.restore(); },
                      .work = [&] { importOnce(file, ini); },
                      .after =
                          [&](int round, unsigned seed) {
                              const auto cells = recordCells(file);
                              const std::string stored = test::readBytes(ini);
                              EXPECT_TRUE(cells == before || cells == after)
                                  << "round " << round << ", seed " << seed;
                              // The report is written before the settings. A kill between the two
                              // leaves new cells with the old vuz.ini, which is accepted; new
                              // settings beside old cells are not.
                              EXPECT_TRUE(stored == iniBefore || (stored == iniAfter && cells == after))
                                  << "round " << round << ", seed " << seed;
                          }});
}

}  // namespace
}  // namespace pelt::reports::payroll::funds
