/*
 * Tests the choice of cost items and the factor analysis built from the chosen ones. The fixture
 * gives the parent a book of cost kinds and creates subordinate folders on demand, each adding
 * itself to the shared request, so a test must add its subordinates before running the analysis.
 * Results are checked at three levels: the rows in memory, the raw bytes of the dbf file and the
 * text of the filled templates.
 */
#include "reports/branch/factor_analysis.h"

#include <gtest/gtest.h>

#include "branch_fixture.h"
#include "framework/consolidation/consolidation_error.h"
#include "print_fixture.h"
#include "support/dbf_bytes.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

using pelt::test::DbfBytes;
using test::amount;
using test::day;
using test::number;
using test::put;

TEST(CostChoice, EveryItemStandsInOneListAndComesBackInItsPlace) {
    const CostItem a{"A", "Амортизація"}, b{"B", "Матеріали"}, c{"C", "Паливо"};
    CostChoice choice({a, b, c});
    // The index counts within the available list, so 1 takes b and leaves a and c.
    choice.choose(1);
    EXPECT_EQ(choice.available(), (std::vector{a, c}));
    EXPECT_EQ(choice.chosen(), (std::vector{b}));
    // The remaining items go behind those already chosen, which puts b first.
    choice.chooseAll();
    EXPECT_EQ(choice.chosen(), (std::vector{b, a, c}));
    EXPECT_TRUE(choice.available().empty());
    // Here the index counts within the chosen list: 0 is b, the first one chosen.
    choice.unchoose(0);
    EXPECT_EQ(choice.available(), (std::vector{b}));
    // b went back before a and c, yet the list reads a, b, c: items return to their original
    // places, not in the order of their return.
    choice.unchooseAll();
    EXPECT_EQ(choice.available(), (std::vector{a, b, c}));
    EXPECT_TRUE(choice.chosen().empty());
}

class FactAnalysis : public ::testing::Test {
protected:
    pelt::test::TempDir dir;
    test::BranchFolder org{dir / "org"};
    pelt::test::ScopedMessages messages;
    // The subordinates start out empty, which StopsWithNothingWritten relies on for its first two
    // cases.
    FactAnalysisRequest request{
        .year = 2026, .lastMonth = 5, .orgName = "Об'єднання", .sabFolder = dir / "SAB"};

    void SetUp() override {
        put(org.db(), "zatr_spr", {{"pkey", "Z1"}, {"nstr", 10}, {"cname", "Матеріали"}});
        put(org.db(), "zatr_spr", {{"pkey", "Z2"}, {"nstr", 20}, {"cname", "Паливо"}});
        // Z3 repeats the row number of Z1 under another key, for the test of kinds that match by
        // number.
        put(org.db(), "zatr_spr", {{"pkey", "Z3"}, {"nstr", 10}, {"cname", "Матеріали 2"}});
    }
    // Each cost is a kind suffix, a date, a plan and a fact. The subordinate's kinds get keys of
    // their own, such as "A10" where the parent has "Z1", so the two books can be matched only by
    // row number.
    void subordinate(
        const char* key, const char* name,
        const std::vector<std::tuple<const char*, const char*, const char*, const char*>>& costs) {
        test::BranchFolder sub(dir / key);
        for (const auto& [kind, nstr] : std::vector<std::pair<std::string, int>>{
                 {std::string(key) + "10", 10}, {std::string(key) + "20", 20}, {std::string(key) + "30", 30}})
            put(sub.db(), "zatr_spr", {{"pkey", kind}, {"nstr", nstr}});
        for (const auto& [kind, date, plan, fact] : costs)
            put(sub.db(), "zatr_vuz",
                {{"zatr_spr", std::string(key) + kind},
                 {"datvz", day(date)},
                 {"psum_all", amount(plan)},
                 {"fsum_all", amount(fact)}});
        sub.close();
        request.subordinates.push_back({.key = key, .name = name, .folder = dir / key, .reportDb = {}});
    }
    // Each of A's last four costs but April's probes a limit: row 30 has no kind in the parent's
    // book, June lies past lastMonth 5, and 2024 is earlier than the year before 2026.
    void twoSubordinates() {
        subordinate("A", "Шахта А",
                    {{"10", "2025-01-31", "0", "80"},
                     {"10", "2026-01-31", "100", "90"},
                     {"20", "2026-01-31", "50", "70"},
                     {"30", "2026-01-31", "999", "999"},
                     {"10", "2026-04-30", "40", "30"},
                     {"10", "2026-06-30", "1", "1"},
                     {"10", "2024-01-31", "0", "7"}});
        subordinate("B", "Шахта Б", {{"10", "2026-01-31", "50", "20"}});
    }
};

