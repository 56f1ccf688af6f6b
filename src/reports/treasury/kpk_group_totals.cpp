/*
 * Turns stored report rows into print rows, adding the amounts of several KPK codes into one row
 * per row number. kpkGroupRows reads with a condition built from the report identity, filters the
 * records by kpkNames and kpkGroup, then sums them into a map keyed by row number. Crossed cells
 * are remembered in a set during the sum and applied after it.
 */
#include "reports/treasury/kpk_group_totals.h"

#include <set>

#include "framework/report/cells.h"
#include "framework/report/report_condition.h"
#include "platform/text/trim.h"

namespace pelt::reports::treasury {

using framework::report::isCrossCell;
using framework::report::summedAmountOf;
using framework::report::wholeOf;

std::map<std::int64_t, std::string> kpkNames(const db::Table& kpkBook) {
    std::map<std::int64_t, std::string> names;
    db::Cursor rows = kpkBook.select();
    while (rows.next())
        names.emplace(wholeOf(rows.record()["kpk"]),
                      std::string(text::trimBlanks(rows.record()["ckpk"].text())));
    return names;
}

std::int64_t kpkGroup(std::int64_t kpk, int digits) {
    if (kpk <= 0) return 0;
    // With 2 digits 1234567 becomes 1234500; with any other value of digits it becomes 1230000.
    const std::int64_t unit = digits == 2 ? 100 : 10000;
    return kpk - kpk % unit;
}

text::Date groupHeadingDate(const TreasuryLayout& form, text::Date ddate, std::int64_t mk) {
    if (form.prints.yearlyHeadingOnReportDate && mk == 3) return ddate;
    // The month length decides the step: 30 March gives 31 March, 31 March gives 1 April, and 31
    // December gives 1 January of the next year.
    if (ddate.day < text::daysInMonth(ddate.year, ddate.month))
        return {ddate.year, ddate.month, ddate.day + 1};
    if (ddate.month < 12) return {ddate.year, ddate.month + 1, 1};
    return {ddate.year + 1, 1, 1};
}

std::vector<KpkGroupRow> kpkGroupRows(const TreasuryLayout& form, const db::Table& report,
                                      const db::Table& kpkBook, const framework::report::ReportIdentity& id,
                                      std::int64_t choice) {
    framework::report::ReportCondition c;
    c.add("p_adi_tp", id.naditp)
        .add("datvz", db::DateText{text::toStorageText(id.ddate)})
        .add("d_m", id.dm)
        .add("m_k", id.mk)
        .add("oderg", id.oderg);
    if (form.byMaterial) c.add("tp", id.tp);
    // For a group choice no KPK condition is set, so records of all codes are read and the loop
    // below picks those of the group.
    if (choice == -1) c.add("kpk", id.nkpk);
    const std::map<std::int64_t, std::string> names = kpkNames(kpkBook);
    const std::vector<std::string>& columns = form.prints.fields;
    std::map<std::int64_t, KpkGroupRow> byRow;
    std::set<std::pair<std::int64_t, std::string>> crossed;
    for (const db::Record& r : report.fetch(c.toQuery(report.decl()))) {
        const std::int64_t nstr = wholeOf(r["nstr"]);
        const std::int64_t kpk = wholeOf(r["kpk"]);
        if (nstr % 10 != 0) continue;
        // Choice -1 keeps codes found in the kpk book. Another choice may be a group of either
        // size: code 1234567 is kept for 1234500 and for 1230000.
        if (choice == -1 ? !names.contains(kpk) : kpkGroup(kpk, 2) != choice && kpkGroup(kpk, 4) != choice)
            continue;
        const std::int64_t code = choice == -1 ? kpk : choice;
        // The first record of a row number sets its name, code, boldness and kpk_kod; later
        // records add amounts only. In a four-digit group kpk_kod is therefore the two-digit group
        // of that first record.
        auto [at, added] = byRow.try_emplace(nstr);
        KpkGroupRow& row = at->second;
        if (added) {
            row = {.cname = std::string(text::trimBlanks(r["cname"].text())),
                   .nstr = nstr,
                   .kekv = wholeOf(r["kekv"]),
                   .lbold = r["lbold"].logical(),
                   .kpk = code,
                   .ckpk = names.contains(code) ? names.at(code) : std::string(),
                   .kpk_kod = kpkGroup(kpk, 2),
                   .amounts = {}};
        }
        // A crossed cell in any KPK of the group crosses the group's cell; a currency code is the first
        // row's.
        for (const std::string& f : columns) {
            if (!isAmountOf(form, f)) {
                if (added) row.amounts[f] = db::Decimal(wholeOf(r[f]));
                continue;
            }
            if (isCrossCell(r[f])) crossed.emplace(nstr, f);
            row.amounts[f] += summedAmountOf(r[f]);
        }
    }
    std::vector<KpkGroupRow> rows;
    // The -1 goes in after all records are summed; set during the loop, it would be changed by the
    // amounts of later records.
    for (auto& [nstr, row] : byRow) {
        for (auto& [field, amount] : row.amounts)
            if (crossed.contains({nstr, field})) amount = db::Decimal(-1);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace pelt::reports::treasury
