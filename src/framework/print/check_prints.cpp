/*
 * Builds the two print jobs of a consistency check, each with one table and one band over it.
 * errPrintJob splits its result lines with parseCheckLine and works out the difference of the two
 * sides; rsPrintJob copies the rules and numbers them. Cells belong to fields by position, so a
 * change to the field list needs the same change in the rows.
 */
#include "framework/print/check_prints.h"

namespace pelt::print {

namespace {

using lotrix::MemoryType;
using lotrix::MemoryValue;

MemoryValue amount(const std::optional<db::Decimal>& value) {
    if (value) return *value;
    return std::monostate{};
}

}  // namespace

CheckLine parseCheckLine(const std::string& line) {
    // The answer for a line that does not split: the whole line serves as the rule and both
    // amounts stay empty.
    CheckLine parsed{line, line, std::nullopt, std::nullopt};
    // Searching from the end leaves brackets within the rule alone: "A (b) = C (1 <> 2)" gives the
    // rule "A (b) = C".
    const auto open = line.rfind(" (");
    const auto close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) return parsed;
    // "Rule 5 (10.00 <> 12.50)" has `open` at 6 and `close` at 22, so the inner text starts at 8
    // and is 14 long. The length cannot drop below zero, as the character after `open` is the
    // bracket itself and `close` lies beyond it.
    const std::string_view inner = std::string_view(line).substr(open + 2, close - open - 2);
    const auto sign = inner.find(" <> ");
    if (sign == std::string_view::npos) return parsed;
    const auto left = db::Decimal::parse(inner.substr(0, sign));
    const auto right = db::Decimal::parse(inner.substr(sign + 4));
    if (!left || !right) return parsed;
    return {line, line.substr(0, open), left, right};
}

PrintJob errPrintJob(const std::vector<std::string>& lines, PrintRequisites requisites) {
    PrintTable cur{"cur",
                   {{"FLD", MemoryType::Text},
                    {"RULE", MemoryType::Text},
                    {"LEFT", MemoryType::Number},
                    {"RIGHT", MemoryType::Number},
                    {"DIFF", MemoryType::Number}},
                   {}};
    for (const std::string& line : lines) {
        const CheckLine parsed = parseCheckLine(line);
        std::optional<db::Decimal> diff;
        // 10.00 against 12.50 gives -2.50; without both sides DIFF stays empty, not zero.
        if (parsed.left && parsed.right) diff = *parsed.left - *parsed.right;
        cur.rows.push_back(
            {parsed.text, parsed.rule, amount(parsed.left), amount(parsed.right), amount(diff)});
    }
    // FLD is in the table but has no column here. The shares add up to 100.
    const TableBand band{"cur",
                         {{"RULE", "Увязка", "1", 55, "", Align::Left},
                          {"LEFT", "Ліва частина", "2", 15, "%.2f", Align::Right},
                          {"RIGHT", "Права частина", "3", 15, "%.2f", Align::Right},
                          {"DIFF", "Різниця", "4", 15, "%.2f", Align::Right}},
                         ""};
    return {"err", {std::move(cur)}, {band}, std::move(requisites)};
}

PrintJob rsPrintJob(const std::vector<CheckRule>& rules, PrintRequisites requisites) {
    PrintTable rs{"rs",
                  {{"NPP", MemoryType::Integer},
                   {"DESC", MemoryType::Text},
                   {"EXPR1", MemoryType::Text},
                   {"EXPR2", MemoryType::Text},
                   {"P_ADI_TP", MemoryType::Integer}},
                  {}};
    // Raised before use, so the numbering starts at 1 and follows the order of `rules`.
    std::int32_t number = 0;
    for (const CheckRule& rule : rules)
        rs.rows.push_back({++number, rule.desc, rule.expr1, rule.expr2, rule.type});
    const TableBand band{"rs",
                         {{"NPP", "№ з/п", "1", 6, "", Align::Center},
                          {"DESC", "Увязка в текстовом формате", "2", 30, "", Align::Left},
                          {"EXPR1", "Ліва частина", "3", 28, "", Align::Left},
                          {"EXPR2", "Права частина", "4", 28, "", Align::Left},
                          {"P_ADI_TP", "Тип", "5", 8, "", Align::Center}},
                         ""};
    return {"rs", {std::move(rs)}, {band}, std::move(requisites)};
}

}  // namespace pelt::print
