#pragma once
// The terms of a run by prefix and row number. Where several rows hold one number, the last added wins.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace pelt::framework::formula {

class TermIndex {
public:
    void reserve(std::size_t rows) { entries_.reserve(rows); }
    // The terms of a row of number `row`: that of prefixes[k] is firstTerm + k. The prefixes must outlive
    // the index.
    void add(std::int64_t row, std::span<const std::size_t> prefixes, std::int32_t firstTerm);
    // Makes the index ready for lookups; after it, nothing more is added.
    void seal();
    // The term of `prefix` in the row of number `row`, kNone for none: a plain index, which a caller keeps in
    // a register where an optional would pass through memory.
    static constexpr std::int32_t kNone = -1;
    [[gnu::always_inline]] std::int32_t find(std::size_t prefix, std::int64_t row) const {
        if (rows_.empty()) return findSorted(prefix, row);
        if (row < first_ || prefix >= prefixes_) return kNone;
        const std::uint64_t offset = static_cast<std::uint64_t>(row) - static_cast<std::uint64_t>(first_);
        if (offset >= rows_.size()) return kNone;
        const std::int32_t at = rows_[offset];
        if (at < 0) return kNone;
        if (oneLayout_) return columns_[prefix] < 0 ? kNone : at + columns_[prefix];
        return terms_[static_cast<std::size_t>(at) * prefixes_ + prefix];
    }

private:
    struct Entry {
        std::int64_t row;
        std::span<const std::size_t> prefixes;
        std::int32_t firstTerm;
    };
    std::int32_t findSorted(std::size_t prefix, std::int64_t row) const;

    std::vector<Entry> entries_;  // by row number once sealed, rows of one number in the order added
    // Row numbers close together (the usual report) are looked up directly: rows_ holds, per number from
    // first_, the place of its terms in terms_ (-1 for none), where the term of prefix p is at
    // place * prefixes_ + p (-1 for none).
    std::vector<std::int32_t> rows_;
    std::vector<std::int32_t> terms_;
    // Where every number has one row and all rows one layout of prefixes (a single part), rows_ holds each
    // number's first term instead, and the term of prefix p is that plus columns_[p] (-1 for none).
    bool oneLayout_ = false;
    std::vector<std::int32_t> columns_;
    std::int64_t first_ = 0;
    std::size_t prefixes_ = 0;
};

}  // namespace pelt::framework::formula
