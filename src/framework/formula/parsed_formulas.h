#pragma once
// Formula texts parsed once and kept: runs given the same store read each distinct text only once.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/formula/formula.h"

namespace pelt::framework::formula {

class ParsedFormulas {
public:
    struct Parsed {
        std::optional<Formula> formula;
        std::string error;  // the parse error when there is no formula
    };

    // The text's tree or its parse error, and the text as kept, which lives as long as the store.
    std::pair<const std::string*, const Parsed*> of(std::string_view text);
    std::size_t size() const { return byText_.size(); }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, Parsed, TextHash, std::equal_to<>> byText_;
};

}  // namespace pelt::framework::formula
