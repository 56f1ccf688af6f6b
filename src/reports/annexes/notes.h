#pragma once
// The kinds of note the list dialogs serve: "dovidka_pre" the annex 20 and 21 notes and the annex 4, 5
// and 6 notes, "dod17_pre" annex 15's explanatory notes.
#include <span>
#include <string_view>

#include "framework/annex/note_list.h"

namespace pelt::reports::annexes {

std::span<const framework::annex::NoteKind> referenceNoteKinds();
// The kind the menu names; null for a name that is none.
const framework::annex::NoteKind* referenceNoteKind(std::string_view name);

}  // namespace pelt::reports::annexes
