/*
 * Keeps one result per distinct formula text, so that a repeated text is looked up instead of
 * parsed again, whether it parsed or failed. Texts, numbers and cell prefixes are stored once and
 * referred to by index. The text and spelled-prefix tables share one open-addressing scheme: a
 * slot holds the key's index plus one, with 0 for empty, and the keys themselves live in separate
 * arrays that must grow in step with the slots.
 */
#include "framework/formula/parsed_formulas.h"

#include <algorithm>
#include <cstring>

namespace pelt::framework::formula {
namespace {

using Parsed = ParsedFormulas::Parsed;

// Eight bytes at a time: formula texts are short, and this costs less than the library's hash on them.
std::size_t hashOf(std::string_view text) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
    const auto word = [](const char* at) {
        std::uint64_t w;
        // Copying allows a word to start at any address, aligned or not.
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
        // Reading back from the end stays inside the text. For 11 bytes, i is 8 and the word
        // covers bytes 3 to 10; on a little-endian machine the shift by 40 bits leaves bytes 8 to
        // 10.
        if (size >= 8)
            tail = word(at + size - 8) >> (8 * (8 - (size - i)));
        else
            std::memcpy(&tail, at, size);
        h = (h ^ tail) * kMultiplier;
    }
    h ^= h >> 32;
    return static_cast<std::size_t>(h * kMultiplier ^ (h >> 29));
}

// Room in `slots` for `room` keys at half load at most, the first `count` (keys(i) giving key i) rehashed
// where the slots widen.
template <class Slot, class Key>
void widen(std::vector<Slot>& slots, std::size_t count, std::size_t room, Key&& keys) {
    // 64 slots serve up to 32 keys; asking room for the 33rd doubles them to 128.
    if (2 * room <= slots.size()) return;
    // The size stays a power of two so that a mask can replace the remainder, and half load
    // guarantees the empty slot that ends each probe.
    std::size_t size = std::max<std::size_t>(64, slots.size());
    while (size < 2 * room) size *= 2;
    std::vector<Slot> wider(size);
    for (std::size_t i = 0; i < count; ++i) {
        // Hashed again from the key, because a slot keeps only the low 32 bits of the hash.
        const std::size_t h = hashOf(keys(i));
        std::size_t at = h & (size - 1);
        while (wider[at].index != 0) at = (at + 1) & (size - 1);
        wider[at] = {static_cast<std::uint32_t>(i + 1), static_cast<std::uint32_t>(h)};
    }
    slots = std::move(wider);
}

// The slot of the key with `hash` for which `equal(index)` holds, or the empty slot where it goes.
template <class Slot, class Key, class Equal>
Slot& placeOf(std::vector<Slot>& slots, std::size_t count, std::size_t hash, Key&& keys, Equal&& equal) {
    // Widening comes before the probe, since it would invalidate the returned reference. A caller
    // that gets an empty slot must fill it and append the key, or count and slots disagree at the
    // next call.
    widen(slots, count, count + 1, keys);
    const std::size_t mask = slots.size() - 1;
    std::size_t at = hash & mask;
    // The stored hash bits are compared first, so keys are seldom compared in full.
    for (; slots[at].index != 0; at = (at + 1) & mask)
        if (slots[at].hash == static_cast<std::uint32_t>(hash) && equal(slots[at].index - 1)) break;
    return slots[at];
}

}  // namespace

// Letters in lower case.
std::string ParsedFormulas::lowered(std::string_view letters) {
    std::string text(letters);
    // Setting this bit lowers ASCII letters ('S' 0x53 becomes 's' 0x73) but alters some other
    // characters too, so only letters may be passed.
    for (char& c : text) c = static_cast<char>(c | 0x20);
    return text;
}

std::size_t ParsedFormulas::NumberHash::operator()(Exact number) const {
    const auto low = static_cast<std::uint64_t>(number.mantissa());
    const auto high = static_cast<std::uint64_t>(number.mantissa() >> 64);
    return static_cast<std::size_t>(((low ^ (high * 0xC2B2AE3D27D4EB4FULL)) * 0x9E3779B97F4A7C15ULL) >> 32);
}

// Appends without looking for a duplicate; callers search their own table first.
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
    // The size is read before the push, so it is the index this number is about to get.
    numberSlots_.add(number, static_cast<std::uint32_t>(numbers_.size()));
    numbers_.push_back(number);
    return lastNumber_ = static_cast<std::int32_t>(numbers_.size() - 1);
}

