#include "framework/params/list_entry.h"

#include "platform/text/codepage.h"

namespace pelt::framework::params {

std::string_view firstChars(std::string_view utf8, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count && pos < utf8.size(); ++n) pelt::text::nextCodePoint(utf8, pos);
    return utf8.substr(0, pos);
}

int indexOfValue(const ListEntries& entries, std::string_view value) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].value == value) return static_cast<int>(i);
    return -1;
}

}  // namespace pelt::framework::params
