#pragma once
// Message boxes of the logic layer. Windows install a sink that shows them; tests install one that
// records them and answers questions from a script.
#include <memory>
#include <string>
#include <string_view>

namespace pelt::shell {

enum class MessageIcon { None, Information, Exclamation, Stop, Question };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(MessageIcon icon, std::string_view title, std::string_view text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool ask(std::string_view title, std::string_view text) = 0;
};

// The sink in use; before one is installed, messages go to standard error and questions answer No.
MessageSink& messages();
// Installs a sink and gives back the previous one.
std::unique_ptr<MessageSink> installMessageSink(std::unique_ptr<MessageSink> sink);

}  // namespace pelt::shell
