#pragma once
// A message sink for tests: records what was shown and answers questions from a script.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "shell/core/messages.h"

namespace pelt::test {

struct ShownMessage {
    shell::MessageIcon icon;
    std::string title;
    std::string text;
};

class RecordingMessages : public shell::MessageSink {
public:
    void show(shell::MessageIcon icon, std::string_view title, std::string_view text) override {
        shown.push_back({icon, std::string(title), std::string(text)});
    }
    bool ask(std::string_view title, std::string_view text) override {
        shown.push_back({shell::MessageIcon::Question, std::string(title), std::string(text)});
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<ShownMessage> shown;
    std::deque<bool> answers;
};

// Installs a RecordingMessages for the scope of a test and restores the previous sink after it.
class ScopedMessages {
public:
    ScopedMessages() {
        auto sink = std::make_unique<RecordingMessages>();
        sink_ = sink.get();
        previous_ = shell::installMessageSink(std::move(sink));
    }
    ~ScopedMessages() { shell::installMessageSink(std::move(previous_)); }
    ScopedMessages(const ScopedMessages&) = delete;
    ScopedMessages& operator=(const ScopedMessages&) = delete;

    RecordingMessages* operator->() { return sink_; }

private:
    RecordingMessages* sink_;
    std::unique_ptr<shell::MessageSink> previous_;
};

}  // namespace pelt::test
