#pragma once
// Texts kept one after another in one buffer, each read back by its place.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pelt::framework::formula {

class KeptTexts {
public:
    void reserve(std::size_t texts) { ends_.reserve(texts); }
    void add(std::string_view text) {
        chars_.append(text);
        if (chars_.size() > UINT32_MAX) throw std::length_error("formula texts: more than 4 GiB");
        ends_.push_back(static_cast<std::uint32_t>(chars_.size()));
    }
    std::size_t size() const { return ends_.size(); }
    std::string_view operator[](std::size_t i) const {
        const std::uint32_t first = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(chars_).substr(first, ends_[i] - first);
    }

private:
    std::string chars_;
    std::vector<std::uint32_t> ends_;  // where each text ends in chars_
};

}  // namespace pelt::framework::formula
