#pragma once
// The parts the treasury forms' cell rules are made of: which cells of a grid row accept typing, what
// a cell event stores and when the report counts as changed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/report/cell_rule.h"

namespace pelt::reports::treasury {

using framework::report::CellEvent;
using framework::report::CellVerdict;
using framework::report::GridRowKeys;

// The codes ending in 0 that stay open, by list; a code with a ones digit is always open.
bool openInListA(std::int64_t code);
bool openInListB(std::int64_t code);
bool openInListC(std::int64_t code);

struct TreasuryCellRules {
    // The KEKV code the grid shows as "X" (and the rules read as 0).
    std::function<bool(std::int64_t kekv)> kekvShownAsX = [](std::int64_t) { return false; };
    std::function<bool(std::int64_t code)> rowCodeOpen;
    std::function<bool(std::int64_t code, std::int64_t nstr)> amountOpen;
    // Columns open besides on the rows `rowOpen` admits, whatever their code.
    std::vector<std::string> rowOpenColumns;
    std::function<bool(std::int64_t nstr)> rowOpen;
    // Columns open in every row that is not crossed, marking the report changed at every event.
    std::vector<std::string> everyRowColumns;
    bool rowCodeOnLeave = false;        // the row code is evaluated when left too
    bool totalsOnRowCodeLeave = false;  // leaving the row code totals the report
    bool crossClosesRowCode = false;    // a crossed row code is closed
    bool crossTestOnEnter = true;       // the cross mark is tested on the value the cell had on entry
    std::vector<std::string> crossTestNowColumns = {};  // tested on the value at the event all the same
};

// The form's rule as its grid delegate takes it.
framework::report::CellRule treasuryCellRule(TreasuryCellRules rules);

}  // namespace pelt::reports::treasury
