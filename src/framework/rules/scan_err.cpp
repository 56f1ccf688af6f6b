/*
 * Runs the rules of a table one by one: each side is parsed and summed from report cells, and the
 * two sums are compared. A side that cannot be parsed or read carries its error in place of a
 * value, and that fails the rule without stopping the scan. Failures become lines of the caller's
 * text.
 */
#include "framework/rules/scan_err.h"

#include <fmt/format.h>

#include "framework/rules/report_tables.h"
#include "framework/rules/rule_tables.h"
#include "platform/db/table.h"
#include "platform/text/trim.h"

namespace pelt::framework::rules {

namespace {

struct SideValue {
    db::Decimal value;
    std::string error;
};

// Adds up the signed terms: "[a;x;1]-[b;x;1]" with cells 10 and 4 gives 6. The first error ends
// the sum and comes back with a zero value, so `error` must be tested before `value` is used.
SideValue sideValue(BlockValues& blocks, std::string_view formula, std::int64_t effectiveType) {
    const ParsedSide side = parseSide(formula);
    if (!side.error.empty()) return {db::Decimal(), side.error};
    SideValue out;
    for (const auto& term : side.terms) {
        const BlockValue block = blocks.value(term.ref, effectiveType);
        if (!block.error.empty()) return {db::Decimal(), block.error};
        out.value += term.sign < 0 ? -block.value : block.value;
    }
    return out;
}

}  // namespace

std::string errorLine(std::string_view desc, const db::Decimal& left, const db::Decimal& right) {
    return fmt::format("{} ({} <> {}) \r", text::trimBlanks(desc), left.toString(2), right.toString(2));
}

std::string brokenRuleLine(std::string_view desc, std::string_view reason) {
    return fmt::format("{} (помилка в ув'язці: {}) \r", text::trimBlanks(desc), reason);
}

bool DoScanErr(std::string& lcListErr, const db::Table& rules, db::Container& reports, const ScanArgs& args,
               const BudgetSettings& settings, const ScanProgress& progress) {
    ReportTables tables(reports);
    BlockValues blocks(tables, {.date = args.date,
                                .kpk = args.kpk,
                                .periodKind = periodKindOf(args.isPer),
                                .gOrMBud = settings.gOrMBud,
                                .f4MatZero = settings.f4MatZero});
    // Speaks of this run alone: lines already in lcListErr do not make it false.
    bool ok = true;
    int ordinal = 0;
    auto cursor = rules.select();
    while (cursor.next()) {
        const auto& rule = cursor.record();
        const std::int64_t ruleType = rule["p_adi_tp"].decimal().rescaled(0).mantissa();
        // A rule's own type wins over the one asked for: with args.adiTp 4, a rule of type 0 is
        // read as 4 and a rule of type 2 stays 2.
        const std::int64_t effectiveType = ruleType != 0 ? ruleType : args.adiTp;
        if (progress) progress(fmt::format("Запись {}", ++ordinal));

        const SideValue left = sideValue(blocks, rule["expr1"].text(), effectiveType);
        const SideValue right = sideValue(blocks, rule["expr2"].text(), effectiveType);
        const std::string_view desc = rule["desc"].text();
        // Tested before the values are compared, because two failed sides both hold zero and would
        // pass as equal. When both sides fail, only the left one's reason is given.
        if (!left.error.empty() || !right.error.empty()) {
            const auto reason =
                !left.error.empty() ? "ліва частина: " + left.error : "права частина: " + right.error;
            lcListErr += brokenRuleLine(desc, reason);
            ok = false;
        } else if (left.value != right.value) {
            lcListErr += errorLine(desc, left.value, right.value);
            ok = false;
        }
    }
    if (progress) progress("");
    return ok;
}

}  // namespace pelt::framework::rules
