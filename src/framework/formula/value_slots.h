#pragma once
// Indexes kept by small values of their own (packed letters, numbers) in open addressing at half load
// at most.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pelt::framework::formula {

template <class Key, class Hash>
class ValueSlots {
public:
    // The index kept for `key`, kNone for none: a plain index, which a caller keeps in a register where an
    // optional would pass through memory.
    static constexpr std::uint32_t kNone = static_cast<std::uint32_t>(-1);
    std::uint32_t find(const Key& key) const {
        if (slots_.empty()) return kNone;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = Hash{}(key) & mask; slots_[at].index != 0; at = (at + 1) & mask)
            if (slots_[at].key == key) return slots_[at].index - 1;
        return kNone;
    }

    // Keeps `index` for `key`, which has none yet.
    void add(const Key& key, std::uint32_t index) {
        if (2 * (count_ + 1) > slots_.size()) widen();
        place(slots_, {key, index + 1});
        ++count_;
    }

private:
    // A slot holds its index plus one, 0 for none.
    struct Slot {
        Key key{};
        std::uint32_t index = 0;
    };

    static void place(std::vector<Slot>& into, const Slot& slot) {
        const std::size_t mask = into.size() - 1;
        std::size_t at = Hash{}(slot.key) & mask;
        while (into[at].index != 0) at = (at + 1) & mask;
        into[at] = slot;
    }

    void widen() {
        std::vector<Slot> wider(std::max<std::size_t>(64, 2 * slots_.size()));
        for (const Slot& slot : slots_)
            if (slot.index != 0) place(wider, slot);
        slots_ = std::move(wider);
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace pelt::framework::formula
