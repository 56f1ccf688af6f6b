/*
 * Checks which grid cells of the treasury forms accept typing and what follows from a click, a key
 * press or leaving the cell. The tests hand a layout, a column, the row's code and number, the
 * cross mark and the event to the layout's cellRule and compare the verdict: open, stores,
 * marksSaved and totals. Amount cells, the row number column and the code column follow different
 * rules and are tested apart. No database or window is involved, as the rule works on these values
 * alone.
 */
#include "reports/treasury/treasury_form.h"

#include <gtest/gtest.h>

#include <string>

namespace pelt::reports::treasury {
namespace {

using E = framework::report::CellEvent;
using framework::report::CellVerdict;

// `crossed` tells whether the cell itself holds the cross mark. The row keys are code first, then
// row number, the reverse of the order in ReportRow of the transfer tests.
CellVerdict evaluateCell(const TreasuryLayout& form, std::string_view field,
                         const framework::report::GridRowKeys& row, bool crossed, E event) {
    return form.cellRule.evaluate(field, row, crossed, event);
}

struct RuleCase {
    const TreasuryLayout& formDecl;
    const char* field;
    std::int64_t kekv, nstr;
    bool crossed;
    bool open;
};

TEST(TreasuryCellRule, OpensTheAmountCellsByCodeListAndRowNumber) {
    // A code with a ones digit other than 0, like 2111, opens without being listed; a code ending
    // in 0 must be in the list of its form. So 2120 opens sum_fin in Form 2 but not in Form 2 in
    // currency, and 2110 the other way round for the columns shown. In Form 4-1 the row number can
    // open a cell as well: rasx with code 2700 is open at 20 and 60 and closed at 19 and 61.
    const RuleCase cases[] = {
        {form2Layout(), "sum_zat", 2111, 40, false, true},     // ones digit
        {form2Layout(), "sum_ostkr", 2110, 30, false, false},  // ends in 0, not in list A
        {form2vLayout(), "sum_kas_v", 2110, 30, false, true},  // list B
        {form2Layout(), "sum_fin", 2120, 40, false, true},     // list A
        {form41Layout(), "finans", 2120, 40, false, true},     // list A
        {form2vLayout(), "sum_fin", 2120, 40, false, false},   // not in list B
        {form2Layout(), "sum_kas", 0, 10, false, false},       // shown "X"
        {form41Layout(), "zat", 5, 40, false, true},           // "X" reads 0; row 20 to 60
        {form41Layout(), "faktz", 5, 70, false, false},
        {form41Layout(), "ostn", 5, 70, false, true},  // open in every row
        {form41Layout(), "ostkr", 2700, 90, false, true},
        {form41Layout(), "rasx", 2700, 20, false, true},
        {form41Layout(), "rasx", 2700, 60, false, true},
        {form71Layout(), "f5", 0, 10, false, false},      // the total line is never typed in
        {form71Layout(), "f2r", 2800, 140, false, true},  // list A
        {form71Layout(), "f1", 2200, 40, false, false},
        {form71Layout(), "f4r", 2241, 81, true, false},  // crossed
        {form71Layout(), "f3", 2241, 81, false, true},
        {form7kd1Layout(), "f5", 0, 10, false, true},  // the older window opens every cell by code
        {form7kd1Layout(), "f1", 2200, 40, false, true},
        {form7kd1Layout(), "f4r", 2241, 81, true, false},
        {form7kd1Layout(), "kekv", 2241, 81, false, false},
        {form41Layout(), "rasx", 2700, 19, false, false},
        {form41Layout(), "rasx", 2700, 61, false, false},
        {form41Layout(), "kvpz", 13, 70, false, true},      // 13 is shown, odd
        {form2Layout(), "sum_zat", 2111, 40, true, false},  // cross mark closes every cell
        {form41Layout(), "zat", 2111, 40, true, false},
        {form2vLayout(), "sum_ostk", 2111, 40, true, false},
        {form2Layout(), "cname", 2111, 40, false, false},  // read-only columns
        {form41Layout(), "kekv", 2111, 40, false, false},
    };
    for (const RuleCase& c : cases) {
        const CellVerdict v = evaluateCell(c.formDecl, c.field, {c.kekv, c.nstr}, c.crossed, E::Click);
        EXPECT_EQ(v.open, c.open) << c.field << " kekv " << c.kekv << " nstr " << c.nstr;
        // For these cases a click marks the report as changed exactly when the cell is open. A
        // crossed ostn, pzal, zal or ostkr of Form 4-1 breaks this rule and cannot join the table.
        EXPECT_EQ(v.marksSaved, v.open) << c.field << " kekv " << c.kekv;
        EXPECT_FALSE(v.stores) << "a click stores nothing";
    }
}

TEST(TreasuryCellRule, StoresOnlyWhenAnOpenCellIsLeft) {
    // Storing needs both conditions: the same open cell does not store on a key press, and code
    // 2110, closed in Form 2, does not store on leaving.
    EXPECT_TRUE(evaluateCell(form2Layout(), "sum_fin", {2111, 40}, false, E::Leave).stores);
    EXPECT_FALSE(evaluateCell(form2Layout(), "sum_fin", {2111, 40}, false, E::KeyPress).stores);
    EXPECT_FALSE(evaluateCell(form2Layout(), "sum_fin", {2110, 30}, false, E::Leave).stores);
    // Form 2 in currency tests the value typed: a cross mark typed in is not stored.
    const CellVerdict typedCross = evaluateCell(form2vLayout(), "sum_fin", {2111, 40}, true, E::Leave);
    EXPECT_FALSE(typedCross.stores);
    EXPECT_FALSE(typedCross.marksSaved);
}

TEST(TreasuryCellRule, Form41OpenColumnsMarkTheReportChangedEvenWhenCrossed) {
    // For these four columns marksSaved does not follow `open`: the cross closes the cell and
    // keeps it from storing, yet each of the three events marks the report.
    for (const char* field : {"ostn", "pzal", "zal", "ostkr"}) {
        for (const E event : {E::Click, E::KeyPress, E::Leave}) {
            const CellVerdict v = evaluateCell(form41Layout(), field, {2111, 40}, true, event);
            EXPECT_FALSE(v.open) << field;
            EXPECT_TRUE(v.marksSaved) << field;
            EXPECT_FALSE(v.stores) << field;
        }
    }
    // zat is not one of the four, so its cross suppresses the mark too.
    EXPECT_FALSE(evaluateCell(form41Layout(), "zat", {2111, 40}, true, E::Click).marksSaved);
}

// Holds no row number, because the test uses row 10 throughout and the outcome varies with form,
// code, cross and event.
struct RowCodeCase {
    const TreasuryLayout& formDecl;
    std::int64_t kekv;
    bool crossed;
    E event;
    bool open, totals;
};

TEST(TreasuryCellRule, RowCodeColumnNeverStores) {
    // Here the event decides along with the code. Code 2111 of Form 2 is open on a key press but
    // not on leaving, while Form 4-1 also opens 2400 on leaving. In Form 2 in currency leaving
    // asks for totals instead, though the cell itself is not open.
    const RowCodeCase cases[] = {
        {form2Layout(), 2110, false, E::Click, true, false},  // list B
        {form2Layout(), 2120, false, E::KeyPress, false, false},
        {form2Layout(), 2111, false, E::KeyPress, true, false},
        {form2Layout(), 2111, false, E::Leave, false, false},  // not evaluated on leave
        {form41Layout(), 2400, false, E::Leave, true, false},  // list C, evaluated on leave too
        {form41Layout(), 2110, false, E::Click, false, false},
        {form2vLayout(), 2110, false, E::Click, true, false},
        {form2vLayout(), 2110, true, E::Click, false, false},  // its own value -1
        {form2vLayout(), 2111, false, E::Leave, false, true},  // leaving it totals
    };
    for (const RowCodeCase& c : cases) {
        const CellVerdict v = evaluateCell(c.formDecl, "nstr", {c.kekv, 10}, c.crossed, c.event);
        EXPECT_EQ(v.open, c.open) << "kekv " << c.kekv;
        EXPECT_EQ(v.totals, c.totals) << "kekv " << c.kekv;
        EXPECT_FALSE(v.stores);
        // Unlike an amount cell, an open cell of this column does not mark the report as changed.
        EXPECT_FALSE(v.marksSaved);
    }
}

TEST(TreasuryCellRule, KekvColumnShowsX) {
    // The limit differs by form: Form 4-1 still shows X for 11 and the number for 12, Form 2 shows
    // X for 0 but not for 5, and Form 2 in currency shows even 0 as a number.
    const std::tuple<const TreasuryLayout*, std::int64_t, bool> cases[] = {
        {&form2Layout(), 0, true},    {&form2Layout(), 5, false},  {&form41Layout(), 11, true},
        {&form41Layout(), 12, false}, {&form2vLayout(), 0, false}, {&form2Layout(), 2111, false}};
    for (const auto& [formDecl, kekv, shownAsX] : cases)
        EXPECT_EQ(formDecl->cellRule.kekvShownAsX(kekv), shownAsX) << kekv;
    // "X" reads as 0: code 7 of Form 4-1 is closed where code 7 of Form 2 is open.
    EXPECT_FALSE(evaluateCell(form41Layout(), "faktz", {7, 70}, false, E::Click).open);
    // In Form 2 the 7 is kept as a code, and its ones digit opens the cell.
    EXPECT_TRUE(evaluateCell(form2Layout(), "sum_fin", {7, 70}, false, E::Click).open);
}

}  // namespace
}  // namespace pelt::reports::treasury
