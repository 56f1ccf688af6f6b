#include "framework/formula/row_plan.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "framework/formula/messages.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "support/temp_dir.h"

namespace pelt::framework::formula {
namespace {

// Two columns, wa and wb, each with its own formula field, as a row book joined to its report gives them.
struct Line {
    std::int64_t nstr;
    std::string wa = "0", wb = "0";
    std::string fa = {}, fb = {};
};

db::TableDecl reportTable() {
    using namespace db::fields;
    return {.name = "report",
            .fields = {C("pkey", 10), N("nstr", 4, 0), N("wa", 17, 3), N("wb", 17, 3), M("fa"), M("fb"),
                       M("note")},
            .generatedKey = "pkey"};
}

const RowPlan kPlan{.name = "звіт", .columns = {{"wa", "wa", "fa"}, {"wb", "wb", "fb"}}};

struct Report {
    explicit Report(const std::vector<Line>& lines) : db(dir / "r.db", db::OpenMode::Create) {
        db::ensureTable(db, reportTable());
        table = std::make_unique<db::Table>(db, reportTable());
        for (const Line& l : lines)
            table->insert({{"nstr", db::Decimal(l.nstr)},
                           {"wa", *db::Decimal::parse(l.wa)},
                           {"wb", *db::Decimal::parse(l.wb)},
                           {"fa", l.fa},
                           {"fb", l.fb},
                           {"note", std::string("текст")}});
    }
    // "wa/wb" of each row in stored order.
    std::vector<std::string> cells() const {
        std::vector<std::string> out;
        for (const db::Record& r : table->fetch())
            out.push_back(r["wa"].decimal().toString() + "/" + r["wb"].decimal().toString());
        return out;
    }
    RunResult run() { return runPlan(kPlan, *table, table->fetch()); }

