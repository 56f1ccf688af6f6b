/*
 * Runs whole formula binders against tables in a temporary database and checks the stored cells
 * and the listed failures. Each test fills one or both parts through fill, binds prefixes to
 * columns, calls runFormulas and reads a column back by row number. A formula's result serves
 * other rows as an exact term, while the cell gets it rounded to its field, so many expected
 * amounts depend on row order and on the number of passes. Failures come back in the result,
 * except a failed write, which throws.
 */
#include "framework/formula/run.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "framework/formula/messages.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "support/temp_dir.h"

namespace pelt::framework::formula {
namespace {

// Amounts as text by row number: "-1" is the cross mark.
using Amounts = std::map<std::int64_t, std::string>;

// Braced rows in the tests rely on this order: number, formula, a, b. A row with an empty formula2
// keeps its typed amounts and only supplies terms.
struct Row {
    std::int64_t nstr;
    std::string formula2 = {};
    std::string a = "0";
    std::string b = "0";
};

db::TableDecl partTable(std::string name) {
    using namespace db::fields;
    // The widths matter to the tests: nstr holds up to 999999, a and b round to two decimals, and
    // narrow is small enough to overflow on purpose.
    return {.name = std::move(name),
            .fields = {N("nstr", 6, 0), M("formula2"), N("a", 16, 2), N("b", 16, 2), N("narrow", 6, 2)},
            .tags = {"nstr"}};
}

// Rows are stored in the order given, and tests rely on it: update(2, ...) changes the second row
// listed. The amounts must parse as decimals, as the result is dereferenced unchecked. narrow is
// not set here.
void fill(db::Table& table, const std::vector<Row>& rows) {
    for (const Row& r : rows)
        table.insert({{"nstr", db::Decimal(r.nstr)},
                      {"formula2", r.formula2},
                      {"a", *db::Decimal::parse(r.a)},
                      {"b", *db::Decimal::parse(r.b)}});
}

Amounts column(const db::Table& table, const char* field) {
    Amounts out;
    // Keyed by row number, so of two rows sharing one the later read replaces the earlier. nstr
    // has no decimals, which makes its mantissa the number itself.
    for (const db::Record& r : table.fetch())
        out[r["nstr"].decimal().mantissa()] = r[field].decimal().toString();
    return out;
}

struct FormDb {
    FormDb() : db(dir / "form.db", db::OpenMode::Create) {
        // The tables must exist in the database before they are opened below.
        db::ensureTable(db, partTable("part1"));
        db::ensureTable(db, partTable("part2"));
        part1 = std::make_unique<db::Table>(db, partTable("part1"));
        part2 = std::make_unique<db::Table>(db, partTable("part2"));
    }

    // One part, prefix s on column a, its formula2 computing s.
    FormBinder single(PassPlan plan, RunOptions options = {}) const {
        // The binder holds a plain pointer to the table, so it must not outlive this FormDb. The 0
        // in steps is the index of the part in parts.
        return {.parts = {{.name = "1",
                           .table = part1.get(),
                           .columns = {{"s", "a"}},
                           .formulas = {{"formula2", "s"}}}},
                .steps = {{0, plan}},
                .options = options};
    }

