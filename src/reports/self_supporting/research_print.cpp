/*
 * Builds the print of the two-table report for layout "d_4n". The volume rows become the lines of
 * "tmp", while the staff rows are spread as named values over the single row of "val", followed by
 * the programme and the date words. Both tables take month and year from the month after the
 * report date. The render function fetches both tables by the form's one condition and gathers the
 * KPK names and requisites; the job builder itself works only on what it is given.
 */
#include "reports/self_supporting/research_print.h"

#include <fmt/format.h>

#include "framework/print/heading_words.h"
#include "framework/print/requisites.h"
#include "framework/print/signature_rows.h"
#include "framework/report/cells.h"
#include "platform/text/trim.h"
#include "reports/annual/part_prints.h"
#include "reports/self_supporting/fixed_rule_print.h"
#include "reports/self_supporting/print_line.h"
#include "reports/self_supporting/research_report.h"

namespace pelt::reports::self_supporting {
namespace {

using lotrix::MemoryField;
using lotrix::MemoryType;
using lotrix::MemoryValue;
namespace report = framework::report;

// The first day of the month after the report date's.
text::Date printedDate(text::Date d) {
    // The day does not matter: 15 March and 31 March both give 1 April, and December moves on to 1
    // January of the next year.
    return d.month == 12 ? text::Date{d.year + 1, 1, 1} : text::Date{d.year, d.month + 1, 1};
}

// The set of fields is the same however many staff rows there are: a missing row gives empty texts
// and zeros, and rows past the third are ignored. The position in `staff`, not the row number,
// decides which suffix a row gets.
print::PrintTable staffValues(const std::vector<db::Record>& staff) {
    print::PrintTable val{"val", {}, {{}}};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        const db::Record* row = i < staff.size() ? &staff[i] : nullptr;
        val.fields.push_back({"cname" + n, MemoryType::Text});
        val.rows[0].emplace_back(row != nullptr ? trimmedText((*row)["cname"]) : std::string());
        val.fields.push_back({"nstr" + n, MemoryType::Text});
        // The code is printed as text of at least three digits: 90 becomes "090", 100 stays "100".
        val.rows[0].emplace_back(row != nullptr ? fmt::format("{:03}", report::wholeOf((*row)["nstr"]))
                                                : std::string());
        for (int cell = 1; cell <= 3; ++cell) {
            const std::string field = "n" + std::to_string(cell);
            // The first digit is the row and the second the column: n3 of the second staff row is
            // "n23".
            val.fields.push_back({"n" + n + std::to_string(cell), MemoryType::Number});
            val.rows[0].emplace_back(row != nullptr ? report::amountOf((*row)[field]) : db::Decimal{});
        }
    }
    return val;
}

}  // namespace

