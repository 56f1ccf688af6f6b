#pragma once
// Formula texts parsed once and kept: runs given the same store read each distinct text only once.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/formula/formula.h"

namespace pelt::framework::formula {

class ParsedFormulas {
public:
    // One operand of a formula that is a plain sum: a cell (by index into the formula's cells) or a number
    // (by index into `numbers`), and the sign before it.
    struct SumOperand {
        std::int32_t index;
        bool number;
        bool negative;
    };

    struct Parsed {
        std::optional<Formula> formula;
        std::string error;  // the parse error when there is no formula
        // The cells again, compactly: each one's prefix as an index into `prefixes` (each prefix once, in
        // the order of first use) and its row.
        std::vector<std::string> prefixes;
        std::vector<std::uint32_t> cellPrefixes;
        std::vector<std::int64_t> cellRows;
        // A formula that only adds and subtracts cells, numbers and their negations is this sum of
        // operands, in their order.
        bool plainSum = false;
        std::vector<SumOperand> sum;
        std::vector<Exact> numbers;
    };

    // The text's tree or its parse error, and the text as kept, which lives as long as the store.
    std::pair<const std::string*, const Parsed*> of(std::string_view text);
    std::size_t size() const { return byText_.size(); }

    // The binding of the last run that used this store, which the next run over the same rows and
    // texts takes as it is (see compute.cpp); it points into the parsed texts kept here.
    const std::shared_ptr<void>& binding() const { return binding_; }
    void keepBinding(std::shared_ptr<void> binding) { binding_ = std::move(binding); }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, Parsed, TextHash, std::equal_to<>> byText_;
    std::shared_ptr<void> binding_;
};

}  // namespace pelt::framework::formula
