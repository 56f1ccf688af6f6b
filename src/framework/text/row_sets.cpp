/*
 * Tests a row number against two constant lists by linear search, so their order does not matter
 * and a number that is not listed gives false.
 */
#include "framework/text/row_sets.h"

#include <algorithm>
#include <array>

namespace pelt::framework::text {
namespace {

constexpr std::array kBalanceRows = {12, 32, 162, 360, 370, 416};
constexpr std::array kForm2Rows = {15,  20,  25,  30,  40,  55,  70,  80,  90, 105,
                                   140, 150, 160, 175, 180, 195, 205, 210, 225};

}  // namespace

bool balance_2_nstr(int nstr) { return std::ranges::find(kBalanceRows, nstr) != kBalanceRows.end(); }

bool f_2_nstr(int nstr) { return std::ranges::find(kForm2Rows, nstr) != kForm2Rows.end(); }

}  // namespace pelt::framework::text
