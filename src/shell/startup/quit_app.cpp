/*
 * Asks through the shared message service and returns the answer, closing nothing itself.
 */
#include "shell/startup/quit_app.h"

#include "shell/core/messages.h"

namespace pelt::shell {

bool QuitApp() { return messages().ask("Выход", "Вы действительно хотите выйти из программы?"); }

}  // namespace pelt::shell
