/*
 * Writes the RTF templates whose bracketed marks name the tables and fields of the print. A mark
 * such as [<workzvit_cur.dbf] opens a table's section and [workzvit_cur.dbf>] closes it, with
 * [<Detal] and [Detal>] around the row inside, so the paragraphs have to be written in pairs and
 * in nesting order. workzvit_sab makes one sheet of organisation columns, workzvit1_sab the
 * summary by kind groups. Both check the file name before writing, share the row and signature
 * helpers, and close the file before they return its path.
 */
#include "reports/branch/prints/labour_templates.h"

#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/office/rtf_file.h"
#include "reports/branch/prints/labour_print_tables.h"

namespace pelt::reports::branch {

namespace {

using office::CRtfFile;

// Alignment codes as the RTF writer takes them, for paragraphs and table cells alike.
constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kCentre = 3;

struct Cell {
    double width;  // cm
    int align;
    std::string value;
};

// The writer took another name: the old template could not be replaced.
void requireReplaced(const CRtfFile& rtf, const std::filesystem::path& file) {
    // Has to run right after the writer is created: otherwise the new template would go to another
    // file while the caller gets the path of the old one.
    if (rtf.m_cfilename != file)
        throw TemplateReplaceError(
            fmt::format("Не вдалося замінити шаблон {}: друк зупинено.", file.string()));
}

void paragraph(CRtfFile& rtf, std::string_view text, int align, bool bold, int size) {
    rtf.WriteParagraph(text, align, bold ? "1" : "0", 0, 0, 1, size);
}

// One table row: widths, the font, the columns set up by `setup`, then alignments and values.
void row(CRtfFile& rtf, const std::vector<Cell>& cells, int size, void (CRtfFile::*setup)(int), int indent) {
    rtf.BeginTable();
    rtf.SetColumnsCount(static_cast<int>(cells.size()));
    // Widths are given in centimetres and stored in twips. They are set before `setup` runs, the
    // alignments and values after it.
    for (std::size_t i = 0; i < cells.size(); ++i) rtf.m_artblwidths[i] = CRtfFile::Twips(cells[i].width);
    rtf.SetFont(1, size, "0");
    (rtf.*setup)(indent);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        rtf.m_artblalign[i] = cells[i].align;
        rtf.m_artblvalues[i] = cells[i].value;
    }
    rtf.WriteRow();
    rtf.EndTable();
}

// Puts both fields into one cell, the companion without decimals: column 3 gives [Sum_plan3][%
// .0f:_sum_plan3]. One cell can serve both because a row has its figures either in the plain field
// or in the companion.
std::string valueItems(const std::string& field, const std::string& companion) {
    return fmt::format("[{}][% .0f:{}]", field, companion);
}

// Position and name over the signature and caption rows.
void signatures(CRtfFile& rtf, int size) {
    // Both rows use the widths 6, 5.5, 0.5 and 6, which keeps the captions under the line and the
    // name they belong to.
    row(rtf, {{6, kLeft, "[dolgn]"}, {5.5, kLeft, ""}, {0.5, kLeft, ""}, {6, kCentre, "[fio]"}}, size,
        &CRtfFile::SetupColumns1, 4);
    // The captions stay at 16 whatever size the sheet has.
    row(rtf,
        {{6, kLeft, ""},
         {5.5, kCentre, "(підпис)"},
         {0.5, kLeft, ""},
         {6, kCentre, "(прізвище, ім'я, по батькові)"}},
        16, &CRtfFile::SetupColumns2, 4);
}

}  // namespace

