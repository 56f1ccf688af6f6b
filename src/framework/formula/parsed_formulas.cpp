#include "framework/formula/parsed_formulas.h"

#include <algorithm>
#include <cstring>

#include "framework/formula/plain_reader.h"

namespace pelt::framework::formula {
namespace {

using Parsed = ParsedFormulas::Parsed;

// Letters in lower case.
std::string lowered(std::string_view letters) {
    std::string text(letters);
    for (char& c : text) c = static_cast<char>(c | 0x20);
    return text;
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
        const std::size_t h = ParsedFormulas::hashOf(keys(i));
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

std::size_t ParsedFormulas::NumberHash::operator()(Exact number) const {
    const auto low = static_cast<std::uint64_t>(number.mantissa());
    const auto high = static_cast<std::uint64_t>(number.mantissa() >> 64);
    return static_cast<std::size_t>(((low ^ (high * 0xC2B2AE3D27D4EB4FULL)) * 0x9E3779B97F4A7C15ULL) >> 32);
}

std::uint32_t ParsedFormulas::added(std::string prefix) {
    prefixes_.push_back(std::move(prefix));
    return static_cast<std::uint32_t>(prefixes_.size() - 1);
}

std::uint32_t ParsedFormulas::addedCode(std::uint64_t code, std::string_view letters) {
    const std::uint32_t number = added(lowered(letters));
    codeSlots_.add(code, number);
    return number;
}

std::int32_t ParsedFormulas::keptNumberIndex(Exact number) {
    if (const std::uint32_t kept = numberSlots_.find(number); kept != NumberSlots::kNone)
        return lastNumber_ = static_cast<std::int32_t>(kept);
    numberSlots_.add(number, static_cast<std::uint32_t>(numbers_.size()));
    numbers_.push_back(number);
    return lastNumber_ = static_cast<std::int32_t>(numbers_.size() - 1);
}

std::uint32_t ParsedFormulas::prefixNumber(std::string_view prefix) {
    if (const std::uint64_t code = packedLetters(prefix)) return codeNumber(code, prefix);
    const std::size_t hash = hashOf(prefix);
    Slot& slot = slotOf(
        prefixSlots_, spelled_.size(), hash,
        [&](std::size_t i) -> std::string_view { return prefixes_[spelled_[i]]; },
        [&](std::uint32_t i) { return prefixes_[spelled_[i]] == prefix; });
    if (slot.index == 0) {
        slot = {static_cast<std::uint32_t>(spelled_.size() + 1), static_cast<std::uint32_t>(hash)};
        spelled_.push_back(added(std::string(prefix)));
    }
    return spelled_[slot.index - 1];
}

void ParsedFormulas::keepCells(const std::vector<CellName>& cells, Parsed& p) {
    p.first = static_cast<std::uint32_t>(cells_.size());
    p.count = static_cast<std::uint32_t>(cells.size());
    for (const CellName& cell : cells) cells_.push_back({prefixNumber(cell.prefix), cell.row});
}

struct ParsedFormulas::SumSink {
    ParsedFormulas& store;
    void number(Exact value, bool negative) { store.keepNumber(value, negative); }
    void cell(std::string_view letters, std::uint64_t code, std::int64_t row, bool negative) {
        const std::uint32_t prefix =
            code != 0 ? store.codeNumber(code, letters) : store.prefixNumber(lowered(letters));
        store.operands_.push_back({row, prefix, false, negative});
    }
};

// The operand at node `index`: false when it is neither a cell nor a number, negated or not.
bool ParsedFormulas::keptOperand(const Formula& f, std::int32_t index, bool negative) {
    const Node* n = &f.nodes[static_cast<std::size_t>(index)];
    if (n->op == Op::Negate) {
        negative = !negative;
        n = &f.nodes[static_cast<std::size_t>(n->a)];
    }
    if (n->op == Op::Cell) {
        const CellName& cell = f.cells[static_cast<std::size_t>(n->a)];
        operands_.push_back({cell.row, prefixNumber(cell.prefix), false, negative});
        return true;
    }
    if (n->op != Op::Number) return false;
    keepNumber(n->number, negative);
    return true;
}

bool ParsedFormulas::keptTreeSum(const Formula& f) {
    const Node& root = f.nodes[static_cast<std::size_t>(f.root)];
    if (root.op != Op::Sum) return keptOperand(f, f.root, false);
    for (std::int32_t i = root.a; i < root.a + root.b; ++i) {
        const SumTerm& t = f.terms[static_cast<std::size_t>(i)];
        if (!keptOperand(f, t.node, t.negative)) return false;
    }
    return true;
}

void ParsedFormulas::reserve(std::size_t texts) {
    constexpr std::size_t kOperands = 4;
    roomFor(texts_, texts);
    roomFor(parsed_, texts);
    roomFor(operands_, kOperands * texts);
    widen(slots_, texts_.size(), texts_.size() + texts + 1, [&](std::size_t i) { return texts_[i]; });
}

const char* ParsedFormulas::keepText(std::string_view text) {
    if (text.size() > blockSize_ - blockUsed_) {
        blockSize_ = std::max<std::size_t>(std::max<std::size_t>(2 * blockSize_, 4096), text.size());
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize_));
        blockUsed_ = 0;
    }
    char* at = blocks_.back().get() + blockUsed_;
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    blockUsed_ += text.size();
    return at;
}

std::pair<std::string_view, const ParsedFormulas::Parsed*> ParsedFormulas::of(std::string_view text,
                                                                            std::size_t hash) {
    Slot& slot = slotOf(
        slots_, texts_.size(), hash, [&](std::size_t i) { return texts_[i]; },
        [&](std::uint32_t i) { return texts_[i] == text; });
    if (slot.index != 0) return {texts_[slot.index - 1], &parsed_[slot.index - 1]};
    // Built in place from its halves: a view stored whole and read back at once stalls the next read.
    const char* at = keepText(text);
    slot = {static_cast<std::uint32_t>(texts_.size() + 1), static_cast<std::uint32_t>(hash)};
    texts_.emplace_back(at, text.size());
    const std::string_view kept(at, text.size());
    Parsed& p = parsed_.emplace_back();
    // Operands taken of a text that turns out not to be a plain sum are dropped.
    const auto keptSum = [&](bool isSum) {
        p.plainSum = isSum;
        if (!isSum) operands_.resize(p.first);
        p.count = isSum ? static_cast<std::uint32_t>(operands_.size()) - p.first : 0;
        return isSum;
    };
    p.first = static_cast<std::uint32_t>(operands_.size());
    SumSink sink{*this};
    if (!keptSum(plain::Reader(text, sink).read())) {
        try {
            Formula tree = parseFormula(text);
            if (!keptSum(keptTreeSum(tree))) {
                keepCells(tree.cells, p);
                p.detail = static_cast<std::int32_t>(trees_.size());
                trees_.push_back(std::move(tree));
            }
        } catch (const ParseError& e) {
            p.failed = true;
            p.first = 0;
            p.detail = static_cast<std::int32_t>(errors_.size());
            errors_.emplace_back(e.what());
        }
    }
    return {kept, &p};
}

}  // namespace pelt::framework::formula
