/*
 * Reads the HTML of a rendered print back into flow parts and table bands. readPrintDocument cuts
 * the body at the marks, gives each part the keep group open at that point, and sends marked
 * tables through readBand, which takes the columns from the table's head and the rows from what
 * follows. The reading is plain substring search, not HTML parsing: tags and attributes are found
 * only in lower case, and attributes only after a blank and in double quotes. Flow parts keep
 * their HTML, while cells become plain text.
 */
#include "framework/print/print_parts.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "framework/print/table_band.h"
#include "platform/text/codepage.h"

namespace pelt::print {

namespace {

constexpr std::string_view kSpaces = " \t\r\n";

// The character of a reference such as "amp" or "#91"; nullopt for one it does not know.
std::optional<std::string> referenceText(std::string_view name) {
    if (name == "amp") return "&";
    if (name == "lt") return "<";
    if (name == "gt") return ">";
    if (name == "quot") return "\"";
    if (name == "apos") return "'";
    if (name == "nbsp") return "\u00A0";
    if (name.size() < 2 || name.front() != '#') return std::nullopt;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    std::uint32_t code = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    // The number must use up the whole text: "#91" and "#x5B" both give "[", but "#91a" gives
    // nothing, and plainText then leaves the reference as written.
    if (error != std::errc() || end != digits.data() + digits.size() || code == 0 || code > 0x10FFFF)
        return std::nullopt;
    std::string out;
    text::appendUtf8(out, static_cast<char32_t>(code));
    return out;
}

std::string withoutComments(std::string_view html) {
    std::string out;
    std::size_t at = 0;
    for (auto open = html.find("<!--"); open != std::string_view::npos; open = html.find("<!--", at)) {
        out.append(html.substr(at, open - at));
        const auto close = html.find("-->", open + 4);
        // An unclosed comment swallows the rest of the text.
        at = close == std::string_view::npos ? html.size() : close + 3;
    }
    if (at < html.size()) out.append(html.substr(at));
    return out;
}

bool isBlank(std::string_view html) {
    // Comments go first because plainText ends a tag at the first ">", so text after a ">" inside
    // a comment would count as content. A no-break space is not in kSpaces, so a part holding
    // nothing else is still kept.
    const std::string text = withoutComments(html);
    if (text.find("<hr") != std::string::npos || text.find("<img") != std::string::npos) return false;
    return plainText(text).find_first_not_of(kSpaces) == std::string::npos;
}

// The value of attribute `name` in a tag's text, or empty.
std::string attribute(std::string_view tag, std::string_view name) {
    // The leading blank keeps a search for "width" from matching inside "data-width".
    const std::string key = " " + std::string(name) + "=\"";
    const auto at = tag.find(key);
    if (at == std::string_view::npos) return {};
    const auto begin = at + key.size();
    const auto end = tag.find('"', begin);
    return end == std::string_view::npos ? std::string() : std::string(tag.substr(begin, end - begin));
}

// Runs of white space as one blank, none at the ends, as HTML shows a cell.
std::string collapsed(const std::string& text) {
    // Line breaks stay but lose the blanks around them: "  a  b \n c " becomes "a b\nc".
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            while (!out.empty() && out.back() == ' ') out.pop_back();
            out += '\n';
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (!out.empty() && out.back() != ' ' && out.back() != '\n') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && (out.back() == ' ')) out.pop_back();
    return out;
}

struct Cell {
    std::string tag;  // the opening tag
    std::string text;
};

// The cells (`<th>` or `<td>`) of each `<tr>` in `html`.
std::vector<std::vector<Cell>> tableRows(std::string_view html) {
    std::vector<std::vector<Cell>> rows;
    for (auto row = html.find("<tr"); row != std::string_view::npos; row = html.find("<tr", row)) {
        // find gives npos, the largest value, when the closing tag is missing; min turns that into
        // the end of the text, so an unclosed row runs to the end. Cells below use the same step
        // within their row.
        const auto rowEnd = std::min(html.find("</tr>", row), html.size());
        const std::string_view inner = html.substr(row, rowEnd - row);
        std::vector<Cell> cells;
        for (auto cell = inner.find("<t", 3); cell != std::string_view::npos;
             cell = inner.find("<t", cell + 1)) {
            if (inner.substr(cell, 3) != "<td" && inner.substr(cell, 3) != "<th") continue;
            const auto tagEnd = inner.find('>', cell);
            if (tagEnd == std::string_view::npos) break;
            const std::string_view closing = inner.substr(cell, 3) == "<td" ? "</td>" : "</th>";
            const auto end = std::min(inner.find(closing, tagEnd), inner.size());
            cells.push_back({std::string(inner.substr(cell, tagEnd + 1 - cell)),
                             collapsed(plainText(inner.substr(tagEnd + 1, end - tagEnd - 1)))});
            cell = end;
        }
        rows.push_back(std::move(cells));
        row = rowEnd;
    }
    return rows;
}

ColumnKind kindOf(const std::string& name) {
    if (name == kAmountKind) return ColumnKind::Amount;
    if (name == kCodeKind) return ColumnKind::Code;
    return ColumnKind::Text;
}

Align alignOf(const std::string& name) {
    if (name == "right") return Align::Right;
    if (name == "center") return Align::Center;
    return Align::Left;
}

int shareOf(const std::string& width) {
    // from_chars reads the leading digits, so "35%" gives 35; without any the share stays 0.
    int share = 0;
    std::from_chars(width.data(), width.data() + width.size(), share);
    return share;
}

BandPart readBand(std::string_view html) {
    BandPart band;
    const auto headEnd = html.find("</thead>");
    // The first heading row gives the captions and the column attributes, the second the column
    // numbers. Without a closing thead tag there are no columns, and the rows read below end up
    // with no cells.
    const std::string_view head = html.substr(0, headEnd == std::string_view::npos ? 0 : headEnd);
    const auto heading = tableRows(head);
    if (!heading.empty())
        for (std::size_t i = 0; i < heading[0].size(); ++i) {
            const Cell& caption = heading[0][i];
            const std::string number = heading.size() > 1 && i < heading[1].size() ? heading[1][i].text : "";
            band.columns.push_back({caption.text, number, kindOf(attribute(caption.tag, "data-kind")),
                                    alignOf(attribute(caption.tag, "data-align")),
                                    shareOf(attribute(caption.tag, "width"))});
        }
    const std::string_view body = headEnd == std::string_view::npos ? html : html.substr(headEnd);
    for (auto& cells : tableRows(body)) {
        BandRow row;
        for (Cell& cell : cells) {
            if (attribute(cell.tag, "style").find("bold") != std::string::npos) row.bold = true;
            row.cells.push_back(std::move(cell.text));
        }
        // Short rows are padded with empty cells and long ones cut, so cell i belongs to column i.
        row.cells.resize(band.columns.size());
        band.rows.push_back(std::move(row));
    }
    return band;
}

// A fragment without a body tag is taken whole, an unfinished body tag gives nothing, and a
// missing closing tag means reading to the end.
std::string_view bodyOf(std::string_view html) {
    const auto body = html.find("<body");
    if (body == std::string_view::npos) return html;
    const auto begin = html.find('>', body);
    if (begin == std::string_view::npos) return {};
    const auto end = html.find("</body>", begin);
    return html.substr(begin + 1, end == std::string_view::npos ? std::string_view::npos : end - begin - 1);
}

}  // namespace

