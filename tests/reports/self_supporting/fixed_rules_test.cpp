/*
 * Checks the fixed totalling rules of forms 3 and 4, the filling of rows and formulas from a book,
 * and the adding and subtracting of subordinates' reports. FixedRuleReport stores rows, by default
 * in the tables of organisation A, runs the rules directly through total() or through an opened
 * form, and reads the amounts back as joined text. The tables belong to the StatementTree base, so
 * rows and book entries have to be stored before the action that reads them.
 */
#include <gtest/gtest.h>

#include "reports/self_supporting/fixed_rule_form.h"
#include "reports/self_supporting/fixed_rules.h"
#include "reports/self_supporting/report_tables.h"
#include "statement_fixture.h"

namespace pelt::test {
namespace {

using reports::self_supporting::FixedRuleForm;
using reports::self_supporting::form3;
using reports::self_supporting::form4;

// The amounts f1, f2... of one row, as stored and as expected after the totalling.
struct Line {
    std::int64_t nstr;
    // A -1 in a plain cell is the crossed mark and counts 0 in sums, while another negative such
    // as -7 counts as it stands. In a total's cell the mark stays stored, but the totals built on
    // it use the calculated value.
    std::vector<const char*> stored;
    std::vector<const char*> expected;
};

struct FixedRuleReport : StatementTree {
    // The position in amounts picks the column: the first text goes to f1, the second to f2. Each
    // text has to parse as a decimal, because the parse result is dereferenced at once. The date,
    // kpk and naditp come from kStatement by default, so that the row belongs to the report that
    // total() and form() work on.
    void row(const FixedRuleForm& form, std::int64_t nstr, const std::vector<const char*>& amounts,
             std::int64_t kpk = kStatement.nkpk, const std::string& org = "A") {
        db::FieldValues values{{"datvz", db::DateText{text::toStorageText(kStatement.ddate)}},
                               {"kpk", kpk},
                               {"p_adi_tp", kStatement.naditp},
                               {"nstr", nstr},
                               {"formula", "kept"}};
        for (std::size_t i = 0; i < amounts.size(); ++i)
            values.emplace_back("f" + std::to_string(i + 1), *db::Decimal::parse(amounts[i]));
        tableOf(org, form.table).insert(values);
    }

    // Runs the rules alone, without a form, on the rows of A that reportRows(kStatement) selects.
    framework::formula::RunResult total(const FixedRuleForm& form) {
        return reports::self_supporting::totalFixedRules(form, tableOf("A", form.table),
                                                         reports::self_supporting::reportRows(kStatement));
    }

    // Opens a form on the same report as total(), with A's book for its rows and formulas. The
    // returned reference stays valid when further forms are opened, since the vector moves the
    // pointers and not the forms.
    reports::self_supporting::FixedRuleStatementForm& form(const FixedRuleForm& decl) {
        forms.push_back(std::make_unique<reports::self_supporting::FixedRuleStatementForm>(
            decl,
            framework::report::ReportTables{.report = tableOf("A", decl.table),
                                            .zachto = tableOf("A", "zachto")},
            framework::report::ReportEnv{}, tableOf("A", decl.book)));
        forms.back()->open(kStatement);
        return *forms.back();
    }

    // nstr -> the row's amounts joined by "|"; the rows of other reports left out.
    std::map<std::int64_t, std::string> amounts(const FixedRuleForm& form, bool formulasKept = true) {
        // Keyed by nstr, so two rows with one number would show as a single entry. A row of four
        // amounts reads like "100|0|7|8".
        std::map<std::int64_t, std::string> out;
        for (const db::Record& r : tableOf("A", form.table).fetch()) {
            if (r["kpk"].decimal().rescaled(0).mantissa() != kStatement.nkpk) continue;
            // Every row is stored with the formula "kept", so this catches a totalling that writes
            // to more than the amounts. Callers that pass false compare the amounts alone.
            if (formulasKept) {
                EXPECT_EQ(r["formula"].text(), "kept");
            }
            std::string cells;
            for (int i = 1; i <= form.amountCount; ++i)
                cells += (i > 1 ? "|" : "") + r["f" + std::to_string(i)].decimal().rescaled(0).toString();
            out[r["nstr"].decimal().rescaled(0).mantissa()] = cells;
        }
        return out;
    }

