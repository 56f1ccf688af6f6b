#pragma once
// Hash maps keyed by text that are searched with a string_view, no key string made for the search.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pelt::text {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};

template <class V>
using TextMap = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;

}  // namespace pelt::text
