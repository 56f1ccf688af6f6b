#pragma once
// The configuration dialog's two-button choices, each bound to one entry of vuz.ini.
#include <cstddef>
#include <span>
#include <string_view>

namespace pelt::shell::config {

enum class ChoiceButton { First, Second };

// How a value found in the file selects a button.
enum class ChoiceRule {
    OneSelectsFirst,        // "1" (blanks trimmed) selects button 1, anything else button 2
    OneSelectsSecond,       // "1" selects button 2, anything else button 1
    NumberOneSelectsFirst,  // a value that reads as the number 1 selects button 1
};

struct ChoiceDecl {
    std::string_view label;
    std::string_view button1;
    std::string_view button2;
    std::string_view section;
    std::string_view entry;
    std::string_view value1;  // written for button 1
    std::string_view value2;  // written for button 2
    ChoiceButton initial;     // the choice before loading, kept when the entry is missing
    std::string_view missingDefault;
    ChoiceRule rule;
};

// The thirteen choices in the order the dialog shows and saves them.
std::span<const ChoiceDecl> choiceDecls();
// Positions in choiceDecls() in the order the dialog loads them (and writes missing defaults).
std::span<const std::size_t> choiceLoadOrder();

// The button a value read from the file selects.
ChoiceButton choiceFor(const ChoiceDecl& decl, std::string_view value);

}  // namespace pelt::shell::config