std::filesystem::path workzvit_sab(const std::filesystem::path& folder, int pairs, int size, int footerRows,
                                   const std::string& sheet, int firstColumn, bool total, bool lastSheet) {
    // Sheet 1 becomes workzvit1.sab, a different name from the summary's workzvit_1.sab, so
    // neither replaces the other.
    const auto file = folder / ("workzvit" + sheet + ".sab");
    const int s = 2 * size;
    CRtfFile rtf(file, true);
    requireReplaced(rtf, file);
    rtf.DefaultInit(false);
    rtf.WriteHeader();
    paragraph(rtf, "[<workzvit_head.dbf]", kLeft, false, 24);
    for (const char* item : {"[title]", "[orgi]", "[org]"}) paragraph(rtf, item, kCentre, true, 26);
    // Written while the section of workzvit_head.dbf is still open, the table that holds the
    // column names F1 to Fn. It gets the same arguments that shape the row below, so heading and
    // row describe the same columns.
    rtf.WorkZvitHead(pairs, firstColumn, total, lastSheet);
    paragraph(rtf, "[workzvit_head.dbf>][<workzvit_cur.dbf]", kLeft, false, 24);
    paragraph(rtf, "[<Detal]", kCentre, true, s);
    std::vector<Cell> cells = {{0.9, kCentre, "[num]"}, {5.5, kLeft, "[cname]"}, {1.2, kCentre, "[edizm]"}};
    // `total` says that the report has a total pair, which is shown on the last sheet only. There
    // it is part of `pairs`: 2 pairs from column 15 are column 15 and the total, while 1 pair is
    // the total alone and the loop adds no organisation.
    const bool withTotal = total && lastSheet;
    const int organisations = withTotal ? pairs - 1 : pairs;
    for (int k = firstColumn; k < firstColumn + organisations; ++k) {
        const auto at = static_cast<std::size_t>(k);
        // The companion's name comes from the function that named the field in the table, so the
        // change of stem at column 10 is the same on both sides.
        cells.push_back({1.4, kRight, valueItems(fmt::format("Sum_plan{}", k), averagedPlanField(at))});
        cells.push_back({1.4, kRight, valueItems(fmt::format("Sum_fakt{}", k), averagedFaktField(at))});
    }
    if (withTotal) {
        cells.push_back({1.4, kRight, valueItems("al_plan", "_al_plan")});
        cells.push_back({1.4, kRight, valueItems("al_fakt", "_al_fakt")});
    }
    row(rtf, cells, s, &CRtfFile::SetupColumns, 5);
    paragraph(rtf, "[Detal>]", kCentre, true, s);
    paragraph(rtf, "[workzvit_cur.dbf>]", kLeft, false, 24);
    // The number of signatures only switches the section on; the template has one signature block
    // inside the Foot.dbf section, however many rows that table has.
    if (footerRows > 0) {
        paragraph(rtf, "[<Foot.dbf][<Detal]", kLeft, false, 24);
        signatures(rtf, s);
        paragraph(rtf, "[Detal>][Foot.dbf>]", kCentre, true, s);
    }
    rtf.CloseFile();
    return file;
}

std::filesystem::path workzvit1_sab(const std::filesystem::path& folder, int footerRows) {
    const auto file = folder / "workzvit_1.sab";
    constexpr int s = 16;
    CRtfFile rtf(file, true);
    requireReplaced(rtf, file);
    rtf.DefaultInit_1();
    rtf.WriteHeader();
    paragraph(rtf, "[<workzvit_head.dbf]", kLeft, false, 16);
    for (const char* item : {"[title]", "[orgi]", "[org]"}) paragraph(rtf, item, kCentre, true, 26);
    // Unlike in workzvit_sab, the head section is closed before the column heading, as the
    // summary's columns are the fixed groups and not the named organisations.
    paragraph(rtf, "[workzvit_head.dbf>]", kLeft, false, 16);
    rtf.WorkZvitHead1();
    paragraph(rtf, "[<workzvit_cur.dbf]", kLeft, false, 16);
    paragraph(rtf, "[<Detal]", kCentre, true, s);
    // The summary has no unit column: two text cells and ten value cells, 0.9 + 5.5 + 10 * 1.4 =
    // 20.4 cm in all.
    std::vector<Cell> cells = {{0.9, kCentre, "[num]"}, {5.5, kLeft, "[cname]"}};
    // Each field is paired with its companion by hand, because the shaft companions have shortened
    // names that cannot be formed by putting an underscore in front.
    for (const auto& [field, companion] :
         std::vector<std::pair<const char*, const char*>>{{"shaht_plan", "_shaht_pla"},
                                                          {"shaht_fakt", "_shaht_fak"},
                                                          {"asum_plan", "_asum_plan"},
                                                          {"asum_fakt", "_asum_fakt"},
                                                          {"zsum_plan", "_zsum_plan"},
                                                          {"zsum_fakt", "_zsum_fakt"},
                                                          {"isum_plan", "_isum_plan"},
                                                          {"isum_fakt", "_isum_fakt"},
                                                          {"All_plan", "_All_plan"},
                                                          {"All_fakt", "_All_fakt"}})
        cells.push_back({1.4, kRight, valueItems(field, companion)});
    row(rtf, cells, s, &CRtfFile::SetupColumns, 5);
    paragraph(rtf, "[Detal>]", kCentre, true, s);
    paragraph(rtf, "[workzvit_cur.dbf>]", kLeft, false, 16);
    if (footerRows > 0) {
        paragraph(rtf, "[<Foot.dbf]", kLeft, false, 16);
        paragraph(rtf, "[<Detal]", kCentre, true, s);
        signatures(rtf, s);
        paragraph(rtf, "[Detal>]", kCentre, true, s);
        paragraph(rtf, "[Foot.dbf>]", kLeft, false, 16);
    }
    rtf.CloseFile();
    return file;
}

}  // namespace pelt::reports::branch
