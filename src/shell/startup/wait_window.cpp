/*
 * Keeps the single hook in a function-local static, created on first use, which begin_wait and
 * end_wait both reach through showWaitWindow.
 */
#include "shell/startup/wait_window.h"

#include <utility>

namespace pelt::shell {
namespace {

WaitWindowHook& current() {
    static WaitWindowHook hook;
    return hook;
}

void showWaitWindow(bool visible) {
    if (current()) current()(visible);
}

}  // namespace

WaitWindowHook installWaitWindow(WaitWindowHook hook) { return std::exchange(current(), std::move(hook)); }

void begin_wait() { showWaitWindow(true); }

void end_wait() { showWaitWindow(false); }

}  // namespace pelt::shell
