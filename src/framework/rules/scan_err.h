#pragma once
// The consistency check: every rule of the period's rule table, in table order, compared over the
// report tables; failures are appended to the error text one line each.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/rules/block_value.h"
#include "framework/rules/rule_tables.h"

namespace pelt::db {
class Container;
class Table;
}  // namespace pelt::db

namespace pelt::framework::rules {

struct ScanArgs {
    text::Date date = {};
    std::int64_t kpk = 0;        // -1 reads the all-KPK rows
    std::int64_t adiTp = 0;      // type of the rules whose p_adi_tp is 0
    int isPer = kQuarterPeriod;  // 1 quarter, anything else year
};

// The settings of the organisation whose reports are checked.
struct BudgetSettings {
    int gOrMBud = 0;
    bool f4MatZero = true;
};

// Receives "Запись N" before each rule and an empty text at the end.
using ScanProgress = std::function<void(std::string_view)>;

// The line of a failed rule: its trimmed description, " (", both values with two decimals joined by
// " <> ", ") " and a carriage return. A rule that cannot be evaluated gives its reason in the brackets.
std::string errorLine(std::string_view desc, const db::Decimal& left, const db::Decimal& right);
std::string brokenRuleLine(std::string_view desc, std::string_view reason);

// Checks the unmarked rules of `rules` (is_err_month or is_err_year) against the report tables of
// `reports`. Appends to `lcListErr` and never clears it; true when no rule failed. Reads only.
bool DoScanErr(std::string& lcListErr, const db::Table& rules, db::Container& reports, const ScanArgs& args,
               const BudgetSettings& settings, const ScanProgress& progress = {});

}  // namespace pelt::framework::rules
