#pragma once
// Drop-down lists filled from the logic's list entries, their value being the entry's value.
#include <string>
#include <string_view>

#include "framework/params/list_entry.h"

class QComboBox;

namespace pelt::framework::params {

// Fills `combo` and shows the entry holding `value` (none when no entry holds it).
void fillCombo(QComboBox& combo, const ListEntries& entries, std::string_view value);
// The value of the entry shown; empty when none is.
std::string comboValue(const QComboBox& combo);

}  // namespace pelt::framework::params
