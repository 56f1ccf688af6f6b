#pragma once
// Formula texts parsed once and kept: runs given the same store read each distinct text only once.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/formula/formula.h"
#include "framework/formula/parser.h"

namespace pelt::framework::formula {

class ParsedFormulas {
public:
    // One operand of a formula that is a plain sum: a cell (by index into the formula's cells) or a number
    // (by index into its numbers), and the sign before it.
    using SumOperand = PlainSum::Operand;

    // A kept text: its lists lie in the store's pools, read through the store.
    struct Parsed {
        // The tree, kept for a formula that is not a plain sum.
        std::optional<Formula> formula;
        std::string error;  // the parse error; empty when the text reads
        // A formula that only adds and subtracts cells, numbers and their negations is a sum of operands.
        bool plainSum = false;
        // The cells compactly: each one's prefix as an index into the text's prefixes (each prefix once, in
        // the order of first use) and its row.
        std::uint32_t firstPrefix = 0, prefixCount = 0;
        std::uint32_t firstCell = 0, cellCount = 0;
        std::uint32_t firstOperand = 0, operandCount = 0;
        std::uint32_t firstNumber = 0, numberCount = 0;
    };

    // Moving keeps the kept texts and parses where they lie; a copy would point into the original.
    ParsedFormulas() = default;
    ParsedFormulas(ParsedFormulas&&) = default;
    ParsedFormulas& operator=(ParsedFormulas&&) = default;
    ParsedFormulas(const ParsedFormulas&) = delete;
    ParsedFormulas& operator=(const ParsedFormulas&) = delete;

    // The text's parse, and the text as kept, which lives as long as the store. A text that reads has
    // its tree or is a plain sum.
    std::pair<std::string_view, const Parsed*> of(std::string_view text);
    std::size_t size() const { return parsed_.size(); }

    std::span<const std::string> prefixes(const Parsed& p) const { return range(prefixes_, p.firstPrefix, p.prefixCount); }
    std::span<const std::uint32_t> cellPrefixes(const Parsed& p) const {
        return range(cellPrefixes_, p.firstCell, p.cellCount);
    }
    std::span<const std::int64_t> cellRows(const Parsed& p) const { return range(cellRows_, p.firstCell, p.cellCount); }
    std::span<const SumOperand> sum(const Parsed& p) const { return range(operands_, p.firstOperand, p.operandCount); }
    std::span<const Exact> numbers(const Parsed& p) const { return range(numbers_, p.firstNumber, p.numberCount); }

    // The binding of the last run that used this store, which the next run over the same rows and
    // texts takes as it is (see compute.cpp); it points into the parsed texts kept here.
    const std::shared_ptr<void>& binding() const { return binding_; }
    void keepBinding(std::shared_ptr<void> binding) { binding_ = std::move(binding); }

private:
    template <class T>
    static std::span<const T> range(const std::vector<T>& pool, std::uint32_t first, std::uint32_t count) {
        return std::span<const T>(pool).subspan(first, count);
    }
    void keepCells(const std::vector<CellName>& cells, Parsed& p);
    std::string_view keepText(std::string_view text);
    void grow();

    std::deque<Parsed> parsed_;
    // The kept texts in blocks that never move.
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t blockUsed_ = 0, blockSize_ = 0;
    // Open addressing by the text's hash: each slot the index of a parse in parsed_ plus one, 0 for none.
    std::vector<std::uint32_t> slots_;
    std::vector<std::string_view> texts_;  // of each parse
    std::vector<std::string> prefixes_;
    std::vector<std::uint32_t> cellPrefixes_;
    std::vector<std::int64_t> cellRows_;
    std::vector<SumOperand> operands_;
    std::vector<Exact> numbers_;
    PlainSum scratch_;
    std::shared_ptr<void> binding_;
};

}  // namespace pelt::framework::formula
