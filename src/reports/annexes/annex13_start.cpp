/*
 * Copies last year's closing balances from annex 19 into the opening columns of annex 13: it first
 * collects them by row number, then updates the matching rows.
 */
#include "reports/annexes/annex13_start.h"

#include <map>

#include "framework/report/cells.h"
#include "platform/db/transaction.h"

namespace pelt::reports::annexes {

int fillStartOfYear(db::Table& annex13, const framework::report::ReportCondition& report,
                    const db::Table& annex19, const framework::report::ReportIdentity& id,
                    const std::string& debit, const std::string& credit) {
    framework::report::ReportCondition lastYear;
    // A report dated 31.03.2024 looks for the rows of 31.12.2023.
    lastYear.add("datvz", db::DateText{text::toStorageText({id.ddate.year - 1, 12, 31})})
        .add("p_adi_tp", id.naditp);
    std::map<std::int64_t, std::pair<db::Value, db::Value>> balances;
    for (const db::Record& row : annex19.fetch(lastYear.toQuery(annex19.decl())))
        balances.try_emplace(framework::report::wholeOf(row["nstr"]), row["d_er"], row["k_er"]);
    db::Transaction tx(annex13.container());
    int changed = 0;
    for (const db::Record& row : annex13.fetch(report.toQuery(annex13.decl()))) {
        const auto found = balances.find(framework::report::wholeOf(row["nstr"]));
        if (found == balances.end()) continue;
        annex13.update(row.recno(), {{debit, found->second.first}, {credit, found->second.second}});
        // Counts matched rows, even those that already held the same balances.
        ++changed;
    }
    tx.commit();
    return changed;
}

}  // namespace pelt::reports::annexes