    // The order of these members matters: db opens a file inside dir, and the tables use db.
    // Destruction runs in reverse, so the tables go first, then the database, then the directory.
    test::TempDir dir;
    db::Container db;
    std::unique_ptr<db::Table> part1, part2;
};

TEST(FormulaRun, SecondPassSettlesOneForwardReferenceButNotALongerChain) {
    FormDb f;
    // Rows are computed from 10 to 50. The first pass gives 0, 0, 5 and a total of 10; in the
    // second row 20 sees the 5 of row 30 and the total becomes 0 + 5 + 5 + 5 = 15. Row 10 read row
    // 20 before that and stays 0.
    fill(*f.part1, {{10, "s20"}, {20, "s30"}, {30, "s40"}, {40, "", "5"}, {50, "s10+s20+s30+s40"}});
    const RunResult result = runFormulas(f.single({}));
    EXPECT_TRUE(result.failures.empty()) << result.message();
    EXPECT_EQ(column(*f.part1, "a"),
              (Amounts{{10, "0.00"}, {20, "5.00"}, {30, "5.00"}, {40, "5.00"}, {50, "15.00"}}));
}

TEST(FormulaRun, CyclesReloadStoredCellsSoChainsSettle) {
    // The chain needs four passes, since the 5 of row 50 moves up one row in each: row 40 is 6
    // after the first, row 30 is 7 after the second, row 20 is 8 and row 10 is 9. Three cycles of
    // two passes and one cycle of five both reach that.
    const PassPlan plans[] = {{.cycles = 3, .passes = 2}, {.passes = 5, .firstWritingPass = 5}};
    for (const PassPlan& plan : plans) {
        FormDb f;
        fill(*f.part1, {{10, "s20+1"}, {20, "s30+1"}, {30, "s40+1"}, {40, "s50+1"}, {50, "", "5"}});
        runFormulas(f.single(plan, {.formulaRows = FormulaRowStart::Stored}));
        EXPECT_EQ(column(*f.part1, "a"),
                  (Amounts{{10, "9.00"}, {20, "8.00"}, {30, "7.00"}, {40, "6.00"}, {50, "5.00"}}))
            << plan.cycles << "x" << plan.passes;
    }
}

TEST(FormulaRun, CrossedCellsEnterAsZeroAndCrossedFormulaCellsPassTheirResultOn) {
    for (const PassPlan& plan : {PassPlan{}, PassPlan{.cycles = 3, .passes = 2}}) {
        FormDb f;
        // Row 30 computes 4 + 0 + 1 = 5 but its cell keeps the cross; row 40 still reads the 5 and
        // gets 10. Row 50 subtracts one crossed cell from another and gets 0, not a cross.
        fill(*f.part1, {{10, "", "4"},
                        {20, "", "-1"},
                        {30, "s10+s20+1", "-1"},
                        {40, "s30*2"},
                        {50, "s20-s60"},
                        {60, "", "-1"}});
        runFormulas(f.single(plan, {.formulaRows = FormulaRowStart::Stored}));
        EXPECT_EQ(
            column(*f.part1, "a"),
            (Amounts{
                {10, "4.00"}, {20, "-1.00"}, {30, "-1.00"}, {40, "10.00"}, {50, "0.00"}, {60, "-1.00"}}));
    }
}

TEST(FormulaRun, FailedRowsKeepTheirCellsAndAreListedInOneMessage) {
    FormDb f;
    // The typed amounts show what a failure leaves behind. The text of row 40 does not parse, so
    // its 33 stands and also serves as a term: row 30 is 6 - 33 = -27 and row 20 is 6 / -27 =
    // -0.22.
    fill(*f.part1, {{10, "", "6"},
                    {20, "s10/s30", "11"},
                    {30, "s10-s40", "22"},
                    {40, "s10+", "33"},
                    {50, "q10+s10", "44"},
                    {60, "s10/(s10-6)", "55"},
                    {70, "s10/s80"},
                    {80, "s10-4"}});
    const RunResult result = runFormulas(f.single({}));
    // Rows 20 and 70 divide by a later row: zero in the first pass, settled in the second, so it is no
    // failure.
    EXPECT_EQ(column(*f.part1, "a"), (Amounts{{10, "6.00"},
                                              {20, "-0.22"},
                                              {30, "-27.00"},
                                              {40, "33.00"},
                                              {50, "44.00"},
                                              {60, "55.00"},
                                              {70, "3.00"},
                                              {80, "2.00"}}));
    // One heading, then a line for each failed row in row order. Only the syntax refusal has a
    // position; the other reasons stand alone.
    EXPECT_EQ(result.message(),
              std::string(messages::kNotComputed) +
                  "\nчастина «1», рядок 40, «s10+»: позиція 5: " + messages::kExpectedOperand +
                  "\nчастина «1», рядок 50, «q10+s10»: " + messages::kUnboundPrefix + " «q»" +
                  "\nчастина «1», рядок 60, «s10/(s10-6)»: " + messages::kDivisionByZero);
}

TEST(FormulaRun, AbsentRowsCountZeroOrFailByOption) {
    FormDb f;
    fill(*f.part1, {{10, "", "6"}, {20, "s10+s999", "1"}});
    runFormulas(f.single({}));
    EXPECT_EQ(column(*f.part1, "a")[20], "6.00");
    // Puts the typed 1 back over the 6 of the first run, so that a cell kept by the failing second
    // run can be told from one computed again.
    f.part1->update(2, {{"a", db::Decimal(1)}});
    const RunResult result = runFormulas(f.single({}, {.absentRowIsZero = false}));
    EXPECT_EQ(column(*f.part1, "a")[20], "1.00");
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0].reason, std::string(messages::kAbsentRow) + " 999");
}

