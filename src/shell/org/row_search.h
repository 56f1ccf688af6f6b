#pragma once
// The search toolbar's search over the rows of one table of a window, by a search text per row:
// "Пошук далі..." continues after the row found last while the text stays the same, "Пошук з початку
// документу" always looks from the first row and leaves that state alone.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelt::shell {

// Where a search leaves the table: `moved` false for an empty text (nothing moves); otherwise on
// `row`, or past the last row when `row` is empty.
struct SearchStop {
    bool moved = false;
    std::optional<std::size_t> row;
};

class RowSearch {
public:
    // `texts` are the rows' search texts, upper-case; `entered` is trimmed and compared upper-case.
    // When nothing further matches, the row found last stays current.
    SearchStop search(const std::vector<std::string>& texts, std::string_view entered);
    static SearchStop searchFromStart(const std::vector<std::string>& texts, std::string_view entered);

    const std::string& lastText() const { return lastText_; }

private:
    std::string lastText_;
    std::optional<std::size_t> lastFound_;
};

}  // namespace pelt::shell
