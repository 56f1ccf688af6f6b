#pragma once
// One line of a drop-down list: the text the user reads and the value the list hands back.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/codepage.h"

namespace pelt::framework::params {

struct ListEntry {
    std::string text = {};
    std::string value = {};
    friend bool operator==(const ListEntry&, const ListEntry&) = default;
};

using ListEntries = std::vector<ListEntry>;

using text::firstChars;

// Position of the entry holding `value`, or -1.
int indexOfValue(const ListEntries& entries, std::string_view value);

}  // namespace pelt::framework::params
