#pragma once
// Running test code in another process, for locks that only another process can hold.
#include <sys/wait.h>
#include <unistd.h>
#include <functional>

namespace pelt::fs::test_support {

// The exit status of `body` run in a child process.
inline int exitCodeInChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs `take` in a child process that then keeps what it took (open files, locks) until destruction.
class HoldingChild {
public:
    explicit HoldingChild(const std::function<void()>& take) {
        int ready[2];
        int release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(release[1]);
            take();
            char c = 1;
            (void)!write(ready[1], &c, 1);
            (void)!read(release[0], &c, 1);
            _exit(0);
        }
        char c = 0;
        (void)!read(ready[0], &c, 1);
        close(ready[0]);
        close(ready[1]);
        close(release[0]);
        release_ = release[1];
    }
    ~HoldingChild() {
        close(release_);
        int status = 0;
        if (pid_ > 0) waitpid(pid_, &status, 0);
    }
    HoldingChild(const HoldingChild&) = delete;
    HoldingChild& operator=(const HoldingChild&) = delete;

private:
    pid_t pid_ = -1;
    int release_ = -1;
};

}  // namespace pelt::fs::test_support
