#pragma once
// The value of one cell reference of a rule over the report tables of one date, programme and period.
#include <cstdint>
#include <string>

#include "framework/rules/rule_formula.h"
#include "platform/db/decimal.h"
#include "platform/text/date.h"

namespace pelt::framework::rules {

class ReportTables;

// What a check run reads besides a rule: its arguments and the organisation's settings.
struct ScanContext {
    text::Date date = {};
    std::int64_t kpk = 0;   // -1 reads the all-KPK rows
    int periodKind = 1;     // m_k of the rows read: 1 quarter, 3 year
    int gOrMBud = 0;        // 0 state budget, 1 local budget
    bool f4MatZero = true;  // F4_MAT reads "0"
};

struct BlockValue {
    db::Decimal value;  // rounded to two decimals; 0 when no row matches
    std::string error;  // unknown table or field, a field that holds no amount
};

BlockValue blockValue(ReportTables& tables, const BlockRef& ref, const ScanContext& context,
                      std::int64_t effectiveType);

}  // namespace pelt::framework::rules
