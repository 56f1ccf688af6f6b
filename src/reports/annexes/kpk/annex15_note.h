#pragma once
// The note of annex 15 (window dod17): the explanatory note's text in dod17_pre and its table of the
// institution's activity in dod17; printed through the layout poyas_17.
#include <string>
#include <vector>

#include "framework/print/print_job.h"
#include "reports/annexes/kpk/notes.h"

namespace pelt::reports::annexes::kpk {

struct Annex15Words {
    std::string MyYear, MyMonth;  // the note's year; the genitive month of the day after it
    int m_k = 1;                  // 3 for a note dated in December
};
Annex15Words annex15Words(text::Date date);

// "val" holds MyYear, MyMonth, Mtext (the note's text), m_k, _opis and _chisl (empty); "rows" the
// note's rows in entry order.
print::PrintJob annex15NotePrint(const db::Record& header, const std::vector<db::Record>& rows,
                                 const NoteKey& key, print::PrintRequisites requisites);

}  // namespace pelt::reports::annexes::kpk