std::string plainText(std::string_view html) {
    std::string out;
    for (std::size_t i = 0; i < html.size();) {
        if (html[i] == '<') {
            const auto end = html.find('>', i);
            if (end == std::string_view::npos) break;
            std::string_view tag = html.substr(i + 1, end - i - 1);
            if (tag.starts_with("br")) out += '\n';
            i = end + 1;
            continue;
        }
        if (html[i] == '&') {
            const auto end = html.find(';', i);
            // A reference has at most nine characters between "&" and ";"; any other "&" stays an
            // ordinary character. Decoded text is not read again, so an escaped ampersand followed
            // by "lt;" does not turn into "<".
            if (end != std::string_view::npos && end - i <= 10)
                if (const auto text = referenceText(html.substr(i + 1, end - i - 1))) {
                    out += *text;
                    i = end + 1;
                    continue;
                }
        }
        out += html[i++];
    }
    return out;
}

PrintDocument readPrintDocument(std::string_view html) {
    PrintDocument document;
    const auto bodyStart = html.find("<body");
    // Without a body tag the head is empty and the document stays portrait.
    const std::string_view head = html.substr(0, bodyStart == std::string_view::npos ? 0 : bodyStart);
    document.landscape = head.find("name=\"orientation\" content=\"landscape\"") != std::string_view::npos;

    const std::string_view body = bodyOf(html);
    int group = -1;
    int groups = 0;
    // The lambda reads group at the moment of the call, so text before a mark must be added before
    // group changes; it then belongs to the group open until that mark.
    const auto addFlow = [&](std::string_view text) {
        if (!isBlank(text)) document.parts.push_back({FlowPart{std::string(text)}, group});
    };
    std::size_t at = 0;
    while (at < body.size()) {
        const auto band = body.find(kBandBegin, at);
        const auto keep = body.find(kKeepBegin, at);
        const auto keepEnd = body.find(kKeepEnd, at);
        // npos is the largest value, so min yields the nearest mark, and npos only when none is
        // left.
        const auto next = std::min({band, keep, keepEnd});
        if (next == std::string_view::npos) break;
        addFlow(body.substr(at, next - at));
        if (next == band) {
            // The search resumes after the band's end, so keep marks inside a band have no effect;
            // a band without an end mark takes the rest of the body.
            const auto end = body.find(kBandEnd, band);
            const auto stop = end == std::string_view::npos ? body.size() : end;
            const std::size_t begin = band + kBandBegin.size();
            document.parts.push_back({readBand(body.substr(begin, stop - begin)), group});
            at = end == std::string_view::npos ? body.size() : end + kBandEnd.size();
        } else if (next == keep) {
            // Each keep mark opens a new number, so two groups in a row stay separate when the
            // pages are placed.
            group = groups++;
            at = keep + kKeepBegin.size();
        } else {
            group = -1;
            at = keepEnd + kKeepEnd.size();
        }
    }
    if (at < body.size()) addFlow(body.substr(at));
    return document;
}

}  // namespace pelt::print
