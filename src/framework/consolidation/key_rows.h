#pragma once
// The positions of the report rows of one key, in the order they were added. Nearly every key has one
// row: that one is held in place, and a list is allocated only for a second.
#include <cstddef>
#include <vector>

namespace pelt::framework::consolidation {

class KeyRows {
public:
    void push_back(std::size_t at) {
        if (size_ == 0) {
            one_ = at;
        } else {
            if (many_.empty()) many_.push_back(one_);
            many_.push_back(at);
        }
        ++size_;
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const std::size_t* begin() const { return many_.empty() ? &one_ : many_.data(); }
    const std::size_t* end() const { return begin() + size_; }
    std::size_t front() const { return *begin(); }
    std::size_t operator[](std::size_t i) const { return begin()[i]; }

private:
    std::size_t size_ = 0;
    std::size_t one_ = 0;
    std::vector<std::size_t> many_;  // every position once there are two
};

}  // namespace pelt::framework::consolidation
