/*
 * Gathers report rows into print lines, either per subordinate or per KPK, adding up amounts where
 * several rows fall on one line. Both ways build a line with lineOf and merge with addInto, so the
 * row name and kekv come from the first row met. dropEmptyLines is a separate step on the finished
 * lines, since a line can only be judged after the adding.
 */
#include "framework/print/consolidated_lines.h"

#include <algorithm>
#include <utility>

#include "framework/report/cells.h"
#include "platform/text/trim.h"

namespace pelt::print {

namespace {

using framework::report::amountOf;
using framework::report::wholeOf;

// Adds `value` into `cell`: a crossed cell stays crossed, a crossed value adds nothing.
void addInto(db::Decimal& cell, const db::Decimal& value) {
    // The cross is stored as -1, so a plain sum of 5 and a cross would give 4. The first row
    // decides: a cross followed by 5 stays a cross, 5 followed by a cross stays 5.
    if (!cell.isCross() && !value.isCross()) cell += value;
}

ConsolidatedLine lineOf(const std::vector<std::string>& fields, const db::Record& r) {
    ConsolidatedLine line{.nstr = wholeOf(r["nstr"]),
                          .kekv = wholeOf(r["kekv"]),
                          .rad = std::string(text::trimBlanks(r["cname"].text()))};
    for (const std::string& f : fields) line.amounts[f] = amountOf(r[f]);
    return line;
}

}  // namespace

std::vector<ConsolidatedLine> linesBySubordinate(const std::vector<std::string>& fields,
                                                 std::vector<SubordinateReport> subordinates, bool allKpk) {
    std::stable_sort(subordinates.begin(), subordinates.end(),
                     [](const SubordinateReport& a, const SubordinateReport& b) { return a.iord < b.iord; });
    std::vector<ConsolidatedLine> lines;
    for (const SubordinateReport& s : subordinates) {
        // Started afresh for each subordinate, so rows of two subordinates never merge. It holds
        // indexes because push_back may move the lines in memory.
        std::map<std::int64_t, std::size_t> byRow;
        for (const db::Record& r : s.rows) {
            ConsolidatedLine line = lineOf(fields, r);
            const auto at = byRow.find(line.nstr);
            if (allKpk && at != byRow.end()) {
                for (const std::string& f : fields) addInto(lines[at->second].amounts[f], line.amounts[f]);
                continue;
            }
            line.cname = s.name;
            line.iord = s.iord;
            byRow.emplace(line.nstr, lines.size());
            lines.push_back(std::move(line));
        }
    }
    // The stable sort keeps the iord order within a row number: rows 10 and 20 of subordinates 1
    // and 2 come out as 10/1, 10/2, 20/1, 20/2.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const ConsolidatedLine& a, const ConsolidatedLine& b) { return a.nstr < b.nstr; });
    return lines;
}

std::vector<ConsolidatedLine> linesByKpk(const std::vector<std::string>& fields,
                                         const std::vector<db::Record>& rows,
                                         const std::map<std::int64_t, std::string>& kpkNames) {
    std::map<std::pair<std::int64_t, std::int64_t>, ConsolidatedLine> byKey;
    for (const db::Record& r : rows) {
        const std::int64_t kpk = wholeOf(r["kpk"]);
        const auto name = kpkNames.find(kpk);
        // Rows of a KPK without a name are left out, amounts included.
        if (name == kpkNames.end()) continue;
        ConsolidatedLine line = lineOf(fields, r);
        // The key order, row number then KPK, is the order of the result. `line` is passed as a
        // copy, so its amounts are still there to add when the key exists.
        auto [at, added] = byKey.try_emplace({line.nstr, kpk}, line);
        if (added) {
            at->second.cname = std::to_string(kpk) + " " + name->second;
            at->second.kpk = kpk;
            continue;
        }
        for (const std::string& f : fields) addInto(at->second.amounts[f], line.amounts[f]);
    }
    std::vector<ConsolidatedLine> lines;
    for (auto& [key, line] : byKey) lines.push_back(std::move(line));
    return lines;
}

// With no amount fields at all, every line counts as empty and is dropped.
void dropEmptyLines(std::vector<ConsolidatedLine>& lines) {
    std::erase_if(lines, [](const ConsolidatedLine& line) {
        return std::none_of(line.amounts.begin(), line.amounts.end(),
                            [](const auto& cell) { return !cell.second.isCross() && !cell.second.isZero(); });
    });
}

}  // namespace pelt::print
