#include "reports/annual/all_types.h"

#include <map>
#include <vector>

#include "framework/report/cells.h"
#include "platform/db/transaction.h"

namespace pelt::reports::annual {

namespace report = framework::report;

namespace {

bool summedClass(const db::Record& type) {
    const std::int64_t kind = report::wholeOf(type["tp"]);
    return kind != 0 && kind != 3;
}

}  // namespace

std::set<std::int64_t> summedTypes(const db::Table& adiTp) {
    std::set<std::int64_t> uids;
    for (const db::Record& type : adiTp.fetch())
        if (summedClass(type)) uids.insert(report::wholeOf(type["uid"]));
    return uids;
}

void sumAllTypes(db::Table& table, const report::ReportCondition& shown, const db::Table& adiTp,
                 const report::ReportIdentity& id, std::span<const std::string> columns) {
    std::set<std::int64_t> summed = summedTypes(adiTp);
    summed.erase(id.naditp);
    report::ReportCondition sameReport;
    sameReport.add("datvz", db::DateText{text::toStorageText(id.ddate)}).add("kpk", id.nkpk);
    std::map<std::int64_t, std::vector<db::Decimal>> sums;
    for (const db::Record& r : table.fetch(sameReport.toQuery(table.decl()))) {
        if (!summed.contains(report::wholeOf(r["p_adi_tp"]))) continue;
        auto [at, fresh] = sums.try_emplace(report::wholeOf(r["nstr"]), columns.size());
        for (std::size_t c = 0; c < columns.size(); ++c) at->second[c] += report::amountOf(r[columns[c]]);
    }
    db::Transaction tx(table.container());
    for (const db::Record& r : table.fetch(shown.toQuery(table.decl()))) {
        const auto found = sums.find(report::wholeOf(r["nstr"]));
        if (found == sums.end()) continue;
        db::FieldValues values;
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (!report::isCrossCell(r[columns[c]])) values.emplace_back(columns[c], found->second[c]);
        if (!values.empty()) table.update(r.recno(), values);
    }
    tx.commit();
}

}  // namespace pelt::reports::annual