    test::TempDir dir;
    db::Container db;
    std::unique_ptr<db::Table> table;
};

TEST(RowPlan, SumsWithinARowAndTotalsRowsEvaluatedBeforeInOneRun) {
    // Row 10: wa = wb10 + 2; row 20: wa typed 5; row 100: wa = wa10 + wa20, wb = wa100 * 2.
    Report r({{10, "0", "3", "wb10+2"}, {20, "5"}, {100, "0", "0", "wa10+wa20", "wa100*2"}});
    EXPECT_TRUE(r.run().failures.empty());
    EXPECT_EQ(r.cells(), (std::vector<std::string>{"5.000/3.000", "5.000/0.000", "10.000/20.000"}));
    EXPECT_EQ(r.table->fetch()[2]["note"].text(), "текст");
}

TEST(RowPlan, FivePassesSettleAChainOfFiveBackwardStepsAndTheSecondRunTheSixth) {
    // Each of rows 10..60 takes the next row's wa + 1; row 70 is typed 0. Settled: 6, 5, 4, 3, 2, 1.
    std::vector<Line> lines;
    for (int n = 10; n <= 60; n += 10) lines.push_back({n, "0", "0", "wa" + std::to_string(n + 10) + "+1"});
    lines.push_back({70});
    Report r(lines);
    r.run();
    const std::vector<std::string> first = {"5.000/0.000", "5.000/0.000", "4.000/0.000", "3.000/0.000",
                                            "2.000/0.000", "1.000/0.000", "0.000/0.000"};
    EXPECT_EQ(r.cells(), first);
    r.run();
    EXPECT_EQ(r.cells()[0], "6.000/0.000");
}

TEST(RowPlan, ACrossKeepsMinusOneAndEntersATotalAsZero) {
    // Row 10's wb is crossed; row 20's wb typed 7, its wa a stale -1 under a formula; row 30 totals.
    Report r({{10, "4", "9", "", "-1"}, {20, "-1", "7", "wb20+1"}, {30, "0", "0", "wa10+wa20", "wb10+wb20"}});
    EXPECT_TRUE(r.run().failures.empty());
    EXPECT_EQ(r.cells(), (std::vector<std::string>{"4.000/-1.000", "8.000/7.000", "12.000/7.000"}));
}

TEST(RowPlan, RowsSharingANumberShareTheirCellsTheLaterOneSupplying) {
    Report r({{10, "2"}, {10, "3"}, {20, "0", "0", "wa10*10"}});
    r.run();
    EXPECT_EQ(r.cells()[2], "30.000/0.000");
}

TEST(RowPlan, AFormulaOfEitherRowSharingANumberComputesTheCellTheOthersRead) {
    // Two rows 60, one of them computing wa60 = wa60 + 1 from the later one's stored 0; row 70 reads
    // wa60. Five passes: 5 in the computing row and in row 70, the other row of 60 as stored.
    struct Case {
        const char* name;
        std::vector<Line> lines;
        std::vector<std::string> cells;
    };
    const std::vector<Case> cases = {
        {"the first row computes",
         {{60, "3", "0", "wa60+1"}, {60, "0"}, {70, "0", "0", "wa60"}},
         {"5.000/0.000", "0.000/0.000", "5.000/0.000"}},
        {"the last row computes",
         {{60, "3"}, {60, "0", "0", "wa60+1"}, {70, "0", "0", "wa60"}},
         {"3.000/0.000", "5.000/0.000", "5.000/0.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Report r(c.lines);
        EXPECT_TRUE(r.run().failures.empty());
        EXPECT_EQ(r.cells(), c.cells);
    }
}

TEST(RowPlan, AFailingFormulaKeepsItsCellIsListedAndTheRestIsWritten) {
    struct Case {
        std::string formula;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"wa10+", "позиція 6: " + std::string(messages::kExpectedOperand)},
        {"wa999+1", std::string(messages::kAbsentRow) + " 999"},
        {"zz10+1", std::string(messages::kUnboundPrefix) + " «zz»"},
        {"wa10/wb10", messages::kDivisionByZero},
        // Read as a sum up to the end, where it does not parse: the parser's reason, not the cell's.
        {"zz10+wa10+", "позиція 11: " + std::string(messages::kExpectedOperand)},
        {"zz10+wa10*3", std::string(messages::kUnboundPrefix) + " «zz»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        // Row 20: wa fails and keeps its 9; wb = wa10 * 3 is still written.
        Report r({{10, "4"}, {20, "9", "0", c.formula, "wa10*3"}});
        const RunResult result = r.run();
        EXPECT_EQ(r.cells(), (std::vector<std::string>{"4.000/0.000", "9.000/12.000"}));
        ASSERT_EQ(result.failures.size(), 1u);
        EXPECT_EQ(result.failures[0], (FormulaFailure{"звіт", 20, c.formula, c.reason, "wa"}));
        EXPECT_NE(result.message().find("рядок 20, стовпець wa, «" + c.formula + "»"), std::string::npos);
    }
}

TEST(RowPlan, WritesByKeyAndSkipsARowRemovedMeanwhile) {
    Report r({{10, "1", "0", "", "wa10+1"}, {20, "1", "0", "", "wa20+1"}});
    const std::vector<db::Record> view = r.table->fetch();
    r.table->markDeleted(view[1].recno());
    runPlan(kPlan, *r.table, view);
    const std::vector<db::Record> stored = r.table->fetch({.withDeleted = true});
    EXPECT_EQ(stored[0]["wb"].decimal().toString(), "2.000");
    EXPECT_EQ(stored[1]["wb"].decimal().toString(), "0.000");
}

TEST(RowPlan, UnderOwnRowsEachRecordWritesTheRowItWasReadFrom) {
    // Read in reverse: row 20 (stored second) wb = wa20 + 1 = 8, row 10 wb = wa10 * 3 = 6.
    Report r({{10, "2", "0", "", "wa10*3"}, {20, "7", "0", "", "wa20+1"}});
    RowPlan plan = kPlan;
    plan.ownRows = true;
    std::vector<db::Record> rows = r.table->fetch();
    std::reverse(rows.begin(), rows.end());
    EXPECT_TRUE(runPlan(plan, *r.table, rows).failures.empty());
    EXPECT_EQ(r.cells(), (std::vector<std::string>{"2.000/6.000", "7.000/8.000"}));
}

TEST(RowPlan, TextsGivenApartReadAsTheRecordsOwnAndAChangedTextIsBoundAgain) {
    // The records' own formula fields are blank. Row 10: wb = wa10 * 2 = 8; row 20: wa = wa10 + wb10 =
    // 12, wb = wa20 / 0 fails and keeps its 0. Then row 20's wb reads wa20 - 1 = 11 through the same store.
    Report r({{10, "4"}, {20, "9"}});
    ParsedFormulas parsed;
    RowPlan plan = kPlan;
    std::vector<std::string_view> texts = {"", "wa10*2", "wa10+wb10", " wa20/0 "};
    plan.texts = texts;
    RunResult result = runPlan(plan, *r.table, r.table->fetch(), &parsed);
    EXPECT_EQ(r.cells(), (std::vector<std::string>{"4.000/8.000", "12.000/0.000"}));
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0], (FormulaFailure{"звіт", 20, "wa20/0", messages::kDivisionByZero, "wb"}));
    texts[3] = "wa20-1";
    EXPECT_TRUE(runPlan(plan, *r.table, r.table->fetch(), &parsed).failures.empty());
    EXPECT_EQ(r.cells(), (std::vector<std::string>{"4.000/8.000", "12.000/11.000"}));
    texts.pop_back();
    plan.texts = texts;
    EXPECT_THROW(runPlan(plan, *r.table, r.table->fetch(), &parsed), std::invalid_argument);
}

TEST(RowPlan, SeededCellsReadTheirValueOnlyWhereNoRowHoldsThem) {
    // Seeds: wa5 = 7 (no row 5), wa10 = 100 (row 10 holds 4 and keeps it), wb5 = 0. wa50 is no seed.
    RowPlan plan = kPlan;
    plan.seeds = {{"wa", 5, 7}, {"wa", 10, 100}, {"wb", 5, 0}};
    Report r({{10, "4"}, {20, "0", "0", "wa5+wa10+wb5", "wa50"}});
    const RunResult result = runPlan(plan, *r.table, r.table->fetch());
    EXPECT_EQ(r.cells(), (std::vector<std::string>{"4.000/0.000", "11.000/0.000"}));
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0].formula, "wa50");
    // a seed never becomes a row
    EXPECT_EQ(r.table->count(), 2);
}

