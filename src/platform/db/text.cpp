/*
 * Fills a new text's 16 bytes with the characters themselves or with a pointer to a heap copy and
 * its size, the last byte telling which.
 */
#include "platform/db/text.h"

#include <limits>
#include <stdexcept>

namespace pelt::db {

void Text::init(std::string_view text) {
    if (text.size() < kLast + 1) {
        if (!text.empty()) std::memcpy(bytes_, text.data(), text.size());
        // Fifteen characters fill bytes 0 to 14, and byte 15 then holds 15.
        bytes_[kLast] = static_cast<char>(text.size());
        return;
    }
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("text too long for a cell");
    char* const data = new char[text.size()];
    std::memcpy(data, text.data(), text.size());
    const auto size = static_cast<std::uint32_t>(text.size());
    std::memcpy(bytes_, &data, sizeof data);
    std::memcpy(bytes_ + sizeof data, &size, sizeof size);
    bytes_[kLast] = kHeap;
}

}  // namespace pelt::db