std::uint32_t ParsedFormulas::prefixNumber(std::string_view prefix) {
    // A nonzero packed code takes the code table; only prefixes that give 0 go through the hashed
    // table below.
    if (const std::uint64_t code = packedLetters(prefix)) return codeNumber(code, prefix);
    const std::size_t hash = hashOf(prefix);
    // Lookup takes two steps: the slot gives a place in spelled_, which gives the number in
    // prefixes_. They differ because prefixes_ also holds those added by code.
    Slot& slot = placeOf(
        prefixSlots_, spelled_.size(), hash,
        [&](std::size_t i) -> std::string_view { return prefixes_[spelled_[i]]; },
        [&](std::uint32_t i) { return prefixes_[spelled_[i]] == prefix; });
    if (slot.index == 0) {
        slot = {static_cast<std::uint32_t>(spelled_.size() + 1), static_cast<std::uint32_t>(hash)};
        spelled_.push_back(added(std::string(prefix)));
    }
    return spelled_[slot.index - 1];
}

// The cells of one formula lie together and in tree order, so its cell i is cells_[p.first + i].
void ParsedFormulas::keepCells(const std::vector<CellName>& cells, Parsed& p) {
    p.first = static_cast<std::uint32_t>(cells_.size());
    p.count = static_cast<std::uint32_t>(cells.size());
    for (const CellName& cell : cells) cells_.push_back({prefixNumber(cell.prefix), cell.row});
}

// Whether the operand at node `index` is a cell or a number, negated or not.
bool ParsedFormulas::isOperand(const Formula& f, std::int32_t index) {
    const Node* n = &f.nodes[static_cast<std::size_t>(index)];
    // Looks through one negation only; a negated negation is not an operand.
    if (n->op == Op::Negate) n = &f.nodes[static_cast<std::size_t>(n->a)];
    return n->op == Op::Cell || n->op == Op::Number;
}

// A root that is no Sum counts as a sum of one term. A product, quotient, comparison, iif or
// nested sum among the terms makes the answer false.
bool ParsedFormulas::isTreeSum(const Formula& f) {
    const Node& root = f.nodes[static_cast<std::size_t>(f.root)];
    if (root.op != Op::Sum) return isOperand(f, f.root);
    for (std::int32_t i = root.a; i < root.a + root.b; ++i)
        if (!isOperand(f, f.terms[static_cast<std::size_t>(i)].node)) return false;
    return true;
}

const char* ParsedFormulas::keepText(std::string_view text) {
    if (text.size() > blockSize_ - blockUsed_) {
        // A new block is at least twice the last, and the rest of the old one stays unused: with
        // 4000 of 4096 bytes taken, a 200-byte text opens a block of 8192. Earlier blocks are
        // never moved, so views into them hold.
        blockSize_ = std::max<std::size_t>(std::max<std::size_t>(2 * blockSize_, 4096), text.size());
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize_));
        blockUsed_ = 0;
    }
    char* at = blocks_.back().get() + blockUsed_;
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    blockUsed_ += text.size();
    return at;
}

const ParsedFormulas::Parsed ParsedFormulas::kReadPlain{.plainSum = true};

const ParsedFormulas::Parsed& ParsedFormulas::parsedTree(std::string_view text) {
    const std::size_t hash = hashOf(text);
    Slot& slot = placeOf(
        slots_, texts_.size(), hash, [&](std::size_t i) { return texts_[i]; },
        [&](std::uint32_t i) { return texts_[i] == text; });
    if (slot.index != 0) return parsed_[slot.index - 1];
    slot = {static_cast<std::uint32_t>(texts_.size() + 1), static_cast<std::uint32_t>(hash)};
    // The key must view the kept copy, as the caller's buffer may be gone by the next lookup.
    // texts_ and parsed_ grow together, so one slot index serves both.
    texts_.emplace_back(keepText(text), text.size());
    Parsed& p = parsed_.emplace_back();
    try {
        Formula tree = parseFormula(text);
        p.plainSum = isTreeSum(tree);
        if (!p.plainSum) keepCells(tree.cells, p);
        // detail indexes trees_ here but errors_ in the handler below, so failed must be checked
        // before using it.
        p.detail = static_cast<std::int32_t>(trees_.size());
        trees_.push_back(std::move(tree));
    } catch (const ParseError& e) {
        p.failed = true;
        p.detail = static_cast<std::int32_t>(errors_.size());
        errors_.emplace_back(e.what());
    }
    return p;
}

}  // namespace pelt::framework::formula
