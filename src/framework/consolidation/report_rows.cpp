/*
 * Reads the rows an organisation contributes and passes them to a callback, changing the code and
 * row number of those a replacement pair moves. PairMoves loads its pairs when built but finds the
 * new row numbers on demand, remembering each. Without pairs the rows go through untouched, and
 * the caller may take the whole cursor.
 */
#include "framework/consolidation/report_rows.h"

#include <map>
#include <optional>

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
        // Compared as a number after trimming, so " 120 " matches 120; a kpk that does not parse
        // is skipped.
        const auto kpk = db::Decimal::parse(text::trimBlanks(r["kpk"].text()));
        if (kpk && *kpk == db::Decimal(nkpk))
            pairs.emplace(report::wholeOf(r["chto_kekv"]), report::wholeOf(r["nachto_kekv"]));
    }
    return pairs;
}

}  // namespace

PairMoves::PairMoves(const db::Table& report, const db::Table* zamKekv, bool zamK,
                     const RowSelection& selection)
    : report_(report) {
    if (zamK && selection.withPairs && zamKekv != nullptr) pairs_ = pairsOf(*zamKekv, selection.nkpk);
}

// A move is a single step: with pairs 10 -> 20 and 20 -> 30, a row of code 10 ends at 20.
std::optional<std::pair<std::int64_t, std::int64_t>> PairMoves::moved(std::int64_t kekv) {
    const auto pair = pairs_.find(kekv);
    if (pair == pairs_.end()) return std::nullopt;
    const std::int64_t code = pair->second;
    auto known = numbers_.find(code);
    if (known == numbers_.end()) {
        // The row number of the table's first row holding the code, any report.
        db::Cursor rows = report_.select(report::ReportCondition().add("kekv", code).toQuery(report_.decl()));
        // The 0 for a code without a row is remembered too, so each new code is searched for once.
        known = numbers_.emplace(code, rows.next() ? report::wholeOf(rows.record()["nstr"]) : 0).first;
    }
    return std::pair(code, known->second);
}

void forEachContributedRow(const db::Table& report, const db::Query& query, const db::Table* zamKekv,
                           bool zamK, const RowSelection& selection,
                           const std::function<void(const db::Record&)>& take,
                           const std::function<void(db::Cursor&)>& takeAll) {
    PairMoves moves(report, zamKekv, zamK, selection);
    db::Cursor rows = report.select(query);
    // Offered only without pairs, because a cursor handed over whole would show the rows under
    // their old codes.
    if (moves.empty() && takeAll) {
        takeAll(rows);
        return;
    }
    if (moves.empty()) {
        while (rows.next()) take(rows.record());
        return;
    }
    const std::size_t kekvAt = report.layout()->at("kekv");
    const std::size_t nstrAt = report.layout()->at("nstr");
    std::optional<db::Record> moved;
    while (rows.next()) {
        const auto to = moves.moved(report::wholeOf(rows.record().at(kekvAt)));
        if (!to) {
            take(rows.record());
            continue;
        }
        // The change is made on a copy, leaving the cursor's record as read. The next moved row
        // overwrites this copy, so `take` must not keep a reference to it.
        moved = rows.record();
        moved->at(kekvAt) = to->first;
        moved->at(nstrAt) = to->second;
        take(*moved);
    }
}

}  // namespace pelt::framework::consolidation
