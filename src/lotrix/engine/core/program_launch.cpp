#include "lotrix/engine/core/program_launch.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#include <vector>

extern char** environ;

namespace lotrix {

bool startProgram(const std::string& program, std::string_view document) {
    if (program.empty()) return false;
    std::string name = program;
    std::string argument(document);
    // A document named like an option would be read as one.
    if (argument.starts_with('-')) argument.insert(0, "./");
    std::vector<char*> argv{name.data(), argument.data(), nullptr};
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, name.c_str(), nullptr, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) return false;
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace lotrix