// Terms are found by row number whether the numbers lie close together or far apart; of two rows with
// one number, the one read later is the term.
TEST(FormulaRun, RowNumbersCloseOrFarApartAndRepeatedFindTheirTerms) {
    // 999990 is close to the largest number nstr can hold, so the rows lie far apart in one round
    // and close together in the other.
    for (const std::int64_t far : {30, 999990}) {
        FormDb f;
        fill(*f.part1, {{10, "", "1"},
                        {far, "", "2"},
                        {10, "", "4"},
                        {40, fmt::format("s10+s{}-3", far)},
                        {50, fmt::format("-s{}+s10*2", far)}});
        EXPECT_TRUE(runFormulas(f.single({})).failures.empty());
        const Amounts a = column(*f.part1, "a");
        // With the later row 10, which holds 4, row 40 is 4 + 2 - 3 and row 50 is -2 + 4 * 2. The
        // earlier one, holding 1, would give 0 in both.
        EXPECT_EQ(a.at(40), "3.00") << far;
        EXPECT_EQ(a.at(50), "6.00") << far;
    }
}

// Prefixes of up to twelve letters and longer ones are told apart alike, in any case, by sums and trees.
TEST(FormulaRun, LongPrefixesReadTheirCellsInAnyCase) {
    FormDb f;
    // Row 20 has a product and row 30 is a plain sum, so both ways of reading meet the long
    // prefixes. The prefix in row 40 is a bound one with one more letter; cut to thirteen letters
    // it would wrongly find b of row 10 and give 3.
    fill(*f.part1, {{10, "", "0", "2"},
                    {20, "TwelveLetter10+thirteenLETTR10*3"},
                    {30, "twelveletter10-THIRTEENLETTR10+thirteenlettr10+s20"},
                    {40, "thirteenlettrx10+1"}});
    FormBinder binder = f.single({});
    // Both long prefixes read column b, where row 10 holds 2, while s still reads a, the computed
    // column. Row 20 is 2 + 2 * 3 = 8 and row 30 is 2 - 2 + 2 + 8 = 10.
    binder.parts[0].columns = {{"s", "a"}, {"twelveletter", "b"}, {"thirteenlettr", "b"}};
    const RunResult result = runFormulas(binder);
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0].row, 40);
    EXPECT_EQ(result.failures[0].reason, fmt::format("{} «thirteenlettrx»", messages::kUnboundPrefix));
    const Amounts a = column(*f.part1, "a");
    EXPECT_EQ(a.at(20), "8.00");
    EXPECT_EQ(a.at(30), "10.00");
    EXPECT_EQ(a.at(40), "0.00");
}

// A store kept between runs parses each text once, but for plain sums, which are read as they are bound
// and not kept; a changed text is read anew, a refused one is listed by every run.
TEST(FormulaRun, AKeptStoreServesLaterRunsAndReadsChangedTexts) {
    FormDb f;
    fill(*f.part1, {{10, "", "1"}, {20, "s10+1"}, {30, "s10+"}});
    ParsedFormulas parsed;
    EXPECT_EQ(runFormulas(f.single({}), &parsed).failures.size(), 1u);
    EXPECT_EQ(parsed.size(), 1u);  // "s10+"
    // Record 2 is row 20. Its new text has a product, so it is kept in the store where the plain
    // sum before it was not; the refused text of row 30 is already there and adds nothing.
    f.part1->update(2, {{"formula2", std::string("s10*5")}});
    const RunResult second = runFormulas(f.single({}), &parsed);
    EXPECT_EQ(parsed.size(), 2u);  // and "s10*5"
    ASSERT_EQ(second.failures.size(), 1u);
    EXPECT_EQ(second.failures[0].row, 30);
    EXPECT_EQ(column(*f.part1, "a").at(20), "5.00");
}

// Sums the quick reading gives up on part way (a parenthesis, a number of many leading zeros, too many
// signs) read as written once the parser reads them, each operand once.
TEST(FormulaRun, SumsReadPartWayAndThenParsedCountEachOperandOnce) {
    FormDb f;
    fill(*f.part1, {{10, "", "3"},
                    {20, "", "5"},
                    {30, "s10+(s20)"},
                    {40, "s20-s10+(2)"},
                    {50, "s10+s20+0000000000000000001"},
                    {60, "s20++++++++++s10"},
                    {70, "s10+s20*2"},
                    {80, "s20-s10"}});
    // One pass is enough because each formula names earlier rows only. An operand counted both by
    // the quick reading and by the parser would show: row 30 would give 3 + 3 + 5 = 11.
    ASSERT_TRUE(runFormulas(f.single({.passes = 1, .firstWritingPass = 1})).failures.empty());
    const Amounts a = column(*f.part1, "a");
    EXPECT_EQ(a.at(30), "8.00");   // 3 + 5
    EXPECT_EQ(a.at(40), "4.00");   // 5 - 3 + 2
    EXPECT_EQ(a.at(50), "9.00");   // 3 + 5 + 1
    EXPECT_EQ(a.at(60), "8.00");   // 5 + 3
    EXPECT_EQ(a.at(70), "13.00");  // 3 + 5 * 2
    EXPECT_EQ(a.at(80), "2.00");   // 5 - 3
}

