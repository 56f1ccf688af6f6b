#pragma once
// Items numbered from 0 grouped by a key without copying the key: an open-addressing table of the first
// item of each key, sized once for the most items it will hold. The caller gives each item's hash and
// tells whether two items have the same key.
#include <cstdint>
#include <vector>

namespace pelt::framework::imports {

class FirstIndex {
public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    explicit FirstIndex(std::size_t most) {
        std::size_t size = 16;
        while (size < 2 * most) size *= 2;
        slots_.resize(size);
        mask_ = size - 1;
    }

    // The first item added with the key of `item` (`same(first)` holds), or `item`, added now, when there
    // is none.
    template <class Same>
    std::uint32_t add(std::uint32_t item, std::size_t hash, Same&& same) {
        const auto tag = static_cast<std::uint32_t>(hash >> 32) ^ static_cast<std::uint32_t>(hash);
        for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
            Slot& slot = slots_[at];
            if (slot.item == kNone) {
                slot = {tag, item};
                return item;
            }
            if (slot.tag == tag && same(slot.item)) return slot.item;
        }
    }

private:
    struct Slot {
        std::uint32_t tag = 0;
        std::uint32_t item = kNone;
    };
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

}  // namespace pelt::framework::imports
