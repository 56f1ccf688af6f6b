#pragma once
// A field value as a text box or a grid cell shows it and the value a typed text stands for.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/decimal.h"
#include "platform/db/field_decl.h"

namespace pelt::framework {

enum class LogicalText {
    Letters,  // shown "T" / "F"; "T", "F", "1", "0" (any case) and blank are taken
    Digits,   // shown and taken as "1" / "0" only
};

// How cells of one kind of window show and take their values.
struct CellRule {
    LogicalText logical = LogicalText::Letters;
    // -1 in a numeric cell is the cross mark, shown as "X"; "X" typed (Latin or Cyrillic) is -1.
    bool crossMark = false;
    // Numbers show the field's decimals and are typed as amounts: more decimals than the field keeps
    // are refused, a blank is 0.
    bool fieldDecimals = false;
    // Date-times show and take their time of day; without it only the date is shown and taken.
    bool withTime = true;
    // Texts are shown without their leading and trailing blanks.
    bool trimText = false;
};

// The form's text boxes and the table grids: dates day/month/year with slashes, logical values "T" or
// "F", numbers with every decimal they hold.
inline constexpr CellRule kFormCells{};
// The report grids: the cross mark, logical values 1/0, amounts with the field's decimals, dates only.
inline constexpr CellRule kReportCells{.logical = LogicalText::Digits,
                                       .crossMark = true,
                                       .fieldDecimals = true,
                                       .withTime = false,
                                       .trimText = true};

std::string cellText(const db::FieldDecl& field, const db::Value& value, const CellRule& rule = kFormCells);

// How the number that cellText shows is made up, told without writing it: the cross mark, or the sign,
// the digits and the point. nullopt where cellText shows no number under the rule's field decimals (a
// text, a date, a logical value, a blank, or a number shown with every decimal it holds).
struct NumberShape {
    bool cross = false;
    bool negative = false;
    int digits = 0;
    bool point = false;
};
std::optional<NumberShape> numberShape(const db::FieldDecl& field, const db::Value& value,
                                       const CellRule& rule);

// The decimal digits of a magnitude, at least one: those its bits allow (1233/4096 is just over log10 2),
// one fewer where it stays below that power of ten.
inline int decimalDigits(std::uint64_t magnitude) {
    static constexpr auto kPowers = [] {
        std::array<std::uint64_t, 20> powers{};
        powers[0] = 1;
        for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
        return powers;
    }();
    if (magnitude < 10) return 1;
    const int bits = 64 - __builtin_clzll(magnitude);
    const int digits = ((bits * 1233) >> 12) + 1;
    return magnitude < kPowers[static_cast<std::size_t>(digits - 1)] ? digits - 1 : digits;
}

// numberShape of an amount held at its field's decimals, the cross mark taken under `crossMark`.
inline NumberShape amountShape(const db::Decimal& shown, bool crossMark) {
    if (crossMark && shown.isCross()) return NumberShape{.cross = true};
    const std::int64_t m = shown.mantissa();
    const std::uint64_t magnitude = m < 0 ? 0 - static_cast<std::uint64_t>(m) : static_cast<std::uint64_t>(m);
    // The whole part has at least one digit: "0.05".
    const int digits = std::max(decimalDigits(magnitude), shown.scale() + 1);
    return NumberShape{.negative = m < 0, .digits = digits, .point = shown.scale() > 0};
}
// A typed text read for a field: its value, or why it is none.
struct CellRead {
    std::optional<db::Value> value;
    std::string refusal;  // in Ukrainian: "більше 2 знаків після коми", "не більше 40 символів, а введено 41"
};

// The value of a typed text for the field, or why the text is none: a letter in a number, more digits
// before or after the point than the field keeps, a text longer than the field, a day that does not
// exist. Blank text is the field's empty value.
CellRead readCell(const db::FieldDecl& field, std::string_view typed, const CellRule& rule = kFormCells);
std::optional<db::Value> parseCell(const db::FieldDecl& field, std::string_view typed,
                                   const CellRule& rule = kFormCells);

// Whether a typed text is written as a number (a sign, digits, one comma or point), however long.
bool isNumberText(std::string_view typed);
// A typed text as a message quotes it: its first 40 characters and "…" when it is longer.
std::string quotedText(std::string_view typed);
// A grid caption as a message names its column, on one line: the lines of rules and the runs of three
// or more dashes or underscores left out, and the column number of its last line ("2", "4а") too.
std::string columnTitle(std::string_view caption);
// The message of a refused cell: "Невірне значення «…» у колонці «Затверджено на рік»: <why>".
std::string refusalMessage(std::string_view caption, std::string_view typed, std::string_view why);

}  // namespace pelt::framework