TEST(RowPlan, ReadsEveryFormOfSumAndRefusesWhatDoesNotParse) {
    // wa10 = 5, wa20 = 7; the text is row 30's formula of wb. Blanks, case, leading zeros, repeated signs,
    // a bare point, long numbers and brackets all read as the parser reads them.
    struct Case {
        const char* formula;
        const char* wb;      // wb30 after the run
        std::string reason;  // of the failure, empty for none
    };
    const auto at = [](int position, const char* reason) {
        return fmt::format("позиція {}: {}", position, reason);
    };
    const Case cases[] = {
        {"wa10+wa20", "12.000", ""},
        {" WA10 \t-\n wa020 ", "-2.000", ""},
        {"-wa10+wa20", "2.000", ""},
        {"+-+wa10", "-5.000", ""},
        {"wa20-+wa10", "2.000", ""},
        {"wa20--wa10", "12.000", ""},
        {"--wa10", "5.000", ""},
        {"(wa10)+wa20", "12.000", ""},
        {"1.25+.5+3.", "4.750", ""},
        {"0.0005-wa10+5", "0.001", ""},
        {"-0.0005", "-0.001", ""},
        {"00000000000000000000001+wa10", "6.000", ""},
        {"123456.123456789012-123456", "0.123", ""},
        {"wa10 wa20", "0.000", at(6, messages::kExpectedEnd)},
        {"wa10+", "0.000", at(6, messages::kExpectedOperand)},
        {"wa10+1.2.3", "0.000", at(9, messages::kExpectedEnd)},
        {"1234567890123456789+wa10", "0.000", at(1, messages::kNumberTooLong)},
        {"wa10+0.0000000000001", "0.000", at(6, messages::kTooManyDecimals)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        Report r({{10, "5"}, {20, "7"}, {30, "0", "0", {}, c.formula}});
        const RunResult result = r.run();
        EXPECT_EQ(r.cells()[2], std::string("0.000/") + c.wb);
        if (c.reason.empty()) {
            EXPECT_TRUE(result.failures.empty()) << result.message();
        } else {
            ASSERT_EQ(result.failures.size(), 1u);
            EXPECT_EQ(result.failures[0].reason, c.reason);
        }
    }
}

}  // namespace
}  // namespace pelt::framework::formula
