#pragma once
// The cells of a rendered print's table row, found by a text of the row.
#include <string>
#include <string_view>
#include <vector>

namespace pelt::test {

// The texts of the cells of the first table row that holds `rowText`, without their markup.
inline std::vector<std::string> printedRow(std::string_view html, std::string_view rowText) {
    const auto at = html.find(rowText);
    if (at == std::string_view::npos) return {};
    const auto begin = html.rfind("<tr", at);
    const auto end = html.find("</tr>", at);
    if (begin == std::string_view::npos || end == std::string_view::npos) return {};
    std::vector<std::string> cells;
    const std::string_view row = html.substr(begin, end - begin);
    for (auto open = row.find("<td"); open != std::string_view::npos; open = row.find("<td", open + 1)) {
        const auto close = row.find("</td>", open);
        std::string text;
        bool inTag = false;
        for (const char c : row.substr(open, close - open)) {
            if (c == '<') inTag = true;
            if (!inTag) text += c;
            if (c == '>') inTag = false;
        }
        cells.push_back(text);
    }
    return cells;
}

// The text of cell `column` (from 0) of that row; "(none)" when the row or the cell is missing.
inline std::string printedCell(std::string_view html, std::string_view rowText, std::size_t column) {
    const std::vector<std::string> cells = printedRow(html, rowText);
    return column < cells.size() ? cells[column] : "(none)";
}

}  // namespace pelt::test
