/*
 * Tests the formula reader by itself, then the import from four dbf tables and an ini file into
 * stored report rows. An ImportCase first stores report rows filled with 7 and then writes the
 * accounting files. Its run() opens a form and imports through it. The cells are read afterwards,
 * when that form is gone, so a cell still at 7 is one the import left alone. Imports that stop or
 * throw are judged by a digest of the database taken before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

#include "accounting_fixture.h"
#include "balance_fixture.h"
#include "reports/balance/balance_expression.h"
#include "reports/balance/balance_import.h"
#include "support/database_digest.h"

namespace pelt::test {
namespace {

using reports::balance::get_formula_val;
using reports::balance::importBalance;
using reports::balance::ImportOutcome;

TEST(BalanceExpressionTest, ValueOfTheTokensRead) {
    struct Case {
        const char* formula;
        const char* value;
        // False when a token or sign is not followed by what the grammar needs, as in "+DEBKRE" or
        // "+DEB-". The value is then 0, not the part read so far, which would have been 100.50.
        bool complete;
    };
    const db::Decimal debit = amt("100.50"), credit = amt("30.25");
    // Debit is 100.50 and credit 30.25, so "+DEB+KRE+DEB" gives 100.50 + 30.25 + 100.50 = 231.25
    // and "+-DEB+KRE" gives -70.25. An unknown word such as "+deb" or "+DE" only ends the reading:
    // nothing was added, so the value is 0 and still complete.
    for (const Case& c :
         {Case{"+DEB", "100.50", true}, Case{"+KRE", "30.25", true}, Case{"+DEB-KRE", "70.25", true},
          Case{"+(DEB-KRE)", "70.25", true}, Case{"  +KRE-DEB  ", "-70.25", true},
          Case{"+-DEB+KRE", "-70.25", true}, Case{"+DEB+KRE+DEB", "231.25", true}, Case{"+", "0", true},
          Case{"+DEB-KRE xyz", "70.25", true},  // reading ends at the first non-token
          Case{"+DEBKRE", "0", false}, Case{"+DEB-", "0", false}, Case{"+deb", "0", true},
          Case{"+DE", "0", true}}) {
        const auto v = get_formula_val(c.formula, debit, credit);
        EXPECT_EQ(v.value, amt(c.value)) << c.formula;
        EXPECT_EQ(v.complete, c.complete) << c.formula;
    }
}

// Report of 31 December 2026: opening values from balances of 1 January 2026, closing ones from
// 1 January 2027.
struct ImportCase : BalanceDb {
    ImportCase() : files(dir) {
        const std::string assets = group(0, "Активи");
        r10 = reportRow(bookRow(10, "+DEB", 1, false, assets), 10, "7", "7");
        r20 = reportRow(bookRow(20, "+KRE", 1, false, assets), 20, "7", "7");
        r30 = reportRow(bookRow(30, "+(DEB-KRE)", 1, false, assets), 30, "7", "7");
        r40 = reportRow(bookRow(40, "+DEB-", 1, false, assets), 40, "7", "7");
        // This formula names a pair of accounts instead of DEB or KRE, so its amount comes from
        // the postings and not from the balances.
        r50 = reportRow(bookRow(50, "(361/02:801/01)", 1, false, assets), 50, "7", "7");
        r60 = reportRow(bookRow(60, "", 1, false, assets), 60, "7", "7");
        r70 = reportRow(bookRow(70, "+(DEB+KRE)", 1, false, assets), 70, "7", "7");
        r80 = reportRow(bookRow(80, "+DEB", 1, false, assets), 80, "7", "7");
        // The last two columns are row numbers: the debit of 101 goes to row 10, the credit of 401
        // to row 20, and 0 means no row. Row 70 is fed by two accounts, while row 80 has a formula
        // but no account.
        files.map({{"101", "1", 10, 0},
                   {"401", "1", 0, 20},
                   {"102", "1", 30, 0},
                   {"103", "1", 40, 0},
                   {"104", "1", 70, 0},
                   {"404", "1", 0, 70}});
        // The codes differ in length, seven digits for source 1 and six for source 2. That length
        // decides which source run(0) and run(1) take.
        files.sources({{"1", 2201010}, {"2", 220101}});
        // The closing balance is the one dated the day after the report's year, so the 9999 of 31
        // December below must not turn up in any row.
        const auto start = day(2026, 1, 1), close = day(2027, 1, 1);
        files.balances({{"101", "1", start, "100", "0", "1"},
                        {"101", "1", close, "150", "0", "1"},
                        {"101", "1", close, "1000", "0", "2"},
                        {"101", "1", day(2026, 12, 31), "9999", "0", "1"},
                        {"401", "1", close, "0", "70", "1"},
                        {"102", "1", close, "50", "20", "1"},
                        {"103", "1", close, "5", "0", "1"},
                        {"104", "1", close, "8", "0", "1"},
                        {"404", "1", close, "0", "3", "1"},
                        {"999", "9", close, "1", "1", "1"}});
        // Only the two postings of 2026 count for row 50: 40 + 2.5 = 42.50. The 1000 of 2025 lies
        // outside the report's year.
        files.postings({{day(2026, 5, 1), "361", "02", "801", "01", "40"},
                        {day(2026, 6, 1), "361", "02", "801", "01", "2.5"},
                        {day(2025, 5, 1), "361", "02", "801", "01", "1000"}});
        ini = files.ini(dir);
    }

    // Returns either the outcome or the reason for stopping. A damaged table gives neither, as the
    // exception passes through to the caller.
    std::variant<ImportOutcome, framework::imports::ImportStop> run(int gOrMBud) {
        auto f = form();
        return importBalance(*f, ini, gOrMBud);
    }

    AccountingFiles files;
    std::filesystem::path ini;
    std::int64_t r10, r20, r30, r40, r50, r60, r70, r80;
};

TEST(BalanceImportTest, RowsTakeTheirSumsAtTheStartOfTheYearAndOnTheClosingDay) {
    ImportCase c;
    const auto result = c.run(0);
    ASSERT_TRUE(std::holds_alternative<ImportOutcome>(result));
    const ImportOutcome& outcome = std::get<ImportOutcome>(result);
    struct Expect {
        std::int64_t recno;
        const char *beg, *endr;
    };
    // Only account 101 has a balance at the start of the year, so only row 10 gets a new beg. Row
    // 30 closes at 50 - 20 = 30. Row 70 ends with the 3 of account 404 alone, not 8 + 3 = 11. Row
    // 40 is written as 0 because its formula is incomplete, whereas rows 60 and 80 are not written
    // at all.
    for (const Expect& e : {Expect{c.r10, "100", "150"}, Expect{c.r20, "7", "70"}, Expect{c.r30, "7", "30"},
                            Expect{c.r40, "7", "0"}, Expect{c.r50, "7", "42.50"}, Expect{c.r60, "7", "7"},
                            Expect{c.r70, "7", "3"}, Expect{c.r80, "7", "7"}}) {
        EXPECT_EQ(c.cell(e.recno, "beg"), amt(e.beg)) << e.recno;
        EXPECT_EQ(c.cell(e.recno, "endr"), amt(e.endr)) << e.recno;
        EXPECT_EQ(c.cell(e.recno, "end"), amt("7")) << e.recno;  // end is not imported
    }
    // The list holds row numbers of the book, not record numbers, and the message shown to the
    // user must name them too.
    EXPECT_EQ(outcome.incomplete, std::vector<std::int64_t>{40});
    EXPECT_NE(outcome.message().find("40"), std::string::npos);
}

TEST(BalanceImportTest, ALocalBudgetTakesTheSourcesWithShorterProgrammeCodes) {
    ImportCase c;
    ASSERT_TRUE(std::holds_alternative<ImportOutcome>(c.run(1)));
    // The 1000 belongs to source 2, which run(0) passes over in favour of the 150 of source 1.
    // Source 2 has no balance at the start of the year, so beg keeps its 7.
    EXPECT_EQ(c.cell(c.r10, "endr"), amt("1000"));
    EXPECT_EQ(c.cell(c.r10, "beg"), amt("7"));
}

TEST(BalanceImportTest, AMissingOrDamagedFileChangesNothing) {
    for (const char* broken : {"ostatok.dbf", "ssb.dbf", "balans.dbf", "ist.dbf"}) {
        for (const bool damaged : {false, true}) {
            // A new case for each round, because the previous one has lost or spoilt a file.
            ImportCase c;
            const std::string before = databaseDigest(c.dir / "kazna.db");
            // The two failures are reported differently: a missing file is an ordinary stop whose
            // text names it, a file that is no table is an exception. Neither may leave a partly
            // imported balance behind.
            if (damaged)
                writeBytes(c.files.folder / broken, "this is no table");
            else
                std::filesystem::remove(c.files.folder / broken);
            if (damaged) {
                EXPECT_ANY_THROW(c.run(0)) << broken;
            } else {
                const auto result = c.run(0);
                ASSERT_TRUE(std::holds_alternative<framework::imports::ImportStop>(result)) << broken;
                EXPECT_NE(std::get<framework::imports::ImportStop>(result).text.find(broken),
                          std::string::npos);
            }
            EXPECT_EQ(databaseDigest(c.dir / "kazna.db"), before) << broken << " damaged " << damaged;
        }
    }
}

}  // namespace
}  // namespace pelt::test
