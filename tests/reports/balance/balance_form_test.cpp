/*
 * Checks the balance report from opening to reordering: how the KPK text is read, how formulas
 * fill total rows, how rows are added and removed, how whole columns are summed, rounded, divided
 * or carried over, and how order numbers follow the book. The tests store rows through BalanceDb,
 * open a form, run one operation and compare the stored cells. Order numbers link the parts, since
 * a total sees only totals that stand before it.
 */
#include <gtest/gtest.h>

#include <array>

#include "balance_fixture.h"
#include "reports/balance/balance_form.h"
#include "reports/balance/sort_balance.h"
#include "support/recording_messages.h"

namespace pelt::test {
namespace {

using reports::balance::BalanceOpening;
using reports::balance::openingKpk;

TEST(BalanceOpeningTest, KpkTextBecomesTheReportsKpk) {
    struct Case {
        const char* text;
        std::int64_t kind;
        std::optional<std::int64_t> kpk;
    };
    // Blank text falls back by kind, to -1 or -9, while an explicit -1 is kept for kind 2 as well.
    // Surrounding blanks are ignored, and text that is not a whole number gives no KPK.
    for (const Case& c : {Case{"", 1, -1}, Case{"", 2, -9}, Case{"  ", 2, -9}, Case{"2201010", 1, 2201010},
                          Case{" -1 ", 2, -1}, Case{"22x", 1, std::nullopt}}) {
        EXPECT_EQ(openingKpk(BalanceOpening{{2026, 12, 31}, c.text, c.kind}), c.kpk) << c.text;
    }
}

// Totals walk the rows in nord order: a total sees the totals before it, a later one counts 0, a row
// the report lacks counts 0, the stored -1 is a value, and each of beg, end and endr is its own run.
TEST(BalanceTotalsTest, OnePassInOrderOverThreeColumns) {
    BalanceDb db;
    const auto r10 = db.reportRow(db.bookRow(10), 10, "100.00", "150.00");
    const auto r20 = db.reportRow(db.bookRow(20), 20, "-1", "30.50");
    // 100 + (-1) = 99 in beg and 150 + 30.50 = 180.50 in endr; the stored 7s are overwritten.
    const auto r30 = db.reportRow(db.bookRow(30, "s10+s20"), 30, "7", "7");
    // s50 is a total further down and s999 has no row, so both count 0 and the result is that of
    // row 30: 99 and 180.50.
    const auto r40 = db.reportRow(db.bookRow(40, "s30-s50+s999"), 40, "7", "7");
    const auto r50 = db.reportRow(db.bookRow(50, "s10*2"), 50, "0", "0");
    // The leading blank keeps this from being totalled: the row holds on to its 5.
    const auto r60 = db.reportRow(db.bookRow(60, " s10"), 60, "5", "5");
    // Row 60 lends 0 and not its stored 5, so beg is 0 + 99 = 99.
    const auto r70 = db.reportRow(db.bookRow(70, "s60+s40"), 70, "0", "0");
    db.form()->dosum();
    struct Expect {
        std::int64_t recno;
        const char *beg, *endr;
    };
    for (const Expect& e : {Expect{r10, "100", "150"}, Expect{r20, "-1", "30.5"}, Expect{r30, "99", "180.5"},
                            Expect{r40, "99", "180.5"}, Expect{r50, "200", "300"}, Expect{r60, "5", "5"},
                            Expect{r70, "99", "180.5"}}) {
        EXPECT_EQ(db.cell(e.recno, "beg"), money(e.beg)) << e.recno;
        EXPECT_EQ(db.cell(e.recno, "endr"), money(e.endr)) << e.recno;
        EXPECT_EQ(db.cell(e.recno, "end"), money(e.endr)) << e.recno;
    }
}

TEST(BalanceTotalsTest, AFormulaThatFailsKeepsItsRowAndIsListed) {
    BalanceDb db;
    db.reportRow(db.bookRow(10), 10, "1", "2");
    // Reads well but fails when evaluated, unlike "s10+" in row 30, which cannot be read at all.
    const auto bad = db.reportRow(db.bookRow(20, "s10/0"), 20, "5", "6");
    const auto unread = db.reportRow(db.bookRow(30, "s10+"), 30, "7", "8");
    const auto other = db.reportRow(db.bookRow(40, "s10+f10"), 40, "9", "9");
    const auto after = db.reportRow(db.bookRow(50, "s10+s20"), 50, "0", "0");
    const auto result = db.form()->dosum();
    // Three failures for three rows: a row is listed once, although its formula is run for several
    // columns.
    ASSERT_EQ(result.failures.size(), 3U);
    EXPECT_EQ(result.failures[0].row, 30);  // unreadable formulas are found before any evaluation
    EXPECT_EQ(result.failures[1].row, 20);
    EXPECT_EQ(result.failures[2].row, 40);
    EXPECT_EQ(db.cell(bad, "beg"), money("5"));
    EXPECT_EQ(db.cell(unread, "endr"), money("8"));
    EXPECT_EQ(db.cell(other, "beg"), money("9"));
    // s10 + s20 is 2 + 0; the 6 still stored in row 20 is not used.
    EXPECT_EQ(db.cell(after, "endr"), money("2"));  // the failed row lends 0
}

// An amount holds 16 characters with two decimals: 9 999 999 999 999.99 at most, -999 999 999 999.99
// at least. A wider result is refused: its row keeps 5 and 6 and is listed with the field.
TEST(BalanceTotalsTest, AResultWiderThanItsFieldIsRefused) {
    // The limits differ by sign because the minus takes one of the 16 characters. In the refused
    // cases endr alone would fit, for example 1 * 100 = 100, yet it keeps its 6: one field that is
    // too wide holds back the whole row.
    const struct {
        const char* formula;
        const char *beg, *endr;  // the total's cells after totalling
    } cases[] = {
        {"s10*100", "5", "6"},  // 999 999 999 999 990.00
        {"s10+s11", "5", "6"},  // 10 999 999 999 999.90
        {"s10+s12", "9999999999999.99", "2"},
        {"s12-s11-s11", "5", "6"},  // -1 999 999 999 999.91
        {"s12-s11", "-999999999999.91", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        // A new database for each case, so the formula always starts from the same three rows and
        // a total of 5 and 6.
        BalanceDb db;
        db.reportRow(db.bookRow(10), 10, "9999999999999.9", "1");
        db.reportRow(db.bookRow(11), 11, "1000000000000", "1");
        db.reportRow(db.bookRow(12), 12, "0.09", "1");
        const auto total = db.reportRow(db.bookRow(20, c.formula), 20, "5", "6");
        const auto result = db.form()->dosum();
        EXPECT_EQ(db.cell(total, "beg"), money(c.beg));
        EXPECT_EQ(db.cell(total, "endr"), money(c.endr));
        // 5 is the total's starting value, so a case that expects it in beg is one of the refused
        // ones.
        if (std::string_view(c.beg) == "5") {
            ASSERT_EQ(result.failures.size(), 1U);
            EXPECT_EQ(result.failures[0].row, 20);
            EXPECT_EQ(result.failures[0].reason, "результат не вміщується в поле beg");
            EXPECT_NE(result.message().find(c.formula), std::string::npos) << result.message();
        } else {
            EXPECT_TRUE(result.failures.empty()) << result.message();
        }
    }
}

// Runs through the reminder's three outcomes: declined, accepted and not needed.
TEST(BalanceTotalsTest, ClosingRemindsOnlyWhileTotalsAreDue) {
    BalanceDb db;
    const auto data = db.reportRow(db.bookRow(10), 10, "1", "2");
    const auto total = db.reportRow(db.bookRow(20, "s10"), 20, "1", "2");
    auto form = db.form();
    EXPECT_FALSE(form->is_changed());
    // The row is changed in the table and not through the form, so is_changed() has to notice it
    // from the stored data.
    db.balance.update(data, {{"endr", money("5")}});
    EXPECT_TRUE(form->is_changed());
    ScopedMessages messages;
    // Answers are used up in order: the first reminder is declined and leaves the total at 2, the
    // second is accepted and brings it to 5.
    messages->answers = {false, true};
    EXPECT_FALSE(form->remindToTotal());
    EXPECT_EQ(db.cell(total, "endr"), money("2"));
    EXPECT_TRUE(form->remindToTotal());
    EXPECT_EQ(db.cell(total, "endr"), money("5"));
    ASSERT_EQ(messages->shown.size(), 2U);
    EXPECT_EQ(messages->shown[0].text, "Забыли просуммировать!\nПросуммировать?");
    // After totalling nothing is due, so false comes back without a question and the message count
    // stays at 2.
    EXPECT_FALSE(form->remindToTotal());
    EXPECT_EQ(messages->shown.size(), 2U);
}

TEST(BalanceRowsTest, AddListInsertsEachMissingBookRowOfTheKindOnce) {
    BalanceDb db;
    const std::string g = db.group(0, "Необоротні активи");
    db.bookRow(20, "", 1, false, g);
    db.bookRow(10, "", 1, true, g);
    db.bookRow(30, "", 2);
    // Row 40 is deleted again at once, so it must not be listed. Row 30 is of kind 2 and stays out
    // as well, which leaves 10 and 20.
    db.book.markDeleted(db.bookRecno(db.bookRow(40)));
    auto form = db.form("2201010");
    EXPECT_EQ(form->addList(), 2);
    EXPECT_EQ(form->addList(), 0);
    db.bookRow(15);
    // A new form is opened because a form reads the book as it stands at opening, and row 15 was
    // added later.
    EXPECT_EQ(db.form("2201010")->addList(), 1);
    const auto rows = db.form("2201010")->rows();
    ASSERT_EQ(rows.size(), 3U);
    // nord is taken from the book's nstr and rows() sorts by it, so row 15 stands between the
    // others although it was added last.
    const std::array<std::int64_t, 3> order = {10, 15, 20};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]["nord"].decimal(), db::Decimal(order[i]));
        EXPECT_EQ(rows[i]["kpk"].decimal(), db::Decimal(2201010));
        EXPECT_EQ(rows[i]["p_adi_tp"].decimal(), db::Decimal(1));
        EXPECT_EQ(rows[i]["datvz"].date(), "2026-12-31");
    }
    // Blank text for kind 2 means KPK -9, a report without rows, so nothing of kind 1 or KPK
    // 2201010 shows up.
    EXPECT_TRUE(db.form("", 2)->rows().empty());
}

