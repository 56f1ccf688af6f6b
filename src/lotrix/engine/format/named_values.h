#pragma once
// Tables of reserved names and what they stand for.
#include <optional>
#include <span>
#include <string_view>

namespace lotrix {

template <class T>
struct Named {
    std::string_view name;
    T value;
};

// The value of the entry whose name equals `name` exactly.
template <class T>
std::optional<T> findNamed(std::span<const Named<T>> table, std::string_view name) {
    for (const auto& entry : table)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

}  // namespace lotrix
