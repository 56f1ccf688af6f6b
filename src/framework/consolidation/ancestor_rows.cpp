#include "framework/consolidation/ancestor_rows.h"

#include <algorithm>
#include <set>
#include <utility>

#include "framework/report/cells.h"
#include "platform/db/field_codec.h"
#include "platform/text/trim.h"

namespace pelt::framework::consolidation {

namespace {

using report::RowMode;
using Slot = std::optional<std::size_t>;

bool isBlank(const db::Value& value) { return text::trimBlanks(value.text()).empty(); }

// The new rows of one ancestor's copy, their field positions found once. Their values are those the
// table reads back once they are stored, as the rows read from it hold them.
class NewRows {
public:
    NewRows(const db::Table& target, const AncestorReport& report)
        : target_(target), report_(report), scope_(target.scope()) {
        const db::Layout& layout = *target.layout();
        std::vector<bool> marked(layout.size(), false);
        const auto constant = [&](std::string_view field, const db::Value& value) {
            if (const auto at = layout.find(field)) {
                marks_.emplace_back(*at, value);
                marked[*at] = true;
            }
        };
        const report::ReportIdentity& id = report.identity;
        if (!id.ddate.isEmpty()) constant("datvz", db::DateText{text::toStorageText(id.ddate)});
        constant("p_adi_tp", id.naditp);
        for (const report::FieldTerm& term : report.condition.terms())
            if (term.op == report::CompareOp::Eq) constant(term.field, term.value);
        for (const std::string& column : report::amountFields(target.decl()))
            constant(column, db::Decimal(0));
        constant("is_sum", true);
        // A marked field keeps its mark, as if the marks were set after every other value.
        for (const char* field :
             {"nstr", "cname", "kekv", "lbold", "kpk", "m_k", "d_m", "oderg", "tp", "pkey"}) {
            Slot at = layout.find(field);
            if (at && marked[*at]) at.reset();
            slots_.push_back(at);
        }
    }

    enum Field { Nstr, Cname, Kekv, Lbold, Kpk, Mk, Dm, Oderg, Tp, Pkey };
    // Sets `field` of `row` unless the table lacks it or the row is marked there.
    void set(db::Record& row, Field field, const db::Value& value) const {
        if (const Slot& at = slots_[field]) row.at(*at) = stored(*at, value);
    }
    // Sets the field of that name, if the table has it, as the marks set it.
    void setNamed(db::Record& row, std::string_view field, const db::Value& value) const {
        if (const auto at = row.layout().find(field)) row.at(*at) = stored(*at, value);
    }

    db::Record blank() const { return target_.blank(); }
    // A row with the report's date and type and the fields its condition fixes, every amount at 0 and
    // is_sum set, the others at their defaults.
    const db::Record& fresh() const {
        if (!fresh_) fresh_ = marked(blank());
        return *fresh_;
    }
    // `row` marked like fresh().
    db::Record marked(db::Record row) const {
        if (!storedMarks_) {
            // Converted once a row needs them: a report without new rows has nothing to store them in.
            storedMarks_.emplace();
            for (const auto& [at, value] : marks_) storedMarks_->emplace_back(at, stored(at, value));
        }
        for (const auto& [at, value] : *storedMarks_) row.at(at) = value;
        return row;
    }

    const AncestorReport& report() const { return report_; }

private:
    db::Value stored(std::size_t at, const db::Value& value) const {
        return db::storedValueOf(value, target_.decl().fields[at], scope_);
    }

