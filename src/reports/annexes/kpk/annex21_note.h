#pragma once
// The note of annex 21 (window dovidka5): a header in d_dovidka_y5 and its accounts in d_dovidka_yg5,
// both found by the header's key and date; printed through the layout dovidka5.
#include <string>
#include <vector>

#include "framework/print/print_job.h"
#include "reports/annexes/kpk/notes.h"

namespace pelt::reports::annexes::kpk {

// Opening: the header's client name becomes the organisation's name. False when the note has no
// header (it was deleted meanwhile).
bool openNote(db::Table& headers, const NoteKey& key, const std::string& orgName);

// The date words of the print: the day after the note's date (its day, year and quarter), the month
// after the date's month (January after December), its number and the month of the day after.
struct NoteDateWords {
    std::string MyDay, MyMonth, MyYear, MyQuarter;
    int MyMonthN = 0, m = 0;
};
NoteDateWords noteDateWords(text::Date date);

// "val" holds _p1, _p2 (the header's p3), _p3 (its p2), _datvz, the date words and plus_god 0;
// "rows" the accounts in entry order.
print::PrintJob noteAnnex21Print(const db::Record& header, const std::vector<db::Record>& rows,
                                 const NoteKey& key, print::PrintRequisites requisites);

}  // namespace pelt::reports::annexes::kpk