print::PrintJob researchPrintJob(std::vector<db::Record> volumes, const std::vector<db::Record>& staff,
                                 const report::ReportIdentity& id,
                                 const std::map<std::int64_t, std::string>& kpkNames, int signatureRows,
                                 print::PrintRequisites requisites) {
    report::sortByRowNumber(volumes);
    const text::Date printed = printedDate(id.ddate);
    // Values are matched to fields by position, so this order, with the amounts and the closing
    // fields added below, must stay the same as that of the values pushed for each line.
    print::PrintTable tmp{"tmp",
                          {{"pkey", MemoryType::Text},
                           {"datvz", MemoryType::Date},
                           {"p_adi_tp", MemoryType::Integer},
                           {"kpk", MemoryType::Integer},
                           {"nstr", MemoryType::Integer},
                           {"cname", MemoryType::Text},
                           {"kekv", MemoryType::Integer}},
                          {}};
    const std::vector<std::string> amounts = amountColumns(researchVolumes());
    for (const std::string& column : amounts) tmp.fields.push_back({column, MemoryType::Number});
    tmp.fields.insert(tmp.fields.end(), {{"is_sum", MemoryType::Logical},
                                         {"MyDay", MemoryType::Text},
                                         {"MyYear", MemoryType::Text},
                                         {"MyMonth", MemoryType::Text},
                                         {"gr", MemoryType::Integer},
                                         {"ckpk", MemoryType::Text}});
    std::vector<PrintLine> lines;
    // The KPK name comes after `gr` in the field order, and `gr` is known only once all lines are
    // marked, so the names wait here. Each is pushed together with its line, which keeps index i
    // the same in both lists.
    std::vector<std::string> names;
    for (const db::Record& row : volumes) {
        const auto name = kpkNames.find(report::wholeOf(row["kpk"]));
        // A row whose KPK has no name in the map is left out of the print, and so does not count
        // among the lines marked for the signatures.
        if (name == kpkNames.end()) continue;
        PrintLine& line = lines.emplace_back();
        line.values = {trimmedText(row["pkey"]),
                       print::calendarDate(id.ddate),
                       static_cast<std::int32_t>(report::wholeOf(row["p_adi_tp"])),
                       static_cast<std::int32_t>(name->first),
                       static_cast<std::int32_t>(report::wholeOf(row["nstr"])),
                       trimmedText(row["cname"]),
                       static_cast<std::int32_t>(report::wholeOf(row["kekv"]))};
        for (const std::string& column : amounts) line.values.emplace_back(report::amountOf(row[column]));
        // The day is the constant "1" because the printed date is the first of a month.
        line.values.insert(line.values.end(),
                           {row["is_sum"].logical(), std::string("1"), print::rightAligned10(printed.year),
                            print::genitiveMonth(printed.month)});
        names.push_back(name->second);
    }
    // Must run after the last line is added and before the values are moved into "tmp", since it
    // sets the `gr` that is appended next.
    print::markSignatureRows(lines, signatureRows);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].values.emplace_back(lines[i].gr);
        lines[i].values.emplace_back(names[i]);
        tmp.rows.push_back(std::move(lines[i].values));
    }
    print::PrintTable val = staffValues(staff);
    // Here a KPK without a name does not drop anything: "val" keeps its one row and ckpk is empty.
    const auto programme = kpkNames.find(id.nkpk);
    val.fields.insert(val.fields.end(), {{"kpk", MemoryType::Integer},
                                         {"ckpk", MemoryType::Text},
                                         {"MyDay", MemoryType::Text},
                                         {"MyMonth", MemoryType::Text},
                                         {"MyYear", MemoryType::Text}});
    // Same order as the five fields just added, behind the fifteen staff values (three rows of
    // name, code and three numbers). The year is plain text here, while the lines of "tmp" have it
    // right-aligned.
    val.rows[0].insert(
        val.rows[0].end(),
        {static_cast<std::int32_t>(id.nkpk), programme == kpkNames.end() ? std::string() : programme->second,
         std::string("1"), print::genitiveMonth(printed.month), std::to_string(printed.year)});
    // The band is made from the same declaration that named the amount columns of "tmp", so the
    // two agree when the declaration changes.
    return {
        "d_4n", {std::move(tmp), std::move(val)}, {headingBand(researchVolumes())}, std::move(requisites)};
}

// One condition serves both fetches because both tables have the date and KPK columns it uses.
print::PrintResult renderResearchPrint(ResearchReport& report, int signatureRows,
                                       const std::filesystem::path& repFolder) {
    ResearchForm& f = report.form();
    const auto& host = report.host();
    return print::renderPrint(
        researchPrintJob(
            f.table().fetch(f.condition().toQuery(f.table().decl())),
            f.staff().fetch(f.condition().toQuery(f.staff().decl())), f.identity(),
            annual::kpkNamesBeside(f.table()), signatureRows,
            print::requisitesFromSettings([&host](std::string_view key) { return host.currentSetting(key); },
                                          print::reportPeriod(f.identity().ddate, 3))),
        repFolder);
}

}  // namespace pelt::reports::self_supporting
