#pragma once
// The wait window over a long run: shown when the run starts, hidden by end() before the run's closing
// message, or when the run leaves early.
#include "shell/startup/wait_window.h"

namespace pelt::schema::maintenance {

class WaitRun {
public:
    WaitRun() { shell::begin_wait(); }
    ~WaitRun() { end(); }
    WaitRun(const WaitRun&) = delete;
    WaitRun& operator=(const WaitRun&) = delete;

    void end() {
        if (shown_) shell::end_wait();
        shown_ = false;
    }

private:
    bool shown_ = true;
};

}  // namespace pelt::schema::maintenance
