/*
 * Turns rows of header cells into one RTF group; `TwoRowHeader` fills both rows together so that
 * their column edges agree.
 */
#include "platform/office/rtf_header_table.h"

#include <fmt/format.h>

#include "platform/office/rtf_cells.h"
#include "platform/office/rtf_file.h"

namespace pelt::office::rtf {

void TwoRowHeader::v(double cm, std::string caption, bool vertical, bool centred, std::string below) {
    // `\clvmgf` starts a vertical merge and `\clvmrg` in the row below continues it; equal widths
    // keep the two cells aligned.
    const std::string text = vertical ? "\\cltxbtlr" : "";
    first_.cells.emplace_back(cm, "\\clvmgf" + text, std::move(caption), centred);
    second_.cells.emplace_back(cm, "\\clvmrg", std::move(below));
}

std::string headerTable(const std::vector<HeaderRow>& rows) {
    std::string out = "{\\rtf1";
    for (const HeaderRow& row : rows) {
        out += "\\trowd" + row.height;
        int edge = 0;
        for (const HeaderCell& cell : row.cells) {
            // Widths are truncated one by one: two 2 cm cells end at 2266, a single 4 cm cell at
            // 2267.
            edge += CRtfFile::Twips(cell.cm);
            out += cellDef(edge, cell.flags);
        }
        for (const HeaderCell& cell : row.cells)
            out +=
                fmt::format("\\pard\\intbl{} {}{}\\cell", cell.lead, cell.text, cell.centred ? "\\qc" : "");
        out += row.end + "\\row";
    }
    return out + "\\trowd\\row}";
}

std::string marker(std::string_view prefix, int number) { return fmt::format("[{}{}]", prefix, number); }

}  // namespace pelt::office::rtf
