#pragma once
// Message boxes of the logic layer shown as Qt message boxes over the active window.
#include "shell/core/messages.h"

namespace pelt::app {

class QtMessageSink : public shell::MessageSink {
public:
    void show(shell::MessageIcon icon, std::string_view title, std::string_view text) override;
    bool ask(std::string_view title, std::string_view text) override;
};

}  // namespace pelt::app
