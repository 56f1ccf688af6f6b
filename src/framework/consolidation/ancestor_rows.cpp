#include "framework/consolidation/ancestor_rows.h"

#include <algorithm>
#include <set>
#include <utility>

#include "framework/report/cells.h"
#include "platform/text/trim.h"

namespace pelt::framework::consolidation {

namespace {

using report::RowMode;

void put(db::Record& row, std::string_view field, db::Value value) {
    if (const auto at = row.layout().find(field)) row.at(*at) = std::move(value);
}

bool isBlank(const db::Value& value) { return text::trimBlanks(value.text()).empty(); }

// The report's date and type and the fields its condition fixes, every amount at 0 and is_sum set.
void mark(db::Record& row, const db::TableDecl& decl, const AncestorReport& report) {
    if (!report.identity.ddate.isEmpty())
        put(row, "datvz", db::DateText{text::toStorageText(report.identity.ddate)});
    put(row, "p_adi_tp", report.identity.naditp);
    for (const report::FieldTerm& term : report.condition.terms())
        if (term.op == report::CompareOp::Eq) put(row, term.field, term.value);
    for (const std::string& column : report::amountFields(decl)) put(row, column, db::Decimal(0));
    put(row, "is_sum", true);
}

std::vector<db::Record> fromBook(const db::Table& target, const AncestorReport& report) {
    std::vector<db::Record> rows;
    const RowBooks& books = report.books;
    if (books.zachto == nullptr) return rows;
    const report::ReportIdentity& id = report.identity;
    report::ReportCondition numbered;
    numbered.add(books.c_str_name, 0, report::CompareOp::Ne);
    db::Cursor book = books.zachto->select(numbered.toQuery(books.zachto->decl()));
    while (book.next()) {
        const db::Record& line = book.record();
        db::Record row = target.blank();
        put(row, "nstr", report::wholeOf(line[books.c_str_name]));
        put(row, "cname", line["cname"]);
        if (report.m == RowMode::NumberedKekv) {
            put(row, "kekv", line["kekv"]);
            put(row, "lbold", line["lbold"]);
            put(row, "m_k", id.mk);
            put(row, "d_m", id.dm);
            put(row, "oderg", id.oderg);
            put(row, "tp", id.tp);
        }
        if (report.m == RowMode::NumberedKekv || report.m == RowMode::NumberedOneKpk)
            put(row, "kpk", id.nkpk);
        mark(row, target.decl(), report);
        rows.push_back(std::move(row));
    }
    return rows;
}

// One row per KPK and code of the estimate rows of the report's type and year.
std::vector<db::Record> fromEstimate(const db::Table& target, const AncestorReport& report) {
    std::vector<db::Record> rows;
    const db::Table* koshto = report.books.koshto;
    if (koshto == nullptr) return rows;
    const report::ReportIdentity& id = report.identity;
    report::ReportCondition plan;
    plan.add("uid_adi_tp", id.naditp).add("myear", id.ddate.year).add("kekv", 0, report::CompareOp::Ne);
    if (id.nkpk != 0) plan.add("kpk", id.nkpk);
    std::set<std::pair<std::int64_t, std::int64_t>> seen;
    db::Cursor estimate = koshto->select(plan.toQuery(koshto->decl()));
    while (estimate.next()) {
        const db::Record& line = estimate.record();
        if (!seen.emplace(report::wholeOf(line["kpk"]), report::wholeOf(line["kekv"])).second) continue;
        db::Record row = target.blank();
        put(row, "kekv", line["kekv"]);
        put(row, "kpk", line["kpk"]);
        mark(row, target.decl(), report);
        rows.push_back(std::move(row));
    }
    return rows;
}

// The carry-up of a row mode.
report::CarryUp modeCarryUp(RowMode m) {
    switch (m) {
        case RowMode::NumberedKekv:
        case RowMode::Numbered:
        case RowMode::NumberedOneKpk:
            return {.policy = report::CarryPolicy::Rebuild, .key = {"nstr"}};
        case RowMode::KekvPerKpk:
            return {.policy = report::CarryPolicy::Rebuild, .key = {"kpk", "kekv"}};
        case RowMode::KekvOneKpk:
            return {.policy = report::CarryPolicy::Merge, .key = {"kpk", "kekv"}};
        case RowMode::Grouped:
        case RowMode::Fixed:
        case RowMode::SetByForm:
            break;
    }
    return {.policy = report::CarryPolicy::Merge, .key = {"nstr"}};
}

}  // namespace

report::CarryUp carryUpOf(RowMode m, const std::optional<report::CarryUp>& declared) {
    if (!declared) return modeCarryUp(m);
    report::CarryUp carry = *declared;
    if (carry.key.empty()) carry.key = modeCarryUp(m).key;
    return carry;
}

bool isList(const report::CarryUp& carry) {
    return carry.policy == report::CarryPolicy::Append || carry.policy == report::CarryPolicy::Copy;
}

std::vector<db::Record> startingRows(const db::Table& target, const AncestorReport& report) {
    switch (report.carry.policy) {
        case report::CarryPolicy::Rebuild:
            switch (report.m) {
                case RowMode::NumberedKekv:
                case RowMode::Numbered:
                case RowMode::NumberedOneKpk:
                    return fromBook(target, report);
                case RowMode::KekvPerKpk:
                    return fromEstimate(target, report);
                default:
                    return {};
            }
        case report::CarryPolicy::Merge: {
            std::vector<db::Record> rows;
            for (const db::FieldValues& seed : report.carry.seed) {
                db::Record row = target.blank();
                for (const auto& [field, value] : seed) put(row, field, value);
                mark(row, target.decl(), report);
                rows.push_back(std::move(row));
            }
            return rows;
        }
        case report::CarryPolicy::Append:
        case report::CarryPolicy::Copy:
            break;
    }
    return {};
}

db::Record keyRow(const db::Table& target, const db::Record& child, const AncestorReport& report) {
    db::Record row = target.blank();
    for (std::size_t i = 0; i < child.size(); ++i) put(row, child.nameAt(i), child.at(i));
    put(row, "pkey", db::Value{});
    const std::vector<std::string>& key = report.carry.key;
    const db::Table* zachto = report.books.zachto;
    if (zachto != nullptr && child.layout().find("kekv") &&
        std::find(key.begin(), key.end(), "kekv") != key.end()) {
        db::Cursor book = zachto->select(
            report::ReportCondition().add("kekv", report::wholeOf(child["kekv"])).toQuery(zachto->decl()));
        if (book.next()) {
            const db::Record& line = book.record();
            put(row, "cname", isBlank(line["cnamem"]) ? line["cname"] : line["cnamem"]);
            put(row, "lbold", line["lbold"]);
        }
    }
    mark(row, target.decl(), report);
    return row;
}

}  // namespace pelt::framework::consolidation
