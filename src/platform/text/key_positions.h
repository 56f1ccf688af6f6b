#pragma once
// The positions of texts in a list the caller keeps, found by the text. A lookup reads one slot of a
// small table of positions (open addressing) and then the one entry it names, where a node-based map
// chases scattered nodes.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace pelt::text {

class KeyPositions {
public:
    // Room for `expected` keys before the table grows.
    explicit KeyPositions(std::size_t expected = 0) : slots_(slotsFor(expected), kNone) {}

    std::size_t size() const { return count_; }

    // The position of `key`; keyAt(p) gives the key of each position p added before.
    template <class KeyAt>
    std::optional<std::size_t> find(std::string_view key, const KeyAt& keyAt) const {
        for (std::size_t slot = firstSlot(key);; slot = next(slot)) {
            const std::uint32_t at = slots_[slot];
            if (at == kNone) return std::nullopt;
            if (keyAt(at) == key) return at;
        }
    }

    // The position of `key`; a key not added before takes the next one, size() before the call, and
    // `added` is true.
    template <class KeyAt>
    std::pair<std::size_t, bool> findOrAdd(std::string_view key, const KeyAt& keyAt) {
        if (const auto at = find(key, keyAt)) return {*at, false};
        if (2 * (count_ + 1) > slots_.size()) {
            slots_.assign(2 * slots_.size(), kNone);
            for (std::size_t at = 0; at < count_; ++at) take(firstSlot(keyAt(at)), at);
        }
        take(firstSlot(key), count_);
        return {count_++, true};
    }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // At most half the slots in use, so that runs of taken slots stay short.
    static std::size_t slotsFor(std::size_t keys) {
        return std::bit_ceil(std::max<std::size_t>(64, 2 * (keys + 1)));
    }
    std::size_t firstSlot(std::string_view key) const {
        return std::hash<std::string_view>{}(key) & (slots_.size() - 1);
    }
    std::size_t next(std::size_t slot) const { return (slot + 1) & (slots_.size() - 1); }
    void take(std::size_t slot, std::size_t at) {
        while (slots_[slot] != kNone) slot = next(slot);
        slots_[slot] = static_cast<std::uint32_t>(at);
    }

    std::vector<std::uint32_t> slots_;
    std::size_t count_ = 0;
};

}  // namespace pelt::text
