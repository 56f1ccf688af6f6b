/*
 * Turns a statement's rows into a print job and renders it. renderStatementPrint fetches the rows
 * in row-code order, gathers the requisites and passes both to statementPrintJob. That builds the
 * row table "tmp", the one-row table "val" and the column band. Field lists and value lists are
 * matched by position, so a field added to one needs its value at the same place in the other.
 */
#include "reports/self_supporting/statement_print.h"

#include "framework/print/heading_words.h"
#include "framework/print/requisites.h"
#include "reports/self_supporting/statement_report.h"

namespace pelt::reports::self_supporting {
namespace {

using lotrix::MemoryField;
using lotrix::MemoryType;
using lotrix::MemoryValue;

// Rolls over month and year ends: 31.12.2023 gives 1.1.2024, and 28.2.2024 gives 29.2.2024 because
// the month length takes the year into account.
text::Date dayAfter(text::Date d) {
    if (d.day < text::daysInMonth(d.year, d.month)) return {d.year, d.month, d.day + 1};
    if (d.month < 12) return {d.year, d.month + 1, 1};
    return {d.year + 1, 1, 1};
}

// The print's integer fields take 32 bits; the narrowing is unchecked, so values must fit.
std::int32_t int32(std::int64_t v) { return static_cast<std::int32_t>(v); }

}  // namespace

// An empty typeBook is what selects the report date itself. For 31 March a form with row types
// prints 1 April, one without prints 31 March.
text::Date printedDate(const StatementDecl& decl, text::Date reportDate) {
    return decl.typeBook.empty() ? reportDate : dayAfter(reportDate);
}

std::string periodWords(int month) {
    // Months 1, 4, 7 and 10 begin quarters 1, 2, 3 and 4, so month 9 gives 8 / 3 + 1 = 3, the
    // nine-month phrase.
    const int quarter = (month - 1) / 3 + 1;
    return print::periodPhrase(quarter);
}

print::PrintJob statementPrintJob(const StatementDecl& decl, const std::vector<db::Record>& rows,
                                  const framework::report::ReportIdentity& id, int signatureRows,
                                  print::PrintRequisites requisites) {
    const text::Date d = printedDate(decl, id.ddate);
    std::vector<MemoryField> dateFields = {
        {"MyDay", MemoryType::Text},       {"MyYear", MemoryType::Text},    {"MyDayN", MemoryType::Integer},
        {"MyYearN", MemoryType::Integer},  {"MyQuarter", MemoryType::Text}, {"MyMonth", MemoryType::Text},
        {"MyMonthN", MemoryType::Integer}, {"MyDate", MemoryType::Date}};
    // The values follow dateFields one for one. The period words use the report's own month, not
    // the printed date: for 31 March the printed date may be 1 April, whose month would give the
    // second quarter instead of the first.
    std::vector<MemoryValue> dates = {
        print::rightAligned10(d.day), print::rightAligned10(d.year), d.day,   d.year,
        periodWords(id.ddate.month),  print::genitiveMonth(d.month), d.month, print::calendarDate(d)};
    print::PrintTable tmp{"tmp",
                          {{"tp", MemoryType::Text},
                           {"cname", MemoryType::Text},
                           {"nstr", MemoryType::Integer},
                           {kNowField, MemoryType::Number},
                           {kPreviousField, MemoryType::Number},
                           {"is_sum", MemoryType::Logical}},
                          {}};
    // The date fields go after the six row fields and before gr, the order in which each row's
    // values are assembled below.
    tmp.fields.insert(tmp.fields.end(), dateFields.begin(), dateFields.end());
    tmp.fields.push_back({"gr", MemoryType::Integer});
    const bool withType = !decl.typeBook.empty();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const db::Record& row = rows[r];
        // The type cell is present in each row even when the form has no types; the column is then
        // empty in the table and left out of the band, and "tp" is not read from the row.
        std::vector<MemoryValue> values = {withType ? std::string(row["tp"].text()) : std::string(),
                                           std::string(row["cname"].text()),
                                           int32(row["nstr"].decimal().rescaled(0).mantissa()),
                                           row[kNowField].decimal(),
                                           row[kPreviousField].decimal(),
                                           row["is_sum"].logical()};
        values.insert(values.end(), dates.begin(), dates.end());
        // Flags the last signatureRows rows. With 10 rows and 3 signature rows, indexes 7, 8 and 9
        // get 1; with 0 none do, and a number above the row count flags them all. This relies on
        // the rows arriving in print order.
        values.emplace_back(int32(r + static_cast<std::size_t>(signatureRows) >= rows.size() ? 1 : 0));
        tmp.rows.push_back(std::move(values));
    }
    // The month m is added after the row loop, so it lands in "val" alone. Adding it earlier would
    // shift gr in each row of "tmp".
    dateFields.push_back({"m", MemoryType::Integer});
    dates.emplace_back(d.month);
    print::PrintTable val{"val", std::move(dateFields), {std::move(dates)}};
    print::TableBand band{.source = "tmp", .columns = {}, .boldField = ""};
    // The type column carries no number, so the numbering 1 to 4 starts at the name with or
    // without it.
    if (withType)
        band.columns.push_back({.name = "tp",
                                .caption = "Тип",
                                .number = "",
                                .width = 20,
                                .format = "",
                                .align = print::Align::Left});
    band.columns.push_back({.name = "cname",
                            .caption = "Стаття / Найменування показника",
                            .number = "1",
                            .width = 80,
                            .format = "",
                            .align = print::Align::Left});
    band.columns.push_back({.name = "nstr",
                            .caption = "Код рядка",
                            .number = "2",
                            .width = 0,
                            .format = "%d",
                            .align = print::Align::Left});
    band.columns.push_back({.name = kNowField,
                            .caption = "За звітний період",
                            .number = "3",
                            .width = 0,
                            .format = "%.2f",
                            .align = print::Align::Right});
    band.columns.push_back(
        {.name = kPreviousField,
         .caption = withType ? "За попередній період" : "За аналогічний період попереднього року",
         .number = "4",
         .format = "%.2f",
         .align = print::Align::Right});
    return {decl.formName, {std::move(tmp), std::move(val)}, {std::move(band)}, std::move(requisites)};
}

print::PrintResult renderStatementPrint(StatementReport& report, int signatureRows,
                                        const std::filesystem::path& repFolder) {
    StatementForm& f = report.form();
    const auto& host = report.host();
    // The explicit order is required: statementPrintJob does not sort, and it picks the signature
    // rows by position.
    const std::vector<db::Record> rows = f.table().fetch(f.condition().toQuery(f.table().decl(), "nstr"));
    return print::renderPrint(
        statementPrintJob(
            f.declaration(), rows, f.identity(), signatureRows,
            print::requisitesFromSettings([&host](std::string_view key) { return host.currentSetting(key); },
                                          print::reportPeriod(f.identity().ddate, 1))),
        repFolder);
}

}  // namespace pelt::reports::self_supporting
