#include "reports/treasury/ui/cell_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace pelt::reports::treasury {
namespace {

using K = TreasuryKind;
using E = CellEvent;

struct RuleCase {
    K kind;
    const char* field;
    std::int64_t kekv, nstr;
    bool crossed;
    bool open;
};

TEST(TreasuryCellRule, OpensTheAmountCellsByCodeListAndRowNumber) {
    const RuleCase cases[] = {
        {K::Form2, "sum_zat", 2111, 40, false, true},     // ones digit
        {K::Form2, "sum_ostkr", 2110, 30, false, false},  // ends in 0, not in list A
        {K::Form2V, "sum_kas_v", 2110, 30, false, true},  // list B
        {K::Form2, "sum_fin", 2120, 40, false, true},     // list A
        {K::Form41, "finans", 2120, 40, false, true},     // list A
        {K::Form2V, "sum_fin", 2120, 40, false, false},   // not in list B
        {K::Form2, "sum_kas", 0, 10, false, false},       // shown "X"
        {K::Form41, "zat", 5, 40, false, true},           // "X" reads 0; row 20 to 60
        {K::Form41, "faktz", 5, 70, false, false},
        {K::Form41, "ostn", 5, 70, false, true},  // open in every row
        {K::Form41, "ostkr", 2700, 90, false, true},
        {K::Form41, "rasx", 2700, 20, false, true},
        {K::Form41, "rasx", 2700, 60, false, true},
        {K::Form41, "rasx", 2700, 19, false, false},
        {K::Form41, "rasx", 2700, 61, false, false},
        {K::Form41, "kvpz", 13, 70, false, true},      // 13 is shown, odd
        {K::Form2, "sum_zat", 2111, 40, true, false},  // cross mark closes every cell
        {K::Form41, "zat", 2111, 40, true, false},
        {K::Form2V, "sum_ostk", 2111, 40, true, false},
        {K::Form2, "cname", 2111, 40, false, false},  // read-only columns
        {K::Form41, "kekv", 2111, 40, false, false},
    };
    for (const RuleCase& c : cases) {
        const CellVerdict v = evaluateCell(c.kind, c.field, {c.kekv, c.nstr}, c.crossed, E::Click);
        EXPECT_EQ(v.open, c.open) << c.field << " kekv " << c.kekv << " nstr " << c.nstr;
        EXPECT_EQ(v.marksSaved, v.open) << c.field << " kekv " << c.kekv;
        EXPECT_FALSE(v.stores) << "a click stores nothing";
    }
}

TEST(TreasuryCellRule, StoresOnlyWhenAnOpenCellIsLeft) {
    EXPECT_TRUE(evaluateCell(K::Form2, "sum_fin", {2111, 40}, false, E::Leave).stores);
    EXPECT_FALSE(evaluateCell(K::Form2, "sum_fin", {2111, 40}, false, E::KeyPress).stores);
    EXPECT_FALSE(evaluateCell(K::Form2, "sum_fin", {2110, 30}, false, E::Leave).stores);
    // Form 2 in currency tests the value typed: a cross mark typed in is not stored.
    const CellVerdict typedCross = evaluateCell(K::Form2V, "sum_fin", {2111, 40}, true, E::Leave);
    EXPECT_FALSE(typedCross.stores);
    EXPECT_FALSE(typedCross.marksSaved);
}

TEST(TreasuryCellRule, Form41OpenColumnsMarkTheReportChangedEvenWhenCrossed) {
    for (const char* field : {"ostn", "pzal", "zal", "ostkr"}) {
        for (const E event : {E::Click, E::KeyPress, E::Leave}) {
            const CellVerdict v = evaluateCell(K::Form41, field, {2111, 40}, true, event);
            EXPECT_FALSE(v.open) << field;
            EXPECT_TRUE(v.marksSaved) << field;
            EXPECT_FALSE(v.stores) << field;
        }
    }
    EXPECT_FALSE(evaluateCell(K::Form41, "zat", {2111, 40}, true, E::Click).marksSaved);
}

struct RowCodeCase {
    K kind;
    std::int64_t kekv;
    bool crossed;
    E event;
    bool open, totals;
};

TEST(TreasuryCellRule, RowCodeColumnNeverStores) {
    const RowCodeCase cases[] = {
        {K::Form2, 2110, false, E::Click, true, false},  // list B
        {K::Form2, 2120, false, E::KeyPress, false, false}, {K::Form2, 2111, false, E::KeyPress, true, false},
        {K::Form2, 2111, false, E::Leave, false, false},  // not evaluated on leave
        {K::Form41, 2400, false, E::Leave, true, false},  // list C, evaluated on leave too
        {K::Form41, 2110, false, E::Click, false, false},   {K::Form2V, 2110, false, E::Click, true, false},
        {K::Form2V, 2110, true, E::Click, false, false},  // its own value -1
        {K::Form2V, 2111, false, E::Leave, false, true},  // leaving it totals
    };
    for (const RowCodeCase& c : cases) {
        const CellVerdict v = evaluateCell(c.kind, "nstr", {c.kekv, 10}, c.crossed, c.event);
        EXPECT_EQ(v.open, c.open) << "kekv " << c.kekv;
        EXPECT_EQ(v.totals, c.totals) << "kekv " << c.kekv;
        EXPECT_FALSE(v.stores);
        EXPECT_FALSE(v.marksSaved);
    }
}

TEST(TreasuryCellRule, KekvColumnShowsX) {
    const std::tuple<K, std::int64_t, std::string> cases[] = {
        {K::Form2, 0, " X  "}, {K::Form2, 5, "5"},  {K::Form41, 11, " X  "},
        {K::Form41, 12, "12"}, {K::Form2V, 0, "0"}, {K::Form2, 2111, "2111"}};
    for (const auto& [kind, kekv, text] : cases) EXPECT_EQ(kekvText(kind, kekv), text) << kekv;
    EXPECT_EQ(kekvAsRead(K::Form41, 7), 0);
    EXPECT_EQ(kekvAsRead(K::Form2, 7), 7);
}

}  // namespace
}  // namespace pelt::reports::treasury
