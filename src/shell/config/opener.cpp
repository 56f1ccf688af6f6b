#include "shell/config/opener.h"

#include "platform/fs/shell_execute.h"

namespace pelt::shell::config {

Opener desktopOpener() {
    return [](std::string_view target) { return fs::MyShellExecute(target); };
}

Opener programStarter() {
    return [](std::string_view program) { return fs::startProgram(program, {}); };
}

}  // namespace pelt::shell::config
