/*
 * Turns fetched report rows into print lines: lineOf() copies the cells the print names, and each
 * caller filters the rows, sets the order and supplies the name shown. Dropping empty lines is a
 * separate step on the finished list.
 */
#include "framework/annex/annex_lines.h"

#include <algorithm>
#include <set>

#include "framework/report/cells.h"
#include "platform/text/trim.h"

namespace pelt::framework::annex {
namespace {

AnnexLine lineOf(const LinePrint& print, const db::Record& row, std::string cname) {
    // A table without a kpk column, or a print without an order field, gives 0 there.
    AnnexLine line{.nstr = report::wholeOf(row["nstr"]),
                   .cname = std::move(cname),
                   .kpk = row.layout().find("kpk") ? report::wholeOf(row["kpk"]) : 0,
                   .order = print.orderNumber.empty() ? 0 : report::wholeOf(row[print.orderNumber]),
                   .rad = std::string(text::trimBlanks(row[print.radField].text())),
                   .amounts = {},
                   .texts = {}};
    for (const std::string& f : print.amounts) line.amounts[f] = report::amountOf(row[f]);
    for (const std::string& f : print.texts) line.texts[f] = std::string(text::trimBlanks(row[f].text()));
    return line;
}

}  // namespace

std::vector<AnnexLine> subordinateLines(const LinePrint& print,
                                        std::vector<print::SubordinateReport> reports) {
    std::stable_sort(reports.begin(), reports.end(),
                     [](const auto& a, const auto& b) { return a.iord < b.iord; });
    const std::set<std::int64_t> leftOut(print.leftOut.begin(), print.leftOut.end());
    std::vector<AnnexLine> lines;
    for (const print::SubordinateReport& report : reports)
        for (const db::Record& row : report.rows)
            if (!leftOut.contains(report::wholeOf(row["nstr"])))
                lines.push_back(lineOf(print, row, report.name));
    // Being stable, this sort leaves equal lines in the iord order set above: row 5 of iord 1
    // stays before row 5 of iord 2. When orderText is set it must be one of print.texts, since
    // at() throws on a missing field.
    std::stable_sort(lines.begin(), lines.end(), [&](const AnnexLine& a, const AnnexLine& b) {
        if (a.order != b.order) return a.order < b.order;
        return print.orderText.empty() ? a.nstr < b.nstr
                                       : a.texts.at(print.orderText) < b.texts.at(print.orderText);
    });
    return lines;
}

std::vector<AnnexLine> programmeLines(const LinePrint& print, const std::vector<db::Record>& rows,
                                      const std::map<std::int64_t, std::string>& kpkNames) {
    std::vector<AnnexLine> lines;
    for (const db::Record& row : rows) {
        const auto name = kpkNames.find(report::wholeOf(row["kpk"]));
        if (name != kpkNames.end())
            lines.push_back(lineOf(print, row, std::to_string(name->first) + " " + name->second));
    }
    std::stable_sort(lines.begin(), lines.end(), [&](const AnnexLine& a, const AnnexLine& b) {
        if (a.order != b.order) return a.order < b.order;
        // With an order field, equal values go straight to kpk; without one nstr decides first, so
        // nstr 1 of kpk 20 comes before nstr 2 of kpk 10.
        return print.orderNumber.empty() && a.nstr != b.nstr ? a.nstr < b.nstr : a.kpk < b.kpk;
    });
    return lines;
}

void dropEmptyAnnexLines(std::vector<AnnexLine>& lines) {
    std::erase_if(lines, [](const AnnexLine& line) {
        // all_of holds for an empty map too, so a line without amounts is dropped.
        return std::ranges::all_of(line.amounts,
                                   [](const auto& cell) { return !(cell.second > db::Decimal(0)); });
    });
}

}  // namespace pelt::framework::annex