    const db::Table& target_;
    const AncestorReport& report_;
    const db::ErrorScope scope_;
    mutable std::optional<db::Record> fresh_;
    std::vector<std::pair<std::size_t, db::Value>> marks_;
    mutable std::optional<std::vector<std::pair<std::size_t, db::Value>>> storedMarks_;
    std::vector<Slot> slots_;
};

// The fields of a numbered line of the row book that the starting rows take.
struct BookFields {
    std::string number;
    const char* name = "cname";
    const char* code = "kekv";
    const char* bold = "lbold";
};

// The book's numbered lines, their number, name, code and bold mark read, each made into a row as the
// cursor reads it.
std::vector<db::Record> fromBook(const NewRows& made) {
    std::vector<db::Record> rows;
    const AncestorReport& report = made.report();
    const RowBooks& books = report.books;
    if (books.zachto == nullptr || books.c_str_name.empty()) return rows;
    const BookFields f{.number = books.c_str_name};
    report::ReportCondition numbered;
    numbered.add(books.c_str_name, 0, report::CompareOp::Ne);
    db::Query query = numbered.toQuery(books.zachto->decl());
    query.fields = {f.number, f.name, f.code, f.bold};
    query.withPlace = false;
    db::Cursor lines = books.zachto->select(query);
    const db::Layout& bookLayout = *books.zachto->layout();
    const std::size_t number = bookLayout.at(f.number), name = bookLayout.at(f.name),
                      code = bookLayout.at(f.code), bold = bookLayout.at(f.bold);
    const report::ReportIdentity& id = report.identity;
    // What every row of the book takes alike, made with the first line.
    std::optional<db::Record> common;
    while (lines.next()) {
        if (!common) {
            common = made.fresh();
            if (report.m == RowMode::NumberedKekv) {
                made.set(*common, NewRows::Mk, id.mk);
                made.set(*common, NewRows::Dm, id.dm);
                made.set(*common, NewRows::Oderg, id.oderg);
                made.set(*common, NewRows::Tp, id.tp);
            }
            if (report.m == RowMode::NumberedKekv || report.m == RowMode::NumberedOneKpk)
                made.set(*common, NewRows::Kpk, id.nkpk);
        }
        const db::Record& line = lines.record();
        db::Record& row = rows.emplace_back(*common);
        made.set(row, NewRows::Nstr, report::wholeOf(line.at(number)));
        made.set(row, NewRows::Cname, line.at(name));
        if (report.m == RowMode::NumberedKekv) {
            made.set(row, NewRows::Kekv, line.at(code));
            made.set(row, NewRows::Lbold, line.at(bold));
        }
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
        db::Record& row = rows.emplace_back(made.fresh());
        made.set(row, NewRows::Kekv, line["kekv"]);
        made.set(row, NewRows::Kpk, line["kpk"]);
    }
    return rows;
}

std::vector<db::Record> fromSeed(const NewRows& made) {
    std::vector<db::Record> rows;
    for (const db::FieldValues& seed : made.report().carry.seed) {
        // A seed's own amounts (its crosses) stand over the zeros of a new row.
        db::Record& row = rows.emplace_back(made.fresh());
        for (const auto& [field, value] : seed) made.setNamed(row, field, value);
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

// The starting rows of the report's policy and row mode (AncestorRows::startingRows).
std::vector<db::Record> madeRows(const NewRows& made) {
    const AncestorReport& report = made.report();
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

std::vector<db::Record> AncestorRows::startingRows(const db::Table& target, bool more) {
    if (keptFor_ != target.layout()) {
        kept_ = madeRows(NewRows(target, report_));
        keptFor_ = target.layout();
    }
    if (more) return kept_;
    keptFor_.reset();
    return std::move(kept_);
}

db::Record AncestorRows::keyRow(const db::Table& target, const db::Record& child) const {
    const AncestorReport& report = report_;
    const NewRows made(target, report);
    db::Record row = made.blank();
    for (std::size_t i = 0; i < child.size(); ++i) made.setNamed(row, child.nameAt(i), child.at(i));
    made.set(row, NewRows::Pkey, db::Value{});
    const std::vector<std::string>& key = report.carry.key;
    const db::Table* zachto = report.books.zachto;
    if (zachto != nullptr && child.layout().find("kekv") &&
        std::find(key.begin(), key.end(), "kekv") != key.end()) {
        db::Cursor book = zachto->select(
            report::ReportCondition().add("kekv", report::wholeOf(child["kekv"])).toQuery(zachto->decl()));
        if (book.next()) {
            const db::Record& line = book.record();
            made.set(row, NewRows::Cname, isBlank(line["cnamem"]) ? line["cname"] : line["cnamem"]);
            made.set(row, NewRows::Lbold, line["lbold"]);
        }
    }
    const db::Table* names = report.books.names;
    if (names != nullptr && child.layout().find("nstr") &&
        std::find(key.begin(), key.end(), "nstr") != key.end()) {
        db::Cursor book = names->select(
            report::ReportCondition().add("nstr", report::wholeOf(child["nstr"])).toQuery(names->decl()));
        if (book.next()) made.set(row, NewRows::Cname, book.record()["cname"]);
    }
    return made.marked(std::move(row));
}

}  // namespace pelt::framework::consolidation
