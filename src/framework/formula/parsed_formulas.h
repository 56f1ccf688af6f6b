#pragma once
// Formula texts parsed once and kept: runs given the same store read each distinct text only once.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/formula/formula.h"
#include "framework/formula/parser.h"
#include "framework/formula/value_slots.h"

namespace pelt::framework::formula {

class ParsedFormulas {
public:
    // One operand of a formula that is a plain sum, and the sign before it: a cell (its prefix as the store
    // numbers the prefixes, and its row) or a number (by its index in the store, which keeps each value
    // once).
    struct SumOperand {
        std::int64_t row;
        std::uint32_t index;
        bool number;
        bool negative;
    };

    // A kept text: its tree, error and lists lie in the store's pools, read through the store. Small, as the
    // store keeps one per text.
    struct Parsed {
        std::int32_t detail = -1;  // a tree's place among the trees, or an error's among the errors
        // A formula that only adds and subtracts cells, numbers and their negations is a sum of operands,
        // which hold its cells; another keeps its cells apart and its tree, kept for a formula that is not a
        // plain sum.
        bool plainSum = false;
        bool failed = false;                 // the text does not read: `detail` is its error
        std::uint32_t first = 0, count = 0;  // a sum's operands, or the cells of another formula
    };

    // Moving keeps the kept texts and parses where they lie; a copy would point into the original.
    ParsedFormulas() = default;
    ParsedFormulas(ParsedFormulas&&) = default;
    ParsedFormulas& operator=(ParsedFormulas&&) = default;
    ParsedFormulas(const ParsedFormulas&) = delete;
    ParsedFormulas& operator=(const ParsedFormulas&) = delete;

    // The text's parse, valid until the next call, and the text as kept, which lives as long as the
    // store. A text that reads has its tree or is a plain sum.
    std::pair<std::string_view, const Parsed*> of(std::string_view text) { return of(text, hashOf(text)); }
    // The same given the text's hashOf, which `ahead` takes to fetch its place in the store before it is
    // needed: a caller about to look up several texts fetches their places together.
    std::pair<std::string_view, const Parsed*> of(std::string_view text, std::size_t hash);
    // Eight bytes at a time: formula texts are short, and this costs less than the library's hash on them.
    // Inline, as it runs once per text a run reads.
    static std::size_t hashOf(std::string_view text) {
        constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
        const auto word = [](const char* at) {
            std::uint64_t w;
            std::memcpy(&w, at, 8);
            return w;
        };
        const std::size_t size = text.size();
        const char* at = text.data();
        std::uint64_t h = size * kMultiplier;
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            h = (h ^ word(at + i)) * kMultiplier;
            h ^= h >> 29;
        }
        if (i < size) {
            // The last bytes: the word ending the text, shifted past the bytes already taken.
            std::uint64_t tail = 0;
            if (size >= 8)
                tail = word(at + size - 8) >> (8 * (8 - (size - i)));
            else
                std::memcpy(&tail, at, size);
            h = (h ^ tail) * kMultiplier;
        }
        h ^= h >> 32;
        return static_cast<std::size_t>(h * kMultiplier ^ (h >> 29));
    }
    void ahead(std::size_t hash) const {
        // In integers and without a condition, under which GCC drops the prefetch; a prefetch of an
        // address outside the slots, as for an empty store, reads nothing.
        const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(slots_.data()) +
                                  (hash & (slots_.size() - 1)) * sizeof(Slot);
        __builtin_prefetch(reinterpret_cast<const void*>(at));
    }
    std::size_t size() const { return parsed_.size(); }
    // Room for about `texts` more texts of a few operands each.
    void reserve(std::size_t texts);

    const Formula* tree(const Parsed& p) const {
        return p.plainSum || p.failed ? nullptr : &trees_[static_cast<std::size_t>(p.detail)];
    }
    std::string_view error(const Parsed& p) const {
        return p.failed ? std::string_view(errors_[static_cast<std::size_t>(p.detail)]) : std::string_view();
    }
    // A cell compactly: its prefix as the store numbers the prefixes of all its texts, and its row.
    struct Cell {
        std::uint32_t prefix;
        std::int64_t row;
    };
    std::span<const Cell> cells(const Parsed& p) const {
        return p.plainSum ? std::span<const Cell>() : range(cells_, p.first, p.count);
    }
    const std::string& prefix(std::uint32_t number) const { return prefixes_[number]; }
    std::size_t prefixCount() const { return prefixes_.size(); }
    std::span<const SumOperand> sum(const Parsed& p) const {
        return p.plainSum ? range(operands_, p.first, p.count) : std::span<const SumOperand>();
    }
    Exact number(std::int32_t index) const { return numbers_[static_cast<std::size_t>(index)]; }
    std::size_t numberCount() const { return numbers_.size(); }

