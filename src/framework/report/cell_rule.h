#pragma once
// What a report form's rule says of a grid cell at a click, a key press or when it is left.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pelt::framework::report {

enum class CellEvent { Click, KeyPress, Leave };

// One grid row as the rules read it: the stored KEKV code and the row number.
struct GridRowKeys {
    std::int64_t kekv = 0;
    std::int64_t nstr = 0;
};

struct CellVerdict {
    bool open = false;        // the cell accepts typing
    bool marksSaved = false;  // the event sets the changed mark
    bool stores = false;      // the typed value goes into the report table
    bool totals = false;      // the window totals the report
};

// A form's cell rule: `crossed` tells that the value the cross-mark test reads is -1 (the value the
// cell had when it got the focus with `crossTestOnEnter`, else the value at the event).
struct CellRule {
    std::function<CellVerdict(std::string_view field, const GridRowKeys& row, bool crossed, CellEvent event)>
        evaluate;
    bool crossTestOnEnter = false;
    // Columns tested on the value at the event even with crossTestOnEnter.
    std::vector<std::string> crossTestNowColumns = {};
    // The KEKV column shows "X" for this code.
    std::function<bool(std::int64_t kekv)> kekvShownAsX = [](std::int64_t) { return false; };
};

}  // namespace pelt::framework::report
