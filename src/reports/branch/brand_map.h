#pragma once
// The brand production report's letter map, the one table its evaluation, pages, books and prints read:
// 186 numbered columns, the 154 value fields of marka_vuz (each computed by the brand row's memo "f" and
// its name) and 32 previous-year inputs, each the sum of one fact field over the brand's rows of the same
// quarter a year before; and the six pages that show 148 of the value fields.
#include <array>
#include <span>
#include <string_view>

#include "reports/branch/letter_map.h"

namespace pelt::reports::branch {

// The map in column-number order, as the passes visit it. A value column's formula names the field of
// the evaluation set that holds its brand row's memo ("@" and the value field); an input's value is the
// set's field "f" and the summed field.
std::span<const LetterColumn> brandLetterMap();

struct BrandValue {
    int k;
    std::string_view field;
    std::string_view memo;  // of marka_spr
    int page;               // 1-6; 0 for the six no page shows
};
// The 154 value columns in column-number order.
std::span<const BrandValue> brandValues();

struct BrandInput {
    int k;
    std::string_view code;
    std::string_view summed;  // the fact field of marka_vuz
    std::string_view name;    // "f" and the summed field
};
// The 32 previous-year inputs in column-number order; four sums carry two codes.
std::span<const BrandInput> brandInputs();

struct BrandPageColumn {
    std::string_view field;
    std::string_view bookHeader;  // the row book's heading, its code last
    std::string_view caption;     // the report page's caption
};
struct BrandPage {
    std::string_view caption;
    std::span<const BrandPageColumn> columns;
};
// The six pages in their order, each column shown on one page only.
std::span<const BrandPage> brandPages();

}  // namespace pelt::reports::branch
