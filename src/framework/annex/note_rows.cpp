/*
 * Finds, numbers, deletes, totals and gathers the rows of one dated note. The fields of a NoteRows
 * serve twice: condition() and query() make them the filter that finds the rows, and values()
 * makes them the fields a new row is stamped with, so an inserted row is found by the next query.
 * The total row carries the same fields and differs by its number: numbering and summing step over
 * it, while deletion takes it too.
 */
#include "framework/annex/note_rows.h"

#include <algorithm>
#include <map>

#include "framework/consolidation/consolidation.h"
#include "framework/report/cells.h"
#include "framework/report/report_condition.h"
#include "platform/db/transaction.h"

namespace pelt::framework::annex {
namespace {

using report::wholeOf;

// Starts from 0, so a note without rows gets 1. Gaps are not refilled: rows 1, 2, 5 and 9999 give
// 6.
std::int64_t nextAfter(const std::vector<db::Record>& rows) {
    std::int64_t last = 0;
    for (const db::Record& row : rows)
        if (const std::int64_t nstr = wholeOf(row["nstr"]); nstr != kNoteTotalRow)
            last = std::max(last, nstr);
    return last + 1;
}

// Leaves out the header's key, because copySubordinateNotes looks for the subordinates' rows by
// this alone, whatever key their headers have. Without a number, rows of the date match whatever
// their n_vuz.
report::ReportCondition dateAndNumber(const NoteRows& note) {
    report::ReportCondition condition;
    condition.add("datvz", db::DateText{text::toStorageText(note.date)});
    if (note.number) condition.add("n_vuz", *note.number);
    return condition;
}

}  // namespace

report::ReportCondition NoteRows::condition() const {
    report::ReportCondition condition = dateAndNumber(*this);
    condition.add(headerField, key);
    return condition;
}

db::Query NoteRows::query(const db::TableDecl& decl) const { return condition().toQuery(decl); }

db::FieldValues NoteRows::values() const {
    db::FieldValues values = {{headerField, key}, {"datvz", db::DateText{text::toStorageText(date)}}};
    if (number) values.emplace_back("n_vuz", *number);
    return values;
}

std::int64_t nextNoteRow(const db::Table& table, const NoteRows& note) {
    return nextAfter(table.fetch(note.query(table.decl())));
}

std::int64_t addNumberedNoteRow(db::Table& table, const NoteRows& note) {
    db::FieldValues values = note.values();
    values.emplace_back("nstr", nextNoteRow(table, note));
    return table.insert(values);
}

int deleteNoteRows(db::Table& table, const NoteRows& note) {
    db::Transaction tx(table.container());
    const auto deleted = table.markDeleted(note.query(table.decl()));
    tx.commit();
    return static_cast<int>(deleted);
}

void totalNoteRows(db::Table& table, const NoteRows& note, const std::vector<std::string>& amounts) {
    std::map<std::string, db::Decimal> sums;
    for (const std::string& f : amounts) sums[f] = db::Decimal(0);
    std::optional<std::int64_t> total;
    for (const db::Record& row : table.fetch(note.query(table.decl()))) {
        if (wholeOf(row["nstr"]) == kNoteTotalRow) {
            // Only the first total row met is rewritten; a further one is left as it is, but still
            // kept out of the sums.
            if (!total) total = row.recno();
            continue;
        }
        for (const std::string& f : amounts) sums[f] += report::amountOf(row[f]);
    }
    db::FieldValues values;
    for (const auto& [field, sum] : sums) values.emplace_back(field, sum);
    db::Transaction tx(table.container());
    if (total) {
        table.update(*total, values);
    } else {
        // Stamped with the note's own fields and number 9999, so the next call finds this row and
        // updates it.
        db::FieldValues row = note.values();
        row.insert(row.end(), {{"nstr", kNoteTotalRow}, {"cname", std::string("Всього")}});
        row.insert(row.end(), values.begin(), values.end());
        table.insert(row);
    }
    tx.commit();
}

bool copySubordinateNotes(const consolidation::OrgTree& tree, db::Table& table, const NoteRows& note,
                          const std::vector<std::string>& copied, const std::string& fromOrg) {
    // Own rows are chosen by header key as well, the subordinates' by date and number only.
    // Leaving out 9999 keeps their totals from being counted again among the note's ordinary rows.
    consolidation::OpenReport open{
        .report = table,
        .selection = {.condition = note.condition(), .theirs = dateAndNumber(note)},
        .carryUp =
            report::CarryUp{
                .policy = report::CarryPolicy::Copy, .leftOut = {kNoteTotalRow}, .fromOrg = fromOrg},
        .copied = copied};
    return consolidation::do_sum_uorg(tree, open, {}, 0).changed;
}

}  // namespace pelt::framework::annex
