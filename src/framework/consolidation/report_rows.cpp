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
        const auto kpk = db::Decimal::parse(text::trimBlanks(r["kpk"].text()));
        if (kpk && *kpk == db::Decimal(nkpk))
            pairs.emplace(report::wholeOf(r["chto_kekv"]), report::wholeOf(r["nachto_kekv"]));
    }
    return pairs;
}

// The row number of the table's first row holding `kekv`, any report; 0 when none does.
class RowOfCode {
public:
    explicit RowOfCode(const db::Table& report) : report_(report) {}
    std::int64_t operator()(std::int64_t kekv) {
        const auto known = numbers_.find(kekv);
        if (known != numbers_.end()) return known->second;
        db::Cursor rows = report_.select(report::ReportCondition().add("kekv", kekv).toQuery(report_.decl()));
        const std::int64_t nstr = rows.next() ? report::wholeOf(rows.record()["nstr"]) : 0;
        return numbers_.emplace(kekv, nstr).first->second;
    }

private:
    const db::Table& report_;
    std::map<std::int64_t, std::int64_t> numbers_;
};

}  // namespace

void forEachContributedRow(const db::Table& report, const db::Query& query, const db::Table* zamKekv,
                           bool zamK, const RowSelection& selection,
                           const std::function<void(const db::Record&)>& take,
                           const std::function<void(db::Cursor&)>& takeAll) {
    std::map<std::int64_t, std::int64_t> pairs;
    if (zamK && selection.withPairs && zamKekv != nullptr) pairs = pairsOf(*zamKekv, selection.nkpk);
    db::Cursor rows = report.select(query);
    if (pairs.empty() && takeAll) {
        takeAll(rows);
        return;
    }
    if (pairs.empty()) {
        while (rows.next()) take(rows.record());
        return;
    }
    RowOfCode rowOf(report);
    const std::size_t kekvAt = report.layout()->at("kekv");
    const std::size_t nstrAt = report.layout()->at("nstr");
    std::optional<db::Record> moved;
    while (rows.next()) {
        const auto pair = pairs.find(report::wholeOf(rows.record().at(kekvAt)));
        if (pair == pairs.end()) {
            take(rows.record());
            continue;
        }
        moved = rows.record();
        moved->at(kekvAt) = pair->second;
        moved->at(nstrAt) = rowOf(pair->second);
        take(*moved);
    }
}

}  // namespace pelt::framework::consolidation
