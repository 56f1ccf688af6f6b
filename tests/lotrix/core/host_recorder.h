#pragma once
// Records what the library shows, opens and reports as progress while a test runs, in place of the
// message boxes, the desktop's opener and the progress window.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lotrix/engine/core/host_hooks.h"

namespace lotrix::test {

struct HostLog {
    std::vector<std::string> messages;  // "caption: text"
    std::vector<std::string> opened;
    std::vector<std::string> progress;  // "text ...", "range N"; positions are not logged
    int lastPosition = 0;
};

inline HostLog& hostLog() {
    static HostLog log;
    return log;
}

class RecordingProgress : public ProgressWindow {
public:
    void setText(std::string_view text) override {
        hostLog().progress.push_back("text " + std::string(text));
    }
    void setRange(int maximum) override { hostLog().progress.push_back("range " + std::to_string(maximum)); }
    void setPosition(int position) override { hostLog().lastPosition = position; }
};

// Installs the recorders for the scope of a test and restores the hooks before it.
class ScopedHostRecorder {
public:
    ScopedHostRecorder() {
        hostLog() = {};
        message_ = installMessageHook([](std::string_view caption, std::string_view text) {
            hostLog().messages.push_back(std::string(caption) + ": " + std::string(text));
        });
        progress_ = installProgressHook([]() -> std::unique_ptr<ProgressWindow> {
            hostLog().progress.emplace_back("open");
            return std::make_unique<RecordingProgress>();
        });
        open_ = installOpenHook([](std::string_view path) {
            hostLog().opened.emplace_back(path);
            return true;
        });
    }
    ~ScopedHostRecorder() {
        installMessageHook(message_);
        installProgressHook(progress_);
        installOpenHook(open_);
    }
    ScopedHostRecorder(const ScopedHostRecorder&) = delete;
    ScopedHostRecorder& operator=(const ScopedHostRecorder&) = delete;

    HostLog* operator->() const { return &hostLog(); }

private:
    MessageHook message_;
    ProgressHook progress_;
    OpenHook open_;
};

}  // namespace lotrix::test
