/*
 * Groups the whole part of a number text by inserting blanks from right to left.
 */
#include "lotrix/engine/format/digit_grouping.h"

namespace lotrix {

std::string groupDigits(std::string_view number) {
    constexpr int kMaxBlanks = 5;
    const std::size_t first = number.find_first_not_of(' ');
    std::string out(first == std::string_view::npos ? std::string_view{} : number.substr(first));
    std::size_t group = out.find('.');
    if (group == std::string::npos) group = out.size();
    for (int blanks = 0; blanks < kMaxBlanks && group > 3; ++blanks) {
        // In "1234567.89" the point is at 7, so blanks go in at 4, then 1.
        group -= 3;
        out.insert(group, 1, ' ');
    }
    return out;
}

}  // namespace lotrix
