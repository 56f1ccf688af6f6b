#include "framework/imports/text_ids.h"

#include <functional>

namespace pelt::framework::imports {

std::uint32_t TextIds::add(std::string_view key) {
    // Records next to each other often repeat a text: that one is compared before any hash is made.
    if (last_ != kEmpty && this->key(entries_[last_]) == key) return last_;
    last_ = find(key);
    return last_;
}

std::uint32_t TextIds::find(std::string_view key) {
    if (2 * (entries_.size() + 1) > slots_.size()) grow();
    const std::size_t hash = std::hash<std::string_view>()(key);
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    for (; slots_[at] != kEmpty; at = (at + 1) & mask) {
        const Entry& e = entries_[slots_[at]];
        if (e.hash == hash && this->key(e) == key) return slots_[at];
    }
    Entry e{hash, keys_.size(), key.size(), keys_.size(), key.size()};
    keys_ += key;
    if (page_) {
        page_->decode(key, decoded_);
        e.text = texts_.size();
        e.textSize = decoded_.size();
        texts_ += decoded_;
    }
    slots_[at] = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back(e);
    return slots_[at];
}

void TextIds::grow() {
    slots_.assign(slots_.empty() ? 64 : 2 * slots_.size(), kEmpty);
    const std::size_t mask = slots_.size() - 1;
    for (std::uint32_t id = 0; id < entries_.size(); ++id) {
        std::size_t at = entries_[id].hash & mask;
        while (slots_[at] != kEmpty) at = (at + 1) & mask;
        slots_[at] = id;
    }
}

}  // namespace pelt::framework::imports