TEST(BalanceRowsTest, DeletedRowsLeaveTheReportAndComeBackWithTheList) {
    BalanceDb db;
    db.bookRow(10);
    db.bookRow(20);
    auto form = db.form();
    form->addList();
    EXPECT_TRUE(form->removeRow(form->rows().front().recno()));
    EXPECT_EQ(form->rows().size(), 1U);
    EXPECT_EQ(form->addList(), 1);
    EXPECT_TRUE(form->removeAll());
    EXPECT_TRUE(form->rows().empty());
    // With no rows left there is nothing to remove, which gives false.
    EXPECT_FALSE(form->removeAll());
    EXPECT_FALSE(form->is_save);
}

// The all-KPK rows are the sum of the programmes' rows of the same order number; a crossed cell on
// either side stays out.
TEST(BalanceColumnsTest, AllKpkSumRoundingAndDivisionKeepTheCrossMark) {
    BalanceDb db;
    const std::string k10 = db.bookRow(10), k20 = db.bookRow(20);
    const auto all10 = db.reportRow(k10, 10, "999", "-1");
    const auto all20 = db.reportRow(k20, 20, "999", "999");
    db.reportRow(k10, 10, "100.40", "5", 2201010);
    db.reportRow(k10, 10, "200.20", "7", 2201020);
    db.reportRow(k20, 20, "-1", "3", 2201010);
    // Dated in September, so neither its 50 nor its 4 may reach the December sum.
    db.reportRow(k20, 20, "50", "4", 2201020, "2026-09-30");
    auto form = db.form("", 1, {2026, 12, 31}, true);
    ASSERT_TRUE(form->l_sum_for_all_kpk);
    form->do_sum_for_all_kpk();
    EXPECT_EQ(db.cell(all10, "beg"), money("300.60"));
    // The total's own cross wins over the programmes' 5 + 7 = 12.
    EXPECT_EQ(db.cell(all10, "endr"), money("-1"));
    // The only programme cell of this date is crossed, so the sum is 0 and replaces the 999.
    EXPECT_EQ(db.cell(all20, "beg"), money("0"));
    EXPECT_EQ(db.cell(all20, "endr"), money("3"));
    db.balance.update(all20, {{"end", money("7.49")}});
    form->do_round(0);
    EXPECT_EQ(db.cell(all10, "beg"), money("301"));
    EXPECT_EQ(db.cell(all20, "end"), money("7.49"));  // rounding leaves end alone
    EXPECT_EQ(db.cell(all10, "endr"), money("-1"));
    form->do_div_1000();
    // 301 / 1000 = 0.301 is stored as 0.30. The division covers end as well: 7.49 / 1000 = 0.00749
    // becomes 0.01.
    EXPECT_EQ(db.cell(all10, "beg"), money("0.30"));
    EXPECT_EQ(db.cell(all20, "end"), money("0.01"));
    EXPECT_EQ(db.cell(all10, "endr"), money("-1"));
    EXPECT_FALSE(db.form("", 1, {2026, 12, 31}, false)->l_sum_for_all_kpk);
    // Kind 1 allows the sum only with balKpk set, while kind 2 opened for KPK -1 allows it
    // without.
    EXPECT_TRUE(db.form("-1", 2, {2026, 12, 31}, false)->l_sum_for_all_kpk);
}

