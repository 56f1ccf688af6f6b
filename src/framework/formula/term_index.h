#pragma once
// The terms of a run by prefix and row number. Where several rows hold one number, the last added wins.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace pelt::framework::formula {

class TermIndex {
public:
    void add(std::size_t prefix, std::int64_t row, std::int32_t term);
    // Makes the index ready for lookups; after it, nothing more is added.
    void seal();
    std::optional<std::int32_t> find(std::size_t prefix, std::int64_t row) const;

private:
    struct Entry {
        std::int64_t row;
        std::size_t prefix;
        std::int32_t term;
    };
    static bool before(const Entry& a, const Entry& b) {
        return a.row != b.row ? a.row < b.row : a.prefix < b.prefix;
    }

    std::vector<Entry> entries_;  // in key order once sealed
    // Row numbers close together (the usual report) are looked up directly: the term of row r and
    // prefix p at (r - first_) * prefixes_ + p, -1 for none.
    std::vector<std::int32_t> dense_;
    std::int64_t first_ = 0;
    std::size_t prefixes_ = 0;
};

}  // namespace pelt::framework::formula
