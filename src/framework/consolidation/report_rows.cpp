#include "framework/consolidation/report_rows.h"

#include <map>

#include "framework/report/cells.h"
#include "platform/text/trim.h"

namespace pelt::framework::consolidation {

namespace {

// chto_kekv -> nachto_kekv of the pairs whose kpk reads as `nkpk`; the first pair of a code counts.
std::map<std::int64_t, std::int64_t> pairsOf(const db::Table& zamKekv, std::int64_t nkpk) {
    std::map<std::int64_t, std::int64_t> pairs;
    db::Cursor rows = zamKekv.select();
    while (rows.next()) {
        const db::Record& r = rows.record();
        const auto kpk = db::Decimal::parse(text::trimBlanks(r["kpk"].text()));
        if (kpk && *kpk == db::Decimal(nkpk))
            pairs.emplace(report::wholeOf(r["chto_kekv"]), report::wholeOf(r["nachto_kekv"]));
    }
    return pairs;
}

}  // namespace

std::vector<db::Record> contributedRows(const db::Table& report, const db::Table* zamKekv, bool zamK,
                                        const RowSelection& selection) {
    std::vector<db::Record> rows = report.fetch(selection.condition.toQuery(report.decl()));
    if (!zamK || !selection.withPairs || zamKekv == nullptr) return rows;
    const auto pairs = pairsOf(*zamKekv, selection.nkpk);
    if (pairs.empty()) return rows;
    std::map<std::int64_t, std::int64_t> rowOfCode;
    db::Cursor all = report.select();
    while (all.next())
        rowOfCode.emplace(report::wholeOf(all.record()["kekv"]), report::wholeOf(all.record()["nstr"]));
    for (db::Record& row : rows) {
        const auto pair = pairs.find(report::wholeOf(row["kekv"]));
        if (pair == pairs.end()) continue;
        row["kekv"] = pair->second;
        const auto number = rowOfCode.find(pair->second);
        row["nstr"] = number == rowOfCode.end() ? std::int64_t{0} : number->second;
    }
    return rows;
}

}  // namespace pelt::framework::consolidation
