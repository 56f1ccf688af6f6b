/*
 * Reads last year's values into a map by row number, then writes them into this year's rows of the
 * same number in one transaction. Rows without a match keep what they hold.
 */
#include "framework/two_part/closing_carry.h"

#include <map>

#include "framework/report/cells.h"
#include "platform/db/transaction.h"

namespace pelt::framework::two_part {

report::ReportCondition lastYearsReport(const report::ReportIdentity& id, const db::TableDecl& decl) {
    report::ReportCondition last;
    // The remaining terms repeat this report's own identity, so only the date differs between the
    // two years.
    last.add("datvz", db::DateText{text::toStorageText({id.ddate.year - 1, 12, 31})})
        .add("kpk", id.nkpk)
        .add("p_adi_tp", id.naditp);
    if (decl.find("d_m") != nullptr) last.add("d_m", id.dm);
    return last;
}

void carryClosing(db::Table& table, const report::ReportCondition& shown,
                  const report::ReportCondition& lastYear, std::string_view from, std::string_view into,
                  const std::function<bool(std::int64_t)>& takes) {
    std::map<std::int64_t, db::Value> closing;
    for (const db::Record& r : table.fetch(lastYear.toQuery(table.decl(), "nstr"))) {
        const std::int64_t nstr = report::wholeOf(r["nstr"]);
        // Assignment lets a later row of the same number win, and the value is stored unconverted,
        // so a cross mark survives.
        if (!takes || takes(nstr)) closing[nstr] = r[std::string(from)];
    }
    db::Transaction tx(table.container());
    for (const db::Record& r : table.fetch(shown.toQuery(table.decl()))) {
        const auto found = closing.find(report::wholeOf(r["nstr"]));
        if (found != closing.end()) table.update(r.recno(), {{std::string(into), found->second}});
    }
    tx.commit();
}

}  // namespace pelt::framework::two_part