// Worked by hand, Z1 and Z2 chosen: A's January 80 last year, plan 100+50, fact 90+70, per cent
// 160*100/150 = 106.67, differences 10 and 80; B's plan 50, fact 20, 40 per cent; the total's per cent
// (160+20)*100/(150+50) = 90 on both rows. April: A 40 and 30, 75 per cent, the total 75. Row 30, June
// and 2024 are left out.
TEST_F(FactAnalysis, MonthsPerSubordinateWithTheTotalsPerCent) {
    twoSubordinates();
    const auto templates = runFactAnalysis(org.db(), {"Z1", "Z2"}, request);
    ASSERT_EQ(templates.size(), 2u);
    EXPECT_EQ(templates[1].filename(), "workzvit2.sab");
    const DbfBytes data(dir / "SAB" / "fact_analize.dbf");
    ASSERT_EQ(data.records, 2u);
    // Two leading fields, then seven for each of the five months: five amounts and two per cents.
    EXPECT_EQ(data.order.size(), 2u + 5 * 7);
    // Cuts January's 5 * 10 + 2 * 7 = 64 bytes out of record r in one piece, so the order and
    // widths of its fields are checked along with the values.
    const auto january = [&](std::size_t r) {
        return data.bytes.substr(data.header + r * data.length + data.fields.at("FACTOLD1").first,
                                 5 * 10 + 2 * 7);
    };
    const auto amounts = [](std::initializer_list<const char*> values, const char* proc, const char* all) {
        std::vector<std::string> cells;
        for (const char* v : values) cells.push_back(number(v, 10));
        // The per cent stands fourth, after last year's fact, the plan and this year's fact and
        // before the two differences; the total's per cent closes the month.
        cells.insert(cells.begin() + 3, number(proc, 7));
        std::string bytes;
        for (const auto& cell : cells) bytes += cell;
        return bytes + number(all, 7);
    };
    EXPECT_EQ(january(0), amounts({"80.00", "150.00", "160.00", "10.00", "80.00"}, "106.67", "90.00"));
    // B has no cost last year, so its second difference is the whole fact, 20 - 0, and the first
    // is 20 - 50 = -30.
    EXPECT_EQ(january(1), amounts({"0.00", "50.00", "20.00", "-30.00", "20.00"}, "40.00", "90.00"));
    EXPECT_EQ(data.field(0, "ORG"), test::field("Шахта А", 50));
    EXPECT_EQ(data.field(0, "PROC4"), number("75.00", 7));
    // B has no April costs: its own per cent is 0 rather than a division by a zero plan, while the
    // total's 30 * 100 / 40 = 75 still stands on its row.
    EXPECT_EQ(data.field(1, "PROC4"), number("0.00", 7));
    EXPECT_EQ(data.field(1, "PROCALL4"), number("75.00", 7));
    EXPECT_EQ(data.field(0, "PLANNEW2"), number("0.00", 10));

    std::string document = test::filled(templates[0], false);
    for (const char* shown : {"Пофакторний аналіз", "Січень", "Шахта Б", "106.67", "90.00", "Разом"})
        EXPECT_NE(document.find(shown), std::string::npos) << shown;
    EXPECT_EQ(document.find("146.67"), std::string::npos);  // not the sum of the per cents
    // The second template carries the later months, April's 75.00 among them, without repeating
    // the title.
    document = test::filled(templates[1], false);
    EXPECT_NE(document.find("75.00"), std::string::npos);
    EXPECT_EQ(document.find("Пофакторний аналіз"), std::string::npos);
}

// Two chosen kinds of one row number count a subordinate's kind twice.
TEST_F(FactAnalysis, KindsMatchedByRowNumber) {
    twoSubordinates();
    const auto rows = factAnalysisRows(org.db(), {"Z1", "Z3"}, request);
    ASSERT_EQ(rows.size(), 2u);
    // A's January figures under row 10 are taken once for Z1 and once for Z3: plan 2 * 100, fact 2
    // * 90, last year 2 * 80.
    EXPECT_EQ(rows[0].months[0].planNew, amount("200"));
    EXPECT_EQ(rows[0].months[0].factNew, amount("180"));
    EXPECT_EQ(rows[0].months[0].factOld, amount("160"));
}

TEST_F(FactAnalysis, StopsWithNothingWritten) {
    // Both the choice and the subordinates are empty here, so the message shows that the choice is
    // checked first.
    EXPECT_TRUE(runFactAnalysis(org.db(), {}, request).empty());
    EXPECT_EQ(messages->shown.back().text, kNoChosenCost);
    EXPECT_TRUE(runFactAnalysis(org.db(), {"Z1"}, request).empty());
    EXPECT_EQ(messages->shown.back().text, kNoSubordinates);
    // a percentage wider than its field
    subordinate("A", "Шахта А", {{"10", "2026-01-31", "1", "100000"}});
    // 100000 * 100 / 1 = 10000000.00 needs eleven characters, and the field has seven.
    EXPECT_THROW(runFactAnalysis(org.db(), {"Z1"}, request), std::runtime_error);
    request.subordinates.push_back(
        {.key = "gone", .name = "Шахта Відсутня", .folder = dir / "gone", .reportDb = {}});
    // A with its oversized per cent is still in the request, so this error type shows that the
    // absent folder is reported ahead of it.
    EXPECT_THROW(runFactAnalysis(org.db(), {"Z1"}, request), framework::consolidation::ConsolidationError);
    // Checked after all four runs: neither an early return nor an exception may leave the file
    // behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "SAB" / "fact_analize.dbf"));
}

}  // namespace
}  // namespace pelt::reports::branch
