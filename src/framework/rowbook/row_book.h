#pragma once
// A row book of a report: rows with their number, name and two formula texts, listed by number with
// the marked rows among them, added by number, edited in place and marked or restored one at a time.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::framework::rowbook {

inline constexpr std::string_view kNoRowNumber = "Вы не ввели номер строки.";
inline constexpr std::string_view kInputTitle = "Ввод данных";
inline constexpr std::string_view kFormulaHint =
    "Заполнение формулы 2: формат формулы sНОМЕРСТРОКИ+/-..., например s100+s200-s300";
// The row-number box takes this many characters.
inline constexpr int kNumberWidth = 3;

// What a book window shows: its caption, the table it edits, the headings of its formula columns (an
// empty one leaves its column out) and the hint on the formulas.
struct RowBookDecl {
    std::string_view table;
    std::string_view caption;
    std::string_view formulaHeading = "Формула";
    std::string_view formula2Heading = "Формула 2";
    std::string_view hint = kFormulaHint;
};

// Every row, marked ones included, in ascending `nstr`.
db::Query bookListing();
// The same, in stored order for a book without a row-number tag.
std::vector<db::Record> bookRows(const db::Table& book);

// The number a row-number box holds: its leading sign and digits, blanks before them ignored; nullopt
// for a box that is empty or blank. Text after the digits is passed over, no digits read as 0.
std::optional<std::int64_t> rowNumberOf(std::string_view box);

// Appends a row numbered from the box with the trimmed name, the `extra` fields and empty formulas,
// whether or not the number is there already. A blank box shows the message and adds nothing. Gives
// the new row.
std::optional<std::int64_t> addBookRow(db::Table& book, std::string_view numberBox, std::string_view name,
                                       const db::FieldValues& extra = {});

// Marks the row `current`, or restores it when it is marked; nothing on a book without any row.
void toggleBookMark(db::Table& book, std::optional<std::int64_t> current);

}  // namespace pelt::framework::rowbook
