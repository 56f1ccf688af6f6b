#pragma once
// Texts told apart by a number: each distinct key gets the next number from 0 on, and its text is made
// once. A key is the stored bytes of an outside table's character field, which its code page decodes byte
// by byte, each byte to a character of its own (the same text, the same bytes), or the text itself.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/byte_decoder.h"

namespace pelt::framework::imports {

class TextIds {
public:
    // `page` decodes the keys into their texts; none: a key is its text.
    explicit TextIds(const dbf::ByteDecoder* page = nullptr) : page_(page) {}

    // The number of `key`, the next one when it is new.
    std::uint32_t add(std::string_view key);
    std::string_view text(std::uint32_t id) const {
        const Entry& e = entries_[id];
        return std::string_view(page_ ? texts_ : keys_).substr(e.text, e.textSize);
    }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::size_t hash;
        std::size_t key, keySize;
        std::size_t text, textSize;
    };
    static constexpr std::uint32_t kEmpty = UINT32_MAX;

    std::string_view key(const Entry& e) const { return std::string_view(keys_).substr(e.key, e.keySize); }
    // The number of `key`, the next one when it is new.
    std::uint32_t find(std::string_view key);
    void grow();

    const dbf::ByteDecoder* page_;
    std::string keys_, texts_, decoded_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> slots_;  // open addressing, at most half full
    std::uint32_t last_ = kEmpty;       // the number add() gave last
};

}  // namespace pelt::framework::imports
