#pragma once
// What runs make of formula texts. A plain sum is read from its text each time, its operands handed on as
// they are read, and nothing of it kept; any other text is parsed once and kept, so that runs given the
// same store parse it only once.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/formula/formula.h"
#include "framework/formula/parser.h"
#include "framework/formula/plain_reader.h"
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

    // A text's parse: its tree, error and cells lie in the store's pools, read through the store. Small, as
    // the store keeps one per text it parses.
    struct Parsed {
        // A tree's place among the trees, or an error's among the errors; -1 for a sum the plain reader
        // reads.
        std::int32_t detail = -1;
        // A formula that only adds and subtracts cells, numbers and their negations is a sum of operands,
        // which hold its cells; another keeps its cells apart and its tree. A plain sum that only the parser
        // reads keeps its tree, whose operands `of` hands on.
        bool plainSum = false;
        bool failed = false;                 // the text does not read: `detail` is its error
        std::uint32_t first = 0, count = 0;  // the cells of a formula that is no plain sum
    };

    // Moving keeps the kept texts and parses where they lie; a copy would point into the original.
    ParsedFormulas() = default;
    ParsedFormulas(ParsedFormulas&&) = default;
    ParsedFormulas& operator=(ParsedFormulas&&) = default;
    ParsedFormulas(const ParsedFormulas&) = delete;
    ParsedFormulas& operator=(const ParsedFormulas&) = delete;

    // The text's parse, valid until the next call. A text that reads has its tree or is a plain sum, whose
    // operands go to `sink.take(const SumOperand&)` in the order written, each call anew: a run binds them
    // as they come. Where the plain reader gives up part way, `sink.drop()` forgets what it took.
    template <class Sink>
    const Parsed* of(std::string_view text, Sink& sink) {
        Numbering<Sink> numbering{*this, sink};
        if (plain::Reader(text, numbering).read()) return &kReadPlain;
        sink.drop();
        const Parsed& p = parsedTree(text);
        if (p.plainSum) handTreeSum(trees_[static_cast<std::size_t>(p.detail)], sink);
        return &p;
    }
    // The texts parsed and kept: those the plain reader refuses.
    std::size_t size() const { return parsed_.size(); }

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
    Exact number(std::int32_t index) const { return numbers_[static_cast<std::size_t>(index)]; }
    std::size_t numberCount() const { return numbers_.size(); }

    // The binding of the last run that used this store, which the next run over the same rows and
    // texts takes as it is (see compute.cpp); it points into the trees kept here.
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
    static const Parsed kReadPlain;  // what `of` gives for a plain sum
    // The kept parse of a text the plain reader refuses, parsed where it is new.
    const Parsed& parsedTree(std::string_view text);
    static bool isTreeSum(const Formula& f);
    static bool isOperand(const Formula& f, std::int32_t index);

    // Hands the plain reader's operands to `sink`, their prefixes and numbers as the store numbers them.
    template <class Sink>
    struct Numbering {
        ParsedFormulas& store;
        Sink& sink;
        void number(Exact value, bool negative) { sink.take(store.numberOperand(value, negative)); }
        void cell(std::string_view letters, std::uint64_t code, std::int64_t row, bool negative) {
            const std::uint32_t prefix =
                code != 0 ? store.codeNumber(code, letters) : store.prefixNumber(lowered(letters));
            sink.take(SumOperand{row, prefix, false, negative});
        }
    };
    template <class Sink>
    void handTreeSum(const Formula& f, Sink& sink) {
        const Node& root = f.nodes[static_cast<std::size_t>(f.root)];
        if (root.op != Op::Sum) return handOperand(f, f.root, false, sink);
        for (std::int32_t i = root.a; i < root.a + root.b; ++i) {
            const SumTerm& t = f.terms[static_cast<std::size_t>(i)];
            handOperand(f, t.node, t.negative, sink);
        }
    }
    // The cell or number at node `index`, negated or not.
    template <class Sink>
    void handOperand(const Formula& f, std::int32_t index, bool negative, Sink& sink) {
        const Node* n = &f.nodes[static_cast<std::size_t>(index)];
        if (n->op == Op::Negate) {
            negative = !negative;
            n = &f.nodes[static_cast<std::size_t>(n->a)];
        }
        if (n->op == Op::Number) {
            sink.take(numberOperand(n->number, negative));
            return;
        }
        const CellName& cell = f.cells[static_cast<std::size_t>(n->a)];
        sink.take(SumOperand{cell.row, prefixNumber(cell.prefix), false, negative});
    }
    static std::string lowered(std::string_view letters);
    SumOperand numberOperand(Exact value, bool negative) {
        return {0, static_cast<std::uint32_t>(numberIndex(value)), true, negative};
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
    std::vector<Exact> numbers_;                   // each value once
    NumberSlots numberSlots_;  // of numbers_, by value
    std::int32_t lastNumber_ = -1;  // the index numberIndex gave last
    std::shared_ptr<void> binding_;
};

}  // namespace pelt::framework::formula
