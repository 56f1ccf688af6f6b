#pragma once
// Records when the wait window is shown and hidden, each time with the number of messages shown by then,
// for the scope of a test.
#include <cstddef>
#include <vector>

#include "shell/startup/wait_window.h"
#include "support/recording_messages.h"

namespace pelt::test {

class WaitLog {
public:
    struct Event {
        bool visible;
        std::size_t messagesBefore;
        bool operator==(const Event&) const = default;
    };

    explicit WaitLog(ScopedMessages& messages)
        : previous_(shell::installWaitWindow([this, &messages](bool visible) {
              events.push_back({visible, messages->shown.size()});
          })) {}
    ~WaitLog() { shell::installWaitWindow(std::move(previous_)); }
    WaitLog(const WaitLog&) = delete;
    WaitLog& operator=(const WaitLog&) = delete;

    std::vector<Event> events;

private:
    shell::WaitWindowHook previous_;
};

}  // namespace pelt::test
