/*
 * Finds a term by prefix and row number, through direct tables where the numbers lie close and by
 * binary search where they are scattered. Rows are added, then seal sorts them and picks the form;
 * find reads an empty rows_ as the sign to search.
 */
#include "framework/formula/term_index.h"

#include <algorithm>

namespace pelt::framework::formula {

void TermIndex::add(std::int64_t row, std::span<const std::size_t> prefixes, std::int32_t firstTerm) {
    entries_.push_back({row, prefixes, firstTerm});
}

void TermIndex::seal() {
    const auto byRow = [](const Entry& a, const Entry& b) { return a.row < b.row; };
    // The sort must be stable: among rows of one number the last added has to stay last to win.
    if (!std::is_sorted(entries_.begin(), entries_.end(), byRow))
        std::stable_sort(entries_.begin(), entries_.end(), byRow);
    if (entries_.empty()) return;
    first_ = entries_.front().row;
    const auto span = static_cast<std::uint64_t>(entries_.back().row) - static_cast<std::uint64_t>(first_);
    const std::size_t* counted = nullptr;  // rows of one part share their prefixes
    std::size_t terms = 0;
    for (const Entry& e : entries_) {
        terms += e.prefixes.size();
        if (e.prefixes.data() == counted) continue;
        counted = e.prefixes.data();
        for (const std::size_t prefix : e.prefixes) prefixes_ = std::max(prefixes_, prefix + 1);
    }
    // Caps the memory of the direct tables. With 500 terms the limit is 9024: numbers 1 to 9000
    // get tables, while 1 and 1000000 stay with the search.
    if (span >= 16 * terms + 1024) return;
    rows_.assign(span + 1, -1);
    std::int32_t numbers = 0;
    for (const Entry& e : entries_) {
        std::int32_t& at = rows_[static_cast<std::size_t>(e.row - first_)];
        // Each distinct number gets the next place, so fewer places than entries means that some
        // number repeats.
        if (at < 0) at = numbers++;
    }
    const std::span<const std::size_t> layout = entries_.front().prefixes;
    oneLayout_ = static_cast<std::size_t>(numbers) == entries_.size() &&
                 std::all_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
                     return e.prefixes.data() == layout.data() && e.prefixes.size() == layout.size();
                 });
    if (oneLayout_) {
        columns_.assign(prefixes_, -1);
        for (std::size_t k = 0; k < layout.size(); ++k) columns_[layout[k]] = static_cast<std::int32_t>(k);
        // Replaces the places by first terms. With prefixes {3, 0} and first term 10, columns_[0]
        // is 1 and prefix 0 finds term 11.
        for (const Entry& e : entries_) rows_[static_cast<std::size_t>(e.row - first_)] = e.firstTerm;
        return;
    }
    terms_.assign(static_cast<std::size_t>(numbers) * prefixes_, -1);
    // Later rows overwrite only the prefixes they hold; an earlier row of the number keeps its
    // others, as in findSorted.
    for (const Entry& e : entries_) {
        std::int32_t* row =
            &terms_[static_cast<std::size_t>(rows_[static_cast<std::size_t>(e.row - first_)]) * prefixes_];
        for (std::size_t k = 0; k < e.prefixes.size(); ++k)
            row[e.prefixes[k]] = e.firstTerm + static_cast<std::int32_t>(k);
    }
}

std::int32_t TermIndex::findSorted(std::size_t prefix, std::int64_t row) const {
    // Starts past the last row of the number and steps back, so the latest row naming the prefix
    // answers.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), row,
                               [](std::int64_t r, const Entry& e) { return r < e.row; });
    for (; at != entries_.begin() && std::prev(at)->row == row; --at) {
        const Entry& e = *std::prev(at);
        // The last of the row's prefixes naming it, as the dense terms take it.
        for (std::size_t k = e.prefixes.size(); k-- > 0;)
            if (e.prefixes[k] == prefix) return e.firstTerm + static_cast<std::int32_t>(k);
    }
    return kNone;
}

}  // namespace pelt::framework::formula
