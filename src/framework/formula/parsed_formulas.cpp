#include "framework/formula/parsed_formulas.h"

#include <algorithm>
#include <cstring>

namespace pelt::framework::formula {
namespace {

using Parsed = ParsedFormulas::Parsed;

// The operand at node `index` as a plain sum's: false when it is neither a cell nor a number, negated or
// not.
bool addOperand(const Formula& f, std::int32_t index, bool negative, PlainSum& sum) {
    const Node* n = &f.nodes[static_cast<std::size_t>(index)];
    if (n->op == Op::Negate) {
        negative = !negative;
        n = &f.nodes[static_cast<std::size_t>(n->a)];
    }
    if (n->op == Op::Cell) {
        sum.operands.push_back({n->a, false, negative});
        return true;
    }
    if (n->op != Op::Number) return false;
    sum.numbers.push_back(n->number);
    sum.operands.push_back({static_cast<std::int32_t>(sum.numbers.size() - 1), true, negative});
    return true;
}

// The tree as a plain sum (its cells left out), or false.
bool readAsSum(const Formula& f, PlainSum& sum) {
    sum.operands.clear();
    sum.numbers.clear();
    const Node& root = f.nodes[static_cast<std::size_t>(f.root)];
    if (root.op != Op::Sum) return addOperand(f, f.root, false, sum);
    for (std::int32_t i = root.a; i < root.a + root.b; ++i) {
        const SumTerm& t = f.terms[static_cast<std::size_t>(i)];
        if (!addOperand(f, t.node, t.negative, sum)) return false;
    }
    return true;
}

// FNV-1a: formula texts and prefixes are short, and this costs less than the library's hash on them.
std::size_t hashOf(std::string_view text) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return static_cast<std::size_t>(h ^ (h >> 32));
}

// Room in `slots` for `room` keys at half load at most, the first `count` (keys(i) giving key i) rehashed
// where the slots widen.
template <class Slot, class Key>
void widen(std::vector<Slot>& slots, std::size_t count, std::size_t room, Key&& keys) {
    if (2 * room <= slots.size()) return;
    std::size_t size = std::max<std::size_t>(64, slots.size());
    while (size < 2 * room) size *= 2;
    std::vector<Slot> wider(size);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t h = hashOf(keys(i));
        std::size_t at = h & (size - 1);
        while (wider[at].index != 0) at = (at + 1) & (size - 1);
        wider[at] = {static_cast<std::uint32_t>(i + 1), static_cast<std::uint32_t>(h)};
    }
    slots = std::move(wider);
}

// The slot of the key with `hash` for which `equal(index)` holds, or the empty slot where it goes.
template <class Slot, class Key, class Equal>
Slot& slotOf(std::vector<Slot>& slots, std::size_t count, std::size_t hash, Key&& keys, Equal&& equal) {
    widen(slots, count, count + 1, keys);
    const std::size_t mask = slots.size() - 1;
    std::size_t at = hash & mask;
    for (; slots[at].index != 0; at = (at + 1) & mask)
        if (slots[at].hash == static_cast<std::uint32_t>(hash) && equal(slots[at].index - 1)) break;
    return slots[at];
}

// Room for `more` elements, growing as push_back would, so that a store reserved for run after run
// does not move its pools each time.
template <class T>
void roomFor(std::vector<T>& pool, std::size_t more) {
    if (pool.capacity() - pool.size() < more) pool.reserve(std::max(2 * pool.capacity(), pool.size() + more));
}

}  // namespace

std::uint32_t ParsedFormulas::prefixNumber(const std::string& prefix) {
    const std::size_t hash = hashOf(prefix);
    Slot& slot = slotOf(
        prefixSlots_, prefixes_.size(), hash, [&](std::size_t i) -> std::string_view { return prefixes_[i]; },
        [&](std::uint32_t i) { return prefixes_[i] == prefix; });
    if (slot.index == 0) {
        slot = {static_cast<std::uint32_t>(prefixes_.size() + 1), static_cast<std::uint32_t>(hash)};
        prefixes_.push_back(prefix);
    }
    return slot.index - 1;
}

void ParsedFormulas::keepCells(const std::vector<CellName>& cells, Parsed& p) {
    p.firstCell = static_cast<std::uint32_t>(cells_.size());
    p.cellCount = static_cast<std::uint32_t>(cells.size());
    for (const CellName& cell : cells) cells_.push_back({prefixNumber(cell.prefix), cell.row});
}

void ParsedFormulas::reserve(std::size_t texts) {
    constexpr std::size_t kOperands = 4;
    roomFor(texts_, texts);
    roomFor(cells_, kOperands * texts);
    roomFor(operands_, kOperands * texts);
    widen(slots_, texts_.size(), texts_.size() + texts + 1, [&](std::size_t i) { return texts_[i]; });
}

std::string_view ParsedFormulas::keepText(std::string_view text) {
    if (text.size() > blockSize_ - blockUsed_) {
        blockSize_ = std::max<std::size_t>(std::max<std::size_t>(2 * blockSize_, 4096), text.size());
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize_));
        blockUsed_ = 0;
    }
    char* at = blocks_.back().get() + blockUsed_;
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    blockUsed_ += text.size();
    return {at, text.size()};
}

std::pair<std::string_view, const ParsedFormulas::Parsed*> ParsedFormulas::of(std::string_view text) {
    const std::size_t hash = hashOf(text);
    Slot& slot = slotOf(
        slots_, texts_.size(), hash, [&](std::size_t i) { return texts_[i]; },
        [&](std::uint32_t i) { return texts_[i] == text; });
    if (slot.index != 0) return {texts_[slot.index - 1], &parsed_[slot.index - 1]};
    const std::string_view kept = keepText(text);
    slot = {static_cast<std::uint32_t>(texts_.size() + 1), static_cast<std::uint32_t>(hash)};
    texts_.push_back(kept);
    Parsed& p = parsed_.emplace_back();
    PlainSum& sum = scratch_;
    if (readPlainSum(text, sum)) {
        keepCells(sum.cells, p);
        p.plainSum = true;
    } else {
        try {
            Formula tree = parseFormula(text);
            keepCells(tree.cells, p);
            p.plainSum = readAsSum(tree, sum);
            if (!p.plainSum) {
                p.tree = static_cast<std::int32_t>(trees_.size());
                trees_.push_back(std::move(tree));
            }
        } catch (const ParseError& e) {
            p.error = static_cast<std::int32_t>(errors_.size());
            errors_.emplace_back(e.what());
        }
    }
    if (p.plainSum) {
        p.firstOperand = static_cast<std::uint32_t>(operands_.size());
        p.operandCount = static_cast<std::uint32_t>(sum.operands.size());
        operands_.insert(operands_.end(), sum.operands.begin(), sum.operands.end());
        p.firstNumber = static_cast<std::uint32_t>(numbers_.size());
        p.numberCount = static_cast<std::uint32_t>(sum.numbers.size());
        numbers_.insert(numbers_.end(), sum.numbers.begin(), sum.numbers.end());
    }
    return {kept, &p};
}

}  // namespace pelt::framework::formula
