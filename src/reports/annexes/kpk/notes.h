#pragma once
// Dated notes: a header (its key given by the table, its date, its texts) and rows that carry the
// header's key and date.
#include <optional>
#include <string>

#include "platform/db/table.h"
#include "platform/text/date.h"
#include "shell/menu/menu_value.h"

namespace pelt::reports::annexes::kpk {

struct NoteKey {
    std::string pkey;
    text::Date date;
};

// The note a list dialog opens: its key and its date (dd/mm/yyyy); none when either is missing.
std::optional<NoteKey> noteOpening(const shell::menu::FormValues& values);

// The condition of the note's header and of its rows.
db::Query noteQuery(const NoteKey& key);

// A blank row of the note.
void addNoteRow(db::Table& rows, const NoteKey& key);
// Deletes every row of the note, in one transaction; the header stays. Gives their number.
int deleteNoteRows(db::Table& rows, const NoteKey& key);

}  // namespace pelt::reports::annexes::kpk
