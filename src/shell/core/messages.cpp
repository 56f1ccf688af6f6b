/*
 * Keeps the single sink through which messages and questions pass, starting with a fallback that
 * writes to standard error.
 */
#include "shell/core/messages.h"

#include <cstdio>
#include <string>

namespace pelt::shell {
namespace {

class StderrSink : public MessageSink {
public:
    void show(MessageIcon, std::string_view title, std::string_view text) override {
        // A string_view need not end in a zero byte, so its length is passed as the precision.
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(title.size()), title.data(),
                     static_cast<int>(text.size()), text.data());
    }
    bool ask(std::string_view title, std::string_view text) override {
        show(MessageIcon::Question, title, text);
        return false;
    }
};

std::unique_ptr<MessageSink>& current() {
    static std::unique_ptr<MessageSink> sink = std::make_unique<StderrSink>();
    return sink;
}

}  // namespace

MessageSink& messages() { return *current(); }

std::unique_ptr<MessageSink> installMessageSink(std::unique_ptr<MessageSink> sink) {
    // After the swap the parameter holds the previous sink. A reference taken earlier from
    // messages() lives only as long as the caller keeps that one.
    current().swap(sink);
    return sink;
}

}  // namespace pelt::shell
