/*
 * Writes a template as an RTF file whose bracketed names the report generator replaces with fields
 * of fact_analize.dbf. The caller gets the first months from factAnalysisSheets and writes one
 * sheet for each; both table rows of a sheet come from the same helper, so their columns line up.
 */
#include "reports/branch/prints/fact_template.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/office/rtf_file.h"
#include "reports/branch/prints/labour_templates.h"

namespace pelt::reports::branch {

namespace {

using office::CRtfFile;

// This order fixes the columns within a month; the 6 in the cell count must match the number of
// items.
constexpr const char* kMonthItems[] = {"FactOld", "PlanNew", "FactNew", "Proc", "RaznNew", "RaznOld"};

void row(CRtfFile& rtf, const std::string& first, int firstMonth, int months, const char* prefix) {
    // One name cell plus six per month: 19 cells for three months, 7 for one.
    const int cells = 1 + 6 * months;
    rtf.BeginTable();
    rtf.SetColumnsCount(cells);
    rtf.m_artblwidths[0] = CRtfFile::Twips(4);
    for (int i = 1; i < cells; ++i) rtf.m_artblwidths[static_cast<std::size_t>(i)] = CRtfFile::Twips(1.2);
    rtf.SetFont(1, 18, "0");
    rtf.SetupColumns(5);
    rtf.m_artblalign[0] = 1;
    rtf.m_artblvalues[0] = first;
    std::size_t at = 1;
    for (int k = firstMonth; k < firstMonth + months; ++k)
        for (const char* item : kMonthItems) {
            rtf.m_artblalign[at] = 2;
            // the total's per cent is the total fact over the total plan, a field of every row
            const bool totalPercent = *prefix != '\0' && std::string_view(item) == "Proc";
            rtf.m_artblvalues[at++] = totalPercent ? fmt::format("[{}{}]", kTotalPercent, k)
                                                   : fmt::format("[{}{}{}]", prefix, item, k);
        }
    rtf.WriteRow();
    rtf.EndTable();
}

}  // namespace

std::vector<int> factAnalysisSheets(int lastMonth) {
    std::vector<int> firsts;
    // For a last month of 8 the sheets begin at 1, 4 and 7; below 1 there are none.
    for (int first = 1; first <= lastMonth; first += 3) firsts.push_back(first);
    return firsts;
}

void fact_analize_sab(int year, int lastMonth, const std::string& orgName, const std::filesystem::path& templ,
                      int firstMonth) {
    // The last sheet may be shorter: months 7 to 8 give 2. `firstMonth` must not exceed
    // `lastMonth`, or no month is left.
    const int months = std::min(3, lastMonth - firstMonth + 1);
    CRtfFile rtf(templ, true);
    // A name other than the requested one means the output went elsewhere, so printing stops
    // before a stale template is used.
    if (rtf.m_cfilename != templ)
        throw TemplateReplaceError(
            fmt::format("Не вдалося замінити шаблон {}: друк зупинено.", templ.string()));
    rtf.DefaultInit(true);
    rtf.WriteHeader();
    const bool titled = firstMonth == 1;
    for (const std::string& text :
         {titled ? orgName : std::string(), std::string(titled ? "Пофакторний аналіз" : ""), std::string()})
        rtf.WriteParagraph(text, 3, "1", 0, 0, 1, 24);
    rtf.FactAnalizeHead(year, lastMonth, firstMonth);
    rtf.WriteParagraph("[<fact_analize.dbf]", 1, "0", 0, 0, 1, 24);
    // The Detal markers enclose the row repeated per record; the total row stands after them but
    // still inside the table's markers, where its sums belong.
    rtf.WriteParagraph("[<Detal]", 3, "1", 0, 0, 1, 18);
    row(rtf, "[org]", firstMonth, months, "");
    rtf.WriteParagraph("[Detal>]", 3, "1", 0, 0, 1, 18);
    row(rtf, "Разом", firstMonth, months, "sum:");
    rtf.WriteParagraph("[fact_analize.dbf>]", 1, "0", 0, 0, 1, 24);
    rtf.CloseFile();
}

}  // namespace pelt::reports::branch
