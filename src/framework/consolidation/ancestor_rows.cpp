#include "framework/consolidation/ancestor_rows.h"

#include <algorithm>
#include <set>
#include <utility>

#include "framework/report/cells.h"
#include "platform/text/trim.h"

namespace pelt::framework::consolidation {

namespace {

using report::RowMode;
using Slot = std::optional<std::size_t>;

bool isBlank(const db::Value& value) { return text::trimBlanks(value.text()).empty(); }

void put(db::Record& row, const Slot& slot, db::Value value) {
    if (slot) row.at(*slot) = std::move(value);
}

// The new rows of one ancestor's copy, their field positions found once.
class NewRows {
public:
    NewRows(const db::Table& target, const AncestorReport& report) : target_(target), report_(report) {
        const db::Layout& layout = *target.layout();
        const auto constant = [&](std::string_view field, db::Value value) {
            if (const auto at = layout.find(field)) marks_.emplace_back(*at, std::move(value));
        };
        const report::ReportIdentity& id = report.identity;
        if (!id.ddate.isEmpty()) constant("datvz", db::DateText{text::toStorageText(id.ddate)});
        constant("p_adi_tp", id.naditp);
        for (const report::FieldTerm& term : report.condition.terms())
            if (term.op == report::CompareOp::Eq) constant(term.field, term.value);
        for (const std::string& column : report::amountFields(target.decl()))
            constant(column, db::Decimal(0));
        constant("is_sum", true);
        for (const char* field :
             {"nstr", "cname", "kekv", "lbold", "kpk", "m_k", "d_m", "oderg", "tp", "pkey"})
            slots_.push_back(layout.find(field));
    }

    enum Field { Nstr, Cname, Kekv, Lbold, Kpk, Mk, Dm, Oderg, Tp, Pkey };
    const Slot& slot(Field field) const { return slots_[field]; }

    db::Record blank() const { return target_.blank(); }
    // The report's date and type and the fields its condition fixes, every amount at 0 and is_sum set.
    db::Record marked(db::Record row) const {
        for (const auto& [at, value] : marks_) row.at(at) = value;
        return row;
    }

    const db::Table& target() const { return target_; }
    const AncestorReport& report() const { return report_; }

private:
    const db::Table& target_;
    const AncestorReport& report_;
    std::vector<std::pair<std::size_t, db::Value>> marks_;
    std::vector<Slot> slots_;
};

std::vector<db::Record> fromBook(const NewRows& made) {
    std::vector<db::Record> rows;
    const AncestorReport& report = made.report();
    const RowBooks& books = report.books;
    if (books.zachto == nullptr || books.c_str_name.empty()) return rows;
    const report::ReportIdentity& id = report.identity;
    const db::Layout& bookLayout = *books.zachto->layout();
    const std::size_t number = bookLayout.at(books.c_str_name), name = bookLayout.at("cname"),
                      code = bookLayout.at("kekv"), bold = bookLayout.at("lbold");
    report::ReportCondition numbered;
    numbered.add(books.c_str_name, 0, report::CompareOp::Ne);
    db::Cursor book = books.zachto->select(numbered.toQuery(books.zachto->decl()));
    while (book.next()) {
        const db::Record& line = book.record();
        db::Record row = made.blank();
        put(row, made.slot(NewRows::Nstr), report::wholeOf(line.at(number)));
        put(row, made.slot(NewRows::Cname), line.at(name));
        if (report.m == RowMode::NumberedKekv) {
            put(row, made.slot(NewRows::Kekv), line.at(code));
            put(row, made.slot(NewRows::Lbold), line.at(bold));
            put(row, made.slot(NewRows::Mk), id.mk);
            put(row, made.slot(NewRows::Dm), id.dm);
            put(row, made.slot(NewRows::Oderg), id.oderg);
            put(row, made.slot(NewRows::Tp), id.tp);
        }
        if (report.m == RowMode::NumberedKekv || report.m == RowMode::NumberedOneKpk)
            put(row, made.slot(NewRows::Kpk), id.nkpk);
        rows.push_back(made.marked(std::move(row)));
    }
    return rows;
}

// One row per KPK and code of the estimate rows of the report's type and year.
std::vector<db::Record> fromEstimate(const NewRows& made) {
    std::vector<db::Record> rows;
    const db::Table* koshto = made.report().books.koshto;
    if (koshto == nullptr) return rows;
    const report::ReportIdentity& id = made.report().identity;
    report::ReportCondition plan;
    plan.add("uid_adi_tp", id.naditp).add("myear", id.ddate.year).add("kekv", 0, report::CompareOp::Ne);
    if (id.nkpk != 0) plan.add("kpk", id.nkpk);
    std::set<std::pair<std::int64_t, std::int64_t>> seen;
    db::Cursor estimate = koshto->select(plan.toQuery(koshto->decl()));
    while (estimate.next()) {
        const db::Record& line = estimate.record();
        if (!seen.emplace(report::wholeOf(line["kpk"]), report::wholeOf(line["kekv"])).second) continue;
        db::Record row = made.blank();
        put(row, made.slot(NewRows::Kekv), line["kekv"]);
        put(row, made.slot(NewRows::Kpk), line["kpk"]);
        rows.push_back(made.marked(std::move(row)));
    }
    return rows;
}

std::vector<db::Record> fromSeed(const NewRows& made) {
    std::vector<db::Record> rows;
    for (const db::FieldValues& seed : made.report().carry.seed) {
        // A seed's own amounts (its crosses) stand over the zeros of a new row.
        db::Record row = made.marked(made.blank());
        for (const auto& [field, value] : seed) put(row, row.layout().find(field), value);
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

bool makesKeyRows(const report::CarryUp& carry) {
    if (isList(carry)) return false;
    return carry.rowsForNewKeys || (carry.policy == report::CarryPolicy::Merge && carry.seed.empty());
}

std::vector<db::Record> startingRows(const db::Table& target, const AncestorReport& report) {
    const NewRows made(target, report);
    switch (report.carry.policy) {
        case report::CarryPolicy::Rebuild:
            switch (report.m) {
                case RowMode::NumberedKekv:
                case RowMode::Numbered:
                case RowMode::NumberedOneKpk:
                    return fromBook(made);
                case RowMode::KekvPerKpk:
                    return fromEstimate(made);
                default:
                    return {};
            }
        case report::CarryPolicy::Merge:
            return fromSeed(made);
        case report::CarryPolicy::Append:
        case report::CarryPolicy::Copy:
            break;
    }
    return {};
}

db::Record keyRow(const db::Table& target, const db::Record& child, const AncestorReport& report) {
    const NewRows made(target, report);
    db::Record row = made.blank();
    for (std::size_t i = 0; i < child.size(); ++i) put(row, row.layout().find(child.nameAt(i)), child.at(i));
    put(row, made.slot(NewRows::Pkey), db::Value{});
    const std::vector<std::string>& key = report.carry.key;
    const db::Table* zachto = report.books.zachto;
    if (zachto != nullptr && child.layout().find("kekv") &&
        std::find(key.begin(), key.end(), "kekv") != key.end()) {
        db::Cursor book = zachto->select(
            report::ReportCondition().add("kekv", report::wholeOf(child["kekv"])).toQuery(zachto->decl()));
        if (book.next()) {
            const db::Record& line = book.record();
            put(row, made.slot(NewRows::Cname), isBlank(line["cnamem"]) ? line["cname"] : line["cnamem"]);
            put(row, made.slot(NewRows::Lbold), line["lbold"]);
        }
    }
    return made.marked(std::move(row));
}

}  // namespace pelt::framework::consolidation
