#pragma once
// A window whose text prompts are answered from a script; an empty script answers Cancel.
#include <QString>
#include <deque>
#include <optional>
#include <string>

namespace pelt::test {

template <class Window>
class ScriptedPrompt : public Window {
public:
    using Window::Window;
    std::deque<std::string> answers;

protected:
    std::optional<std::string> askText(const QString&, const QString&, const QString&) override {
        if (answers.empty()) return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace pelt::test
