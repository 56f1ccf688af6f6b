#pragma once
// The search dialog "Поиск" of the organisation lists.
#include <optional>
#include <string>

class QWidget;

namespace pelt::shell {

// Shows gcpoisk in the field "Условие". Leaving the field (Enter or Tab) gives its text; closing the
// dialog otherwise gives nullopt.
std::optional<std::string> askSearchText(QWidget* parent);

}  // namespace pelt::shell
