#pragma once
// The wait window that long operations show before they start and hide when they end.
#include <functional>

namespace pelt::shell {

// Shows (true) or hides (false) the open wait window.
using WaitWindowHook = std::function<void(bool visible)>;

// Installs the hook of the open wait window (an empty hook: none is open); gives back the previous one.
WaitWindowHook installWaitWindow(WaitWindowHook hook);

// Show and hide the wait window; nothing happens while none is open.
void begin_wait();
void end_wait();

// Shows the wait window for the length of a scope.
class WaitScope {
public:
    WaitScope() { begin_wait(); }
    ~WaitScope() { end_wait(); }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;
};

}  // namespace pelt::shell
