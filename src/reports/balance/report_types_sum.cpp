#include "reports/balance/report_types_sum.h"

#include <map>
#include <set>

#include "framework/report/cells.h"
#include "platform/db/transaction.h"
#include "platform/text/date.h"

namespace pelt::reports::balance {

void sumOtherReportTypes(db::Table& table, const framework::report::ReportCondition& report,
                         const framework::report::ReportIdentity& id, const db::Table& adiTp,
                         const std::vector<std::string>& fields) {
    using framework::report::amountOf;
    using framework::report::isCrossCell;
    using framework::report::wholeOf;
    std::set<std::int64_t> summed;
    for (const db::Record& type : adiTp.fetch()) {
        const std::int64_t kind = wholeOf(type["tp"]);
        if (kind != 0 && kind != 3) summed.insert(wholeOf(type["uid"]));
    }
    framework::report::ReportCondition sources;
    sources.add("datvz", db::DateText{text::toStorageText(id.ddate)}).add("kpk", id.nkpk);
    std::map<std::int64_t, std::map<std::string, db::Decimal>> sums;
    for (const db::Record& row : table.fetch(sources.toQuery(table.decl()))) {
        if (!summed.contains(wholeOf(row["p_adi_tp"]))) continue;
        auto& line = sums[wholeOf(row["nstr"])];
        for (const std::string& f : fields)
            if (!isCrossCell(row[f])) line[f] += amountOf(row[f]);
    }
    db::Transaction tx(table.container());
    std::set<std::int64_t> written;
    for (const db::Record& row : table.fetch(report.toQuery(table.decl(), "nstr"))) {
        const std::int64_t nstr = wholeOf(row["nstr"]);
        const auto found = sums.find(nstr);
        if (found == sums.end() || !written.insert(nstr).second) continue;
        db::FieldValues values;
        for (const std::string& f : fields)
            if (!isCrossCell(row[f])) values.emplace_back(f, found->second[f]);
        if (!values.empty()) table.update(row.recno(), values);
    }
    tx.commit();
}

void sumOtherReportTypes(framework::annex::AnnexForm& form, const std::vector<std::string>& fields) {
    if (form.identity().naditp != 3) return;
    const db::Table adiTp = db::Table::stored(form.table().container(), "adi_tp");
    sumOtherReportTypes(form.table(), form.condition(), form.identity(), adiTp, fields);
}

}  // namespace pelt::reports::balance
