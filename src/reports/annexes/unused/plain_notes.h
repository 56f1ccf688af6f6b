#pragma once
// The plain notes of a header and its rows that left the reporting set: annual annex 15's closing
// turnovers (dod15), the older overdue-receivables note (dod15_n_old) and reference notes 4, 5 and 6
// (dovidka4_08, dovidka6_08). Every cell is stored as it is typed.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/annex/note_rows.h"
#include "framework/print/print_job.h"
#include "platform/db/table.h"

namespace pelt::reports::annexes::unused {

// A column of a note's grid and print.
struct NoteColumn {
    std::string field, caption;
    lotrix::MemoryType type = lotrix::MemoryType::Text;
    int width = 20;
};

// Annual annex 15: the rows of a dod15_pre header in dod15.
std::vector<NoteColumn> turnoverColumns();
// "dod15" over "tmp", the rows in table order; "val" MyYear (the report date's, right-aligned in 10) and
// MyMonth (the genitive month of the day after).
print::PrintJob turnoversPrint(const std::vector<db::Record>& rows, text::Date date,
                               print::PrintRequisites requisites);

// The older overdue-receivables note: its rows in dovidka15_n under its dovidka15_pre header (vuz_head).
std::vector<NoteColumn> overdueNoteColumns();
framework::annex::NoteRows overdueNote(std::string key, text::Date date);
// The six reasons and the total row, once: nothing when the note has rows. Gives the rows added.
int seedOverdueNote(db::Table& rows, const framework::annex::NoteRows& note);
// The seeded total row (found by its text) takes the sum of the other rows; one transaction.
void totalOverdueNote(db::Table& rows, const framework::annex::NoteRows& note);
// "dod15_n" over "tmp", the rows in table order; "val" the note's date words.
print::PrintJob overdueNotePrint(const std::vector<db::Record>& rows, text::Date date,
                                 print::PrintRequisites requisites);

// Reference notes 4 and 5 (vuz_4) and 6 (vuz_6).
struct ReferenceNote {
    std::string formName, rowsTable, layout;
    std::vector<NoteColumn> columns;   // the grid's
    std::vector<std::string> amounts;  // the total row's sums
    std::vector<std::string> copied;   // what a copy from a subordinate takes
};
ReferenceNote referenceNote(std::int64_t number);
std::string referenceNoteCaption(std::int64_t number);
framework::annex::NoteRows referenceNoteRows(std::string key, text::Date date, std::int64_t number);
// "Додати списком": copySubordinateNotes over the current organisation's subordinates; a subordinate
// that cannot be read is named in a message and nothing changes. False when nothing was copied.
bool copyReferenceNote(db::Table& rows, const framework::annex::NoteRows& note, const ReferenceNote& kind);
// The layout over "tmp", every row by row number with gr 0; "val" the note's date words and, for note
// 6, the trimmed column names k7 and k8.
print::PrintJob referenceNotePrint(const ReferenceNote& note, std::vector<db::Record> rows, text::Date date,
                                   const std::string& k7, const std::string& k8,
                                   print::PrintRequisites requisites);

}  // namespace pelt::reports::annexes::unused
