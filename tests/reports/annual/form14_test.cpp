/*
 * Checks form 14's totals on real tables in a temporary folder, and the rule that picks its grey
 * rows. The fixture creates and opens the tables, row() stores one report row, and cells() reads
 * the rows of one type back as a single string to compare. The totals change the stored rows, so
 * the second half of the first test builds on what the first half left for type 1.
 */
#include "reports/annual/form14.h"

#include <gtest/gtest.h>

#include "framework/two_part/two_part_fixture.h"
#include "schema/reference_books.h"

namespace pelt::reports::annual {
namespace {

namespace report = framework::report;

class Form14Test : public ::testing::Test {
protected:
    Form14Test() : db(dir / "kazna.db", db::OpenMode::Create) {
        for (const char* name : {"d_26y_n", "d_26y_n_spr"}) db::ensureTable(db, test::ownedTable(name));
        db::ensureTable(db, schema::adi_tp());
        table.emplace(db, test::ownedTable("d_26y_n"));
        book.emplace(db, test::ownedTable("d_26y_n_spr"));
        types.emplace(db, schema::adi_tp());
        for (auto [uid, kind] : {std::pair{1, 1}, {2, 2}, {3, 3}})
            types->insert(db::FieldValues{{"uid", uid}, {"tp", kind}});
    }

    static report::ReportCondition shownOf(std::int64_t type) {
        return report::ReportCondition()
            .add("datvz", db::DateText{"2012-12-31"})
            .add("kpk", -1)
            .add("p_adi_tp", type);
    }

    // The formula is kept in the row itself and is empty unless given. n1 has to be text that
    // parses as a number.
    void row(std::int64_t nstr, const char* n1, std::string_view formula2 = {}, std::int64_t type = 1) {
        table->insert(db::FieldValues{{"datvz", db::DateText{"2012-12-31"}},
                                      {"kpk", -1},
                                      {"p_adi_tp", type},
                                      {"nstr", nstr},
                                      {"n1", *db::Decimal::parse(n1)},
                                      {"formula2", formula2}});
    }

    std::string cells(std::int64_t type) const {
        std::string out;
        for (const db::Record& r : table->fetch(shownOf(type).toQuery(table->decl(), "nstr"))) {
            if (!out.empty()) out += ' ';
            out += std::to_string(report::wholeOf(r["nstr"])) + ":" + r["n1"].toString();
        }
        return out;
    }

    // The order of these members matters: the folder must exist before the database file in it,
    // and it is destroyed last. The tables are optional because they can be opened only after the
    // constructor body has created them.
    test::TempDir dir;
    db::Container db;
    std::optional<db::Table> table, book, types;
};

TEST_F(Form14Test, TotalsUseTheFormulasTheRowsHoldThenTheAllTypesSums) {
    book->insert(db::FieldValues{{"nstr", 30}, {"formula2", "s10*100"}});  // not taken by the totalling
    row(10, "4");
    row(20, "-1");
    row(30, "0", "s10+s20+s40");
    row(40, "0", "s10*2");
    const report::ReportIdentity id{.ddate = {2012, 12, 31}, .nkpk = -1, .naditp = 1};
    EXPECT_TRUE(form14Totals(*table, shownOf(1), *book, *types, id).failures.empty());
    // Row 40 is 4 * 2 = 8, and row 30 is 4 + 0 + 8 = 12: the -1 of row 20 adds nothing, and row 40
    // counts at its new value although it comes later. The book's formula would have given 400.
    EXPECT_EQ(cells(1), "10:4.00 20:-1.00 30:12.00 40:8.00");

    row(10, "1", {}, 2);
    row(10, "0", {}, 3);
    row(20, "-1", {}, 3);
    form14Totals(*table, shownOf(3), *book, *types, {.ddate = {2012, 12, 31}, .nkpk = -1, .naditp = 3});
    // Row 10 is 4 + 1 = 5 from types 1 and 2, and row 20 keeps its -1. Type 1's rows 30 and 40 add
    // no rows to type 3.
    EXPECT_EQ(cells(3), "10:5.00 20:-1.00");
}

TEST(Form14Grid, GreyRowsAreNinetyNineThreeNinetyNineAndEveryThreeHundredth) {
    const AnnualFormDecl decl = form14();
    ASSERT_TRUE(decl.greyRows);
    for (auto [nstr, grey] : {std::pair{99, true},
                              {399, true},
                              {300, true},
                              {600, true},
                              {100, false},
                              {190, false},
                              {900, true},
                              {301, false}})
        EXPECT_EQ(decl.greyRows(nstr), grey) << nstr;
}

}  // namespace
}  // namespace pelt::reports::annual
