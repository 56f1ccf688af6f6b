/*
 * Checks r1c1ToA1, which rewrites the R1C1 references of a formula as A1 references seen from a
 * given cell, leaving quoted text, sheet names and look-alike names as they are.
 */
#include "platform/office/r1c1.h"

#include <gtest/gtest.h>

#include "platform/office/office_error.h"

namespace pelt::office {
namespace {

// The row and column are those of the cell holding the formula, counted from 1. In the rejection
// test a1 holds no result but the reason, printed when no error comes.
struct Case {
    const char* r1c1;
    int row;
    int column;
    const char* a1;
};

TEST(OfficeR1c1ToA1, ConvertsReferencesForTheTargetCell) {
    // Bracketed numbers are offsets and bare ones absolute: from row 3, column 3, R[1]C[-2] is row
    // 4, column 1, so A4, while R1C1 is $A$1. An R or C without its partner stands for a whole row
    // or column, so R[-1] from row 5 is 4:4.
    const Case cases[] = {
        {"=R1C1+R[1]C[-2]", 3, 3, "=$A$1+A4"},
        {"=SUM(R[-5]C:R[-1]C)", 10, 4, "=SUM(D5:D9)"},
        {"=SUM(R5C5:R5C6)", 5, 4, "=SUM($E$5:$F$5)"},  // the consolidated sheet's total column
        {"=RC[-1]*2-RC[+1]", 2, 2, "=A2*2-C2"},
        {"=R1C[1]+R[1]C3", 5, 1, "=B$1+$C6"},
        {"=RC", 7, 28, "=AB7"},
        {"=r2c3+rc[1]", 1, 1, "=$C$2+B1"},
        {"=R1C16384+R1048576C1", 1, 1, "=$XFD$1+$A$1048576"},
        {"=SUM(R[-1])", 5, 1, "=SUM(4:4)"},
        {"=SUM(R1:R3)+SUM(R[1]:R[2])", 5, 1, "=SUM($1:$3)+SUM(6:7)"},
        {"=SUM(C[2])+C2", 1, 1, "=SUM(C:C)+$B:$B"},
        {"=SUM(C1:C[1])", 1, 3, "=SUM($A:D)"},
        {"='Лист 1'!R1C1+Аркуш2!RC[-1]", 2, 3, "='Лист 1'!$A$1+Аркуш2!B2"},
        {"='It''s R1C1'!R[1]C", 1, 1, "='It''s R1C1'!A2"},
        {"=\"R1C1 \"\"RC\"\" \"&R1C1", 4, 4, "=\"R1C1 \"\"RC\"\" \"&$A$1"},
        {"=ROUND(RC[1],2)+RATE(1,2,3)+CHOOSE(1,R1C1)", 1, 1, "=ROUND(B1,2)+RATE(1,2,3)+CHOOSE(1,$A$1)"},
        {"=C1R1+R1C1.5+Total_R1C1+R1C1!A1", 1, 1, "=C1R1+R1C1.5+Total_R1C1+R1C1!A1"},  // names, not refs
        {"=1E5+2.5E-3*R1C1", 1, 1, "=1E5+2.5E-3*$A$1"},
        {"Всього", 1, 1, "Всього"},
    };
    for (const Case& c : cases) EXPECT_EQ(r1c1ToA1(c.r1c1, c.row, c.column), c.a1) << c.r1c1;
}

TEST(OfficeR1c1ToA1, RejectsReferencesOutsideTheSheetAndBrokenText) {
    // The twenty-digit row doesn't fit a 64-bit integer, so an overflow while reading digits must
    // also end in OfficeError.
    const Case cases[] = {
        {"=R[-1]C", 1, 1, "row above the first"},
        {"=RC[-1]", 3, 1, "column before the first"},
        {"=R0C1", 1, 1, "absolute row 0"},
        {"=R1C0", 1, 1, "absolute column 0"},
        {"=R1048577C1", 1, 1, "row past the last"},
        {"=RC[1]", 1, 16384, "column past the last"},
        {"=R99999999999999999999C1", 1, 1, "huge row"},
        {"=SUM(R1C1:R2)", 1, 1, "range ends of different kinds"},
        {"=\"open text", 1, 1, "unclosed text"},
        {"='Sheet!R1C1", 1, 1, "unclosed sheet name"},
    };
    for (const Case& c : cases) EXPECT_THROW(r1c1ToA1(c.r1c1, c.row, c.column), OfficeError) << c.a1;
    // The formula has no reference to convert, so the error comes from target row 0 itself.
    EXPECT_THROW(r1c1ToA1("=1", 0, 1), OfficeError);
}

}  // namespace
}  // namespace pelt::office
