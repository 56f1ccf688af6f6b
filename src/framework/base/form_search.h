#pragma once
// Search and filter of a window over one of its tables, driven by the search toolbar: a search that
// goes on after the row found last, a search from the first row, and a filter by a contained text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/search_text.h"
#include "platform/db/table.h"

namespace pelt::framework {

// Where a search leaves the table: `moved` false when the text was empty (nothing moves);
// otherwise on the row `recno`, or past the last row when it is empty.
struct SearchStop {
    bool moved = false;
    std::optional<std::int64_t> recno;
};

struct SearchArea {
    const db::Table* table = nullptr;  // nullptr: search and filter do nothing
    SearchDescription searchExpr;
    SearchDescription filterExpr;
    // The rows the table shows, in its order; a report form narrows it to its row condition.
    db::Query rows = {};
};

class FormSearch {
public:
    FormSearch() = default;
    explicit FormSearch(SearchArea area) : area_(std::move(area)) {}

    bool active() const { return area_.table != nullptr; }
    const SearchArea& area() const { return area_; }

    // "Пошук далі...": the same text as last time goes on after the row found last; a row found
    // earlier stays current when nothing further matches.
    SearchStop do_search(std::string_view entered);
    // "Пошук з початку документу": from the first row; leaves the state of do_search alone.
    SearchStop do_new_search(std::string_view entered) const;
    // The filter shows the rows whose filter text contains `entered` (upper-case); empty shows all.
    void do_filter(std::string_view entered);
    void do_clear_filter() { filter_.clear(); }

    // The rows shown under the filter, in the table's order.
    std::vector<db::Record> shownRows() const;
    bool passesFilter(const db::Record& row) const;

    const std::string& cfindnextstr() const { return lastText_; }
    // 0 until a row has been found.
    std::int64_t nfindnextrecno() const { return lastFound_.value_or(0); }
    const std::string& filterText() const { return filter_; }

private:
    std::optional<std::int64_t> firstMatch(std::string_view key, std::optional<std::int64_t> after) const;

    SearchArea area_;
    std::string lastText_;
    std::optional<std::int64_t> lastFound_;
    std::string filter_;
};

}  // namespace pelt::framework
