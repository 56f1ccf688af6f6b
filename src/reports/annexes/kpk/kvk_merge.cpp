#include "reports/annexes/kpk/kvk_merge.h"

#include <algorithm>

#include "framework/annex/subordinate_rows.h"
#include "framework/report/cells.h"
#include "platform/db/transaction.h"
#include "platform/text/date.h"

namespace pelt::reports::annexes::kpk {
namespace {

using framework::report::ReportCondition;
using framework::report::wholeOf;

std::int64_t nstrOf(const db::Record& row) { return wholeOf(row["nstr"]); }

bool isTotal(const db::Record& row, const KvkMerge& merge) {
    return wholeOf(row[merge.totalField]) == merge.totalRow;
}

// A total row goes into the own total row only, any other row into the own rows of its code.
bool matches(const db::Record& own, const db::Record& source, const KvkMerge& merge) {
    if (isTotal(source, merge)) return isTotal(own, merge);
    return !isTotal(own, merge) && wholeOf(own[merge.key]) == wholeOf(source[merge.key]);
}

// The report's rows in ascending row number, equal numbers in stored order.
std::vector<db::Record> byRowNumber(const db::Table& table, const ReportCondition& report) {
    std::vector<db::Record> rows = table.fetch(report.toQuery(table.decl()));
    std::ranges::stable_sort(rows, {}, nstrOf);
    return rows;
}

// An own cell with a source cell added (sign 1) or taken away (sign -1).
db::Value combined(const db::Value& own, const db::Value& source, int sign, const KvkMerge& merge) {
    if (merge.ownRule.value_or(merge.rule).crossed(own)) return own;
    const db::Decimal amount = merge.rule.counted(source);
    return framework::report::amountOf(own) + (sign > 0 ? amount : -amount);
}

void addInto(db::Table& table, db::Record& own, const db::Record& source, int sign, const KvkMerge& merge) {
    db::FieldValues changed;
    for (const std::string& f : merge.amounts) {
        own[f] = combined(own[f], source[f], sign, merge);
        changed.emplace_back(f, own[f]);
    }
    table.update(own.recno(), changed);
}

db::Record appended(db::Table& table, const db::Record& source, const db::FieldValues& key, int sign,
                    const KvkMerge& merge) {
    db::FieldValues values = key;
    values.emplace_back("nstr", source["nstr"]);
    if (merge.copiesName) values.emplace_back("cname", source["cname"]);
    values.emplace_back(merge.key, source[merge.key]);
    if (merge.totalField != merge.key && merge.totalField != "nstr")
        values.emplace_back(merge.totalField, source[merge.totalField]);
    for (const std::string& f : merge.amounts) {
        const db::Decimal amount = merge.rule.counted(source[f]);
        values.emplace_back(f, sign > 0 ? amount : -amount);
    }
    return *table.get(table.insert(values));
}

// The values that place a row in the report: its date, type and programme.
db::FieldValues reportKey(const ReportCondition& report) {
    db::FieldValues key;
    for (const auto& term : report.terms())
        if (term.op == framework::report::CompareOp::Eq) key.emplace_back(term.field, term.value);
    return key;
}

}  // namespace

void mergeByKvk(db::Table& table, const ReportCondition& report, const std::vector<db::Record>& sources,
                const KvkMerge& merge, int op) {
    const int sign = op == 0 ? 1 : -1;
    const db::FieldValues key = reportKey(report);
    std::vector<db::Record> own = byRowNumber(table, report);
    for (const db::Record& source : sources) {
        const auto match =
            std::ranges::find_if(own, [&](const db::Record& row) { return matches(row, source, merge); });
        if (match != own.end()) {
            addInto(table, *match, source, sign, merge);
            continue;
        }
        db::Record added = appended(table, source, key, sign, merge);
        own.insert(std::ranges::upper_bound(own, nstrOf(added), {}, nstrOf), std::move(added));
    }
}

void renumberByKvk(db::Table& table, const ReportCondition& report, const KvkMerge& merge) {
    std::vector<db::Record> rows = table.fetch(report.toQuery(table.decl()));
    std::erase_if(rows, [&](const db::Record& row) { return isTotal(row, merge); });
    std::ranges::stable_sort(rows, {}, [&merge](const db::Record& row) { return wholeOf(row[merge.key]); });
    std::int64_t number = 0;
    for (const db::Record& row : rows) table.update(row.recno(), {{"nstr", number += merge.step}});
}

bool mergeSubordinatesByKvk(const framework::consolidation::OrgTree& tree, db::Table& table,
                            const ReportCondition& report, const KvkMerge& merge, int op) {
    const std::vector<framework::annex::SubordinateRows> subordinates =
        framework::annex::readSubordinates(tree, table.decl(), report);
    if (subordinates.empty()) return false;
    db::Transaction tx(table.container());
    for (const framework::annex::SubordinateRows& subordinate : subordinates)
        mergeByKvk(table, report, subordinate.rows, merge, op);
    for (const db::Record& row : table.fetch(report.toQuery(table.decl())))
        table.update(row.recno(), {{"is_sum", !row["is_sum"].logical()}});
    renumberByKvk(table, report, merge);
    tx.commit();
    return true;
}

void sumAllKpkByKvk(db::Table& table, const framework::report::ReportIdentity& id, const KvkMerge& merge) {
    const db::DateText date{text::toStorageText(id.ddate)};
    ReportCondition report;
    report.add("datvz", date).add("p_adi_tp", id.naditp).add("kpk", -1);
    ReportCondition programmes;
    programmes.add("datvz", date).add("p_adi_tp", id.naditp).add("kpk", 0, framework::report::CompareOp::Gt);
    if (!merge.totalsTakePart)
        programmes.add(merge.totalField, merge.totalRow, framework::report::CompareOp::Ne);
    std::vector<db::Record> sources = table.fetch(programmes.toQuery(table.decl()));
    std::ranges::stable_sort(sources, [](const db::Record& a, const db::Record& b) {
        const auto ka = wholeOf(a["kpk"]), kb = wholeOf(b["kpk"]);
        return ka != kb ? ka < kb : nstrOf(a) < nstrOf(b);
    });

    db::Transaction tx(table.container());
    std::vector<db::Record> own = table.fetch(report.toQuery(table.decl()));
    for (db::Record& row : own) {
        db::FieldValues zeroed;
        for (const std::string& f : merge.amounts)
            if (!merge.ownRule.value_or(merge.rule).crossed(row[f])) zeroed.emplace_back(f, db::Decimal(0));
        if (!zeroed.empty()) table.update(row.recno(), zeroed);
    }
    own = table.fetch(report.toQuery(table.decl()));
    const db::FieldValues key = reportKey(report);
    for (const db::Record& source : sources) {
        bool found = false;
        for (db::Record& row : own) {
            if (!matches(row, source, merge)) continue;
            addInto(table, row, source, 1, merge);
            found = true;
        }
        if (!found) own.push_back(appended(table, source, key, 1, merge));
    }
    renumberByKvk(table, report, merge);
    tx.commit();
}

}  // namespace pelt::reports::annexes::kpk