TEST(FormulaRun, TermsKeepTheExactResultWhileCellsAreRoundedToTheField) {
    FormDb f;
    fill(*f.part1, {{10, "", "1"}, {20, "s10/3"}, {30, "s20*3"}, {40, "s10/8"}, {50, "-s10/8"}});
    runFormulas(f.single({}));
    const Amounts a = column(*f.part1, "a");
    EXPECT_EQ(a.at(20), "0.33");
    // The term is the exact third, not the stored 0.33, which times 3 would give 0.99.
    EXPECT_EQ(a.at(30), "1.00");
    // 1/8 is 0.125, exactly half way between two cents, and rounds away from zero on either side.
    EXPECT_EQ(a.at(40), "0.13");
    EXPECT_EQ(a.at(50), "-0.13");
}

// Terms added and subtracted alike still overflow where the sum in its written order does.
TEST(FormulaRun, ASumOverflowingOnTheWayFailsThoughItsTermsCancel) {
    FormDb f;
    // Row 20 is 10^12 * 10^12 * 40. Four of it make 1.6e26 and still fit under the limit of about
    // 1.7e26; the fifth makes 2e26. Row 40 cancels too but stays small on the way, and its result
    // fills the sixteen places of the field exactly.
    fill(*f.part1, {{10, "", "1000000000000"},
                    {20, "s10*s10*40"},
                    {30, "s20+s20+s20+s20+s20-s20-s20-s20-s20-s20"},
                    {40, "s10+s10-s10"}});
    const RunResult result = runFormulas(f.single({.passes = 2, .firstWritingPass = 2}));
    // Row 20 holds 4e25, which no amount field stores; five of it overflow on the way in row 30.
    ASSERT_EQ(result.failures.size(), 2u) << result.message();
    // Row 20 is listed because its result does not fit the field, yet that exact result still goes
    // on to row 30, which fails for a different reason.
    EXPECT_EQ(result.failures[0].row, 20);
    EXPECT_EQ(result.failures[1].row, 30);
    EXPECT_EQ(result.failures[1].reason, messages::kOverflow);
    EXPECT_EQ(column(*f.part1, "a").at(40), "1000000000000.00");
}

// Terms cancelling in any order, more than once, or some of them only, leave what the sum gives written out.
TEST(FormulaRun, SumsWhoseTermsCancelInAnyOrderGiveTheWrittenResult) {
    FormDb f;
    fill(*f.part1, {{10, "", "3"},
                    {20, "", "5"},
                    {30, "s10-s20+s20-s10+s10"},
                    {40, "s20-s10-s10+s20-s20"},
                    {50, "s10+s10-s20-s10+s20-s20-s20"},
                    {60, "s20-s20+s10-s10"},
                    {70, "-s10+2+s10-2+s20"}});
    ASSERT_TRUE(runFormulas(f.single({})).failures.empty());
    const Amounts a = column(*f.part1, "a");
    // 3 - 5 + 5 - 3 + 3: one s10 is left after two pairs cancel.
    EXPECT_EQ(a.at(30), "3.00");
    // 5 - 3 - 3 + 5 - 5: s20 is left once and s10 is taken away twice.
    EXPECT_EQ(a.at(40), "-1.00");
    // 3 + 3 - 5 - 3 + 5 - 5 - 5: s10 is left once and s20 is taken away twice.
    EXPECT_EQ(a.at(50), "-7.00");
    EXPECT_EQ(a.at(60), "0.00");
    // The typed numbers cancel as well as the cells, leaving only s20.
    EXPECT_EQ(a.at(70), "5.00");
}

