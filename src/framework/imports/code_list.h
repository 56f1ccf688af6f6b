#pragma once
// Lists typed into a settings box: whole numbers separated by commas, blanks around an item ignored,
// an empty text the empty list.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pelt::framework::imports {

// An item that is not a whole number; the message names the box and the item.
class CodeListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The numbers of the list in the order typed (duplicates kept). CodeListError for an empty item
// ("1,,2", a trailing comma) or one that is not a whole number.
std::vector<std::int64_t> readCodeList(std::string_view text, std::string_view box);
// A list typed into a mask of slots ("0681,  12,    ,"): the numbers of the slots that are not blank, in
// order. CodeListError for a slot that is not a whole number.
std::vector<std::int64_t> readSlotList(std::string_view text, std::string_view box);
// A box that holds one number or nothing; CodeListError for a list or a bad item.
std::optional<std::int64_t> readCodeNumber(std::string_view text, std::string_view box);

}  // namespace pelt::framework::imports
