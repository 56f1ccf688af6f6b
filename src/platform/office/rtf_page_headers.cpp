// Document headers with a running page-header row of column numbers.
#include <fmt/format.h>

#include <vector>

#include "platform/office/rtf_cells.h"
#include "platform/office/rtf_file.h"

namespace pelt::office {
namespace {

// A count of zero or below appends nothing, so callers may pass a difference such as columns - 20
// without testing it first.
void add(std::vector<double>& widths, int count, double cm) {
    for (int i = 0; i < count; ++i) widths.push_back(cm);
}

std::string numbered(int number) { return fmt::format("\\pard\\intbl {}\\qc\\cell", number); }

}  // namespace

// Opening line, the cell definitions, the cell texts, the closing line and the rest of the header.
void CRtfFile::pageHeader(std::string_view sheetLine, const std::vector<double>& widths,
                          std::string_view beforeBorder, const std::vector<std::string>& texts) {
    // The doubled braces are fmt escapes, so this opens three RTF groups: document, header and
    // row. The closing line below prints two closing braces and leaves the document group open for
    // the text that follows.
    line(fmt::format("{{\\rtf1\\ansi\\ansicpg{}\\titlepg {{\\headerf\\v \\header1{{\\trowd", m_ncpage));
    if (!sheetLine.empty()) line(Convert(sheetLine) + "\\chpgn\\qr\\par");
    int edge = 0;
    for (const double cm : widths) {
        // Edges are running totals, not widths: columns of 1, 3 and 5 cm end at 1, 4 and 9 cm.
        edge += Twips(cm);
        line(rtf::cellDef(edge, beforeBorder));
    }
    for (const std::string& text : texts) line(text);
    line(fmt::format("\\row}}}}\\deflang{}", m_nlang));
    headerFontsAndPage();
}

// The widths repeat those of TarifRtfTable3 when groups equals ggr and v equals vosp, so a change
// to one needs the same change in the other.
void CRtfFile::WriteHeader_polt1(int /*ignored*/, int groups, bool v) {
    const double wide = v ? 1.5 : 2;
    std::vector<double> widths = {1, 3, 5};
    add(widths, 2, wide);
    add(widths, 2, 1);
    add(widths, 1, wide);
    add(widths, groups, groups > 0 ? 4.0 / groups : 0);
    add(widths, 1, 1);
    add(widths, v ? 8 : 6, 1);
    std::vector<std::string> texts = {
        "\\pard\\fs15\\intbl 1\\qc\\fs15\\cell\\pard\\intbl 2\\qc\\fs15\\cell\\pard\\intbl "
        "3\\qc\\fs15\\cell"};
    // The single string above already holds cells 1 to 3, so numbering resumes at 4.
    for (int i = 4; i <= static_cast<int>(widths.size()); ++i) texts.push_back(numbered(i));
    pageHeader({}, widths, {}, texts);
}

// Follows the widths of TarifRtfTable2 for equal columns and flag. The fixed columns number 20
// with v and 17 without; fewer columns than that would give more definitions than texts.
void CRtfFile::WriteHeader_school(int columns, int /*ignored*/, bool v) {
    std::vector<double> widths = {1, 3};
    add(widths, 3, 2);
    add(widths, 5, 1);
    if (v) {
        add(widths, 10, 1);
        // With 24 columns, four remain here at 21 / 7 = 3 cm each.
        add(widths, columns - 20, 21.0 / (columns - 17));
    } else {
        add(widths, 7, 1);
        add(widths, columns - 17, 18.0 / (columns - 17));
    }
    std::vector<std::string> texts = {"\\pard\\fs15\\intbl 1\\qc\\fs15\\cell"};
    for (int i = 2; i <= columns; ++i) texts.push_back(numbered(i));
    pageHeader({}, widths, {}, texts);
}

void CRtfFile::WriteHeader_polt2(int /*ignored*/, int d, int e, int b, bool v) {
    const double wide = v ? 1.5 : 2;
    const double variable = d + e > 0 ? 14.0 / (d + e) : 0;
    std::vector<double> widths = {1, 5};
    add(widths, v ? 4 : 3, 1);
    add(widths, 1, wide);
    add(widths, d, variable);
    add(widths, 1, wide);
    add(widths, e, variable);
    add(widths, 1, 1.5);
    std::vector<std::string> texts(2, "\\pard\\fs15\\intbl \\qc\\fs15\\cell");
    // WriteHeader_polt1 numbers 17 + groups columns with v and 15 + groups without, so with b
    // equal to groups the numbering carries on from there.
    const int first = b + (v ? 18 : 16);
    for (std::size_t i = 2; i < widths.size(); ++i)
        texts.push_back(numbered(first + static_cast<int>(i) - 2));
    pageHeader({}, widths, {}, texts);
}

// The fixed widths need at least 5 columns for kinds 0 and 1, and 2 for kinds 2 and 3. Other kinds
// give a row without cells.
void CRtfFile::WriteHeader_kniga(int columns, int kind, int first, int /*ignored*/) {
    std::vector<double> widths;
    std::vector<std::string> texts;
    if (kind == 0 || kind == 1) {
        widths = {2, 2, 3, 3, 2};
        add(widths, columns - 5, 2);
        for (int i = 1; i <= columns; ++i)
            texts.push_back(fmt::format("\\pard\\fs18\\intbl {}\\qc\\cell", i));
    } else if (kind == 2 || kind == 3) {
        widths = {2, 3};
        add(widths, columns - 2, 2);
        texts.assign(2, "\\pard\\fs18\\intbl \\qc\\cell");
        for (int i = 0; i < columns - 2; ++i)
            texts.push_back(fmt::format("\\pard\\fs18\\intbl {}\\qc\\cell", first + i));
    }
    pageHeader(kind == 0 || kind == 1 ? "Лист №" : "Продолжение листа №", widths, "\\qc", texts);
}

}  // namespace pelt::office
