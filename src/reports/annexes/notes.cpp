/*
 * Holds the fixed list of note kinds and finds one of them by its exact name.
 */
#include "reports/annexes/notes.h"

#include <algorithm>
#include <vector>

namespace pelt::reports::annexes {

std::span<const framework::annex::NoteKind> referenceNoteKinds() {
    // Built once, on the first call, and kept to the program's end, so the span and the pointers
    // handed out stay valid. dovidka4_08 and dovidka5_08 share their tables and differ by the
    // number 4 or 5. In dod17 the nullopt fills the number's place so that true reaches the member
    // after it.
    static const std::vector<framework::annex::NoteKind> kinds = {
        {"dovidka", "d_dovidka_y", "d_dovidka_yg", "pkey", "dovidka"},
        {"dovidka5", "d_dovidka_y5", "d_dovidka_yg5", "pkey", "dovidka5"},
        {"dovidka4_08", "vuz_4_head", "vuz_4", "vuz_head", "dovidka4_08", 4},
        {"dovidka5_08", "vuz_4_head", "vuz_4", "vuz_head", "dovidka4_08", 5},
        {"dovidka6_08", "vuz_6_head", "vuz_6", "vuz_head", "dovidka6_08", 6},
        {"dod17", "dod17_pre", "dod17", "pkey", "dod17", std::nullopt, true},
    };
    return kinds;
}

const framework::annex::NoteKind* referenceNoteKind(std::string_view name) {
    const auto kinds = referenceNoteKinds();
    const auto found =
        std::ranges::find_if(kinds, [&](const framework::annex::NoteKind& k) { return k.name == name; });
    return found == kinds.end() ? nullptr : &*found;
}

}  // namespace pelt::reports::annexes
