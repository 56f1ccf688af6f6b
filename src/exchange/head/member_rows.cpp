/*
 * Makes the rows a level starts from before figures are added: called with a row of the level, a
 * MemberRows answers with the built rows of that row's group, or with nothing if the group was met
 * before. Rows come from zachto, a book read beforehand by memberBook, a fixed list, or the given
 * row itself. What was built, the running numbers and the zachto columns found are kept by schema,
 * so one object must serve a whole walk.
 */
#include "exchange/head/member_rows.h"

#include <algorithm>

#include "framework/consolidation/row_key.h"
#include "framework/report/cells.h"
#include "platform/db/container.h"
#include "platform/db/names.h"

namespace pelt::exchange::head {

namespace {

using framework::consolidation::RowKey;
using Records = std::vector<db::Record>;

// A missing column reads as an empty value; the static one lets a reference be returned in that
// case too.
const db::Value& valueOf(const db::Record& row, std::string_view field) {
    static const db::Value empty;
    const auto at = row.layout().find(field);
    return at ? row.at(*at) : empty;
}

// Lets one list of fields serve tables with different columns: those the table lacks are passed
// over.
void setIfPresent(db::Record& row, std::string_view field, const db::Value& value) {
    if (const auto at = row.layout().find(field)) row.at(*at) = value;
}

bool contains(const std::vector<std::string>& fields, std::string_view field) {
    return std::ranges::any_of(fields, [&](const std::string& f) { return db::sameName(f, field); });
}

// The member's group fields; the fixed rows of annex 35 carry their own oderg, whatever the children's.
std::vector<std::string> groupFieldsOf(const SumMember& member) {
    std::vector<std::string> fields = member.groupFields;
    if (member.built == BuiltRows::Fixed) std::erase_if(fields, [](const auto& f) { return f == "oderg"; });
    return fields;
}

}  // namespace

// The group fields alone do not tell the rows of a group apart, so the match field joins them,
// unless already there: a group by kpk matched on nstr gives the key kpk, nstr.
std::vector<std::string> rowKeyOf(const SumMember& member) {
    std::vector<std::string> key = groupFieldsOf(member);
    if (!contains(key, member.matchField)) key.push_back(member.matchField);
    return key;
}

MemberRows::MemberRows(const SumMember& member, std::vector<db::Record> book)
    : member_(member), book_(std::move(book)), group_(groupFieldsOf(member)) {}

// Gives no column for the other kinds of member, and none where the level has no zachto or its
// zachto lacks the column; the caller then builds rows by key instead.
std::optional<std::string> MemberRows::zachtoColumn(const db::Table& target, const db::Record& row) {
    if (member_.built != BuiltRows::Zachto && member_.built != BuiltRows::Pbalance) return std::nullopt;
    std::string column = member_.source;
    if (member_.built == BuiltRows::Pbalance)
        column = framework::report::wholeOf(valueOf(row, "p_adi_tp")) == 1 ? "bal_raz1" : "bal_raz2";
    // The lookup is done once per schema and column; false merely holds the place until then. The
    // column belongs in the key because a Pbalance member asks for bal_raz1 or bal_raz2 depending
    // on the row.
    const auto [known, added] = hasColumn_.try_emplace(target.schema() + '.' + column, false);
    if (added) {
        db::Container& level = target.container();
        known->second = level.hasTable("zachto", target.schema()) &&
                        db::Table::stored(level, "zachto", target.schema()).decl().find(column) != nullptr;
    }
    return known->second ? std::optional(column) : std::nullopt;
}

std::vector<db::Record> MemberRows::operator()(const db::Table& target, const db::Record& row) {
    const std::optional<std::string> column = zachtoColumn(target, row);
    // One row a row number (a level whose zachto lacks the member's column too) is made for each key.
    const bool zachtoMember = member_.built == BuiltRows::Zachto || member_.built == BuiltRows::Pbalance;
    const bool perKey = member_.built == BuiltRows::ByRowNumber || (zachtoMember && !column);
    const std::string group = RowKey(perKey ? rowKeyOf(member_) : group_).bind(row.layout()).of(row);
    // The group is noted before anything is built, so one whose book is empty is not tried again.
    // By group, rows 1 and 2 of a group cause one build; by key, each gets its own.
    if (!made_[target.schema()].insert(group).second) return {};
    Records rows = column ? fromZachto(target, *column) : built(target, row);
    for (db::Record& made : rows) {
        // Comes after the building, so the group's values win over those taken from a book or
        // zachto line.
        for (const std::string& field : group_) setIfPresent(made, field, valueOf(row, field));
        setIfPresent(made, "is_sum", true);
    }
    return rows;
}

// Amounts start as zero with the field's own decimals, 0.00 for two, rather than as the blank row
// leaves them.
db::Record MemberRows::fresh(const db::Table& target) const {
    db::Record made = target.blank();
    for (const std::string& cell : amountCells(target.decl()))
        made[cell] = db::Decimal::fromMantissa(0, target.decl().field(cell).decimals);
    return made;
}

std::vector<db::Record> MemberRows::built(const db::Table& target, const db::Record& row) {
    Records out;
    switch (member_.built) {
        case BuiltRows::BalSpr:
            for (const db::Record& line : book_) {
                if (!RowKey::same(valueOf(line, "p_adi_tp"), valueOf(row, "p_adi_tp"))) continue;
                db::Record& made = out.emplace_back(fresh(target));
                setIfPresent(made, "p_bal_spr", valueOf(line, "pkey"));
                setIfPresent(made, "nord", valueOf(line, "nstr"));
                setIfPresent(made, "lbold", valueOf(line, "lbold"));
            }
            return out;
        case BuiltRows::RowBook:
            for (const db::Record& line : book_) {
                db::Record& made = out.emplace_back(fresh(target));
                for (const char* field : {"nstr", "cname", "formula", "formula2"})
                    setIfPresent(made, field, valueOf(line, field));
            }
            return out;
        case BuiltRows::Fixed:
            for (const FixedRow& fixed : member_.fixed) {
                db::Record& made = out.emplace_back(fresh(target));
                for (const auto& [field, value] : fixed.fields) setIfPresent(made, field, value);
            }
            return out;
        case BuiltRows::OnePerGroup:
            out.push_back(fresh(target));
            // Numbers groups in the order they are met, separately for each schema; numberGroups
            // in the summing later puts them in field order.
            out.back()["nstr"] = ++numbered_[target.schema()];
            return out;
        // Zachto and Pbalance get here only when the level lacks their column.
        case BuiltRows::Zachto:
        case BuiltRows::Pbalance:
        case BuiltRows::ByRowNumber:
        case BuiltRows::Copies:
            break;
    }
    return likeRow(target, row);
}

std::vector<db::Record> MemberRows::fromZachto(const db::Table& target, const std::string& column) const {
    Records out;
    for (const db::Record& line : db::Table::stored(target.container(), "zachto", target.schema()).fetch()) {
        const auto number = framework::report::wholeOf(valueOf(line, column));
        // Zero means the line has no place in this form; any other number becomes the built row's
        // nstr.
        if (number == 0) continue;
        db::Record& made = out.emplace_back(fresh(target));
        // A Pbalance row takes only the name from zachto; kekv and lbold are for Zachto members.
        for (const char* field : {"cname", "kekv", "lbold"})
            if (member_.built == BuiltRows::Zachto || std::string_view(field) == "cname")
                setIfPresent(made, field, valueOf(line, field));
        made["nstr"] = number;
    }
    return out;
}

std::vector<db::Record> MemberRows::likeRow(const db::Table& target, const db::Record& row) const {
    db::Record made = fresh(target);
    const std::vector<std::string> cells = amountCells(target.decl());
    // Copies the descriptive fields only. The amounts stay zero because the sum adds the figures
    // itself, and the generated key is left out so that the new row does not claim the old one's.
    for (std::size_t i = 0; i < made.size(); ++i) {
        const std::string& name = made.nameAt(i);
        if (db::sameName(name, target.decl().generatedKey) || contains(cells, name) ||
            db::sameName(name, "is_sum"))
            continue;
        made.at(i) = valueOf(row, name);
    }
    return {made};
}

// An absent source table gives an empty book, and so no built rows, not an error.
std::vector<db::Record> memberBook(const SumMember& member, const std::filesystem::path& currentReportDb) {
    Records book;
    if (member.built != BuiltRows::BalSpr && member.built != BuiltRows::RowBook) return book;
    db::Container current(currentReportDb, db::OpenMode::ReadOnly);
    if (!current.hasTable(member.source)) return book;
    for (db::Record& line : db::Table::stored(current, member.source).fetch()) {
        const auto nstr = framework::report::wholeOf(valueOf(line, "nstr"));
        // The upper bound is included and the lower is not: above 10 and up to 20 keeps 11 to 20,
        // so two members can split a book at one number without sharing a row.
        if (member.nstrUpTo && nstr > *member.nstrUpTo) continue;
        if (member.nstrAbove && nstr <= *member.nstrAbove) continue;
        book.push_back(std::move(line));
    }
    return book;
}

}  // namespace pelt::exchange::head
