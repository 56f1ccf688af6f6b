#include "framework/formula/term_index.h"

#include <algorithm>

namespace pelt::framework::formula {

void TermIndex::add(std::size_t prefix, std::int64_t row, std::int32_t term) {
    entries_.push_back({row, prefix, term});
}

void TermIndex::seal() {
    if (!std::is_sorted(entries_.begin(), entries_.end(), before))
        std::stable_sort(entries_.begin(), entries_.end(), before);
    if (entries_.empty()) return;
    first_ = entries_.front().row;
    const auto span = static_cast<std::uint64_t>(entries_.back().row) - static_cast<std::uint64_t>(first_);
    for (const Entry& e : entries_) prefixes_ = std::max(prefixes_, e.prefix + 1);
    if (span >= 16 * entries_.size() + 1024) return;
    dense_.assign((span + 1) * prefixes_, -1);
    for (const Entry& e : entries_)
        dense_[static_cast<std::size_t>(e.row - first_) * prefixes_ + e.prefix] = e.term;
}

std::optional<std::int32_t> TermIndex::find(std::size_t prefix, std::int64_t row) const {
    if (!dense_.empty()) {
        if (row < first_ || prefix >= prefixes_) return std::nullopt;
        const std::uint64_t offset = static_cast<std::uint64_t>(row) - static_cast<std::uint64_t>(first_);
        if (offset >= dense_.size() / prefixes_) return std::nullopt;
        const std::int32_t term = dense_[offset * prefixes_ + prefix];
        if (term < 0) return std::nullopt;
        return term;
    }
    const Entry key{row, prefix, 0};
    const auto after = std::upper_bound(entries_.begin(), entries_.end(), key, before);
    if (after == entries_.begin()) return std::nullopt;
    const Entry& found = *std::prev(after);
    if (found.row != row || found.prefix != prefix) return std::nullopt;
    return found.term;
}

}  // namespace pelt::framework::formula
