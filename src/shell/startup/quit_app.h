#pragma once
// The shutdown handler's question.

namespace pelt::shell {

// Asks "Вы действительно хотите выйти из программы?" (title "Выход"). True on Yes: the caller then
// closes every window and ends the program; on No nothing is closed.
bool QuitApp();

}  // namespace pelt::shell
