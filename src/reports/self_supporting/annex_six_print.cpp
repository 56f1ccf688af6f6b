#include "reports/self_supporting/annex_six_print.h"

#include <algorithm>

#include "framework/print/heading_words.h"
#include "framework/print/requisites.h"
#include "framework/print/signature_rows.h"
#include "framework/report/cells.h"
#include "platform/text/trim.h"
#include "reports/annual/annual_prints.h"
#include "reports/self_supporting/annex_six.h"
#include "reports/self_supporting/fixed_rule_print.h"
#include "reports/self_supporting/fixed_rule_report.h"
#include "reports/self_supporting/print_line.h"

namespace pelt::reports::self_supporting {
namespace {

using lotrix::MemoryType;
using lotrix::MemoryValue;
namespace report = framework::report;

std::string partOf(const db::Record& row) { return std::string(text::trimBlanks(row["formula"].text())); }

// The headings' band, the name and the row code numbered 1 and 2, with the part first for parts 2, 3.
print::TableBand bandOf(bool withPart) {
    print::TableBand band = headingBand(annexSix());
    band.columns[0].number = "1";
    band.columns[1].number = "2";
    if (withPart)
        band.columns.insert(band.columns.begin(),
                            {.name = "formula", .caption = "Частина", .number = "", .format = ""});
    return band;
}

}  // namespace

print::PrintJob annexSixPrintJob(AnnexSixPrint which, const std::vector<db::Record>& rows,
                                 const report::ReportIdentity& id, int signatureRows,
                                 print::PrintRequisites requisites) {
    const bool partOne = which == AnnexSixPrint::PartOne;
    std::vector<const db::Record*> printed;
    for (const db::Record& row : rows) {
        const std::string part = partOf(row);
        if (partOne ? part == "1" : part == "2" || part == "3") printed.push_back(&row);
    }
    std::ranges::stable_sort(printed, {}, [](const db::Record* row) { return partOf(*row); });
    const std::vector<std::string> amounts = amountColumns(annexSix());
    print::PrintTable tmp{
        "tmp", {{"cname", MemoryType::Text}, {"datvz", MemoryType::Date}, {"nstr", MemoryType::Integer}}, {}};
    for (const std::string& column : amounts) tmp.fields.push_back({column, MemoryType::Number});
    tmp.fields.insert(tmp.fields.end(), {{"MyDay", MemoryType::Text},
                                         {"MyYear", MemoryType::Text},
                                         {"MyMonth", MemoryType::Text},
                                         {"gr", MemoryType::Integer}});
    if (!partOne) tmp.fields.push_back({"formula", MemoryType::Text});
    const annual::AnnualPrintWords words = annual::reportPrintWords(id.ddate);
    std::vector<PrintLine> lines;
    for (const db::Record* row : printed) {
        PrintLine& line = lines.emplace_back();
        line.values = {std::string(text::trimBlanks((*row)["cname"].text())), print::calendarDate(id.ddate),
                       static_cast<std::int32_t>(report::wholeOf((*row)["nstr"]))};
        for (const std::string& column : amounts) line.values.emplace_back(report::amountOf((*row)[column]));
        line.values.insert(line.values.end(), {words.MyDay, words.MyYear, words.MyMonth});
    }
    print::markSignatureRows(lines, signatureRows);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].values.emplace_back(lines[i].gr);
        if (!partOne) lines[i].values.emplace_back(partOf(*printed[i]));
        tmp.rows.push_back(std::move(lines[i].values));
    }
    print::PrintTable val{
        "val",
        {{"MyDay", MemoryType::Text}, {"MyYear", MemoryType::Text}, {"MyMonth", MemoryType::Text}},
        {{words.MyDay, words.MyYear, words.MyMonth}}};
    return {partOne ? "d1s" : "d1s_2",
            {std::move(tmp), std::move(val)},
            {bandOf(!partOne)},
            std::move(requisites)};
}

print::PrintResult renderAnnexSixPrint(FixedRuleReport& report, AnnexSixPrint which, int signatureRows,
                                       const std::filesystem::path& repFolder) {
    FixedRuleStatementForm& f = report.form();
    const auto& host = report.host();
    return print::renderPrint(
        annexSixPrintJob(
            which, f.table().fetch(f.condition().toQuery(f.table().decl())), f.identity(), signatureRows,
            print::requisitesFromSettings([&host](std::string_view key) { return host.currentSetting(key); },
                                          print::reportPeriod(f.identity().ddate, 3))),
        repFolder);
}

}  // namespace pelt::reports::self_supporting
