#pragma once
// Fixed-size integers stored in byte buffers: little-endian in tables, big-endian in FoxPro memo files.
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstring>

namespace pelt::dbf {

template <std::unsigned_integral T>
T loadLe(const char* p) {
    T v = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&v, p, sizeof v);  // one load, which the loop below does not become
    } else {
        for (std::size_t i = sizeof(T); i-- > 0;) v = static_cast<T>(v << 8 | static_cast<unsigned char>(p[i]));
    }
    return v;
}

template <std::unsigned_integral T>
T loadBe(const char* p) {
    T v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) v = static_cast<T>(v << 8 | static_cast<unsigned char>(p[i]));
    return v;
}

template <std::unsigned_integral T>
void storeLe(char* p, T v) {
    for (std::size_t i = 0; i < sizeof(T); ++i, v = static_cast<T>(v >> 8))
        p[i] = static_cast<char>(v & 0xFF);
}

template <std::unsigned_integral T>
void storeBe(char* p, T v) {
    for (std::size_t i = sizeof(T); i-- > 0; v = static_cast<T>(v >> 8)) p[i] = static_cast<char>(v & 0xFF);
}

}  // namespace pelt::dbf