    // The expected list has to name every row of the report, changed or not: the size check fails
    // if the rules create or drop one, and at() finds each row by its number.
    void expectTotals(const FixedRuleForm& form, const std::vector<Line>& lines) {
        for (const Line& l : lines) row(form, l.nstr, l.stored);
        // Another programme's report is neither read nor written.
        row(form, 10, std::vector<const char*>(form.amountCount, "1000"), kStatement.nkpk + 1);
        // The second pass starts from totals already stored and must give the same result. Form
        // 3's row 120 has to stay 177 and not grow by the 177 written in the first pass.
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_TRUE(total(form).failures.empty());
            const auto got = amounts(form);
            // Stops the helper here on a wrong row count, before at() could throw for an absent
            // number.
            ASSERT_EQ(got.size(), lines.size());
            for (const Line& l : lines) {
                std::string expected;
                for (const char* cell : l.expected)
                    expected += (expected.empty() ? "" : "|") + std::string(cell);
                EXPECT_EQ(got.at(l.nstr), expected) << form.table << " row " << l.nstr << " pass " << pass;
            }
        }
    }

    // Owns the opened forms. As a member of the derived struct it is destroyed before the
    // StatementTree base, so the forms go before the tables they were opened on.
    std::vector<std::unique_ptr<reports::self_supporting::FixedRuleStatementForm>> forms;
};

// The totals stand on one another, so the rules must run in order: row 150 needs the fresh 120,
// which needs 70. Row 280 is 30 - 8 = 22, from f1 of row 180 and f2 of row 240, and reaches row
// 400 through row 300. Columns f3 and f4 keep their stored values throughout, as rows 70 and 500
// show.
TEST(FixedRulesTest, FormThreeTotalsTheReportingPeriodInOnePass) {
    FixedRuleReport t;
    // Rows 170 and 380 are missing: they count 0 and are not created.
    t.expectTotals(form3(),
                   {
                       {10, {"100", "0", "7", "8"}, {"100", "0", "7", "8"}},
                       {20, {"50", "0", "0", "0"}, {"50", "0", "0", "0"}},
                       {30, {"20", "5", "0", "0"}, {"20", "5", "0", "0"}},
                       {40, {"3", "-1", "0", "0"}, {"3", "-1", "0", "0"}},  // a crossed outflow counts 0
                       {60, {"10", "4", "0", "0"}, {"10", "4", "0", "0"}},
                       // Inflows 10 to 60 less outflows 30 to 50: 183 - 5 = 178; the outflow the other way
                       // round, 5 - 183 = -178. A crossed result keeps its mark; the totals above it count
                       // its value (178).
                       {70, {"-1", "9", "5", "6"}, {"-1", "-178", "5", "6"}},
                       {80, {"1", "2", "0", "0"}, {"1", "2", "0", "0"}},
                       // 178 + 1 - 2 = 177; -178 + 2 - 1 = -177
                       {120, {"0", "0", "0", "0"}, {"177", "-177", "0", "0"}},
                       {130, {"11", "12", "0", "0"}, {"11", "12", "0", "0"}},
                       {140, {"13", "14", "0", "0"}, {"13", "14", "0", "0"}},
                       // 177 - (-177) - 12 - 14 = 328; -177 + 12 + 14 - 177 = -328
                       {150, {"0", "0", "0", "0"}, {"328", "-328", "0", "0"}},
                       {180, {"30", "0", "0", "0"}, {"30", "0", "0", "0"}},
                       {240, {"0", "8", "0", "0"}, {"0", "8", "0", "0"}},
                       {280, {"0", "0", "0", "0"}, {"22", "-22", "0", "0"}},
                       {300, {"0", "0", "0", "0"}, {"22", "-22", "0", "0"}},
                       {310, {"6", "1", "0", "0"}, {"6", "1", "0", "0"}},
                       {320, {"4", "9", "0", "0"}, {"4", "9", "0", "0"}},
                       {340, {"2", "3", "0", "0"}, {"2", "3", "0", "0"}},
                       // 6 + 4 - 3 = 7; 3 - 6 - 4 = -7
                       {370, {"0", "0", "0", "0"}, {"7", "-7", "0", "0"}},
                       {390, {"0", "0", "0", "0"}, {"7", "-7", "0", "0"}},
                       {400, {"0", "0", "0", "0"}, {"29", "-29", "0", "0"}},  // 170 counts 0: 22 + 7
                       {410, {"4", "9", "0", "0"}, {"4", "9", "0", "0"}},
                       {420, {"7", "7", "0", "0"}, {"0", "3", "0", "0"}},     // row 40 crosswise
                       {430, {"0", "77", "0", "0"}, {"59", "77", "0", "0"}},  // 29 + 29 + 4 + 0 - 3; f2 kept
                       {500, {"5", "6", "7", "8"}, {"5", "6", "7", "8"}},
                   });
}

// Two directions meet here: rows 50, 290 and 300 add up other rows per column, and f9 adds f1 to
// f8 within a row. Row 50's f7 is -7 + 1 + 0 = -6, as the crossed -1 of row 40 counts 0. Row 10's
// stale 99 becomes 22. Row 300 gets f1 = 12 + 5 + 3 = 20, and its f9 of 55 needs the new column
// sums first. Row 310 keeps its 50, and row 50 its crossed f9.
TEST(FixedRulesTest, FormFourSumsItsRowsAndEachRowTotal) {
    FixedRuleReport t;
    // Nine ones include f9, so the expected 8 proves that f9 is replaced by the sum of the other
    // eight and is not added to itself.
    const std::vector<const char*> ones(9, "1");
    t.expectTotals(form4(),
                   {
                       {10,
                        {"1", "2", "3", "4", "5", "6", "-7", "8", "99"},
                        {"1", "2", "3", "4", "5", "6", "-7", "8", "22"}},
                       {20, ones, {"1", "1", "1", "1", "1", "1", "1", "1", "8"}},
                       {40,
                        {"10", "0", "0", "0", "0", "0", "-1", "0", "0"},
                        {"10", "0", "0", "0", "0", "0", "-1", "0", "10"}},
                       {50,
                        {"-1", "0", "0", "0", "0", "0", "0", "0", "-1"},
                        {"-1", "3", "4", "5", "6", "7", "-6", "9", "-1"}},
                       {60, ones, {"1", "1", "1", "1", "1", "1", "1", "1", "8"}},
                       {260,
                        {"2", "0", "0", "0", "0", "0", "0", "0", "0"},
                        {"2", "0", "0", "0", "0", "0", "0", "0", "2"}},
                       {270,
                        {"5", "0", "0", "0", "0", "0", "0", "0", "0"},
                        {"5", "0", "0", "0", "0", "0", "0", "0", "5"}},
                       {290,
                        {"0", "0", "0", "0", "0", "0", "0", "0", "0"},
                        {"3", "1", "1", "1", "1", "1", "1", "1", "10"}},
                       // Rows 50, 270, 280 (missing) and 290; row 50's crossed f1 counts its value, 12.
                       {300,
                        {"0", "0", "0", "0", "0", "0", "0", "0", "0"},
                        {"20", "4", "5", "6", "7", "8", "-5", "10", "55"}},
                       {310,
                        {"1", "1", "1", "1", "1", "1", "1", "1", "50"},
                        {"1", "1", "1", "1", "1", "1", "1", "1", "50"}},
                   });
}

// The book holds a plain entry, a deleted one and two for row 70. Listing takes the first entry of
// a number, while taking the formulas afterwards leaves the text of the last one, so row 70 goes
// from "s10" to "s10+s20".
TEST(FixedRulesTest, ListAndFormulasComeFromTheLiveBookEntries) {
    FixedRuleReport t;
    db::Table& book = t.tableOf("A", "f3_spr");
    book.insert(db::FieldValues{{"nstr", 10}, {"cname", "Прибуток"}, {"formula", "x"}, {"formula2", "s1"}});
    // The record is kept so that it can be marked deleted below; row 20 must then stay out of the
    // list.
    const auto dropped = book.insert(db::FieldValues{{"nstr", 20}, {"cname", "Амортизація"}});
    book.insert(db::FieldValues{{"nstr", 70}, {"formula2", "s10"}});
    book.insert(db::FieldValues{{"nstr", 70}, {"formula2", "s10+s20"}});
    book.markDeleted(dropped);
    auto& form = t.form(form3());

    EXPECT_EQ(form.addList(), 2);  // the second entry of row 70 adds nothing
    EXPECT_EQ(form.addList(), 0);
    // Ordered by nstr, so index 0 is row 10 and index 1 is row 70.
    const auto rows = t.tableOf("A", "f3").fetch({.order = "nstr"});
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0]["cname"].text(), "Прибуток");
    EXPECT_EQ(rows[0]["formula2"].text(), "s1");
    EXPECT_EQ(rows[1]["formula2"].text(), "s10");

    form.takeFormulas();
    // Reads the record again by its number, because rows was fetched before the formulas were
    // taken.
    EXPECT_EQ(t.tableOf("A", "f3").get(rows[1].recno())->operator[]("formula2").text(), "s10+s20");
    // One message in the whole test, so the two addList() calls showed none.
    ASSERT_EQ(t.messages->shown.size(), 1U);
    EXPECT_EQ(t.messages->shown[0].text, "Формулы взяты и могут использоваться при вычислении!");
}

