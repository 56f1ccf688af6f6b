#pragma once
// The arithmetic checks of a cash-withdrawal request and the date line of its head.
#include <array>
#include <string>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/text/date.h"

namespace pelt::reports::estimate {

struct CheckMessage {
    std::string title;
    std::string text;
    friend bool operator==(const CheckMessage&, const CheckMessage&) = default;
};

inline constexpr int kSectionOneRows = 11;
inline constexpr int kSectionOneColumns = 11;  // columns 3 to 13
inline constexpr int kSectionThreeRows = 3;
inline constexpr int kSectionThreeColumns = 6;  // columns 3 to 8

// cells[r][c]: row r + 1, column c + 3; an empty cell holds 0.
using SectionOneCells = std::array<std::array<db::Decimal, kSectionOneColumns>, kSectionOneRows>;
using SectionThreeCells = std::array<std::array<db::Decimal, kSectionThreeColumns>, kSectionThreeRows>;

// The check of section I: fills the empty column 4 of rows 1 to 4, the empty cells of row 5 and of
// row 11, and gives the warnings in the order they are shown.
std::vector<CheckMessage> checkSectionOne(SectionOneCells& cells);
// The check of section III: row 3 against row 1 less row 2, column by column; changes nothing.
std::vector<CheckMessage> checkSectionThree(const SectionThreeCells& cells);

// The date line of the request's head: day of two digits, month in the genitive, four-digit year.
struct DateLine {
    std::string den;
    std::string mesaz;
    std::string god;
};
DateLine dateLine(text::Date date);

}  // namespace pelt::reports::estimate