TEST(BalanceColumnsTest, CarryOverTakesLastDecemberClosingValuesOfTheSameKindAndKpk) {
    BalanceDb db;
    const std::string k10 = db.bookRow(10), k20 = db.bookRow(20);
    db.reportRow(k10, 10, "1", "110", 5, "2010-12-31");
    // This row and the next two must not be taken: one is a day early, one is of kind 2, and one
    // has the same order number but another book key.
    db.reportRow(k10, 10, "1", "999", 5, "2010-12-30");
    db.reportRow(k10, 10, "1", "888", 5, "2010-12-31", 2);
    db.reportRow("NOBOOK", 10, "1", "777", 5, "2010-12-31");
    const auto now10 = db.reportRow(k10, 10, "0", "0", 5, "2011-03-31");
    const auto now20 = db.reportRow(k20, 20, "42", "0", 5, "2011-03-31");
    EXPECT_EQ(db.form("5", 1, {2011, 3, 31})->carryOver(), 1);
    EXPECT_EQ(db.cell(now10, "beg"), money("110"));
    // Row 20 has no row last December, so its opening value is kept and it is not counted in the
    // result of 1.
    EXPECT_EQ(db.cell(now20, "beg"), money("42"));
}

// A total after the one it names sees the value; moved before it in the book, the total sees 0 once
// the order numbers follow the book.
TEST(SortBalanceTest, OrderNumbersFollowTheBook) {
    BalanceDb db;
    const std::string k10 = db.bookRow(10);
    db.bookRow(20, "s10");
    const std::string k30 = db.bookRow(30, "s20");
    const auto r10 = db.reportRow(k10, 10, "4", "4");
    auto form = db.form();
    form->addList();
    // Has no book row, so sorting has no number to give it and leaves its 5. It also sorts first,
    // so rows().back() is still the total of row 30.
    const auto orphan = db.reportRow("NOBOOK", 5, "0", "0");
    form->dosum();
    const auto total = form->rows().back().recno();
    EXPECT_EQ(db.cell(total, "endr"), money("4"));
    db.book.update(db.bookRecno(k30), {{"nstr", 15}});  // the row of s20 moves before row 20
    // The result is the number of report rows whose order number changed: only the total moves,
    // from 30 to 15.
    EXPECT_EQ(reports::balance::sort_balance(db.reports), 1);
    EXPECT_EQ(db.balance.get(orphan)->operator[]("nord").decimal(), db::Decimal(5));
    // The book changed, so the next line opens a new form. With the old order the total would
    // become 4 again; in the new one row 20 comes after it and counts 0.
    db.balance.update(total, {{"endr", money("0")}});
    db.form()->dosum();
    EXPECT_EQ(db.cell(total, "endr"), money("0"));  // s20 now names a later total
    EXPECT_EQ(db.cell(r10, "endr"), money("4"));
    // A second run finds each number in place and changes nothing.
    EXPECT_EQ(reports::balance::sort_balance(db.reports), 0);
}

TEST(SortBalanceTest, ADatabaseWithoutTheTablesIsLeftAlone) {
    TempDir dir;
    db::Container empty(dir / "kazna.db", db::OpenMode::Create);
    EXPECT_EQ(reports::balance::sort_balance(empty), 0);
    // Sorting must not create the tables it looks for.
    EXPECT_TRUE(empty.tables().empty());
}

}  // namespace
}  // namespace pelt::test
