/*
 * Checks an annex whose detail rows feed group rows 10, 30 and 130, which together with row 50
 * feed the annex total in row 140. The tests store rows with row(), open the form for organisation
 * A, run one operation and read single cells back as text through cell(). An amount of -1 is a
 * cross mark: it stays in its own cell and counts 0 in sums. Besides the totals, the tests cover
 * merging subordinates and taking them out again, rounding, carrying last year's closing balances,
 * and the printed date.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "framework/print/print_service.h"
#include "reports/annexes/annex_prints.h"
#include "reports/balance/annex19.h"
#include "reports/balance/annex_tree.h"

namespace pelt::reports::balance {
namespace {

const framework::report::ReportIdentity kReport{
    .ddate = {2026, 12, 31}, .nkpk = -1, .naditp = 1, .dm = 0, .mk = 3};
const db::DateText kDate{"2026-12-31"};

class Annex19 : public ::testing::Test, protected test::AnnexTree {
protected:
    std::unique_ptr<framework::annex::AnnexForm> open() { return AnnexTree::open(annex19(), kReport); }
    // One row with the same amount in every column but those given.
    void row(const std::string& org, std::int64_t nstr, const char* all,
             std::map<std::string, const char*> cells = {}, const db::DateText& date = kDate) {
        // The lookup below uses operator[], which a const map lacks, so cells is taken by value;
        // contains() is asked first and nothing gets inserted by accident.
        db::FieldValues values{{"datvz", date}, {"p_adi_tp", 1}, {"kpk", -1}, {"nstr", nstr}};
        for (const char* f : {"d_b", "k_b", "d_er", "k_er", "d_e", "k_e"})
            values.emplace_back(f, *db::Decimal::parse(cells.contains(f) ? cells[f] : all));
        table(org, "form_dod32y").insert(values);
    }
    // Date and row number are enough to pick a row here because these tests keep one type and one
    // programme. A row that does not exist reads as "none", which differs from a stored "0.00".
    std::string cell(std::int64_t nstr, const char* field, const db::DateText& date = kDate) {
        framework::report::ReportCondition rows;
        rows.add("datvz", date).add("nstr", nstr);
        return amount("form_dod32y", rows, field);
    }
};

TEST_F(Annex19, TotalsTheThreeGroupsAndTheAnnexOverTopLevelRows) {
    // The 99s in rows 10, 30, 130 and 140 are stale totals: DoSum has to overwrite them, not add
    // to them.
    row("A", 10, "99");
    row("A", 11, "1");
    row("A", 12, "2", {{"k_b", "-1"}});
    row("A", 31, "4");
    row("A", 30, "99", {{"d_e", "-1"}});
    row("A", 130, "99");
    row("A", 131, "8");
    row("A", 139, "16");
    row("A", 50, "32");
    row("A", 140, "99");
    row("A", 10, "500", {}, db::DateText{"2026-09-30"});
    open()->DoSum();
    struct Case {
        std::int64_t nstr;
        const char* field;
        const char* expected;
    };
    // For d_b the groups give 1 + 2 = 3, 4 and 8 + 16 = 24, and with row 50 the annex total is 3 +
    // 4 + 24 + 32 = 63. In k_b row 10 is 1 instead of 3, which makes 61. In d_e row 30 drops out,
    // which leaves 59.
    for (const Case& c : std::initializer_list<Case>{
             {10, "d_b", "3.00"},
             {10, "k_b", "1.00"},   // a crossed detail counts 0
             {30, "k_er", "4.00"},  // absent row 32 counts 0
             {30, "d_e", "-1.00"},  // a crossed total cell stays crossed
             {130, "d_er", "24.00"},
             {140, "d_b", "63.00"},  // 10 + 30 + 130 + 50, the details only through their groups
             {140, "k_b", "61.00"},
             {140, "d_e", "59.00"},  // the crossed cell of row 30 counts 0
         })
        EXPECT_EQ(cell(c.nstr, c.field), c.expected) << c.nstr << " " << c.field;
    EXPECT_EQ(cell(10, "d_b", db::DateText{"2026-09-30"}), "500.00") << "another date is untouched";
}

TEST_F(Annex19, MergesSubordinatesBesideCrossMarksAndRoundsAllButTheKopeckColumns) {
    row("A", 10, "0");
    row("A", 11, "1.40", {{"k_b", "-1"}});
    row("A1", 11, "2.20", {{"d_er", "-1"}});
    row("A2", 11, "3");
    row("A2", 77, "5");
    auto form = open();
    form->do_sum_uorg(0);
    // 1.40 + 2.20 + 3 = 6.60. In d_er the 2.20 is crossed, so 1.40 + 3 = 4.40.
    EXPECT_EQ(cell(11, "d_b"), "6.60");
    EXPECT_EQ(cell(11, "k_b"), "-1.00") << "own cross mark";
    EXPECT_EQ(cell(11, "d_er"), "4.40") << "the subordinate's cross mark adds nothing";
    EXPECT_EQ(cell(10, "d_b"), "6.60") << "totals follow the merge";
    EXPECT_EQ(cell(77, "d_b"), "none") << "a row the report lacks is not added";
    form->do_round(0);
    EXPECT_EQ(cell(11, "d_b"), "7.00");
    EXPECT_EQ(cell(11, "d_er"), "4.00");
    EXPECT_EQ(cell(11, "d_e"), "6.60") << "the kopeck columns stay";
    // Argument 1 takes the merge back. The check reads d_e because rounding left it at 6.60, and
    // less 2.20 and 3 that is A's own 1.40; from a rounded 7.00 the same subtraction would give
    // 1.80.
    form->do_sum_uorg(1);
    EXPECT_EQ(cell(11, "d_e"), "1.40");
}

TEST_F(Annex19, TakesLastYearsRoundedClosingBalancesAsItsOpening) {
    row("A", 10, "0");
    row("A", 20, "3");
    // Last year's d_er and k_er become this year's d_b and k_b, cross mark included. Row 20 has a
    // counterpart only two years back, which does not qualify, so one row is carried and the
    // result is 1.
    row("A", 10, "0", {{"d_er", "7"}, {"k_er", "-1"}}, db::DateText{"2025-12-31"});
    row("A", 20, "0", {{"d_er", "9"}}, db::DateText{"2024-12-31"});
    auto form = open();
    EXPECT_EQ(carryOpeningBalances(form->table(), form->condition(), form->identity()), 1);
    EXPECT_EQ(cell(10, "d_b"), "7.00");
    EXPECT_EQ(cell(10, "k_b"), "-1.00");
    EXPECT_EQ(cell(20, "d_b"), "3.00") << "no counterpart last year: kept";
}

TEST_F(Annex19, PrintsTheDayAfterDecember) {
    row("A", 10, "5");
    auto form = open();
    db::Table& t = form->table();
    const print::PrintJob job = annexes::formPrintJob(annex19(), t.fetch(form->condition().toQuery(t.decl())),
                                                      kReport, {{-1, "Усі КПК разом"}}, {});
    const print::PrintResult printed = print::renderPrint(job, print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    // The report date is 31 December 2026, so the next day moves the month and the year together.
    EXPECT_NE(printed.html.find("на 1 Січня 2027 року"), std::string::npos);
}

}  // namespace
}  // namespace pelt::reports::balance
