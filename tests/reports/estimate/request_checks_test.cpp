// The checks of sections I and III of a cash-withdrawal request and the date line of its head.
#include <gtest/gtest.h>

#include "reports/estimate/request_checks.h"

using namespace pelt;
using namespace pelt::reports::estimate;

namespace {

// Row and column are the numbers the messages quote: rows count from 1 and columns from 3, so {1,
// 3, 1000} lands in out[0][0].
struct Cell {
    int row;
    int column;
    int value;
};

// Cells that are not listed keep the default value, which is what the cases mean by an empty cell.
SectionOneCells sectionOne(std::initializer_list<Cell> cells) {
    SectionOneCells out{};
    for (const Cell& c : cells) out[c.row - 1][c.column - 3] = db::Decimal(c.value);
    return out;
}

// Reads a cell as a whole number, so the amounts in the cases are whole.
int at(const SectionOneCells& cells, int row, int column) {
    return static_cast<int>(cells[row - 1][column - 3].rescaled(0).mantissa());
}

}  // namespace

TEST(RequestChecks, SectionOneFillsEmptyCellsAndWarnsInOrder) {
    const std::string col4 = "Сума у 4 колонці не дорівнює сумі 5-11!";
    struct Case {
        const char* what;
        std::initializer_list<Cell> cells;
        std::vector<CheckMessage> messages;
        std::vector<Cell> after;
    };
    // In the second case row 1 gets 150 + 20 = 170 in column 4, and 1000 - 170 = 830 matches
    // column 12; row 2 leaves 500 - 50 = 450, which matches column 13. Row 5 becomes 1000 + 500 =
    // 1500 and row 11 takes off row 10: 1500 - 300 = 1200. In the last case the column total
    // counts, not the typed 999: 100 - 30 = 70 is not the typed 60, hence the message.
    const Case cases[] = {
        {"every cell empty", {}, {}, {{5, 3, 0}, {11, 3, 0}}},
        {"column 4 filled from 5 to 11 without a message, totals carried to rows 5 and 11",
         {{1, 3, 1000},
          {1, 5, 150},
          {1, 6, 20},
          {1, 12, 830},
          {2, 3, 500},
          {2, 5, 50},
          {2, 13, 450},
          {10, 3, 300}},
         {},
         {{1, 4, 170}, {2, 4, 50}, {5, 3, 1500}, {5, 4, 220}, {5, 12, 830}, {11, 3, 1200}, {11, 4, 220}}},
        {"column 4 that differs, paid that matches neither 12 nor 13, row 5 column 4 from the total",
         {{1, 3, 1000}, {1, 4, 100}, {1, 5, 150}, {1, 6, 20}, {1, 12, 830}},
         {{"Увага! Строка 1!", col4},
          {"Увага! Строка 1!", "3-4 Не равно 12 или 13!"},
          {"Увага! Строка 5!", col4}},
         {{1, 4, 100}, {5, 4, 100}}},
        {"row 4 with a value breaks row 5 less row 3 against rows 1 and 2",
         {{4, 3, 50}, {4, 12, 50}},
         {{"Увага!", "Стр 5 кол 3 - стр 3 кол 3 не дорівнює стр 1 кол 3 + стр 2 кол 3"},
          {"Увага!", "Стр 5 кол 12 - стр 3 кол 12 не дорівнює стр 1 кол 12 + стр 2 кол 12"}},
         {{5, 3, 50}, {11, 3, 50}}},
        {"row 5 typed keeps its value; row 11 is checked from the column totals less row 10",
         {{1, 3, 100}, {1, 12, 100}, {5, 3, 999}, {10, 3, 30}, {11, 3, 60}, {11, 12, 100}},
         {{"Увага!", "Стр 7 кол 3 не дорівнює стр 5 кол 3 - стр 6 кол 3"}},
         {{5, 3, 999}, {5, 12, 100}, {11, 3, 60}, {11, 12, 100}}},
    };
    for (const Case& c : cases) {
        // The check writes into the cells it is given, so each case starts from its own set, and
        // the filled cells are read only after the call.
        SectionOneCells cells = sectionOne(c.cells);
        // Comparing whole vectors fixes the order of the messages as well as their text.
        EXPECT_EQ(checkSectionOne(cells), c.messages) << c.what;
        for (const Cell& a : c.after)
            EXPECT_EQ(at(cells, a.row, a.column), a.value) << c.what << " " << a.row << "/" << a.column;
    }
}

// Column 3 agrees, 100 - 40 = 60, and gives no message. Column 5 has 10 - 0 against an empty row
// 3, and column 8 has 0 - 0 against 1, so these two are named, in column order.
TEST(RequestChecks, SectionThreeComparesRowThreeWithRowOneLessRowTwo) {
    SectionThreeCells cells{};
    EXPECT_TRUE(checkSectionThree(cells).empty());
    cells[0][0] = db::Decimal(100);
    cells[1][0] = db::Decimal(40);
    cells[2][0] = db::Decimal(60);
    cells[0][2] = db::Decimal(10);  // column 5, row 3 left empty
    cells[2][5] = db::Decimal(1);   // column 8
    EXPECT_EQ(checkSectionThree(cells),
              (std::vector<CheckMessage>{{"Увага!", "Стр 3 кол 5 не дорівнює стр 1 кол 5 - стр 2 кол 5"},
                                         {"Увага!", "Стр 3 кол 8 не дорівнює стр 1 кол 8 - стр 2 кол 8"}}));
}

// The date is given as year, month, day; a default date must yield an empty year.
TEST(RequestChecks, DateLineHasTwoDigitDayGenitiveMonthAndFourDigitYear) {
    const DateLine march = dateLine({2009, 3, 5});
    EXPECT_EQ(march.den, "05");
    EXPECT_EQ(march.mesaz, "березня");
    EXPECT_EQ(march.god, "2009");
    EXPECT_EQ(dateLine({2012, 11, 30}).god, "2012");
    EXPECT_EQ(dateLine({2012, 11, 30}).den, "30");
    EXPECT_TRUE(dateLine({}).god.empty());
}
