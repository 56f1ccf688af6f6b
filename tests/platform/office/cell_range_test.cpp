/*
 * Pins how column numbers, cell names and A1 addresses map to each other, with rows and columns
 * counted from 1 and OfficeError expected outside 16384 columns or 1048576 rows.
 */
#include "platform/office/cell_range.h"

#include <gtest/gtest.h>

#include "platform/office/office_error.h"

namespace pelt::office {
namespace {

TEST(OfficeCellRange, NamesColumnsAndCells) {
    // There is no zero digit: 26 is Z, 27 is 1*26+1 and gives AA, and 702 (26*26+26) is the last
    // two-letter name.
    const std::pair<int, const char*> columns[] = {{1, "A"},    {26, "Z"},   {27, "AA"},   {28, "AB"},
                                                   {256, "IV"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}};
    for (const auto& [number, name] : columns) EXPECT_EQ(columnName(number), name) << number;
    EXPECT_EQ(cellName(1048576, 33), "AG1048576");
    EXPECT_THROW(columnName(0), OfficeError);
    EXPECT_THROW(columnName(16385), OfficeError);
    EXPECT_THROW(cellName(0, 1), OfficeError);
}

TEST(OfficeCellRange, ParsesA1Addresses) {
    EXPECT_EQ(parseRange("B4:C5"), (CellRange{4, 2, 5, 3}));
    EXPECT_EQ(parseRange("$ab$12"), CellRange::cell(12, 28));
    // Corners are sorted per axis: rows 5 and 2, columns 6 and 1 give {2, 1, 5, 6}.
    EXPECT_EQ(parseRange("F5:A2"), (CellRange{2, 1, 5, 6}));
    EXPECT_EQ(parseRange("XFD1048576"), CellRange::cell(1048576, 16384));
    for (const char* bad : {"", "A", "4", "A0", "XFE1", "A1048577", "A1:", "A1:B", "A1 ", "1A", "A1:B2:C3"})
        EXPECT_THROW(parseRange(bad), OfficeError) << '"' << bad << '"';
}

}  // namespace
}  // namespace pelt::office
