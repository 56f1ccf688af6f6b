#pragma once
// A block of a part window laid out as a table: a line of column headings, then one line per row, its
// caption beside its boxes.
#include <functional>
#include <string>
#include <vector>

#include "framework/record_set/record_set_decl.h"

namespace pelt::framework::record_set {

struct BoxTable {
    std::string section;
    std::string row;  // the row number beside every line; empty for none
    std::vector<std::string> rows;
    std::vector<std::string> columns;
    // The field of a cell; empty leaves the cell empty (only after a row's first box).
    std::function<std::string(std::size_t row, std::size_t column)> field;
};

// Appends the heading line and the lines of `table` to `boxes`.
void addBoxTable(std::vector<Box>& boxes, const BoxTable& table);

}  // namespace pelt::framework::record_set
