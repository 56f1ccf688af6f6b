#pragma once
// Readings of fields of records read on demand, remembered by the fields' stored bytes: a field whose
// records repeat a few values (a KPK, a code, a date, an account) is decoded once for each of them while
// it stays among the recent ones. The bytes decide the reading, so a value that cannot be read still
// fails at the first record that holds it.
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
        if (bytes.size() > kWide || bytes.empty()) return decode();
        return find({ending(bytes, kWide - 8), ending(bytes, kWide)}, decode);
    }
    // The same of two fields read together, `a` and `b`, each of at most 8 bytes.
    template <class Decode>
    T get(std::string_view a, std::string_view b, Decode&& decode) {
        if (a.size() > 8 || b.size() > 8 || a.empty() || b.empty()) return decode();
        return find({ending(a, 8), ending(b, 8)}, decode);
    }

private:
    // The reader keeps this many bytes readable before a record's field ends.
    static constexpr std::size_t kWide = 16;
    static_assert(dbf::kRecordPadding >= kWide);

    struct Key {
        std::uint64_t low = 0, high = 0;
        bool operator==(const Key&) const = default;
    };
    struct Slot {
        Key key;
        bool held = false;
        T value{};
    };

    template <class Decode>
    T find(const Key& key, Decode& decode) {
        Slot& slot = slots_[(key.low * 0x9E3779B97F4A7C15u ^ key.high * 0xC2B2AE3D27D4EB4Fu) >> (64 - Bits)];
        if (slot.held && slot.key == key) return slot.value;
        T value = decode();
        slot = {key, true, value};
        return value;
    }

    // The 8 bytes that end `end` bytes before the end of the field, those before the field zeroed (the
    // width of a field is the same in every record).
    static std::uint64_t ending(std::string_view field, std::size_t end) {
        static constexpr std::array<unsigned char, 2 * kWide> kMasks = [] {
            std::array<unsigned char, 2 * kWide> masks{};
            for (std::size_t i = kWide; i < masks.size(); ++i) masks[i] = 0xFF;
            return masks;
        }();
        const char* const start = field.data() + field.size() - end;
        std::uint64_t bytes, kept;
        std::memcpy(&bytes, start, 8);
        std::memcpy(&kept, kMasks.data() + kWide - end + field.size(), 8);
        return bytes & kept;
    }

    std::array<Slot, std::size_t{1} << Bits> slots_{};
};

}  // namespace pelt::reports::treasury::imports
