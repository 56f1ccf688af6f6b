#include "framework/consolidation/dated_mean.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace pelt::framework::consolidation {
namespace {

db::Decimal d(const char* text) { return *db::Decimal::parse(text); }

struct MeanCase {
    const char* what;
    std::vector<std::tuple<const char*, const char*, const char*>> rows;  // date, value, volume
    const char* mean;
};

// Each case's mean to two decimals, its volumes the dates' (shared) or the rows' own.
void expectMeans(const std::vector<MeanCase>& cases, bool own) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WeightedOverDates mean;
        for (const auto& [date, value, volume] : c.rows) {
            if (own)
                mean.addOwn(date, d(value), d(volume));
            else
                mean.add(date, d(value), d(volume));
        }
        EXPECT_EQ(mean.mean(2).toString(), c.mean);
    }
}

TEST(WeightedOverDates, TheRowsOfADateShareItsVolume) {
    expectMeans(
        {
            // (6127 x 1 + 6167 x 1000) / 1001
            {"one row a date", {{"03", "6127", "1"}, {"06", "6167", "1000"}}, "6166.96"},
            // (6154 x 1 + 6000 x 1000) / 1001, the first date's mean (6127 + 6167 + 6168) / 3 = 6154 weighing
            // its 1 t once; weighing each row by it would give 6018462 / 1003 = 6000.46
            {"three rows beside one",
             {{"03", "6127", "1"}, {"03", "6167", "1"}, {"03", "6168", "1"}, {"06", "6000", "1000"}},
             "6000.15"},
            // (61 / 3 + 41) / 2 = 184 / 6, not (10 + 20 + 31 + 41) / 2 = 51 nor the rows' mean 25.50
            {"no volume: the dates count alike",
             {{"03", "10", "0"}, {"03", "20", "0"}, {"03", "31", "0"}, {"06", "41", "0"}},
             "30.67"},
            // (12 x 2 + 15 x 1) / 3
            {"a -1 value takes no part", {{"03", "-1", "2"}, {"03", "12", "2"}, {"06", "15", "1"}}, "13.00"},
            {"a -1 volume takes no part", {{"03", "10", "-1"}, {"06", "20", "3"}}, "20.00"},
            {"nothing", {}, "0.00"},
            {"-1 on every date stays -1", {{"03", "-1", "1"}, {"06", "-1", "-1"}}, "-1"},
        },
        false);
}

// Rows holding their quality beside their own tonnes: a date weighs the sum of its rows' tonnes.
TEST(WeightedOverDates, ARowWeighsItsOwnVolume) {
    expectMeans(
        {
            // (10 x 1 + 40 x 2 + 7 x 1000) / 1003 = 7090 / 1003 = 7.0688
            {"each row its volume", {{"03", "10", "1"}, {"03", "40", "2"}, {"06", "7", "1000"}}, "7.07"},
            // (12.5 x 1 + 20.3 x 1000) / 1001 = 20312.5 / 1001
            {"a -1 volume weighs nothing",
             {{"03", "30", "-1"}, {"03", "12.5", "1"}, {"06", "20.3", "1000"}},
             "20.29"},
            // ((10 + 20) / 2 + 40) / 2
            {"no volume: the dates count alike",
             {{"03", "10", "0"}, {"03", "20", "0"}, {"06", "40", "0"}},
             "27.50"},
            {"-1 on every date stays -1", {{"03", "-1", "5"}, {"06", "-1", "0"}}, "-1"},
        },
        true);
}

// An amount adds its dates' values, a headcount is the mean of its dates; a -1 adds nothing and counts no
// date, and -1 on every date stays -1.
TEST(TotalOverDates, CrossedValuesAddNothingAndCountNoDate) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> rows;  // date, value
        const char* sum;
        const char* mean;
    };
    const std::vector<Case> cases = {
        // 1720 + 25 on one date beside 1763: 3508, mean 3508 / 2
        {"two rows of a date add", {{"03", "1720"}, {"03", "25"}, {"06", "1763"}}, "3508", "1754.00"},
        // (10 + 20) / 2, not (10 - 1 + 20) / 3 = 9.67
        {"a -1 date counts not", {{"01", "10"}, {"03", "-1"}, {"06", "20"}}, "30", "15.00"},
        // the March date still counts by its 0.01: (0.01 + 1) / 2 = 0.505
        {"a -1 beside a value of its date", {{"03", "-1"}, {"03", "0.01"}, {"06", "1"}}, "1.01", "0.51"},
        {"-1 on every date stays -1", {{"01", "-1"}, {"03", "-1"}, {"06", "-1"}}, "-1", "-1"},
        {"nothing", {}, "0", "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TotalOverDates total;
        for (const auto& [date, value] : c.rows) total.add(date, d(value));
        EXPECT_EQ(total.sum(), d(c.sum));
        EXPECT_EQ(total.mean(2).toString(), c.mean);
    }
}

}  // namespace
}  // namespace pelt::framework::consolidation
