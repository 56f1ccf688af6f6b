#pragma once
// The rows of one dated note: those carrying its header's key and date (and, for the numbered notes,
// its number), stored as they are typed; a total row numbered 9999 holds the sums of the others.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "framework/report/report_condition.h"
#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::framework::annex {

struct NoteRows {
    std::string headerField = "pkey";  // the field of a row holding its header's key
    std::string key;
    text::Date date;
    std::optional<std::int64_t> number = {};  // n_vuz

    report::ReportCondition condition() const;
    db::Query query(const db::TableDecl& decl) const;
    // The header's key, date and number, as every row of the note carries them.
    db::FieldValues values() const;
};

inline constexpr std::int64_t kNoteTotalRow = 9999;

// The highest row number but the total's, plus 1; 1 when there is none.
std::int64_t nextNoteRow(const db::Table& table, const NoteRows& note);
// A row of the note with the next row number; gives its record number.
std::int64_t addNumberedNoteRow(db::Table& table, const NoteRows& note);
// Every row of the note, the total row too, in one transaction; gives their number.
int deleteNoteRows(db::Table& table, const NoteRows& note);
// Row 9999 "Всього" takes the sums of `amounts` over the other rows, appended when missing; one
// transaction.
void totalNoteRows(db::Table& table, const NoteRows& note, const std::vector<std::string>& amounts);

// The direct subordinates' rows of the note's date and number (any header, their total rows left out)
// appended with the next row numbers, `copied` fields taken, each recording its subordinate in `fromOrg`;
// the earlier copies are replaced, the note's own rows stay. The last subordinate found comes first.
// False, changing nothing, without subordinates; a subordinate that cannot be read throws
// consolidation::ConsolidationError naming it before anything is written. One transaction.
bool copySubordinateNotes(const consolidation::OrgTree& tree, db::Table& table, const NoteRows& note,
                          const std::vector<std::string>& copied, const std::string& fromOrg = "uorg");

}  // namespace pelt::framework::annex
