/*
 * Checks searching and filtering over a table's rows. Each row becomes one upper-cased text with
 * "|" before every field, and a search looks for a piece of that text. do_search goes on from the
 * row it found last while the text stays the same, so the order of calls within a test matters;
 * do_new_search starts at the first row and leaves that position alone.
 */
#include <gtest/gtest.h>

#include "framework/base/form_search.h"
#include "sample_rows.h"

namespace pelt::framework {
namespace {

class FormSearchTest : public ::testing::Test, protected test::SampleRows {
protected:
    FormSearch search() {
        return FormSearch({&*table, gen_search_str(table->decl()), gen_search_str(table->decl())});
    }
};

TEST_F(FormSearchTest, SearchTextJoinsTextDateAndWholeNumberFields) {
    const auto recno = add("  Іван  ", db::Decimal::fromMantissa(1250, 2), "2024-03-31", 7);
    EXPECT_EQ(rowSearchText(gen_search_str(table->decl()), *table->get(recno)), "||ІВАН|13|31/03/2024|7");
    // The fields come in the order they are named here, not in the table's order.
    EXPECT_EQ(rowSearchText(describeFields(table->decl(), {"nstr", "name"}), *table->get(recno)), "|7|ІВАН");
    // Numbers are rounded to whole ones with halves going away from zero: -2.50 gives -3, and
    // 12.50 above gives 13.
    EXPECT_EQ(fieldSearchText(db::fields::N("a", 10, 2), db::Decimal::fromMantissa(-250, 2)), "-3");
    EXPECT_EQ(fieldSearchText(db::fields::B("b"), 2.5), "3");
    EXPECT_EQ(fieldSearchText(db::fields::T("t"), db::DateText{"2024-01-02 13:45:00"}),
              "02/01/2024 13:45:00");
    EXPECT_THROW(describeFields(table->decl(), {"nope"}), db::DbError);
}

TEST_F(FormSearchTest, SearchGoesOnAfterLastFoundAndKeepsItWhenNothingFollows) {
    const auto a = add("xab1");
    add("other");
    const auto b = add("AB2");
    FormSearch s = search();

    EXPECT_EQ(s.do_search("ab").recno, a);
    // The blanks are trimmed before the text is compared with the last one, so this continues the
    // search for "ab"; a new search would have found row a again.
    EXPECT_EQ(s.do_search(" ab ").recno, b);
    EXPECT_EQ(s.do_search("ab").recno, b);  // no wrap-around
    EXPECT_EQ(s.nfindnextrecno(), b);
    // Another letter case is another text: from the first row again.
    EXPECT_EQ(s.do_search("AB").recno, a);
    EXPECT_EQ(s.cfindnextstr(), "AB");

    // Empty text moves nothing and keeps the state.
    EXPECT_FALSE(s.do_search("   ").moved);
    EXPECT_EQ(s.cfindnextstr(), "AB");

    // Not found: the row found last stays current.
    EXPECT_EQ(s.do_search("zzz").recno, a);
}

TEST_F(FormSearchTest, SearchFromStartLeavesStateAndEndsPastLastRow) {
    add("one");
    const auto b = add("two");
    FormSearch s = search();
    EXPECT_EQ(s.do_search("o").recno, 1);
    EXPECT_EQ(s.do_new_search("tw").recno, b);
    EXPECT_EQ(s.do_search("o").recno, b);  // went on from row 1, not from the search from start
    const SearchStop none = s.do_new_search("zzz");
    // Running past the last row counts as a move with no row, while blank text reports no move.
    EXPECT_TRUE(none.moved);
    EXPECT_FALSE(none.recno);

    FormSearch fresh = search();
    EXPECT_FALSE(fresh.do_search("zzz").recno);
    // "|" precedes every field; a text across two fields matches.
    EXPECT_EQ(fresh.do_new_search("|").recno, 1);
    EXPECT_EQ(fresh.do_new_search("TWO|0|").recno, b);
}

TEST_F(FormSearchTest, FilterTakesTextLiterallyAndRowConditionNarrowsSearch) {
    add("o'brien \"x\"", 0, {}, 10);
    add("plain", 0, {}, 20);
    FormSearch s = search();
    s.do_filter("'BRIEN \"");
    ASSERT_EQ(s.shownRows().size(), 1U);
    EXPECT_EQ(s.filterText(), "'BRIEN \"");
    s.do_filter("");
    EXPECT_EQ(s.shownRows().size(), 2U);
    s.do_filter("plain");
    s.do_clear_filter();
    EXPECT_EQ(s.shownRows().size(), 2U);

    FormSearch report(
        {&*table, gen_search_str(table->decl()), {}, {.where = "nstr = :n", .params = {{"n", 20}}}});
    // The condition leaves only the row with nstr 20, so the first row cannot be found although
    // its text matches.
    EXPECT_FALSE(report.do_search("o'brien").recno);
    EXPECT_EQ(report.do_search("plain").recno, 2);

    // Without a table, searching and filtering do nothing, and the filter text is not kept.
    FormSearch none;
    EXPECT_FALSE(none.do_search("plain").moved);
    none.do_filter("x");
    EXPECT_TRUE(none.filterText().empty());
}

}  // namespace
}  // namespace pelt::framework
