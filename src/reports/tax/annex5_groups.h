#pragma once
// The rows of one annex 5 and their groupings by counterparty, which the print, the XML declaration and
// the workbook share: by code alone, or by code, year and month of `period`, each in ascending order.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::reports::tax {

struct Annex5Row {
    std::string code;  // cname, trimmed
    std::string name;  // cname1, trimmed
    db::Decimal col1, col2;
    text::Date period;
    bool osn = false;    // lOsn
    bool other = false;  // lInshi (section I) or lnet (section II)
};

// The unmarked rows of the annex in a section table, in stored order; with Names::Skipped their names are
// left empty (the XML declaration shows none).
enum class Names { Read, Skipped };
std::vector<Annex5Row> annexRows(const db::Table& section, std::string_view key, Names names = Names::Read);

struct Annex5Group {
    std::string code;
    int year = 0;   // of `period`; 0 without a date
    int month = 0;  // likewise
    db::Decimal col1, col2;
    Annex5Row last;  // the group's last row in stored order
};

using RowFilter = std::function<bool(const Annex5Row&)>;
std::vector<Annex5Group> groupByCode(const std::vector<Annex5Row>& rows, const RowFilter& take);
std::vector<Annex5Group> groupByCodeAndMonth(const std::vector<Annex5Row>& rows, const RowFilter& take);

// Sums of col1 and col2 over the rows taken.
std::pair<db::Decimal, db::Decimal> sums(const std::vector<Annex5Row>& rows, const RowFilter& take);
inline bool everyRow(const Annex5Row&) { return true; }

}  // namespace pelt::reports::tax
