#include "reports/annexes/kpk/kvk_merge.h"

#include <algorithm>
#include <map>
#include <optional>

#include "framework/annex/subordinate_rows.h"
#include "framework/consolidation/field_widths.h"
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

// The values that place a row in the report: its date, type and programme.
db::FieldValues reportKey(const ReportCondition& report) {
    db::FieldValues key;
    for (const auto& term : report.terms())
        if (term.op == framework::report::CompareOp::Eq) key.emplace_back(term.field, term.value);
    return key;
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

// The report's rows while the subordinates' rows are merged into them in memory; each row is written once.
class MergedReport {
public:
    MergedReport(db::Table& table, const ReportCondition& report, const KvkMerge& merge)
        : table_(table), merge_(merge), key_(reportKey(report)), widths_(table) {
        for (db::Record& row : byRowNumber(table, report)) rows_.push_back({std::move(row), false});
        for (std::size_t i = 0; i < rows_.size(); ++i) place(i);
    }

    // A source row of `org` goes into the first own row of its code in row-number order (a total row into
    // the own total row), or is appended, negated when `sign` is -1; a sum wider than its field refuses it.
    void add(const framework::consolidation::OrgLink& org, const db::Record& source, int sign) {
        const auto found = isTotal(source, merge_) ? total_ : rowOfCode(codeOf(source));
        if (!found) {
            rows_.push_back({appendedRow(table_, source, key_, sign, merge_), true});
            place(rows_.size() - 1);
            widths_.require(rows_.back().record, org, nstrOf(source));
            return;
        }
        db::Record& own = rows_[*found].record;
        for (const std::string& f : merge_.amounts) own[f] = combined(own[f], source[f], sign, merge_);
        widths_.require(own, org, nstrOf(own));
    }

    // Every row's consolidated mark flipped and the rows other than the total numbered step, 2*step, ...
    // in ascending code (equal codes in stored order, appended rows last); one write per row.
    void write() {
        std::vector<std::size_t> numbered;
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (!isTotal(rows_[i].record, merge_)) numbered.push_back(i);
        std::ranges::stable_sort(numbered, [&](std::size_t a, std::size_t b) {
            const Row &ra = rows_[a], &rb = rows_[b];
            if (codeOf(ra.record) != codeOf(rb.record)) return codeOf(ra.record) < codeOf(rb.record);
            if (ra.appended != rb.appended) return rb.appended;
            return !ra.appended && ra.record.recno() < rb.record.recno();
        });
        std::int64_t number = 0;
        for (const std::size_t i : numbered) rows_[i].record["nstr"] = number += merge_.step;
        for (Row& row : rows_) {
            row.record["is_sum"] = !row.record["is_sum"].logical();
            if (row.appended) {
                table_.insert(row.record);
                continue;
            }
            db::FieldValues values = {{"is_sum", row.record["is_sum"]}, {"nstr", row.record["nstr"]}};
            for (const std::string& f : merge_.amounts) values.emplace_back(f, row.record[f]);
            table_.update(row.record.recno(), values);
        }
    }

private:
    struct Row {
        db::Record record;
        bool appended;
    };

    std::int64_t codeOf(const db::Record& row) const { return wholeOf(row[merge_.key]); }
    void place(std::size_t i) {
        const db::Record& row = rows_[i].record;
        if (isTotal(row, merge_)) {
            if (!total_) total_ = i;
        } else {
            byCode_.emplace(codeOf(row), i);
        }
    }
    std::optional<std::size_t> rowOfCode(std::int64_t code) const {
        const auto found = byCode_.find(code);
        return found == byCode_.end() ? std::nullopt : std::optional(found->second);
    }

    db::Table& table_;
    const KvkMerge& merge_;
    const db::FieldValues key_;
    std::vector<Row> rows_;  // in row-number order, appended rows after
    std::map<std::int64_t, std::size_t> byCode_;
    std::optional<std::size_t> total_;
    const framework::consolidation::FieldWidths widths_;
};

}  // namespace

bool mergeSubordinatesByKvk(const framework::consolidation::OrgTree& tree, db::Table& table,
                            const ReportCondition& report, const KvkMerge& merge, int op) {
    const std::vector<framework::annex::SubordinateRows> subordinates =
        framework::annex::readSubordinates(tree, table.decl(), report);
    if (subordinates.empty()) return false;
    db::Transaction tx(table.container());
    MergedReport merged(table, report, merge);
    for (const framework::annex::SubordinateRows& subordinate : subordinates)
        for (const db::Record& source : subordinate.rows)
            merged.add(subordinate.org, source, op == 0 ? 1 : -1);
    merged.write();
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
