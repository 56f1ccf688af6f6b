/*
 * Turns a dialog's values into the key of one dated note and uses that key to find, add or delete
 * the note's rows. noteQuery and addNoteRow write the date in the same storage form, so an added
 * row is matched by the query that deletes it.
 */
#include "reports/annexes/kpk/notes.h"

#include "platform/db/transaction.h"
#include "platform/text/trim.h"

namespace pelt::reports::annexes::kpk {

std::optional<NoteKey> noteOpening(const shell::menu::FormValues& values) {
    if (values.size() < 2) return std::nullopt;
    const auto* pkey = std::get_if<std::string>(&values[0]);
    const auto* date = std::get_if<std::string>(&values[1]);
    // A value of another type counts as missing. A key of blanks only is refused, and a good one
    // is kept trimmed: " 12 " becomes "12".
    if (pkey == nullptr || date == nullptr || text::trimBlanks(*pkey).empty()) return std::nullopt;
    const std::optional<text::Date> parsed = text::parseDayMonthYear(*date);
    if (!parsed || parsed->isEmpty()) return std::nullopt;
    return NoteKey{std::string(text::trimBlanks(*pkey)), *parsed};
}

db::Query noteQuery(const NoteKey& key) {
    return {.where = "pkey = :pkey AND datvz = :datvz",
            .params = {{"pkey", key.pkey}, {"datvz", db::DateText{text::toStorageText(key.date)}}}};
}

void addNoteRow(db::Table& rows, const NoteKey& key) {
    rows.insert(db::FieldValues{{"pkey", key.pkey}, {"datvz", db::DateText{text::toStorageText(key.date)}}});
}

int deleteNoteRows(db::Table& rows, const NoteKey& key) {
    db::Transaction tx(rows.container());
    // No matching row is not an error: the transaction still commits and the result is 0.
    const auto deleted = rows.markDeleted(noteQuery(key));
    tx.commit();
    return static_cast<int>(deleted);
}

}  // namespace pelt::reports::annexes::kpk
