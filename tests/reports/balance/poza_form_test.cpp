/*
 * Checks the off-balance breakdown: its total row, the adding of subordinate organisations and the
 * exported file. The totals are tested on records in memory. The other tests store rows for the
 * organisations of a tree, open a form on one database, run its commands and read the tables or
 * the file back. An amount of -1 is a crossed cell throughout: it adds nothing to a sum and is not
 * overwritten by one.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "balance_fixture.h"
#include "framework/consolidation/tree_fixture.h"
#include "framework/report/cells.h"
#include "platform/db/transaction.h"
#include "reports/balance/balance_tables.h"
#include "reports/balance/balance_transfer.h"
#include "reports/balance/poza_form.h"
#include "support/database_digest.h"
#include "support/recording_messages.h"

namespace pelt::test {
namespace {

using reports::balance::PozaForm;
using reports::balance::pozaTotals;

// One row of a breakdown: its number and f1, f2, f3, f4, f4r.
struct Line {
    std::int64_t nstr;
    const char *f1, *f2, *f3, *f4, *f4r;
};

// The values are matched to kPozaAmounts by position, so the array must keep the order f1, f2, f3,
// f4, f4r.
db::Record record(const db::Table& table, const Line& l) {
    db::Record r = table.blank();
    r["nstr"] = l.nstr;
    const char* values[] = {l.f1, l.f2, l.f3, l.f4, l.f4r};
    for (std::size_t i = 0; i < 5; ++i) r[reports::balance::kPozaAmounts[i]] = money(values[i]);
    return r;
}

TEST(PozaTotalsTest, TheLastRowSumsThePositiveAmountsOfTheOthers) {
    BalanceStorage storage;
    // Needed only for the columns of its blank records; the test stores nothing in it.
    const db::Table table = BalanceTablesAt::table(storage.reports, "pbalance");
    struct Case {
        const char* what;
        std::vector<Line> rows;
        std::vector<Line> expected;
    };
    // In an ordinary row f4r becomes f1 + f2 - f3: 100 + 50 - 30 = 120, and 20 + 10 + 5 = 35 where
    // f3 is -5. The total row adds up each column separately, f4r too: 120 + 35 = 155, not the 150
    // that its own 120 + 60 - 30 would give. A crossed f1 counts as 0, so -1, 4, 0 gives 4. A row
    // with only f3 = 5 gets -5, which is not positive, so the total's f4r is 0.
    const Case cases[] = {
        {"a negative disposal stays out of the total",
         {{10, "100", "50", "30", "1", "0"}, {20, "20", "10", "-5", "2", "0"}, {30, "9", "9", "9", "9", "9"}},
         {{10, "100", "50", "30", "1", "120"},
          {20, "20", "10", "-5", "2", "35"},
          {30, "120", "60", "30", "3", "155"}}},
        {"of two rows with the largest number only the first is the total",
         {{10, "5", "0", "0", "0", "0"}, {20, "7", "7", "7", "7", "7"}, {20, "8", "8", "8", "8", "8"}},
         {{10, "5", "0", "0", "0", "5"}, {20, "5", "0", "0", "0", "5"}, {20, "8", "8", "8", "8", "8"}}},
        {"a crossed cell counts nothing and a crossed total cell stays crossed",
         {{10, "-1", "4", "0", "0", "0"}, {20, "3", "-1", "1", "0", "-1"}, {30, "-1", "9", "9", "9", "9"}},
         {{10, "-1", "4", "0", "0", "4"}, {20, "3", "-1", "1", "0", "-1"}, {30, "-1", "4", "1", "0", "4"}}},
        {"a total with nothing positive is 0",
         {{10, "0", "0", "5", "0", "0"}, {20, "77", "77", "77", "77", "77"}},
         {{10, "0", "0", "5", "0", "-5"}, {20, "0", "0", "5", "0", "0"}}},
    };
    for (const Case& c : cases) {
        std::vector<db::Record> rows;
        for (const Line& l : c.rows) rows.push_back(record(table, l));
        // Changes the records in place and keeps their order, so results and expectations are
        // compared by index.
        pozaTotals(rows);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const db::Record want = record(table, c.expected[i]);
            for (const std::string_view field : reports::balance::kPozaAmounts)
                EXPECT_EQ(rows[i][field].decimal(), want[field].decimal())
                    << c.what << ", row " << i << " " << field;
        }
    }
}

// The tree of the fixture with the off-balance book in every organisation's row book.
struct PozaTree : OrgTreeFixture {
    // Runs during static initialisation through the member ready. The base class constructor runs
    // before the body of PozaTree, so extending the schema in that body would come after the base
    // has been set up.
    static bool declared() {
        reports::balance::addBalanceTables(schema::reportSchema());
        return true;
    }
    inline static const bool ready = declared();

    PozaTree() {
        for (const char* org : {"R", "A", "B", "A1", "A2"}) {
            db::Container c(reportDb(org));
            db::ensureTable(c, *schema::reportSchema().find("zachto"));  // the book's new columns
            db::Table zachto(c, *schema::reportSchema().find("zachto"));
            // Row 30 has the largest number, which makes it the total row of a listed report.
            for (auto [code, row, name] : {std::tuple{8010, 10, "01 Орендовані"},
                                           {8020, 20, "02 На зберіганні"},
                                           {8100, 30, "Усього"}})
                zachto.insert({{"kekv", code}, {"cname", name}, {"bal_raz1", row}});
        }
        shell::appState().P_CHILD_NUM = 2;
    }

    // Stores a row for 31 December 2026 with kpk -1 and kind 1, the key under which the forms
    // below open; the first form test asserts that a kpk of "0" becomes -1.
    void line(const std::string& org, std::int64_t nstr, const char* f1, const char* f2) {
        db::Container c(reportDb(org));
        db::Table(c, *schema::reportSchema().find("pbalance"))
            .insert({{"nstr", nstr},
                     {"datvz", db::DateText{"2026-12-31"}},
                     {"kpk", -1},
                     {"p_adi_tp", 1},
                     {"f1", money(f1)},
                     {"f2", money(f2)}});
    }

    // f1 and f2 of the organisation's rows by number.
    std::map<std::int64_t, std::pair<std::string, std::string>> cells(const std::string& org) {
        // Amounts come back as text with two decimals, such as 111.00. If a number occurred twice,
        // the later row would win.
        db::Container c(reportDb(org), db::OpenMode::ReadOnly);
        std::map<std::int64_t, std::pair<std::string, std::string>> out;
        for (const auto& r : db::Table(c, *schema::reportSchema().find("pbalance")).fetch())
            out[framework::report::wholeOf(r["nstr"])] = {r["f1"].decimal().toString(2),
                                                          r["f2"].decimal().toString(2)};
        return out;
    }

    // The member order matters: the tables need the container and the form needs the tables, and
    // destruction runs the other way round.
    struct Opened {
        Opened(const std::filesystem::path& file, const std::string& kpk)
            : c(file),
              pbalance(c, *schema::reportSchema().find("pbalance")),
              zachto(c, *schema::reportSchema().find("zachto")),
              form({{2026, 12, 31}, kpk, 1}, {.report = pbalance, .zachto = zachto},
                   {.childCount = 2, .dcsNot = "0"}, false) {
            form.open();
        }
        db::Container c;
        db::Table pbalance, zachto;
        PozaForm form;
    };
};

TEST(PozaFormTest, SubordinatesAddedAndTakenOutAgainByRowNumber) {
    PozaTree tree;
    tree.makeCurrent("A");
    tree.line("A", 10, "100", "-1");
    tree.line("A", 20, "1", "1");
    tree.line("A", 30, "0", "0");
    tree.line("A1", 10, "10", "5");
    tree.line("A1", 20, "2", "-1");
    tree.line("A2", 10, "1", "1");
    tree.line("A2", 40, "500", "500");  // a number the report lacks
    ScopedMessages messages;
    PozaTree::Opened a(tree.reportDb("A"), "0");
    ASSERT_EQ(a.form.identity().nkpk, -1);
    // 0 adds the subordinates' rows, 1 further down takes them out again.
    a.form.do_sum_uorg(0);
    // f1 is 100 + 10 from A1 + 1 from A2 = 111. f2 is crossed in A and stays so, although the
    // subordinates have 5 and 1 there.
    EXPECT_EQ(tree.cells("A")[10], (std::pair<std::string, std::string>{"111.00", "-1.00"}));
    // 1 + 2 = 3 in f1; the crossed f2 of A1 adds nothing, so 1 remains.
    EXPECT_EQ(tree.cells("A")[20], (std::pair<std::string, std::string>{"3.00", "1.00"}));
    // The total follows the new amounts: 111 + 3 = 114, and in f2 just the 1 of row 20. The 500 of
    // row 40 appears nowhere, as A has no such row.
    EXPECT_EQ(tree.cells("A")[30],
              (std::pair<std::string, std::string>{"114.00", "1.00"}));  // totalled after
    EXPECT_TRUE(a.form.l_uorg_sum);
    // Subtracts what was added, 111 - 11 = 100 and 3 - 2 = 1, and clears the flag saying that
    // subordinates are included.
    a.form.do_sum_uorg(1);
    EXPECT_EQ(tree.cells("A")[10], (std::pair<std::string, std::string>{"100.00", "-1.00"}));
    EXPECT_EQ(tree.cells("A")[20], (std::pair<std::string, std::string>{"1.00", "1.00"}));
    EXPECT_FALSE(a.form.l_uorg_sum);
}

TEST(PozaFormTest, CarriedUpToTheRootAndStoppedUnchangedByALockedAncestor) {
    PozaTree tree;
    tree.makeCurrent("A1");
    tree.line("A1", 10, "10", "1");
    tree.line("A2", 10, "5", "2");
    tree.line("A", 10, "999", "999");  // the ancestor's own figures stay beside its children's
    tree.line("B", 20, "7", "7");
    ScopedMessages messages;
    {
        PozaTree::Opened a1(tree.reportDb("A1"), "");
        // Digests of both ancestors before the attempt, to show afterwards that neither changed.
        const std::string a = databaseDigest(tree.reportDb("A")), r = databaseDigest(tree.reportDb("R"));
        {
            // The uncommitted insert keeps the database of R locked for writing while A1 tries to
            // carry its figures up.
            db::Container other(tree.reportDb("R"));
            db::Transaction holding(other);
            db::Table(other, *schema::reportSchema().find("pbalance")).insert({{"nstr", 99}});
            a1.form.do_sum_org_all();
        }
        ASSERT_FALSE(messages->shown.empty());
        EXPECT_NE(messages->shown.back().text.find("«R»"), std::string::npos) << messages->shown.back().text;
        // A itself was not locked, yet it must stay as it was: the carrying either reaches every
        // ancestor or changes none.
        EXPECT_EQ(databaseDigest(tree.reportDb("A")), a);
        // The transaction ended without a commit, so its row 99 is gone and can no longer affect
        // the digest.
        EXPECT_EQ(databaseDigest(tree.reportDb("R")), r);

        // With the lock released the same form can carry its figures up.
        a1.form.do_sum_org_all();
    }
    // 999 + 10 + 5 = 1014 and 999 + 1 + 2 = 1002; R receives these sums from A, and its row 20
    // comes from B.
    EXPECT_EQ(tree.cells("A")[10], (std::pair<std::string, std::string>{"1014.00", "1002.00"}));
    EXPECT_EQ(tree.cells("A").size(), 3U);  // rebuilt from the book
    EXPECT_EQ(tree.cells("R")[10], (std::pair<std::string, std::string>{"1014.00", "1002.00"}));
    EXPECT_EQ(tree.cells("R")[20], (std::pair<std::string, std::string>{"7.00", "7.00"}));
}

TEST(PozaTransferTest, PrHoldsEveryRowAsStoredByteForByte) {
    // Year, quarter and unit follow one another: 09, 4 and 21, then 10, 1 and 7.
    EXPECT_EQ(reports::balance::prFileName({2009, 12, 31}, 21), "PR09421.dbf");
    EXPECT_EQ(reports::balance::prFileName({2010, 3, 31}, 7), "PR1017.dbf");
    PozaTree tree;
    // Inserted in reverse, while the file must list row 10 first.
    tree.line("A", 20, "-1", "4");
    tree.line("A", 10, "100", "50");
    PozaTree::Opened a(tree.reportDb("A"), "-1");
    // Totals are stored before the export. Row 10 gets f4r = 100 + 50 - 0 = 150, and the 4 in f2
    // of row 20 gives way to 50.
    a.form.DoSum();
    TempDir out;
    const auto file = reports::balance::writePR(
        a.form, out.path(), 7,
        std::chrono::year_month_day{std::chrono::year(2010), std::chrono::month(4), std::chrono::day(2)});
    EXPECT_EQ(file.filename(), "PR2647.dbf");
    const std::string bytes = readBytes(file);
    EXPECT_EQ(static_cast<unsigned char>(bytes[29]), 0xC9);
    // 110 is 2010 less 1900: the header carries the writing date passed in, while the file name
    // uses the 2026 of the report.
    EXPECT_EQ(bytes[1], 110);
    // A 32-byte header, five 32-byte descriptors and the terminator put the first record at byte
    // 193.
    const std::size_t header = 32 + 5 * 32 + 1;
    const char* names[] = {"KODR", "BEGIN", "NADH", "RASX", "Q"};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(std::string(bytes.c_str() + 32 + i * 32), names[i]);
    const auto pad = [](const std::string& t, std::size_t w) { return std::string(w - t.size(), ' ') + t; };
    // Row 20 is the total: its f1 keeps the cross, its f2 sums the positive f2 of row 10.
    const std::string expected = " " + pad("10", 3) + pad("100.00", 16) + pad("50.00", 16) + pad("0.00", 16) +
                                 pad("150.00", 16) + " " + pad("20", 3) + pad("-1.00", 16) +
                                 pad("50.00", 16) + pad("0.00", 16) + pad("150.00", 16);
    EXPECT_EQ(bytes.substr(header, expected.size()), expected);
    // The one extra byte is the end marker after the two records.
    EXPECT_EQ(bytes.size(), header + expected.size() + 1);
}

}  // namespace
}  // namespace pelt::test
