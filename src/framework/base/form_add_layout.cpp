/*
 * Computes the places of the labels and boxes of a generated edit window from its grid columns,
 * and derives a main table's alias from a grid's.
 */
#include "framework/base/form_add_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/text/codepage.h"
#include "platform/text/trim.h"

namespace pelt::framework {
namespace {

// Counts code points, not bytes; a Cyrillic letter takes two bytes in UTF-8 and would double the
// label width.
std::size_t characters(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count) text::nextCodePoint(utf8, pos);
    return count;
}

}  // namespace

std::vector<FormAddField> layoutFormAdd(const std::vector<GridColumn>& columns) {
    int widest = 1;
    std::size_t longest = 1;
    for (const GridColumn& column : columns) {
        widest = std::max(widest, column.width);
        longest = std::max(longest, characters(text::trimBlanks(column.caption)));
    }
    double chars = static_cast<double>(longest);
    const double limit = 38.0 - widest / 10.0;
    // With a widest column of 200 the limit is 38 - 20 = 18 characters, so labels get at most 180
    // pixels. From a width of 370 on the limit is 1 or less and is not applied.
    if (limit > 1 && chars > limit) chars = limit;
    const int labelWidth = static_cast<int>(std::lround(10 * chars));

    std::vector<FormAddField> fields;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int top = 22 * static_cast<int>(i + 1) + 25;
        fields.push_back(
            {{25, top, labelWidth, kFormAddRowHeight},
             {labelWidth + 1, top, std::min(columns[i].width, kFormAddBoxMaxWidth), kFormAddRowHeight}});
    }
    return fields;
}

std::optional<std::string> mainTableAlias(std::string_view gridAlias) {
    const auto underscore = gridAlias.find('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    return std::string(gridAlias.substr(0, underscore + 1)) + "main";
}

}  // namespace pelt::framework
