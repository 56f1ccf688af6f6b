#pragma once
// The value of one cell reference of a rule over the report tables of one date, programme and period.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/rules/block_rows.h"
#include "framework/rules/rule_formula.h"
#include "platform/db/decimal.h"
#include "platform/text/date.h"

namespace pelt::framework::rules {

class ReportTables;
struct BlockFamily;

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

// Cell references of one run. The rows a table's condition selects are read at its first reference
// and kept for the run, so the report tables must not change while it lasts.
class BlockValues {
public:
    BlockValues(ReportTables& tables, const ScanContext& context) : tables_(&tables), context_(context) {}

    BlockValue value(const BlockRef& ref, std::int64_t effectiveType);

private:
    // What a table's family needs that the database lacks, found once per table.
    struct TableCheck {
        const BlockFamily* family = nullptr;
        std::optional<std::string_view> missingField = {};
        bool missingBook = false;
        // Row number of each line of the row book, by the line's key.
        std::map<std::string, std::int64_t, std::less<>> book = {};
    };

    const TableCheck& check(const db::Table& table, std::string_view name);
    const BlockRows& rows(const db::Table& table, const TableCheck& check, std::int64_t effectiveType);

    ReportTables* tables_;
    ScanContext context_;
    std::map<const db::Table*, TableCheck> checks_;
    std::map<std::pair<const db::Table*, std::int64_t>, BlockRows> blocks_;
};

}  // namespace pelt::framework::rules
