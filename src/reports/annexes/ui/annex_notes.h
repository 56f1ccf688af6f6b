#pragma once
// The note windows of annexes 15 (dod17) and 21 (dovidka5).
#include <string>

#include "reports/annexes/ui/note_window.h"

namespace pelt::reports::annexes::ui {

NoteWindowDecl annex15NoteWindow();
// `orgName` fills the client's name whenever the note opens.
NoteWindowDecl annex21NoteWindow(const std::string& orgName);

}  // namespace pelt::reports::annexes::ui
