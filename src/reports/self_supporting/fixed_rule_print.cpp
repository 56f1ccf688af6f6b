/*
 * Turns a statement's rows into the two tables its print layout reads, and renders them.
 * renderFixedRulePrint gathers the rows, KPK names and requisites from the open report, and
 * fixedRulePrintJob builds the job from these arguments alone. Rows are held as PrintLine objects
 * until the signature rows are marked, since that depends on which rows are last. Values meet the
 * fields of tmp by position, so a field added to the list needs its value appended at the same
 * place.
 */
#include "reports/self_supporting/fixed_rule_print.h"

#include <algorithm>

#include "framework/annex/date_words.h"
#include "framework/print/heading_words.h"
#include "framework/print/requisites.h"
#include "framework/print/signature_rows.h"
#include "framework/report/cells.h"
#include "platform/text/trim.h"
#include "reports/annual/part_prints.h"
#include "reports/self_supporting/fixed_rule_report.h"
#include "reports/self_supporting/print_line.h"

namespace pelt::reports::self_supporting {
namespace {

using lotrix::MemoryField;
using lotrix::MemoryType;
using lotrix::MemoryValue;
namespace report = framework::report;

// The print tables hold integers in 32 bits while the records give 64, so the values passed have
// to fit the smaller type.
std::int32_t int32(std::int64_t v) { return static_cast<std::int32_t>(v); }

}  // namespace

std::pair<std::string, std::string> printCaption(const std::string& heading) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < heading.size()) {
        // A separator needs two equal characters in a row, so a single hyphen stays inside its
        // word. npos is the largest size_t, so the inner min picks the nearer separator, and the
        // next line turns "none found" into the end of the heading.
        const std::size_t dashes = std::min(heading.find("--", at), heading.find("__", at));
        const std::size_t end = std::min(dashes, heading.size());
        if (const std::string_view part = text::trimBlanks(std::string_view(heading).substr(at, end - at));
            !part.empty())
            words.emplace_back(part);
        if (dashes == std::string::npos) break;
        // Skips the whole run of the character that began it. When the run closes the heading this
        // gives npos, which is not below the size, so the loop ends.
        at = heading.find_first_not_of(heading[dashes], dashes);
    }
    if (words.empty()) return {};
    std::string number;
    // The number is split off only if another word remains for the caption: a heading of just "5"
    // gives the caption "5" and no number.
    if (words.size() > 1 && std::ranges::all_of(words.back(), [](char c) { return c >= '0' && c <= '9'; })) {
        number = words.back();
        words.pop_back();
    }
    std::string caption;
    for (const std::string& word : words) caption += (caption.empty() ? "" : ", ") + word;
    return {caption, number};
}

// The source name has to match the table that fixedRulePrintJob builds. Columns follow the order
// of the form's headings, and a field other than cname and nstr is formatted as an amount.
print::TableBand headingBand(const FixedRuleForm& form) {
    print::TableBand band{.source = "tmp", .columns = {}, .boldField = ""};
    for (const ColumnHeading& heading : form.headings) {
        auto [caption, number] = printCaption(heading.text);
        print::PrintColumn column{.name = heading.field, .caption = caption, .number = number, .format = ""};
        if (heading.field == "cname") {
            column.width = 100;
        } else if (heading.field == "nstr") {
            column.format = "%d";
        } else {
            column.format = "%.2f";
            column.align = print::Align::Right;
        }
        band.columns.push_back(std::move(column));
    }
    return band;
}

print::PrintJob fixedRulePrintJob(const FixedRuleForm& form, std::vector<db::Record> rows,
                                  const report::ReportIdentity& id,
                                  const std::map<std::int64_t, std::string>& kpkNames, int signatureRows,
                                  print::PrintRequisites requisites) {
    // Sorting comes before the marking below, which works on the last rows of the list.
    report::sortByRowNumber(rows);
    const std::vector<std::string> amounts = amountColumns(form);
    print::PrintTable tmp{"tmp",
                          {{"pkey", MemoryType::Text},
                           {"datvz", MemoryType::Date},
                           {"p_adi_tp", MemoryType::Integer},
                           {"kpk", MemoryType::Integer},
                           {"nstr", MemoryType::Integer},
                           {"cname", MemoryType::Text},
                           {"formula", MemoryType::Text},
                           {"formula2", MemoryType::Text}},
                          {}};
    for (const std::string& column : amounts) tmp.fields.push_back({column, MemoryType::Number});
    tmp.fields.insert(
        tmp.fields.end(),
        {{"is_sum", MemoryType::Logical}, {"gr", MemoryType::Integer}, {"ckpk", MemoryType::Text}});
    std::vector<PrintLine> lines;
    for (const db::Record& row : rows) {
        const auto name = kpkNames.find(report::wholeOf(row["kpk"]));
        // Rows without a KPK name are dropped before the marking, so signature rows are counted
        // among printed rows only. It also guarantees that the at() lookup below finds its key.
        if (name == kpkNames.end()) continue;
        PrintLine line{{trimmedText(row["pkey"]), print::calendarDate(id.ddate),
                        int32(report::wholeOf(row["p_adi_tp"])), int32(name->first),
                        int32(report::wholeOf(row["nstr"])), trimmedText(row["cname"]),
                        trimmedText(row["formula"]), trimmedText(row["formula2"])}};
        for (const std::string& column : amounts) line.values.emplace_back(report::amountOf(row[column]));
        line.values.emplace_back(row["is_sum"].logical());
        lines.push_back(std::move(line));
    }
    print::markSignatureRows(lines, signatureRows);
    for (PrintLine& line : lines) {
        line.values.emplace_back(line.gr);
        // Index 3 is kpk, after pkey, datvz and p_adi_tp, and it was stored as a 32-bit integer,
        // which std::get requires. A field put in before kpk would shift this index.
        line.values.emplace_back(kpkNames.at(std::get<std::int32_t>(line.values[3])));
        tmp.rows.push_back(std::move(line.values));
    }
    // The report's own KPK may have no name; ckpk is then left empty and the print still goes
    // ahead.
    const auto programme = kpkNames.find(id.nkpk);
    print::PrintTable val{
        "val",
        {{"MyYear", MemoryType::Integer},
         {"MyDay", MemoryType::Integer},
         {"MyMonth", MemoryType::Text},
         {"MyMonthN", MemoryType::Integer},
         {"kpk", MemoryType::Integer},
         {"ckpk", MemoryType::Text}},
        {{id.ddate.year, id.ddate.day, framework::annex::nominativeMonth(id.ddate.month), id.ddate.month,
          int32(id.nkpk), programme == kpkNames.end() ? std::string() : programme->second}}};
    return {form.formName, {std::move(tmp), std::move(val)}, {headingBand(form)}, std::move(requisites)};
}

print::PrintResult renderFixedRulePrint(FixedRuleReport& report, int signatureRows,
                                        const std::filesystem::path& repFolder) {
    // The report's constructor has already opened the form, so its condition and identity are set.
    FixedRuleStatementForm& f = report.form();
    const auto& host = report.host();
    return print::renderPrint(
        fixedRulePrintJob(
            f.declaration(), f.table().fetch(f.condition().toQuery(f.table().decl())), f.identity(),
            annual::kpkNamesBeside(f.table()), signatureRows,
            print::requisitesFromSettings([&host](std::string_view key) { return host.currentSetting(key); },
                                          print::reportPeriod(f.identity().ddate, 3))),
        repFolder);
}

}  // namespace pelt::reports::self_supporting
