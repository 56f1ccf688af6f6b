#pragma once
// Column captions of the printed forms ("Залишок на початок звітного року ------- 6") as grid headers:
// the words wrapped into short lines, the column number on a line of its own.
#include <cstddef>
#include <string>
#include <string_view>

namespace pelt::framework::report {

// Joins the words the printed form split at a line end ("Затверд- жено"), wraps the words into lines of
// at most `lineWidth` characters (a longer word keeps its own line), starts a new line at each inner
// run of dashes and puts the column number that follows the last run on the last line.
std::string gridHeaderText(std::string_view caption, std::size_t lineWidth = 14);

}  // namespace pelt::framework::report
