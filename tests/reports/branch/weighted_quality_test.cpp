/*
 * Checks how the quality of a report row becomes the mean of the subordinates' qualities, each
 * weighed by its volume. Two tests hand in-memory records to weighQualities and look at the rows
 * it changes in place. The other two store rows in an organisation's folder and its subordinates'
 * folders, run sumSubordinates with the weighing in its steps, and read the stored row back.
 * Operation 0 adds the subordinates and 1 subtracts them, so a subtraction is meaningful only on
 * figures that already contain them.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "branch_fixture.h"
#include "reports/branch/subordinate_sums.h"
#include "reports/branch/weighted_quality.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

using test::amount;

// A row of the plan report of 31 March 2026 with the volume and ash content of its first group.
void put(db::Container& db, int nstr, const char* volume, const char* ash) {
    // The date equals the one both storage tests pass to sumSubordinates, so the parent's row and
    // the subordinates' rows belong to one report.
    db::Table::stored(db, "marka_plan_vuz")
        .insert(db::FieldValues{{"nstr", nstr},
                                {"datvz", test::day("2026-03-31")},
                                {"f_pvg1_1", amount(volume)},
                                {"f_pvg1_2", amount(ash)}});
}

// Each pair names the quality first and its volume second: b is weighed by a, and f by e.
constexpr QualityPair kPairs[] = {{"b", "a"}, {"f", "e"}};
// The row numbers come from the production ranges, so the cases fix their edges: 30, 35, 44 and
// 119 are weighed, 20 and 45 are left alone.
const QualityRows kRows{kPairs, qualityRanges()};

// Rows of row number, then a, b, e, f; "x" stands for -1.
std::vector<db::Record> rows(const std::vector<std::array<const char*, 5>>& cells) {
    // One layout serves all records. Its field order has to match the order of the cells, because
    // the loop below fills fields by position and not by name.
    static const auto layout =
        std::make_shared<const db::Layout>("t", std::vector<std::string>{"nstr", "a", "b", "e", "f"});
    std::vector<db::Record> out;
    for (const auto& line : cells) {
        db::Record r(layout);
        for (std::size_t i = 0; i < line.size(); ++i)
            r.at(i) = std::string_view(line[i]) == "x" ? db::Decimal(-1) : amount(line[i]);
        out.push_back(std::move(r));
    }
    return out;
}

// The own rows hold the volumes after the merge and their qualities before it.
TEST(WeightedQuality, EachPairIsTheVolumeWeightedMeanInTheQualityRowsOnly) {
    struct Case {
        const char* what;
        int op;
        // When adding, the parent's own share of a volume is what is left after the incoming ones:
        // 500 less 100 and 300 leaves 100, which weighs the own 12.
        std::array<const char*, 5> own;
        std::vector<std::array<const char*, 5>> incoming;
        const char* b;
        const char* f;
    };
    // Subtracting runs the mean backwards. In the third case 100 is the volume left, so the mean
    // 16.4 stood for 500: 8200 less 1000 and 6000 is 1200, and 1200 / 100 gives the own 12. A
    // quality of -1 drops its line from the mean, but its volume still counts as the
    // subordinate's: 400 less 100 and 300 leaves no own share, and 1000 / 100 gives 10. In the
    // rounding cases 0.01 / 2 is 0.005, which goes to 0.01, and the negative one to -0.01.
    const std::vector<Case> cases = {
        {"two subordinates, no own volume",
         0,
         {"35", "400", "0", "0", "0"},
         {{"35", "100", "10", "0", "0"}, {"35", "300", "20", "0", "0"}},
         "17.5",
         "0"},
        // (100 x 12 + 100 x 10 + 300 x 20) / 500; (1 x 4 + 1 x 10 + 1 x 13) / 3
        {"the own volume weighs in",
         0,
         {"35", "500", "12", "3", "4"},
         {{"35", "100", "10", "1", "10"}, {"35", "300", "20", "1", "13"}},
         "16.4",
         "9"},
        {"subtracting gives the own quality back",
         1,
         {"35", "100", "16.4", "1", "9"},
         {{"35", "100", "10", "1", "10"}, {"35", "300", "20", "1", "13"}},
         "12",
         "4"},
        {"subtracting down to no volume",
         1,
         {"35", "0", "17.5", "0", "3"},
         {{"35", "100", "10", "0", "0"}, {"35", "300", "20", "0", "0"}},
         "0",
         "0"},
        {"outside the ranges",
         0,
         {"20", "400", "30", "0", "0"},
         {{"20", "100", "10", "0", "0"}, {"20", "300", "20", "0", "0"}},
         "30",
         "0"},
        {"bounds", 0, {"44", "2", "0", "0", "0"}, {{"44", "2", "3", "0", "0"}}, "3", "0"},
        {"past a bound", 0, {"45", "2", "5", "0", "0"}, {{"45", "2", "3", "0", "0"}}, "5", "0"},
        {"last bound", 0, {"119", "2", "0", "0", "0"}, {{"119", "2", "3", "0", "0"}}, "3", "0"},
        {"a -1 quality weighs nothing",
         0,
         {"35", "400", "0", "0", "0"},
         {{"35", "100", "10", "0", "0"}, {"35", "300", "x", "0", "0"}},
         "10",
         "0"},
        {"a -1 volume weighs nothing",
         0,
         {"35", "100", "0", "0", "0"},
         {{"35", "100", "10", "0", "0"}, {"35", "x", "20", "0", "0"}},
         "10",
         "0"},
        {"own -1 stays", 0, {"35", "100", "x", "1", "x"}, {{"35", "100", "10", "1", "2"}}, "-1", "-1"},
        // b: (100 x 10 + 300 x 20) / 400, the own 12 out; f: (1 x 4 + 1 x 10 + 1 x 13) / 3
        {"an own -1 volume leaves the own quality out",
         0,
         {"35", "-1", "12", "3", "4"},
         {{"35", "100", "10", "1", "10"}, {"35", "300", "20", "1", "13"}},
         "17.5",
         "9"},
        {"subtracting beside an own -1 volume, nothing kept, leaves the quality",
         1,
         {"35", "-1", "12", "1", "9"},
         {{"35", "100", "10", "1", "10"}, {"35", "300", "20", "1", "13"}},
         "12",
         "4"},
        {"no volume anywhere gives 0, not the sum",
         0,
         {"35", "0", "14", "0", "4"},
         {{"35", "0", "11", "0", "3"}, {"35", "0", "22", "0", "3"}},
         "0",
         "0"},
        {"no subordinate line keeps the value",
         0,
         {"36", "0", "8", "0", "4"},
         {{"35", "1", "10", "1", "3"}},
         "8",
         "4"},
        {"rounded half away from zero",
         0,
         {"30", "2", "0", "0", "0"},
         {{"30", "1", "0.01", "0", "0"}, {"30", "1", "0", "0", "0"}},
         "0.01",
         "0"},
        {"negative average",
         0,
         {"30", "2", "0", "0", "0"},
         {{"30", "1", "-0.01", "0", "0"}, {"30", "1", "0", "0", "0"}},
         "-0.01",
         "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto own = rows({c.own});
        const auto incoming = rows(c.incoming);
        weighQualities(own, incoming, kRows, c.op);
        EXPECT_EQ(own[0]["b"].decimal(), amount(c.b));
        EXPECT_EQ(own[0]["f"].decimal(), amount(c.f));
        // The volume is an input only: weighing must not change the merged sum.
        EXPECT_EQ(own[0]["a"].decimal(), amount(c.own[1]));
    }
}

TEST(WeightedQuality, EveryOwnRowOfTheNumberAndFieldsASubordinateLacksReadZero) {
    // Two own rows share the number 35. The incoming volume 3 equals the merged 3, so no own share
    // remains and both take the incoming 6, whatever they held.
    auto own = rows({{"35", "3", "1", "0", "1"}, {"35", "3", "2", "0", "2"}});
    weighQualities(own, rows({{"35", "3", "6", "0", "9"}}), kRows, 0);
    EXPECT_EQ(own[0]["b"].decimal(), amount("6"));
    EXPECT_EQ(own[1]["b"].decimal(), amount("6"));

    // This record has neither a, e nor f. Its volume reads as zero, so its quality 50 weighs
    // nothing and the earlier mean stays: (3 x 6 + 0 x 50) / 3 = 6.
    const auto narrow = std::make_shared<const db::Layout>("t", std::vector<std::string>{"nstr", "b"});
    db::Record lacking(narrow);
    lacking.at(0) = db::Decimal(35);
    lacking.at(1) = db::Decimal(50);
    weighQualities(own, std::vector{lacking}, kRows, 0);
    EXPECT_EQ(own[0]["b"].decimal(), amount("6"));
}

// The plan report's table merged from two subordinates with the step after the merge.
TEST(WeightedQuality, AfterTheMergeOfTheSubordinates) {
    pelt::test::TempDir dir;
    test::BranchFolder org(dir / "org");
    constexpr text::Date date{2026, 3, 31};
    // Row 35 lies in the weighed ranges and row 20 outside them, so the same figures show both
    // treatments: 7000 / 400 = 17.5 against the plain sum 10 + 20 = 30.
    put(org.db(), 35, "0", "0");
    put(org.db(), 20, "0", "0");
    std::vector<framework::consolidation::OrgLink> subs;
    for (const auto& [name, volume, ash] : {std::tuple{"s1", "100", "10"}, {"s2", "300", "20"}}) {
        // The folder object lives for one pass; the sum finds the subordinate later through the
        // path in its link.
        test::BranchFolder sub(dir / name);
        put(sub.db(), 35, volume, ash);
        put(sub.db(), 20, volume, ash);
        subs.push_back({.key = name, .name = name, .folder = dir / name, .reportDb = {}});
    }
    constexpr QualityPair ash[] = {{"f_pvg1_2", "f_pvg1_1"}};
    const std::string_view values[] = {"f_pvg1_1", "f_pvg1_2"};
    const SumSteps weigh{.qualities = QualityRows{ash, qualityRanges()}};
    const auto expect = [&](int nstr, const char* volume, const char* ashContent) {
        // Fetched through a table opened anew, so the check sees what was stored. A failed
        // assertion here ends only the lambda, and the checks after it still run.
        const auto row = db::Table::stored(org.db(), "marka_plan_vuz")
                             .fetch({.where = "nstr = :n", .params = {{"n", nstr}}});
        ASSERT_EQ(row.size(), 1u);
        EXPECT_EQ(row[0]["f_pvg1_1"].decimal(), amount(volume));
        EXPECT_EQ(row[0]["f_pvg1_2"].decimal(), amount(ashContent));
    };

    ASSERT_TRUE(sumSubordinates(org.db(), "marka_plan_vuz", values, date, subs, 0, weigh));
    expect(35, "400", "17.5");
    expect(20, "400", "30");
    // subtracting restores the sums and the own quality, 0 with no own volume
    ASSERT_TRUE(sumSubordinates(org.db(), "marka_plan_vuz", values, date, {subs[1], subs[0]}, 1, weigh));
    expect(35, "0", "0");
    expect(20, "0", "0");
}

// Subtracting gives back the quality the parent typed, never worked back from the rounded mean. Row 35:
// own 50 t at 12 beside 100 t at 10 and 300 t at 20 adds to 7600 / 450 = 16.89 (working back gives 12.01);
// row 36: own 1 t at 12 beside 1000 t at 10 adds to 10012 / 1001 = 10.00 (working back gives 10.00); row
// 37: own ash 14 with no own volume beside 100 t at 10 adds to 10.00 (working back gives 0.00); row 38:
// own ash 14 beside its crossed volume, 100 t at 10 and 300 t at 20 adds to 7000 / 400 = 17.50. Each
// subtracts to 12.00, 12.00, 14.00 and 14.00, in either order, again after adding a second time.
TEST(WeightedQuality, SubtractingGivesBackTheTypedQualityExactly) {
    pelt::test::TempDir dir;
    test::BranchFolder org(dir / "org");
    constexpr text::Date date{2026, 3, 31};
    struct Case {
        int nstr;
        const char* ownVolume;
        const char* ownAsh;
        std::array<const char*, 2> volumes, ashes;
        const char* added;
    };
    const std::vector<Case> cases = {
        {35, "50", "12", {"100", "300"}, {"10", "20"}, "16.89"},
        {36, "1", "12", {"1000", "0"}, {"10", "0"}, "10.00"},
        {37, "0", "14", {"100", "0"}, {"10", "0"}, "10.00"},
        {38, "-1", "14", {"100", "300"}, {"10", "20"}, "17.50"},
    };
    std::vector<framework::consolidation::OrgLink> subs;
    for (const auto& c : cases) put(org.db(), c.nstr, c.ownVolume, c.ownAsh);
    for (std::size_t s = 0; s < 2; ++s) {
        const auto name = "s" + std::to_string(s + 1);
        test::BranchFolder sub(dir / name);
        for (const auto& c : cases) put(sub.db(), c.nstr, c.volumes[s], c.ashes[s]);
        subs.push_back({.key = name, .name = name, .folder = dir / name, .reportDb = {}});
    }
    constexpr QualityPair ash[] = {{"f_pvg1_2", "f_pvg1_1"}};
    const std::string_view values[] = {"f_pvg1_1", "f_pvg1_2"};
    const SumSteps weigh{.qualities = QualityRows{ash, qualityRanges()}};
    const auto ashOf = [&](int nstr) {
        return db::Table::stored(org.db(), "marka_plan_vuz")
            .fetch({.where = "nstr = :n", .params = {{"n", nstr}}})
            .at(0)["f_pvg1_2"]
            .decimal();
    };
    // The steps depend on each other: every adding is followed by its subtraction, which returns
    // the rows to the typed values, and only then can the second order start from the same
    // figures. All rows are checked after each step.
    for (const auto& order : {subs, std::vector{subs[1], subs[0]}})
        for (const int op : {0, 1}) {
            ASSERT_TRUE(sumSubordinates(org.db(), "marka_plan_vuz", values, date, order, op, weigh));
            for (const auto& c : cases)
                EXPECT_EQ(ashOf(c.nstr), amount(op == 0 ? c.added : c.ownAsh)) << c.nstr << " op " << op;
        }
}

}  // namespace
}  // namespace pelt::reports::branch
