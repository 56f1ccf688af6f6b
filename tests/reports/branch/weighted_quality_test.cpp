#include <gtest/gtest.h>

#include <memory>

#include "branch_fixture.h"
#include "reports/branch/subordinate_sums.h"
#include "reports/branch/weighted_quality.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

using test::amount;

constexpr QualityPair kPairs[] = {{"b", "a"}, {"f", "e"}};
const QualityRows kRows{kPairs, qualityRanges()};

// Rows of row number, then a, b, e, f; "x" stands for -1.
std::vector<db::Record> rows(const std::vector<std::array<const char*, 5>>& cells) {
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

TEST(WeightedQuality, EachPairAveragedByItsWeightInTheQualityRowsOnly) {
    struct Case {
        const char* what;
        std::array<const char*, 5> own;
        std::vector<std::array<const char*, 5>> incoming;
        const char* b;
        const char* f;
    };
    const std::vector<Case> cases = {
        {"two subordinates",
         {"35", "0", "0", "0", "0"},
         {{"35", "100", "10", "0", "0"}, {"35", "300", "20", "0", "0"}},
         "17.5",
         "0"},
        {"own value replaced",
         {"35", "400", "99", "50", "7"},
         {{"35", "100", "10", "1", "10"}, {"35", "300", "20", "2", "11"}},
         "17.5",
         "10.67"},
        {"outside the ranges",
         {"20", "0", "30", "0", "0"},
         {{"20", "100", "10", "0", "0"}, {"20", "300", "20", "0", "0"}},
         "30",
         "0"},
        {"bounds", {"44", "0", "0", "0", "0"}, {{"44", "2", "3", "0", "0"}}, "3", "0"},
        {"past a bound", {"45", "0", "5", "0", "0"}, {{"45", "2", "3", "0", "0"}}, "5", "0"},
        {"last bound", {"119", "0", "0", "0", "0"}, {{"119", "2", "3", "0", "0"}}, "3", "0"},
        {"a -1 quality adds nothing",
         {"35", "0", "0", "0", "0"},
         {{"35", "100", "10", "0", "0"}, {"35", "300", "x", "0", "0"}},
         "10",
         "0"},
        {"a -1 weight adds nothing",
         {"35", "0", "0", "0", "0"},
         {{"35", "100", "10", "0", "0"}, {"35", "x", "20", "0", "0"}},
         "10",
         "0"},
        {"own -1 stays", {"35", "0", "x", "0", "x"}, {{"35", "100", "10", "1", "2"}}, "-1", "-1"},
        {"no weight keeps the value", {"35", "0", "8", "0", "4"}, {{"35", "0", "10", "0", "3"}}, "8", "4"},
        {"no subordinate line keeps the value",
         {"36", "0", "8", "0", "4"},
         {{"35", "1", "10", "1", "3"}},
         "8",
         "4"},
        {"rounded half away from zero",
         {"30", "0", "0", "0", "0"},
         {{"30", "1", "0.01", "0", "0"}, {"30", "1", "0", "0", "0"}},
         "0.01",
         "0"},
        {"negative average",
         {"30", "0", "0", "0", "0"},
         {{"30", "1", "-0.01", "0", "0"}, {"30", "1", "0", "0", "0"}},
         "-0.01",
         "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto own = rows({c.own});
        const auto incoming = rows(c.incoming);
        weighQualities(own, incoming, kRows);
        EXPECT_EQ(own[0]["b"].decimal(), amount(c.b));
        EXPECT_EQ(own[0]["f"].decimal(), amount(c.f));
        EXPECT_EQ(own[0]["a"].decimal(), amount(c.own[1]));
    }
}

TEST(WeightedQuality, EveryOwnRowOfTheNumberAndFieldsASubordinateLacksReadZero) {
    auto own = rows({{"35", "0", "1", "0", "1"}, {"35", "0", "2", "0", "2"}});
    weighQualities(own, rows({{"35", "3", "6", "0", "9"}}), kRows);
    EXPECT_EQ(own[0]["b"].decimal(), amount("6"));
    EXPECT_EQ(own[1]["b"].decimal(), amount("6"));

    const auto narrow = std::make_shared<const db::Layout>("t", std::vector<std::string>{"nstr", "b"});
    db::Record lacking(narrow);
    lacking.at(0) = db::Decimal(35);
    lacking.at(1) = db::Decimal(50);
    weighQualities(own, std::vector{lacking}, kRows);
    EXPECT_EQ(own[0]["b"].decimal(), amount("6"));
}

// The plan report's table merged from two subordinates with the step after the merge.
TEST(WeightedQuality, AfterTheMergeOfTheSubordinates) {
    pelt::test::TempDir dir;
    test::BranchFolder org(dir / "org");
    constexpr text::Date date{2026, 3, 31};
    const auto put = [&](db::Container& db, int nstr, const char* volume, const char* ash) {
        db::Table::stored(db, "marka_plan_vuz")
            .insert(db::FieldValues{{"nstr", nstr},
                                    {"datvz", test::day("2026-03-31")},
                                    {"f_pvg1_1", amount(volume)},
                                    {"f_pvg1_2", amount(ash)}});
    };
    put(org.db(), 35, "0", "0");
    put(org.db(), 20, "0", "0");
    std::vector<framework::consolidation::OrgLink> subs;
    for (const auto& [name, volume, ash] : {std::tuple{"s1", "100", "10"}, {"s2", "300", "20"}}) {
        test::BranchFolder sub(dir / name);
        put(sub.db(), 35, volume, ash);
        put(sub.db(), 20, volume, ash);
        subs.push_back({.key = name, .name = name, .folder = dir / name, .reportDb = {}});
    }
    constexpr QualityPair ash[] = {{"f_pvg1_2", "f_pvg1_1"}};
    const std::string_view values[] = {"f_pvg1_1", "f_pvg1_2"};
    const auto weigh = [&](std::vector<db::Record>& own, std::span<const db::Record> incoming, int) {
        weighQualities(own, incoming, {ash, qualityRanges()});
    };
    const auto expect = [&](int nstr, const char* volume, const char* ashContent) {
        const auto row = db::Table::stored(org.db(), "marka_plan_vuz")
                             .fetch({.where = "nstr = :n", .params = {{"n", nstr}}});
        ASSERT_EQ(row.size(), 1u);
        EXPECT_EQ(row[0]["f_pvg1_1"].decimal(), amount(volume));
        EXPECT_EQ(row[0]["f_pvg1_2"].decimal(), amount(ashContent));
    };

    ASSERT_TRUE(sumSubordinates(org.db(), "marka_plan_vuz", values, date, subs, 0, weigh));
    expect(35, "400", "17.5");
    expect(20, "400", "30");
    // subtracting restores the sums and leaves the subordinates' average in the quality row
    ASSERT_TRUE(sumSubordinates(org.db(), "marka_plan_vuz", values, date, {subs[1], subs[0]}, 1, weigh));
    expect(35, "0", "17.5");
    expect(20, "0", "0");
}

}  // namespace
}  // namespace pelt::reports::branch
