// Adding the subordinates' annual Forms 5 and 6 runs over both parts at once.
#include <gtest/gtest.h>

#include "framework/consolidation/tree_fixture.h"
#include "framework/report/cells.h"
#include "framework/two_part/two_part_fixture.h"
#include "reports/annual/form5.h"
#include "reports/annual/form6.h"
#include "schema/reference_books.h"
#include "support/recording_messages.h"

namespace pelt::reports::annual {
namespace {

using framework::two_part::TwoPartReport;

// The three arrays run in parallel: index 0 is the first part and index 1 the second, so a table,
// its amount column and its row number must sit at the same index.
struct Case {
    const char* form;
    AnnualTwoPartDecl decl;
    std::array<std::string, 2> tables;
    std::array<const char*, 2> columns;
    std::array<std::int64_t, 2> rows;  // a row of each part
};

// Gives each organisation both part tables and the session's book, so a table that is absent later
// is one the test itself dropped.
struct AnnualTree : test::OrgTreeFixture {
    explicit AnnualTree(const Case& c) : c(c) {
        for (const char* org : {"R", "A", "B", "A1", "A2"}) {
            db::Container reports(reportDb(org));
            for (const std::string& table : c.tables) db::ensureTable(reports, test::ownedTable(table));
            db::ensureTable(reports, *c.decl.session.book);
        }
    }
    db::Table table(db::Container& reports, std::size_t part) const {
        return db::Table(reports, test::ownedTable(c.tables[part]));
    }
    // Date, programme -1 and type 1 repeat the values the test opens its report with; a row that
    // differed in one of them would belong to another report.
    void row(const std::string& org, std::size_t part, int amount) {
        db::Container reports(reportDb(org));
        table(reports, part)
            .insert(db::FieldValues{{"datvz", db::DateText{"2011-12-31"}},
                                    {"kpk", -1},
                                    {"p_adi_tp", 1},
                                    {"nstr", c.rows[part]},
                                    {c.columns[part], db::Decimal(amount)}});
    }
    // Fetches without a condition and joins what it finds in part order, so a second row in either
    // part would show as a third amount in the text instead of going unnoticed.
    std::string amounts(db::Container& reports) const {
        std::string out;
        for (std::size_t part = 0; part < 2; ++part)
            for (const db::Record& r : table(reports, part).fetch())
                out +=
                    (out.empty() ? "" : " / ") + framework::report::amountOf(r[c.columns[part]]).toString(2);
        return out;
    }
    // A reference, so the Case has to outlive the tree; the test's array of cases does.
    const Case& c;
};

// A2's second part is not there to read: the press leaves both of A's parts as they were, and the next
// press, once it is back, adds each part once.
TEST(TwoPartAdding, ARefusedSecondPartLeavesTheFirstAsItWasAndTheNextPressAddsOnce) {
    const Case cases[] = {
        {"5", form5(), {"form_dod14y_1", "form_dod14y_2"}, {"sum_b", "sum"}, {10, 700}},
        {"6", form6(), {"form_dod15y_1", "form_dod15y_2"}, {"zal_b", "sum"}, {10, 110}},
    };
    const shell::AppState saved = shell::appState();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Form ") + c.form);
        test::ScopedMessages messages;
        AnnualTree t(c);
        t.row("A", 0, 100);
        t.row("A", 1, 50);
        t.row("A1", 0, 10);
        t.row("A1", 1, 3);
        // A2 gets a readable first part only. A merge working part by part could therefore already
        // have added these 5 before it meets the missing second table.
        t.row("A2", 0, 5);
        {
            // The inner block closes this handle on A2's container before the press reads the same
            // database.
            db::Container a2(t.reportDb("A2"));
            a2.dropTable(c.tables[1]);
        }
        t.makeCurrent("A");
        db::Container own(t.reportDb("A"));
        db::ensureTable(own, schema::zachto());
        db::Table first = t.table(own, 0), second = t.table(own, 1), zachto(own, schema::zachto());
        db::Table book(own, *c.decl.session.book);
        TwoPartReport report(c.decl.session.parts, {{&first, &second}, zachto, book}, {}, {});
        report.open({.ddate = {2011, 12, 31}, .nkpk = -1, .naditp = 1});
        report.doSumUorg(0);
        // Adding the readable first parts alone would have given 100 + 10 + 5 = 115.00 here.
        EXPECT_EQ(t.amounts(own), "100.00 / 50.00");
        EXPECT_FALSE(report.l_uorg_sum());
        ASSERT_FALSE(messages->shown.empty());
        EXPECT_NE(messages->shown.back().text.find("«A2»"), std::string::npos) << messages->shown.back().text;
        {
            db::Container a2(t.reportDb("A2"));
            // The table comes back empty, so A2 brings 5 to the first part and nothing to the
            // second: 100 + 10 + 5 = 115 and 50 + 3 = 53. Amounts left behind by the refused press
            // would be counted twice, giving up to 130 in the first part.
            db::ensureTable(a2, test::ownedTable(c.tables[1]));
        }
        report.doSumUorg(0);
        EXPECT_EQ(t.amounts(own), "115.00 / 53.00");
        EXPECT_TRUE(report.l_uorg_sum());
    }
    shell::appState() = saved;
}

}  // namespace
}  // namespace pelt::reports::annual
