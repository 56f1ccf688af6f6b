#pragma once
// The note windows of annexes 15 (dod17) and 21 (dovidka5).
#include <cstdint>
#include <string>

#include "reports/annexes/ui/note_window.h"

namespace pelt::reports::annexes::ui {

NoteWindowDecl annex15NoteWindow();
// `orgName` fills the client's name whenever the note opens.
NoteWindowDecl annex21NoteWindow(const std::string& orgName);

// Annual annex 15's closing turnovers (dod15) and the older overdue-receivables note (dod15_n_old).
NoteWindowDecl turnoversNoteWindow();
NoteWindowDecl overdueNoteWindow();
// Reference notes 4 and 5 (dovidka4_08) and 6 (dovidka6_08); note 6's column names in vuz.ini.
NoteWindowDecl referenceNoteWindow(std::int64_t number);

}  // namespace pelt::reports::annexes::ui