TEST(FixedRulesTest, SubordinatesAddAndSubtractEveryColumnThenTheRulesRun) {
    FixedRuleReport t;
    const std::vector<const char*> zeros(9, "0");
    // A's own zero rows are the targets: amounts of subordinates go into rows that exist here, and
    // A2's row 60 does not create one.
    for (const std::int64_t nstr : {10, 50}) t.row(form4(), nstr, zeros);
    t.row(form4(), 10, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, kStatement.nkpk, "A1");
    t.row(form4(), 10, {"10", "0", "0", "0", "0", "0", "0", "0", "-1"}, kStatement.nkpk, "A2");
    t.row(form4(), 60, {"5", "5", "5", "5", "5", "5", "5", "5", "5"}, kStatement.nkpk, "A2");  // no own row

    auto& form = t.form(form4());
    // Row 10 gets f1 = 1 + 10 = 11 and f2 to f8 from A1. The rules then replace f9, whatever the
    // merge left there, by 11 + 2 + 3 + 4 + 5 + 6 + 7 + 8 = 46. Row 50 equals row 10, the one row
    // present among those it adds.
    form.do_sum_uorg(0);
    EXPECT_EQ(t.amounts(form4(), false), (std::map<std::int64_t, std::string>{{10, "11|2|3|4|5|6|7|8|46"},
                                                                              {50, "11|2|3|4|5|6|7|8|46"}}));
    EXPECT_TRUE(form.l_uorg_sum);
    // Argument 1 takes the same amounts off again, and the rules bring row 50 and f9 back to 0
    // with them. The flag l_uorg_sum follows the last action.
    form.do_sum_uorg(1);
    EXPECT_EQ(t.amounts(form4(), false),
              (std::map<std::int64_t, std::string>{{10, "0|0|0|0|0|0|0|0|0"}, {50, "0|0|0|0|0|0|0|0|0"}}));
    EXPECT_FALSE(form.l_uorg_sum);
}

}  // namespace
}  // namespace pelt::test
