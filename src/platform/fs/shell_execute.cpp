/*
 * Starts programs without waiting for them. MyShellExecute checks its target and hands it to
 * xdg-open through startProgram, which settles the program's path and passes it to spawnDetached.
 * The result tells only whether the process started; its exit status is collected in the
 * background and dropped.
 */
#include "platform/fs/shell_execute.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/text/config_path.h"

extern char** environ;

namespace pelt::fs {
namespace {

namespace stdfs = std::filesystem;

bool isExecutableFile(const stdfs::path& p) {
    std::error_code ec;
    return stdfs::is_regular_file(p, ec) && access(p.c_str(), X_OK) == 0;
}

std::optional<stdfs::path> findOnPath(const std::string& name) {
    const char* env = std::getenv("PATH");
    const std::string_view dirs = env != nullptr ? env : "/usr/local/bin:/usr/bin:/bin";
    // With `<=` an empty last entry is still seen: "/bin:" gives "/bin" and then "", which means
    // the current folder.
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string_view::npos) end = dirs.size();
        const std::string dir(dirs.substr(start, end - start));
        const stdfs::path candidate = stdfs::path(dir.empty() ? "." : dir) / name;
        if (isExecutableFile(candidate)) return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

bool looksLikeUrl(std::string_view s) {
    return s.find("://") != std::string_view::npos || s.starts_with("mailto:");
}

// posix_spawn reports a failed exec as its result; the child gets its own session, default signals and
// none of our descriptors beyond the standard three. A detached thread reaps it so no zombie stays.
bool spawnDetached(const stdfs::path& program, std::vector<std::string> args) {
    // argv points into this string and into `args`, so both must stay alive and unchanged until
    // posix_spawn returns.
    std::string programText = program.string();
    std::vector<char*> argv{programText.data()};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    // Ignored signals stay ignored across an exec and blocked ones stay blocked, so both are reset
    // for the child. Neither setting takes effect without its flag in the call below.
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    const int rc = posix_spawn(&pid, programText.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    // `pid` is captured by value because the thread outlives this call.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace

bool MyShellExecute(std::string_view target) {
    if (target.empty()) return false;
    std::string argument(target);
    // A URL goes on unchanged; anything else is taken as a path, which must exist.
    if (!looksLikeUrl(target)) {
        const stdfs::path path = text::normalizePath(target);
        std::error_code ec;
        if (!stdfs::exists(path, ec)) return false;
        // A leading "-" would read as an option of the opener.
        argument = path.string().starts_with('-') ? "./" + path.string() : path.string();
    }
    return startProgram("xdg-open", {argument});
}

bool startProgram(std::string_view program, std::vector<std::string> args) {
    if (program.empty()) return false;
    const stdfs::path path(program);
    // A program with a folder part, such as "./tool", skips the PATH search and its executable
    // test; whether it can run then shows in the result of posix_spawn.
    const auto found = path.has_parent_path() ? std::optional<stdfs::path>(path) : findOnPath(path.string());
    return found && spawnDetached(*found, std::move(args));
}

}  // namespace pelt::fs
