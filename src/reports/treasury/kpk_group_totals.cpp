#include "reports/treasury/kpk_group_totals.h"

#include <set>

#include "framework/report/cells.h"
#include "framework/report/report_condition.h"
#include "platform/text/trim.h"

namespace pelt::reports::treasury {

using framework::report::amountOf;
using framework::report::isCrossCell;
using framework::report::wholeOf;

namespace {

std::vector<std::string> printFieldsOf(TreasuryKind kind) {
    std::vector<std::string> form2 = {"sum_zat", "sum_plan", "sum_lim",  "sum_ostn", "sum_fin",
                                      "sum_kas", "sum_fak",  "sum_ostk", "sum_ostkr"};
    switch (kind) {
        case TreasuryKind::Form2:
            return form2;
        case TreasuryKind::Form41:
            return {"zat",  "ostn", "pzal",  "ndoch", "finans", "rasx",
                    "kvpz", "fakt", "faktz", "ostk",  "ostkr",  "zal"};
        case TreasuryKind::Form2V:
            for (const char* f : {"sum_zat_v", "sum_plan_v", "sum_lim_v", "sum_ostn_v", "sum_fin_v",
                                  "sum_kas_v", "sum_fak_v", "sum_ostk_v", "sum_kur"})
                form2.emplace_back(f);
            return form2;
    }
    return form2;
}

}  // namespace

const std::vector<std::string>& printFields(TreasuryKind kind) {
    static const std::vector<std::string> form2 = printFieldsOf(TreasuryKind::Form2);
    static const std::vector<std::string> form2V = printFieldsOf(TreasuryKind::Form2V);
    static const std::vector<std::string> form41 = printFieldsOf(TreasuryKind::Form41);
    switch (kind) {
        case TreasuryKind::Form2V:
            return form2V;
        case TreasuryKind::Form41:
            return form41;
        case TreasuryKind::Form2:
            break;
    }
    return form2;
}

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
    const std::int64_t unit = digits == 2 ? 100 : 10000;
    return kpk - kpk % unit;
}

text::Date groupHeadingDate(TreasuryKind kind, text::Date ddate, std::int64_t mk) {
    if (kind == TreasuryKind::Form2V && mk == 3) return ddate;
    if (ddate.day < text::daysInMonth(ddate.year, ddate.month))
        return {ddate.year, ddate.month, ddate.day + 1};
    if (ddate.month < 12) return {ddate.year, ddate.month + 1, 1};
    return {ddate.year + 1, 1, 1};
}

std::vector<KpkGroupRow> kpkGroupRows(TreasuryKind kind, const db::Table& report, const db::Table& kpkBook,
                                      const framework::report::ReportIdentity& id, std::int64_t choice) {
    framework::report::ReportCondition c;
    c.add("p_adi_tp", id.naditp)
        .add("datvz", db::DateText{text::toStorageText(id.ddate)})
        .add("d_m", id.dm)
        .add("m_k", id.mk)
        .add("oderg", id.oderg);
    if (kind == TreasuryKind::Form41) c.add("tp", id.tp);
    if (choice == -1) c.add("kpk", id.nkpk);
    const std::map<std::int64_t, std::string> names = kpkNames(kpkBook);
    const std::vector<std::string>& columns = printFields(kind);
    std::map<std::int64_t, KpkGroupRow> byRow;
    std::set<std::pair<std::int64_t, std::string>> crossed;
    for (const db::Record& r : report.fetch(c.toQuery(report.decl()))) {
        const std::int64_t nstr = wholeOf(r["nstr"]);
        const std::int64_t kpk = wholeOf(r["kpk"]);
        if (nstr % 10 != 0) continue;
        if (choice == -1 ? !names.contains(kpk) : kpkGroup(kpk, 2) != choice && kpkGroup(kpk, 4) != choice)
            continue;
        const std::int64_t code = choice == -1 ? kpk : choice;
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
        // A crossed cell in any KPK of the group crosses the group's cell.
        for (const std::string& f : columns) {
            if (isCrossCell(r[f])) crossed.emplace(nstr, f);
            row.amounts[f] += isCrossCell(r[f]) ? db::Decimal(0) : amountOf(r[f]);
        }
    }
    std::vector<KpkGroupRow> rows;
    for (auto& [nstr, row] : byRow) {
        for (auto& [field, amount] : row.amounts)
            if (crossed.contains({nstr, field})) amount = db::Decimal(-1);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace pelt::reports::treasury
