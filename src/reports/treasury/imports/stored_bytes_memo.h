#pragma once
// Readings of one field of records read on demand, remembered by the field's stored bytes: a field whose
// records repeat a few values (a KPK, a code, a date) is decoded once for each of them while it stays
// among the recent ones. The bytes decide the reading, so a value that cannot be read still fails at the
// first record that holds it.
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/dbf/reader.h"

namespace pelt::reports::treasury::imports {

template <class T, int Bits = 6>
class StoredBytesMemo {
public:
    // The reading of `bytes` (a field of a dbf::Record), decode() giving it when they are not remembered.
    template <class Decode>
    T get(std::string_view bytes, Decode&& decode) {
        static_assert(dbf::kRecordPadding >= kMaxWidth);
        if (bytes.size() > kMaxWidth || bytes.empty()) return decode();
        const Key key = keyOf(bytes);
        Slot& slot = slots_[(key.low * 0x9E3779B97F4A7C15u ^ key.high * 0xC2B2AE3D27D4EB4Fu) >> (64 - Bits)];
        if (slot.held && slot.key == key) return slot.value;
        T value = decode();
        slot = {key, true, value};
        return value;
    }

private:
    static constexpr std::size_t kMaxWidth = 16;
    struct Key {
        std::uint64_t low = 0, high = 0;
        bool operator==(const Key&) const = default;
    };
    struct Slot {
        Key key;
        bool held = false;
        T value{};
    };

    // The 16 bytes that end with the field, those before it zeroed (the reader keeps them readable; the
    // width of a field is the same in every record).
    static Key keyOf(std::string_view bytes) {
        static constexpr std::array<unsigned char, 2 * kMaxWidth> kMasks = [] {
            std::array<unsigned char, 2 * kMaxWidth> masks{};
            for (std::size_t i = kMaxWidth; i < masks.size(); ++i) masks[i] = 0xFF;
            return masks;
        }();
        const char* const start = bytes.data() + bytes.size() - kMaxWidth;
        const unsigned char* const mask = kMasks.data() + bytes.size();
        Key key, kept;
        std::memcpy(&key.low, start, 8);
        std::memcpy(&key.high, start + 8, 8);
        std::memcpy(&kept.low, mask, 8);
        std::memcpy(&kept.high, mask + 8, 8);
        return {key.low & kept.low, key.high & kept.high};
    }

    std::array<Slot, std::size_t{1} << Bits> slots_{};
};

}  // namespace pelt::reports::treasury::imports
