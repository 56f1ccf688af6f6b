#pragma once
// The legend of the previous-year codes: the codes under which the brand report's formulas reach, per row,
// the sums of last year's facts of the same quarter, each with what it carries, in the legend's order.
#include <array>
#include <string>
#include <string_view>

namespace pelt::reports::branch {

struct LegendLine {
    std::string_view code;  // as formulas write it
    std::string_view text;
};

inline constexpr std::array<LegendLine, 32> kPreviousYearLegend = {{
    {"o", "Факт- Ціна 1 тонн без ПДВ"},
    {"r", "Факт - Обсяг"},
    {"s", "Факт - Вартість"},
    {"t", "Баланс рядового вугілля"},
    {"q", "Факт - Показники якості - Калорність"},
    {"p", "Факт- Вартість"},
    {"v", "Видобуток-Зольність-Факт"},
    {"y", "ГТВП-Обсяг-Факт"},
    {"z", "ГТВП-Зольність-Факт"},
    {"u", "Видобуток-Обсяг-Факт"},
    {"w", "Переробка-Обсяг-Факт"},
    {"qo", "ГТВП-Волога-Факт"},
    {"qq", "ГТВП-Сірка-Факт"},
    {"x", "Переробка-Зольність-Факт"},
    {"qu", "ГТВП-Ціна-Факт"},
    {"qm", "Видобуток-Сірка-Факт"},
    {"qv", "Видобуток-Волога-Факт"},
    {"qw", "Переробка-Сірка-Факт"},
    {"qx", "Переробка-Волога-Факт"},
    {"qy", "ГВП-Обсяг-Факт"},
    {"qz", "ГВП-Зольність-Факт"},
    {"qp", "ГВП-Сірка-Факт"},
    {"qr", "ГВП-Волога-Факт"},
    {"qs", "ГВП-Ціна-Факт"},
    {"qt", "ГВП-Вартість-Факт"},
    {"qn", "ВТП-Обсяг-Факт"},
    {"ql", "ВТП-Зольність-Факт"},
    {"qk", "ВТП-Сірка-Факт"},
    {"qg", "ВТП-Волога-Факт"},
    {"qh", "ВТП-Ціна-Факт"},
    {"qf", "ВТП-Вартість-Факт"},
    {"qj", "ГТВП-Вартість-Факт"},
}};

// "QO - ГТВП-Волога-Факт": the code in capitals, a hyphen between blanks and the text.
std::string legendLine(const LegendLine& line);

}  // namespace pelt::reports::branch