TEST(FormulaRun, AResultWiderThanItsFieldIsListed) {
    FormDb f;
    fill(*f.part1, {{10, "", "500"}, {20, "s10"}, {30, "s10*2"}, {40, "-s10/10"}, {50, "-s10"}});
    // Terms are read from a but results go to narrow, so the 500 of row 10 is the operand in every
    // formula and no row depends on another's result.
    const RunResult result = runFormulas({.parts = {{.name = "1",
                                                     .table = f.part1.get(),
                                                     .columns = {{"s", "a"}, {"n", "narrow"}},
                                                     .formulas = {{"formula2", "n"}}}},
                                          .steps = {{0, {}}}});
    const Amounts narrow = column(*f.part1, "narrow");
    // N(6,2) holds 999.99 and -99.99.
    EXPECT_EQ(narrow.at(20), "500.00");
    // The width counts the point and the sign: 1000.00 and -500.00 take seven places and are
    // refused, while the -50.00 of row 40 takes six and fits. A refused cell stays as it was.
    EXPECT_EQ(narrow.at(30), "0.00");
    EXPECT_EQ(narrow.at(40), "-50.00");
    EXPECT_EQ(narrow.at(50), "0.00");
    ASSERT_EQ(result.failures.size(), 2u);
    EXPECT_EQ(result.failures[0].reason, std::string(messages::kFieldTooNarrow) + " narrow");
}

// Two parts as Form 6 binds them: part 1's text is read once per prefix, part 2 after part 1.
TEST(FormulaRun, OneTextBoundSeveralWaysAndPartsInTheirOrder) {
    FormDb f;
    fill(*f.part1, {{10, "", "1", "10"}, {20, "", "2", "20"}, {30, "s10+s20+s210"}});
    fill(*f.part2, {{200, "s30"}, {210, "", "100"}, {220, "s200+s10"}});
    // The second formula entry of part 1 reads the same text with s standing for f, so its terms
    // come from b where the first reads a. Both parts share one set of terms: s210 in part 1 is a
    // row of part 2, and s30 in part 2 is a row of part 1.
    const FormBinder binder{.parts = {{.name = "1",
                                       .table = f.part1.get(),
                                       .columns = {{"s", "a"}, {"f", "b"}},
                                       .formulas = {{"formula2", "s"}, {"formula2", "f", {{"s", "f"}}}}},
                                      {.name = "2",
                                       .table = f.part2.get(),
                                       .columns = {{"s", "a"}, {"f", "a"}},
                                       .formulas = {{"formula2", "s"}},
                                       .byRowNumber = false}},
                            .steps = {{0, {}}, {1, {}}}};
    EXPECT_TRUE(runFormulas(binder).failures.empty());
    // Column a gives 1 + 2 + 100 and column b 10 + 20 + 100, since part 2 binds both s and f to
    // its column a.
    EXPECT_EQ(column(*f.part1, "a").at(30), "103.00");
    EXPECT_EQ(column(*f.part1, "b").at(30), "130.00");
    // Row 200 takes the 103 that part 1 computed in the step before, and row 220 adds the 1 of row
    // 10 to it.
    EXPECT_EQ(column(*f.part2, "a"), (Amounts{{200, "103.00"}, {210, "100.00"}, {220, "104.00"}}));
}

TEST(FormulaRun, AFailedWriteLeavesEveryTableAsItWas) {
    FormDb f;
    fill(*f.part1, {{10, "", "1"}, {20, "s10+1"}});
    {
        // The table is filled through a container of its own, closed at the end of this block,
        // because the later attachment is read-only.
        db::Container other(f.dir / "other.db", db::OpenMode::Create);
        db::ensureTable(other, partTable("part2"));
        db::Table part2(other, partTable("part2"));
        fill(part2, {{100, "s10+5"}});
    }
    f.db.attach(f.dir / "other.db", "ro", db::OpenMode::ReadOnly);
    db::Table readOnly(f.db, partTable("part2"), "ro");
    const FormBinder binder{
        .parts =
            {{.name = "1", .table = f.part1.get(), .columns = {{"s", "a"}}, .formulas = {{"formula2", "s"}}},
             {.name = "2", .table = &readOnly, .columns = {{"s", "a"}}, .formulas = {{"formula2", "s"}}}},
        .steps = {{0, {}}, {1, {}}}};
    // Only part 2 cannot be written, but part 1 has to stay untouched as well: its row 20 would
    // otherwise hold 1 + 1 = 2. The kind of exception is left open.
    EXPECT_ANY_THROW(runFormulas(binder));
    EXPECT_EQ(column(*f.part1, "a"), (Amounts{{10, "1.00"}, {20, "0.00"}}));
    EXPECT_EQ(column(readOnly, "a"), (Amounts{{100, "0.00"}}));
}

}  // namespace
}  // namespace pelt::framework::formula
