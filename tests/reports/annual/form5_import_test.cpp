/*
 * Checks how form 5 is filled from two accounting files, one of balances and one of postings. Two
 * parsers are tried alone first, for the accounts of a row and for the operation codes of a list.
 * The fixture then makes the report rows from the book and writes the ini file that names both
 * data files and holds the lists. A test writes the data files, calls importForm5() and compares
 * columns of both parts.
 */
#include "reports/annual/form5_import.h"

#include <gtest/gtest.h>

#include "accounting_fixture.h"
#include "framework/two_part/two_part_fixture.h"
#include "reports/annual/form5.h"
#include "reports/annual/operation_lists.h"

namespace pelt::reports::annual {
namespace {

using test::AccountingFiles;
using test::day;

using framework::two_part::TwoPartReport;

// The flag marks an account to be subtracted. In a signed list a term counts once another sign
// follows it, so +101+104-131+ needs its closing plus and +101+104 yields 101 alone. Text without
// a leading sign is trimmed and kept whole, so s10+s20 is a single term.
TEST(AccountTerms, ListsAndSingleAccounts) {
    const std::vector<std::pair<std::string_view, std::vector<AccountTerm>>> cases = {
        {"", {}},
        {"  101 ", {{"101", false}}},
        {"+101+104-131+", {{"101", false}, {"104", false}, {"131", true}}},
        {"+101+104", {{"101", false}}},
        {"s10+s20", {{"s10+s20", false}}},
    };
    for (const auto& [formula, terms] : cases) EXPECT_EQ(accountTerms(formula), terms) << formula;
}

TEST(OperationCodes, FirstFourPiecesThatAreNumbers) {
    // Empty pieces and words use up a place among the four: 12, 015, an empty piece and x leave 12
    // and 15, and 7 comes fifth.
    EXPECT_EQ(operationCodes("12, 015 ,,x,7"), (std::vector<std::int64_t>{12, 15}));
    EXPECT_EQ(operationCodes("1,2,3,4,5"), (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_TRUE(operationCodes(" , ,").empty());
}

class Form5ImportTest : public ::testing::Test {
protected:
    Form5ImportTest()
        : data("form_dod14y_1", "form_dod14y_2", "d_14y_spr"),
          report(form5Parts(), data.tables(), {}, {}),
          vuzIni(data.dir.path() / "vuz.ini") {
        report.open({.ddate = {2011, 12, 31}, .nkpk = -1, .naditp = 1});
        // The book rows must be there before insertList(), which makes the report rows from them.
        // Row 40 holds a formula over rows instead of accounts, and the import leaves it at 0.
        for (auto [nstr, formula] : {std::pair{10, "101"}, {20, "+101+104-131+"}, {30, ""}, {40, "s10+s20"}})
            data.addBookRow(nstr, "Рядок", formula);
        for (const int nstr : {601, 611, 630, 640, 680, 690, 740, 799}) data.addBookRow(nstr, "Рядок");
        report.insertList();
        // Row 601 gets a formula of account pairs and an old 7 that an import has to replace. The
        // pair with 999 matches no posting and adds nothing.
        data.parts[1]->update(1,
                              {{"formula", std::string("(101/:141/)+(999/:141/)")}, {"sum", db::Decimal(7)}});
        std::ofstream(vuzIni) << "[CONF]\nVORLEN_PATH_TO_OSTATOK="
                              << (data.dir.path() / "ostatok.dbf").string()
                              << "\nVORLEN_PATH_TO_BALANS=" << (data.dir.path() / "balans.dbf").string()
                              << "\n";
        // A list's place in the vector tells which row it serves: the first is row 611's and the
        // last row 630's.
        storeLists(vuzIni, kForm5ListSection, {"12, 015", "", "", "", "", "", "", "", "", "", "3", "", "44"});
    }

    // Declared first because the report, the ini path and the accounting files are all built from
    // it.
    test::TwoPartDb data;
    TwoPartReport report;
    std::filesystem::path vuzIni;
    AccountingFiles files{data.dir.path()};
};

TEST_F(Form5ImportTest, BalancesAndPostingsFillBothParts) {
    // Balances of 1 January 2011 open the year and those of 1 January 2012 close it. Row 20 opens
    // at 100 + 5 - 30 = 75 and closes at 150 - (-1) = 151, as 104 has no closing balance.
    files.balances({{"101", day(2011, 1, 1), "100"},
                    {"101", day(2012, 1, 1), "150"},
                    {"101", day(2011, 6, 1), "999"},  // another day
                    {"104", day(2011, 1, 1), "5"},
                    {"131", day(2011, 1, 1), "30"},
                    {"131", day(2012, 1, 1), "-1"}});
    files.postings({{"141", "101", "u", 20, 12, "", "10"},    // 611 by its list
                    {"141", "122", "u", 20, 15, "", "2.50"},  // 611: code 015 is 15
                    {"141", "123", "u", 20, 12, "", "1000"},  // outside the fixed-asset accounts
                    {"141", "101", "v", 20, 12, "", "1000"},  // another source
                    {"141", "110", "u", 20, 44, "", "0"},     // 630 matched with 0: no fallback
                    {"101", "141", "u", 20, 0, "", "4"},      // 640, and the posting formula of 601
                    {"105", "121", "u", 20, 0, "Дооценка стоимости ОС", "6"},
                    {"141", "111", "v", 30, 0, "", "8"},  // 740
                    // Last December's: of no row of this year's report.
                    {"141", "101", "u", 20, 12, "", "1000", day(2010, 12, 20)},
                    {"101", "141", "u", 20, 0, "", "1000", day(2010, 12, 20)},
                    {"141", "111", "v", 30, 0, "", "1000", day(2012, 1, 2)}});
    // A crossed amount does not hold the import back: row 10 still ends at 100.00.
    data.parts[0]->update(1, {{"sum_b", db::Decimal(-1)}});
    int asked = 0;
    const auto result = importForm5(report, vuzIni, [&] { ++asked; });
    ASSERT_TRUE(std::holds_alternative<Form5ImportResult>(result));
    EXPECT_TRUE(std::get<Form5ImportResult>(result).failures.empty());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(data.cells(0, "sum_b"), "10:100.00 20:75.00 30:0.00 40:0.00");
    EXPECT_EQ(data.cells(0, "sum_e"), "10:150.00 20:151.00 30:0.00 40:0.00");
    EXPECT_EQ(data.cells(0, "sum_er"), data.cells(0, "sum_e"));
    // Row 611 is 10 + 2.50. Each posting of 1000 is off in its account, source or date, so one let
    // in by mistake would show at once.
    EXPECT_EQ(data.cells(1, "sum"),
              "601:4.00 611:12.50 630:0.00 640:4.00 680:6.00 690:0.00 740:8.00 799:0.00");
}

// Row 20 is +101+104-131+: each account counts on its own side, wear (131) on the credit one.
TEST_F(Form5ImportTest, EachAccountCountsOnItsBalanceSide) {
    const struct {
        const char* what;
        std::vector<test::BalanceRow> balances;
        const char *opening, *closing;  // rows 10 and 20
    } cases[] = {
        // 100 - 30 = 70, 150 - 40 = 110
        {"wear as a credit balance",
         {{"101", day(2011, 1, 1), "100"},
          {"101", day(2012, 1, 1), "150"},
          {"131", day(2011, 1, 1), "0", "30"},
          {"131", day(2012, 1, 1), "0", "40"}},
         "10:100.00 20:70.00 30:0.00 40:0.00",
         "10:150.00 20:110.00 30:0.00 40:0.00"},
        // 101 holds 100 + 150 on the debit side against 20 on the credit one: 100 - 20 = 80, and 150
        {"a debit account with a credit sub-account",
         {{"101", day(2011, 1, 1), "100"},
          {"101", day(2011, 1, 1), "0", "20"},
          {"101", day(2012, 1, 1), "150"}},
         "10:80.00 20:80.00 30:0.00 40:0.00",
         "10:150.00 20:150.00 30:0.00 40:0.00"},
        // wear with a debit correction on its credit side: 30 - 5 = 25 subtracted, 40 subtracted
        {"wear with a debit amount",
         {{"101", day(2011, 1, 1), "100"},
          {"131", day(2011, 1, 1), "0", "30"},
          {"131", day(2011, 1, 1), "5"},
          {"131", day(2012, 1, 1), "0", "40"}},
         "10:100.00 20:75.00 30:0.00 40:0.00",
         "10:0.00 20:-40.00 30:0.00 40:0.00"},
    };
    // The postings file is needed even when it is empty, since a missing one stops the import.
    files.postings({});
    // The same report is imported for each case, so old amounts have to be replaced. The last case
    // has no closing balance for 101, and row 10 goes from 150 back to 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        files.balances(c.balances);
        importForm5(report, vuzIni, {});
        EXPECT_EQ(data.cells(0, "sum_b"), c.opening);
        EXPECT_EQ(data.cells(0, "sum_e"), c.closing);
    }
}

TEST_F(Form5ImportTest, Row630FallsBackOnlyWhenItsListMatchesNothing) {
    files.balances({});
    files.postings({{"141", "110", "v", 30, 0, "", "3"}, {"141", "112", "v", 30, 0, "", "4"}});
    // With every list emptied no posting can match row 630's, so it takes the same two postings as
    // row 740: 3 + 4 = 7.
    storeLists(vuzIni, kForm5ListSection, std::vector<std::string>(kForm5Lists));
    importForm5(report, vuzIni, {});
    EXPECT_EQ(data.cells(1, "sum"),
              "601:0.00 611:0.00 630:7.00 640:0.00 680:0.00 690:0.00 740:7.00 799:0.00");
}

TEST_F(Form5ImportTest, AMissingFileChangesNothing) {
    files.balances({{"101", day(2011, 1, 1), "100"}});
    const std::string before = data.cells(0, "sum_b") + data.cells(1, "sum");
    int asked = 0;
    // The files are looked for before the callback runs and before anything is written, so asked
    // stays 0 and both parts read as they did.
    const auto result = importForm5(report, vuzIni, [&] { ++asked; });  // no balans.dbf
    ASSERT_TRUE(std::holds_alternative<framework::imports::ImportStop>(result));
    EXPECT_NE(std::get<framework::imports::ImportStop>(result).text.find("balans.dbf"), std::string::npos);
    EXPECT_EQ(data.cells(0, "sum_b") + data.cells(1, "sum"), before);
    EXPECT_EQ(asked, 0);
}

}  // namespace
}  // namespace pelt::reports::annual
