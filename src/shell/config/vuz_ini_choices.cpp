/*
 * Holds the fixed table of two-button choices and turns a value read from vuz.ini into the button
 * it selects. Loading walks the table through the positions of choiceLoadOrder(), while saving
 * walks it directly and writes value1 or value2.
 */
#include "shell/config/vuz_ini_choices.h"

#include <array>

#include "platform/text/trim.h"
#include "shell/startup/leading_number.h"

namespace pelt::shell::config {
namespace {

using enum ChoiceButton;
using enum ChoiceRule;

// kLoadOrder refers to these rows by position, so inserting or moving a row means renumbering it.
// Each row's rule has to agree with its written values: DCS_NOT stores "0" for button 1 and
// therefore needs OneSelectsSecond, under which "0" selects button 1 again.
constexpr std::array<ChoiceDecl, 13> kChoices{{
    {"Суммировать при выходе из форм?", "Да", "Нет", "CONF", "DCS_NOT", "0", "1", First, "0",
     OneSelectsSecond},
    {"Сортировать по имени спис. орг.?", "Да", "Нет", "CONF", "ORG_LIST_SORT", "1", "0", First, "0",
     OneSelectsFirst},
    {"Исп. общий фаил рекомендаций?", "Общий", "Свой", "CONF", "IS_ERR", "1", "0", First, "0",
     OneSelectsFirst},
    {"Использовать общие справочники?", "Да", "Нет", "CONF", "IS_PATH", "1", "0", First, "0",
     OneSelectsFirst},
    {"Импортировать справочник Пен.Отч.?", "Да", "Нет", "savedod", "impPen", "1", "3", First, "1",
     OneSelectsFirst},
    {"Зарплатні звіти", "Да", "Нет", "call", "zar", "1", "0", Second, "0", OneSelectsFirst},
    {"Податковий облік", "Да", "Нет", "call", "nal", "1", "0", Second, "0", OneSelectsFirst},
    {"Галузеві звіти", "Да", "Нет", "call", "otr", "1", "0", Second, "0", OneSelectsFirst},
    {"Розрахунок енергоносіїв", "Да", "Нет", "call", "en", "1", "0", Second, "0", OneSelectsFirst},
    {"Без основних режимів", "Да", "Нет", "call", "osn", "1", "0", Second, "0", OneSelectsFirst},
    {"Упорядковувати по номеру організації", "Да", "Нет", "call", "order", "1", "0", Second, "0",
     OneSelectsFirst},
    {"Створювати протокол помилок", "Да", "Нет", "CONF", "protError", "1", "0", Second, "0",
     NumberOneSelectsFirst},
    {"Перевіряти ув'язки при закритті форми", "Да", "Нет", "CONF", "FormUv", "1", "0", Second, "0",
     NumberOneSelectsFirst},
}};

// CONF and savedod first, then protError and FormUv, then the part switches of call.
constexpr std::array<std::size_t, 13> kLoadOrder{0, 1, 2, 3, 4, 11, 12, 5, 6, 7, 8, 9, 10};

}  // namespace

std::span<const ChoiceDecl> choiceDecls() { return kChoices; }

std::span<const std::size_t> choiceLoadOrder() { return kLoadOrder; }

// Any text other than a one, including an empty value, falls to the other button: impPen with "3"
// gives Second, as "3" is not "1".
ChoiceButton choiceFor(const ChoiceDecl& decl, std::string_view value) {
    const bool isOne = pelt::text::trimBlanks(value) == "1";
    switch (decl.rule) {
        case OneSelectsFirst:
            return isOne ? First : Second;
        case OneSelectsSecond:
            return isOne ? Second : First;
        case NumberOneSelectsFirst:
            return shell::leadingNumber(value) == db::Decimal(1) ? First : Second;
    }
    // Reached only by a rule value outside the three enumerators, since each case returns.
    return decl.initial;
}

}  // namespace pelt::shell::config
