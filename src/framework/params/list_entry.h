#pragma once
// One line of a drop-down list: the text the user reads and the value the list hands back.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pelt::framework::params {

struct ListEntry {
    std::string text = {};
    std::string value = {};
    friend bool operator==(const ListEntry&, const ListEntry&) = default;
};

using ListEntries = std::vector<ListEntry>;

// The first `count` characters (code points) of UTF-8 text.
std::string_view firstChars(std::string_view utf8, std::size_t count);

// Position of the entry holding `value`, or -1.
int indexOfValue(const ListEntries& entries, std::string_view value);

}  // namespace pelt::framework::params
