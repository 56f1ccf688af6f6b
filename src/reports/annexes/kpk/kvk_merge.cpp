#include "reports/annexes/kpk/kvk_merge.h"

#include <algorithm>
#include <optional>
#include <span>

#include "framework/consolidation/consolidation.h"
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

// The row appended for `source`: the report's key, the source's number, name, code and total field, and
// its amounts as a sum takes them, negated for `sign` -1.
db::Record appendedRow(const db::Table& table, const db::Record& source, const db::FieldValues& key, int sign,
                       const KvkMerge& merge) {
    db::Record row = table.blank();
    for (const auto& [field, value] : key) row[field] = value;
    row["nstr"] = source["nstr"];
    if (merge.copiesName) row["cname"] = source["cname"];
    row[merge.key] = source[merge.key];
    row[merge.totalField] = source[merge.totalField];
    for (const std::string& f : merge.amounts) {
        const db::Decimal amount = merge.rule.counted(source[f]);
        row[f] = sign > 0 ? amount : -amount;
    }
    return row;
}

db::Record appended(db::Table& table, const db::Record& source, const db::FieldValues& key, int sign,
                    const KvkMerge& merge) {
    return *table.get(table.insert(appendedRow(table, source, key, sign, merge)));
}

// The report's rows other than the total row numbered step, 2*step, ... in ascending code (equal codes
// in stored order).
void renumberByKvk(db::Table& table, const ReportCondition& report, const KvkMerge& merge) {
    std::vector<db::Record> rows = table.fetch(report.toQuery(table.decl()));
    std::erase_if(rows, [&](const db::Record& row) { return isTotal(row, merge); });
    std::ranges::stable_sort(rows, {}, [&merge](const db::Record& row) { return wholeOf(row[merge.key]); });
    std::int64_t number = 0;
    for (const db::Record& row : rows) table.update(row.recno(), {{"nstr", number += merge.step}});
}

// What a row of the report is one row with: the own total row for a total row, else the rows of its code.
std::string keyOf(const db::Record& row, const KvkMerge& merge) {
    return isTotal(row, merge) ? std::string("total") : "code " + std::to_string(wholeOf(row[merge.key]));
}

// The rows other than the total numbered step, 2*step, ... in ascending code, equal codes in stored order
// and the rows appended (from `appendedFrom` on) after the report's own.
void renumber(std::vector<db::Record>& rows, std::size_t appendedFrom, const KvkMerge& merge) {
    std::vector<std::size_t> numbered;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!isTotal(rows[i], merge)) numbered.push_back(i);
    std::ranges::stable_sort(numbered, [&](std::size_t a, std::size_t b) {
        const std::int64_t ca = wholeOf(rows[a][merge.key]), cb = wholeOf(rows[b][merge.key]);
        if (ca != cb) return ca < cb;
        const bool aa = a >= appendedFrom, ab = b >= appendedFrom;
        if (aa != ab) return ab;
        return !aa && rows[a].recno() < rows[b].recno();
    });
    std::int64_t number = 0;
    for (const std::size_t i : numbered) rows[i]["nstr"] = number += merge.step;
}

}  // namespace

framework::consolidation::ConsolidationResult mergeSubordinatesByKvk(
    const framework::consolidation::OrgTree& tree, db::Table& table, const ReportCondition& report,
    const KvkMerge& merge, int op) {
    namespace consolidation = framework::consolidation;
    const std::size_t own = static_cast<std::size_t>(table.count(report.toQuery(table.decl())));
    std::vector<std::string> reads = merge.amounts;
    reads.insert(reads.end(), {"nstr", "cname", merge.key, merge.totalField});
    consolidation::OpenReport open{
        .report = table,
        .selection = {.condition = report},
        .carryUp =
            framework::report::CarryUp{.policy = framework::report::CarryPolicy::Merge, .key = {merge.key}},
        .hookReads = reads,
        .keys = [&merge](const db::Table&, const db::Table&) -> consolidation::RowKeyOf {
            return
                [&merge](const db::Record& row) -> std::optional<std::string> { return keyOf(row, merge); };
        },
        .order = table.decl().findTag("nstr") != nullptr ? "nstr" : "",
        .afterMerge = [&](std::vector<db::Record>& rows, std::span<const consolidation::PlacedRow>,
                          int) { renumber(rows, own, merge); }};
    // An appended row starts at 0 in every amount; the row then merges into it.
    open.missingRow = [&](const db::Record& source) {
        db::Record row = appendedRow(table, source, report.equalValues(), 1, merge);
        for (const std::string& f : merge.amounts) row[f] = db::Decimal(0);
        return row;
    };
    const consolidation::RowHook hook = [&merge](const db::Layout&,
                                                 const db::Layout&) -> consolidation::RowMerge {
        return [&merge](db::Record& to, const db::Record& from, int how) {
            if (keyOf(to, merge) != keyOf(from, merge)) return false;
            for (const std::string& f : merge.amounts)
                to[f] = combined(to[f], from[f], how == 0 ? 1 : -1, merge);
            return true;
        };
    };
    return consolidation::do_sum_uorg(tree, open, hook, op);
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
    const db::FieldValues key = report.equalValues();  // its date, type and programme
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