    // The binding of the last run that used this store, which the next run over the same rows and
    // texts takes as it is (see compute.cpp); it points into the parsed texts kept here.
    const std::shared_ptr<void>& binding() const { return binding_; }
    void keepBinding(std::shared_ptr<void> binding) { binding_ = std::move(binding); }

private:
    // Open addressing by hash: a slot holds an index plus one (0 for none) and the hash's low bits, which
    // spare comparing most keys that only share a slot.
    struct Slot {
        std::uint32_t index = 0, hash = 0;
    };
    struct CodeHash {
        std::size_t operator()(std::uint64_t code) const {
            return static_cast<std::size_t>((code * 0x9E3779B97F4A7C15ULL) >> 32);
        }
    };
    struct NumberHash {
        std::size_t operator()(Exact number) const;
    };
    template <class T>
    static std::span<const T> range(const std::vector<T>& pool, std::uint32_t first, std::uint32_t count) {
        return std::span<const T>(pool).subspan(first, count);
    }
    void keepCells(const std::vector<CellName>& cells, Parsed& p);
    // Takes the operands of a plain sum as they are read, after operands_ (see plain_reader.h).
    struct SumSink;
    // The tree's operands after operands_ where it is a plain sum; false (some perhaps taken) for another.
    bool keptTreeSum(const Formula& f);
    bool keptOperand(const Formula& f, std::int32_t index, bool negative);
    void keepNumber(Exact number, bool negative) {
        operands_.push_back({0, static_cast<std::uint32_t>(numberIndex(number)), true, negative});
    }
    const char* keepText(std::string_view text);  // where the copy lies
    // The number of a prefix in lower case; codeNumber: of letters in any case and their packedLetters.
    std::uint32_t prefixNumber(std::string_view prefix);
    std::uint32_t codeNumber(std::uint64_t code, std::string_view letters) {
        if (const std::uint32_t kept = codeSlots_.find(code); kept != CodeSlots::kNone) return kept;
        return addedCode(code, letters);
    }
    std::uint32_t addedCode(std::uint64_t code, std::string_view letters);
    std::uint32_t added(std::string prefix);
    // The last index given, inline, as texts mostly write one or two numbers; keptNumberIndex otherwise.
    std::int32_t numberIndex(Exact number) {
        if (lastNumber_ >= 0 && numbers_[static_cast<std::size_t>(lastNumber_)] == number) return lastNumber_;
        return keptNumberIndex(number);
    }
    std::int32_t keptNumberIndex(Exact number);

    std::vector<Parsed> parsed_;
    std::deque<Formula> trees_;
    std::vector<std::string> errors_;
    // The kept texts in blocks that never move.
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t blockUsed_ = 0, blockSize_ = 0;
    std::vector<Slot> slots_;              // of the parses, by their texts
    std::vector<std::string_view> texts_;  // of each parse
    std::vector<std::string> prefixes_;    // each once, in the order of first use
    using CodeSlots = ValueSlots<std::uint64_t, CodeHash>;
    using NumberSlots = ValueSlots<Exact, NumberHash>;
    CodeSlots codeSlots_;  // of the prefixes of a few letters
    std::vector<Slot> prefixSlots_;        // of the other prefixes, by their texts
    std::vector<std::uint32_t> spelled_;   // the numbers of the prefixes in prefixSlots_, in their order
    std::vector<Cell> cells_;
    std::vector<SumOperand> operands_;
    std::vector<Exact> numbers_;                   // each value once
    NumberSlots numberSlots_;  // of numbers_, by value
    std::int32_t lastNumber_ = -1;  // the index numberIndex gave last
    std::shared_ptr<void> binding_;
};

}  // namespace pelt::framework::formula
