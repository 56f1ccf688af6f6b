/*
 * Opens one part of the report over its tables and turns its rows into a print job for the part's
 * layout. The constructor finds the books first and builds the form over them, since the form
 * keeps references to both. For printing, the rows of the form's condition are fetched, sorted and
 * spread over two tables: "tmp" with a line for each printed row, and "val" with one row of values
 * picked by row code. The job builder works on its arguments alone; the render function does the
 * fetching and reads the settings.
 */
#include "reports/self_supporting/report_five_part_report.h"

#include <algorithm>

#include "framework/annex/date_words.h"
#include "framework/print/heading_words.h"
#include "framework/print/requisites.h"
#include "framework/print/signature_rows.h"
#include "framework/report/cells.h"
#include "reports/annual/annual_prints.h"
#include "reports/self_supporting/print_line.h"
#include "reports/self_supporting/report_tables.h"

namespace pelt::reports::self_supporting {
namespace {

using lotrix::MemoryType;
namespace report = framework::report;

// The two conditions add up: with printThrough 100 and printedAlso {120}, rows 100 and 120 print
// and row 110 does not.
bool printed(const ReportFivePartDecl& decl, std::int64_t nstr) {
    return nstr <= decl.printThrough || std::ranges::find(decl.printedAlso, nstr) != decl.printedAlso.end();
}

}  // namespace

// The members are built in the order of their declaration, host, books, form, and destroyed in
// reverse, so the form goes before the books it refers to. The form also keeps `declaration` by
// reference, so that must outlive the report.
ReportFivePartReport::ReportFivePartReport(const ReportFivePartDecl& declaration, const PartIdentity& id,
                                           report::ReportEnv env, report::ReportPlaces places)
    : host_(declaredTable(declaration.table), std::move(places)) {
    book_.emplace(storedBook(host_.reports(), declaration.book));
    // Without a type book `types_` stays empty and the form gets a null pointer below.
    if (!declaration.typeBook.empty()) types_.emplace(storedBook(host_.reports(), declaration.typeBook));
    form_ = std::make_unique<ReportFivePartForm>(declaration, host_.tables(), std::move(env), *book_,
                                                 types_ ? &*types_ : nullptr);
    form_->open(id);
}

print::PrintJob reportFivePartPrintJob(const ReportFivePartDecl& decl, std::vector<db::Record> rows,
                                       const report::ReportIdentity& id, int signatureRows,
                                       print::PrintRequisites requisites) {
    // The type sort must follow the number sort and be stable, so that rows of one type keep their
    // number order: (type 2, row 1), (type 1, row 5), (type 1, row 3) come out as rows 3 and 5 of
    // type 1, then row 1 of type 2.
    report::sortByRowNumber(rows);
    const bool typed = !decl.typeBook.empty();
    if (typed)
        std::ranges::stable_sort(rows, {}, [](const db::Record& r) { return report::wholeOf(r["tp"]); });
    const std::vector<std::string> amounts = partAmounts(decl);
    // Values are matched to these fields by position alone, so a field added here needs its value
    // at the same place in the lines built below.
    print::PrintTable tmp{"tmp",
                          {{"g_vuz", MemoryType::Text},
                           {"ddate", MemoryType::Date},
                           {"kpk", MemoryType::Integer},
                           {"nstr", MemoryType::Integer},
                           {"cname", MemoryType::Text}},
                          {}};
    if (typed)
        tmp.fields.insert(tmp.fields.end(), {{"tp", MemoryType::Integer}, {"tpname", MemoryType::Text}});
    for (const std::string& column : amounts) tmp.fields.push_back({column, MemoryType::Number});
    tmp.fields.insert(tmp.fields.end(), {{"is_sum", MemoryType::Logical},
                                         {"MyDay", MemoryType::Text},
                                         {"MyYear", MemoryType::Text},
                                         {"MyMonthN", MemoryType::Integer},
                                         {"MyMonth", MemoryType::Text},
                                         {"gr", MemoryType::Integer}});
    const annual::AnnualPrintWords words = annual::reportPrintWords(id.ddate);
    // Only the month number is taken from this date: a report of 31 December prints MyMonthN 1.
    const text::Date after = framework::annex::nextDay(id.ddate);
    std::vector<PrintLine> lines;
    for (const db::Record& row : rows) {
        const std::int64_t nstr = report::wholeOf(row["nstr"]);
        if (!printed(decl, nstr)) continue;
        PrintLine& line = lines.emplace_back();
        line.values = {trimmedText(row["g_vuz"]), print::calendarDate(id.ddate),
                       static_cast<std::int32_t>(report::wholeOf(row["kpk"])),
                       static_cast<std::int32_t>(nstr), trimmedText(row["cname"])};
        if (typed)
            line.values.insert(line.values.end(), {static_cast<std::int32_t>(report::wholeOf(row["tp"])),
                                                   trimmedText(row["tpname"])});
        for (const std::string& column : amounts) line.values.emplace_back(report::amountOf(row[column]));
        line.values.insert(line.values.end(), {row["is_sum"].logical(), words.MyDay, words.MyYear,
                                               static_cast<std::int32_t>(after.month), words.MyMonth});
    }
    // Marking needs the complete list of printed lines, as it concerns the last of them. That is
    // why `gr` is the last field: its value can be appended afterwards.
    print::markSignatureRows(lines, signatureRows);
    for (PrintLine& line : lines) {
        line.values.emplace_back(line.gr);
        tmp.rows.push_back(std::move(line.values));
    }
    print::PrintTable val{"val", {}, {{}}};
    // The search runs over all the rows, not just the printed ones, so a row outside the printed
    // range can still supply its single value. Single 40 becomes field "s40"; of several rows with
    // that code the first in print order counts. A declaration with singles needs at least one
    // amount, because the last one is read.
    for (const std::int64_t single : decl.singles) {
        val.fields.push_back({"s" + std::to_string(single), MemoryType::Number});
        const auto row =
            std::ranges::find_if(rows, [&](const db::Record& r) { return rowCode(r) == single; });
        val.rows[0].emplace_back(row == rows.end() ? db::Decimal{}
                                                   : report::amountOf((*row)[amounts.back()]));
    }
    val.fields.insert(
        val.fields.end(),
        {{"MyDay", MemoryType::Text}, {"MyMonth", MemoryType::Text}, {"MyYear", MemoryType::Text}});
    val.rows[0].insert(val.rows[0].end(), {words.MyDay, words.MyMonth, words.MyYear});
    print::TableBand band{.source = "tmp", .columns = {}, .boldField = ""};
    // The type column carries no number, so the name and the code stay columns 1 and 2 and the
    // first amount is 3 in typed and untyped parts alike.
    if (typed)
        band.columns.push_back({.name = "tpname", .caption = "Тип", .number = "", .width = 30, .format = ""});
    band.columns.push_back(
        {.name = "cname", .caption = "Показники", .number = "1", .width = 100, .format = ""});
    band.columns.push_back({.name = "nstr", .caption = "Код рядка", .number = "2", .format = "%d"});
    for (std::size_t i = 0; i < amounts.size(); ++i)
        band.columns.push_back({.name = amounts[i],
                                .caption = "",
                                .number = std::to_string(i + 3),
                                .format = "%.2f",
                                .align = print::Align::Right});
    return {decl.layout, {std::move(tmp), std::move(val)}, {std::move(band)}, std::move(requisites)};
}

// Prints the rows as the table holds them at the call, picked by the condition the form was opened
// with.
print::PrintResult renderReportFivePartPrint(ReportFivePartReport& report, int signatureRows,
                                             const std::filesystem::path& repFolder) {
    ReportFivePartForm& f = report.form();
    const auto& host = report.host();
    return print::renderPrint(
        reportFivePartPrintJob(
            f.declaration(), f.table().fetch(f.condition().toQuery(f.table().decl())), f.identity(),
            signatureRows,
            print::requisitesFromSettings([&host](std::string_view key) { return host.currentSetting(key); },
                                          print::reportPeriod(f.identity().ddate, 3))),
        repFolder);
}

}  // namespace pelt::reports::self_supporting
