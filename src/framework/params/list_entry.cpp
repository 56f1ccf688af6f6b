#include "framework/params/list_entry.h"


namespace pelt::framework::params {

int indexOfValue(const ListEntries& entries, std::string_view value) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].value == value) return static_cast<int>(i);
    return -1;
}

}  // namespace pelt::framework::params
