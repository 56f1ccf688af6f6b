/*
 * Fills a report's opening columns from the closing columns of the previous year-end report,
 * reading that report whole into a map by row number before it changes anything.
 */
#include <map>
#include <set>

#include "framework/report/cells.h"
#include "platform/db/transaction.h"
#include "reports/annexes/unused/unused_annexes.h"

namespace pelt::reports::annexes::unused {

int takeYearEnd(db::Table& table, const framework::report::ReportCondition& report,
                const framework::report::ReportIdentity& id, std::span<const YearEndColumn> columns) {
    // A report of 2024 looks for 31 December 2023. The period kind is left out on purpose of the
    // selection, so several reports may answer.
    framework::report::ReportCondition yearEnd;
    yearEnd.add("datvz", db::DateText{text::toStorageText({id.ddate.year - 1, 12, 31})})
        .add("kpk", id.nkpk)
        .add("p_adi_tp", id.naditp);
    std::map<std::int64_t, db::Record> closing;
    for (db::Record& row : table.fetch(yearEnd.toQuery(table.decl(), "nstr")))
        closing.insert_or_assign(framework::report::wholeOf(row["nstr"]), std::move(row));
    std::set<std::int64_t> done;
    db::Transaction tx(table.container());
    int changed = 0;
    for (const db::Record& row : table.fetch(report.toQuery(table.decl(), "nstr"))) {
        const std::int64_t nstr = framework::report::wholeOf(row["nstr"]);
        const auto found = closing.find(nstr);
        // The order of the tests matters: a number is marked done only once it has a counterpart,
        // and a second own row of that number is then passed over.
        if (found == closing.end() || !done.insert(nstr).second) continue;
        db::FieldValues values;
        for (const YearEndColumn& c : columns) values.emplace_back(c.opening, found->second[c.closing]);
        table.update(row.recno(), values);
        ++changed;
    }
    tx.commit();
    return changed;
}

}  // namespace pelt::reports::annexes::unused
