#pragma once
// The lines of the prints with total rows: across the subordinates and across the KPKs of one
// organisation.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/db/record.h"

namespace pelt::print {

inline constexpr std::string_view kEmptyLinesQuestion = "Печатать пустыe строки?";  // Latin "e"
inline constexpr std::string_view kEmptyLinesTitle = "Question...";

struct ConsolidatedLine {
    std::int64_t nstr = 0;
    std::string cname = {};  // the subordinate's name, or the KPK's digits and name
    std::int64_t kekv = 0;
    std::map<std::string, db::Decimal> amounts = {};  // -1 is the cross mark
    std::string rad = {};                             // the row's name
    std::int64_t kpk = 0;
    std::int64_t iord = 0;
};

// One subordinate's report rows, as a print across subordinates takes them.
struct SubordinateReport {
    std::string key;
    std::string name;  // napos, trimmed
    std::int64_t iord = 0;
    std::vector<db::Record> rows;  // rows of the condition, ordered by the query's order
};

// Lines across subordinates (taken in ascending iord) over the amount `fields`. In the all-KPK window
// each subordinate's rows add up per row number; otherwise every row is a line of its own. Sorted by
// row number.
std::vector<ConsolidatedLine> linesBySubordinate(const std::vector<std::string>& fields,
                                                 std::vector<SubordinateReport> subordinates, bool allKpk);
// Lines across the KPKs of `rows`: one per row number and KPK the book names, sorted by row number,
// then KPK.
std::vector<ConsolidatedLine> linesByKpk(const std::vector<std::string>& fields,
                                         const std::vector<db::Record>& rows,
                                         const std::map<std::int64_t, std::string>& kpkNames);
// The answer No to the empty-lines question: drops the lines without a non-zero amount (a crossed cell
// counts as zero; a negative amount prints).
void dropEmptyLines(std::vector<ConsolidatedLine>& lines);

}  // namespace pelt::print
