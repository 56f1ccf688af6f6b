/*
 * Fills the shown rows of a report with totals gathered from other report types. Sums are
 * collected by nstr from rows of the same date and KPK, then written in one transaction; as
 * collecting ends before the first update, written figures cannot enter the sums.
 */
#include "framework/report/all_types_sum.h"

#include <map>
#include <vector>

#include "framework/report/cells.h"
#include "platform/db/transaction.h"
#include "platform/text/date.h"

namespace pelt::framework::report {

std::set<std::int64_t> summedReportTypes(const db::Table& adiTp) {
    std::set<std::int64_t> uids;
    // The class in `tp` decides, but the set holds `uid`, which is what p_adi_tp of the report
    // rows is compared with.
    for (const db::Record& type : adiTp.fetch())
        if (const std::int64_t kind = wholeOf(type["tp"]); kind != 0 && kind != 3)
            uids.insert(wholeOf(type["uid"]));
    return uids;
}

void sumAllTypes(db::Table& table, const ReportCondition& shown, const db::Table& adiTp,
                 const ReportIdentity& id, std::span<const std::string> columns) {
    std::set<std::int64_t> summed = summedReportTypes(adiTp);
    // Otherwise a repeated run would add the report's previous totals to the new ones.
    summed.erase(id.naditp);
    ReportCondition sameReport;
    sameReport.add("datvz", db::DateText{text::toStorageText(id.ddate)}).add("kpk", id.nkpk);
    std::map<std::int64_t, std::vector<db::Decimal>> sums;
    for (const db::Record& r : table.fetch(sameReport.toQuery(table.decl()))) {
        if (!summed.contains(wholeOf(r["p_adi_tp"]))) continue;
        // A new number starts with one zero per column; a known number keeps its running sums.
        auto [at, fresh] = sums.try_emplace(wholeOf(r["nstr"]), columns.size());
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (!isCrossCell(r[columns[c]])) at->second[c] += amountOf(r[columns[c]]);
    }
    db::Transaction tx(table.container());
    for (const db::Record& r : table.fetch(shown.toQuery(table.decl()))) {
        const auto found = sums.find(wholeOf(r["nstr"]));
        // A shown row with no source rows keeps its present figures rather than turning to 0.
        if (found == sums.end()) continue;
        db::FieldValues values;
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (!isCrossCell(r[columns[c]])) values.emplace_back(columns[c], found->second[c]);
        if (!values.empty()) table.update(r.recno(), values);
    }
    tx.commit();
}

}  // namespace pelt::framework::report
