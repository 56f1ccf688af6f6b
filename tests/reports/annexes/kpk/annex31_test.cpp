/*
 * Checks the annex keyed by kvk through its stored rows: they are inserted for organisation A and
 * its subordinates A1 and A2, form operations run, and the table is read back as one string and
 * compared whole. row() and rows() use the same date, p_adi_tp and default programme, so what one
 * writes the other finds. Since the string carries row numbers, amounts and the consolidation
 * mark, a changed order or a lost cross fails a test just as a wrong sum does. The last two tests
 * call the print helpers directly, without a form.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/annex/annex_lines.h"
#include "framework/annex/date_words.h"
#include "framework/report/cells.h"
#include "reports/annexes/kpk/annex31.h"
#include "reports/annexes/kpk/kpk_fixture.h"

namespace pelt::reports::annexes::kpk {
namespace {

using framework::annex::AnnexForm;

constexpr std::int64_t kKpk = 1101;

class Annex31 : public KpkAnnexFixture {
protected:
    db::Table& table(const std::string& org) { return KpkAnnexFixture::table(org, "d_28y"); }
    // The programme given here must match the one given to row() and rows(), or the form works on
    // a different report from the one the test reads.
    std::unique_ptr<AnnexForm> open(std::int64_t kpk = kKpk, const std::string& org = "A") {
        return KpkAnnexFixture::open(annex31(), kvkHooks(), kpk, org);
    }
    // A row with n1 and n2 ("-1" is the cross mark).
    void row(const std::string& org, std::int64_t nstr, std::int64_t kvk, const char* n2,
             const char* n1 = "0", std::int64_t kpk = kKpk) {
        // The parameters take n2 before n1: row("A", 10, 5, "12.50", "3") stores n1 = 3 and n2 =
        // 12.50. Both texts must parse, as the results are dereferenced unchecked.
        table(org).insert(db::FieldValues{{"datvz", kDate},
                                          {"p_adi_tp", 1},
                                          {"kpk", kpk},
                                          {"nstr", nstr},
                                          {"cname", org + std::to_string(kvk)},
                                          {"kvk", kvk},
                                          {"n1", *db::Decimal::parse(n1)},
                                          {"n2", *db::Decimal::parse(n2)}});
    }
    // "nstr/kvk:n1/n2" of the report's rows in row-number order; "+" marks a consolidated row.
    std::string rows(std::int64_t kpk = kKpk, const std::string& org = "A") {
        framework::report::ReportCondition shown;
        shown.add("datvz", kDate).add("kpk", kpk).add("p_adi_tp", 1);
        std::string out;
        for (const db::Record& r : table(org).fetch(shown.toQuery(table(org).decl(), "nstr"))) {
            out += std::to_string(framework::report::wholeOf(r["nstr"])) + "/" +
                   std::to_string(framework::report::wholeOf(r["kvk"])) + ":" +
                   framework::report::amountOf(r["n1"]).toString(2) + "/" +
                   framework::report::amountOf(r["n2"]).toString(2) + (r["is_sum"].logical() ? "+ " : " ");
        }
        return out;
    }
};

// An empty report still gets its 9999 row. The second DoSum shows that the total is neither
// duplicated nor added into itself, which would give 25.00, and the cross in row 20 does not lower
// it to 11.50.
TEST_F(Annex31, TotalIsOneRowOfTheOtherRowsN2) {
    auto form = open();
    form->DoSum();
    EXPECT_EQ(rows(), "9999/0:0.00/0.00 ");
    row("A", 10, 5, "12.50", "3");
    row("A", 20, 7, "-1");
    form->DoSum();
    form->DoSum();
    EXPECT_EQ(rows(), "10/5:3.00/12.50 20/7:0.00/-1.00 9999/0:0.00/12.50 ");
}

TEST_F(Annex31, SubordinatesMergeByKvkAndComeBackOut) {
    row("A", 10, 5, "10");
    row("A", 20, 3, "-1");
    row("A", 9999, 0, "10");
    row("A1", 10, 3, "7");
    row("A1", 20, 8, "4", "-1");
    row("A1", 30, 5, "-1");
    row("A1", 40, 8, "1");
    row("A1", 9999, 0, "11");
    row("A2", 10, 5, "1");
    auto form = open();

    // Total rows merge like the others, under kvk 0: 10 of A plus 11 of A1 gives 21, although the
    // lines above it now show 11 + 5.
    form->do_sum_uorg(0);
    // kvk 8 appended once (its -1 giving 0), both of its rows in it; -1 of A kept, -1 of A1 adds nothing.
    EXPECT_EQ(rows(), "10/3:0.00/-1.00+ 20/5:0.00/11.00+ 30/8:0.00/5.00+ 9999/0:0.00/21.00+ ");
    EXPECT_TRUE(form->l_uorg_sum);

    // Subtraction undoes the amounts but not the appended row: kvk 8 goes from 5 back to 0 and
    // stays. The consolidated marks are cleared along with l_uorg_sum.
    form->do_sum_uorg(1);
    EXPECT_EQ(rows(), "10/3:0.00/-1.00 20/5:0.00/10.00 30/8:0.00/0.00 9999/0:0.00/10.00 ");
    EXPECT_FALSE(form->l_uorg_sum);
}

// The rows are appended in kvk order, so kvk 2 of A2 comes before kvk 4 of A1, and the old number
// 70 becomes 20. The cross in n1 gives 0, not a negated 1.
TEST_F(Annex31, TakingBackAKvkTheReportLacksAppendsItNegated) {
    row("A1", 70, 4, "6", "-1");
    row("A2", 10, 2, "1.5");
    auto form = open();
    form->do_sum_uorg(1);
    EXPECT_EQ(rows(), "10/2:0.00/-1.50+ 20/4:0.00/-6.00+ ");
}

TEST_F(Annex31, WithoutSubordinatesNothingChanges) {
    row("A1", 10, 4, "6");
    auto form = open(kKpk, "A1");
    // Added with a lower kvk than row 10, so a renumbering by kvk would swap the two; the expected
    // text keeps the order in which they were typed.
    row("A1", 20, 1, "2");
    form->do_sum_uorg(0);
    EXPECT_EQ(rows(kKpk, "A1"), "10/4:0.00/6.00 20/1:0.00/2.00 ");
}

TEST_F(Annex31, AllProgrammesSumByKvk) {
    row("A", 10, 5, "3", "0", 110);
    row("A", 20, 2, "4", "0", 110);
    row("A", 9999, 0, "7", "0", 110);
    row("A", 10, 5, "2", "1", 120);
    row("A", 20, 9, "6", "-1", 120);
    row("A", 10, 7, "50", "0", -1);
    row("A", 20, 5, "8", "-1", -1);
    row("A", 9999, 0, "58", "0", -1);
    auto form = open(-1);
    // Amounts are replaced, not added to: kvk 5 held 8 and becomes 3 + 2 = 5, while its own cross
    // in n1 outlives the 1 found under programme 120. That is why a second run gives the same
    // rows.
    form->do_sum_for_all_kpk();
    // kvk 7 no longer occurs and is zeroed; kvk 2 and 9 appended; the total row zeroed, not summed.
    EXPECT_EQ(rows(-1), "10/2:0.00/4.00 20/5:-1.00/5.00 30/7:0.00/0.00 40/9:0.00/6.00 9999/0:0.00/0.00 ");
    form->do_sum_for_all_kpk();
    EXPECT_EQ(rows(-1), "10/2:0.00/4.00 20/5:-1.00/5.00 30/7:0.00/0.00 40/9:0.00/6.00 9999/0:0.00/0.00 ");
}

TEST_F(Annex31, RoundingAndThousandsKeepTheCrossMark) {
    row("A", 10, 5, "1234.56", "-1");
    row("A", 9999, 0, "1234.56");
    auto form = open();
    // Rounding first matters for the last digit: 1234.56 becomes 1235 and then 1.24, whereas
    // dividing at once would give 1.23. A cross treated as an amount would end as 0.00 after the
    // division.
    form->do_round(0);
    EXPECT_EQ(rows(), "10/5:-1.00/1235.00 9999/0:0.00/1235.00 ");
    form->do_div_1000();
    EXPECT_EQ(rows(), "10/5:-1.00/1.24 9999/0:0.00/1.24 ");
}

TEST_F(Annex31, ProgrammeSheetRunsByKvkThenProgramme) {
    row("A", 10, 5, "3", "0", 120);
    row("A", 20, 2, "4", "0", 120);
    row("A", 9999, 0, "7", "0", 120);
    row("A", 10, 5, "1", "0", 110);
    row("A", 10, 1, "9", "0", 130);
    row("A", 10, 5, "4", "0", -1);
    // The rows are fetched without a filter, so the name list decides what is printed: programmes
    // 130 and -1 are not in it and drop out. The total row has kvk 0, which puts it first.
    const auto lines = framework::annex::programmeLines(*annex31().kpkPrint, table("A").fetch(),
                                                        {{110, "Перша"}, {120, "Друга"}});
    std::string order;
    for (const auto& line : lines) order += std::to_string(line.order) + "/" + line.cname + " ";
    EXPECT_EQ(order, "0/120 Друга 2/120 Друга 5/110 Перша 5/120 Друга ");
}

TEST(Annex31Words, DecemberReportPrintsJanuaryOfTheNextYear) {
    const struct {
        text::Date date;
        const char* month;
        const char* year;
    } cases[] = {{{2026, 12, 31}, "Січень", "      2027"}, {{2026, 9, 30}, "Жовтень", "      2026"}};
    // The words name the month after the report date, so only December moves the year. The leading
    // blanks of the year are part of the compared value.
    for (const auto& c : cases) {
        const auto words = framework::annex::formDateWords(annex31().formPrint.words, c.date,
                                                           annex31().formPrint.nominativeMonth);
        EXPECT_EQ(words.MyMonth, c.month);
        EXPECT_EQ(words.MyYear, c.year);
    }
}

}  // namespace
}  // namespace pelt::reports::annexes::kpk
