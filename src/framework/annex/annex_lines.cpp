#include "framework/annex/annex_lines.h"

#include <algorithm>
#include <set>

#include "framework/report/cells.h"
#include "platform/text/trim.h"

namespace pelt::framework::annex {

std::vector<AnnexLine> subordinateLines(const LinePrint& print,
                                        std::vector<print::SubordinateReport> reports) {
    std::stable_sort(reports.begin(), reports.end(),
                     [](const auto& a, const auto& b) { return a.iord < b.iord; });
    const std::set<std::int64_t> leftOut(print.leftOut.begin(), print.leftOut.end());
    std::vector<AnnexLine> lines;
    for (const print::SubordinateReport& report : reports) {
        for (const db::Record& row : report.rows) {
            AnnexLine line{.nstr = report::wholeOf(row["nstr"]),
                           .cname = report.name,
                           .rad = std::string(text::trimBlanks(row["cname"].text())),
                           .amounts = {},
                           .texts = {}};
            if (leftOut.contains(line.nstr)) continue;
            for (const std::string& f : print.amounts) line.amounts[f] = report::amountOf(row[f]);
            for (const std::string& f : print.texts)
                line.texts[f] = std::string(text::trimBlanks(row[f].text()));
            lines.push_back(std::move(line));
        }
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const AnnexLine& a, const AnnexLine& b) { return a.nstr < b.nstr; });
    return lines;
}

void dropEmptyAnnexLines(std::vector<AnnexLine>& lines) {
    std::erase_if(lines, [](const AnnexLine& line) {
        return std::ranges::all_of(line.amounts,
                                   [](const auto& cell) { return !(cell.second > db::Decimal(0)); });
    });
}

}  // namespace pelt::framework::annex
