#include "reports/annual/annual_prints.h"

#include <algorithm>
#include <set>

#include "framework/annex/date_words.h"
#include "framework/print/heading_words.h"
#include "framework/print/signature_rows.h"
#include "framework/report/cells.h"
#include "platform/text/trim.h"

namespace pelt::reports::annual {
namespace {

namespace report = framework::report;
using lotrix::MemoryType;
using lotrix::MemoryValue;

constexpr std::string_view kAnnualPeriod = " (річна)";

std::int32_t int32(std::int64_t v) { return static_cast<std::int32_t>(v); }

std::string trimmed(const db::Value& cell) { return std::string(text::trimBlanks(cell.toString())); }

std::string dateText(const db::Value& cell) {
    if (const auto* date = std::get_if<db::DateText>(&cell.variant())) {
        const auto parsed = text::parseStorageDate(date->text.view().substr(0, 10));
        if (parsed) return text::toDayMonthYear(*parsed, '.');
    }
    return {};
}

bool isAmount(const report::FormDeclaration& form, const std::string& field) {
    return std::ranges::find(form.amountFields, field) != form.amountFields.end();
}

// The band of the part's grid columns, their numbers as in the form.
print::TableBand gridBand(const report::FormDeclaration& form) {
    print::TableBand band{"rescur", {}, "", true};
    for (const report::FormColumn& column : form.columns) {
        const bool amount = isAmount(form, column.field);
        band.columns.push_back({column.field, column.caption, std::to_string(column.number), column.width,
                                amount ? "%16.2f" : "", amount ? print::Align::Right : print::Align::Left});
    }
    return band;
}

print::PrintTable valTable(const report::ReportIdentity& id, const AnnualPrintWords& words) {
    return {"val",
            {{"_kpk", MemoryType::Integer},
             {"_date", MemoryType::Date},
             {"_adi_tp", MemoryType::Integer},
             {"_mk", MemoryType::Text},
             {"MyDay", MemoryType::Text},
             {"MyMonth", MemoryType::Text},
             {"MyYear", MemoryType::Text}},
            {{int32(id.nkpk), print::calendarDate(id.ddate), int32(id.naditp), std::string(kAnnualPeriod),
              words.MyDay, words.MyMonth, words.MyYear}}};
}

void addWordFields(print::PrintTable& table) {
    for (const char* f : {"MyDay", "MyMonth", "MyYear"}) table.fields.push_back({f, MemoryType::Text});
    table.fields.push_back({"gr", MemoryType::Integer});
}

struct PrintLine {
    std::vector<MemoryValue> values;
    std::int32_t gr = 0;
};

// The lines into the table with gr last: 1 where a line holds it and on the last `signatureRows`.
void addLines(print::PrintTable& table, std::vector<PrintLine> lines, int signatureRows) {
    print::markSignatureRows(lines, signatureRows);
    for (PrintLine& line : lines) {
        line.values.emplace_back(line.gr);
        table.rows.push_back(std::move(line.values));
    }
}

// Amounts of an empty sheet line: 0 or the cross mark only.
bool holdsNothing(const SheetLine& line) {
    return std::ranges::all_of(line.amounts, [](const auto& amount) {
        return amount.second.isZero() || amount.second == db::Decimal(-1);
    });
}

}  // namespace

AnnualPrintWords reportPrintWords(text::Date ddate) {
    const text::Date after = framework::annex::nextDay(ddate);
    return {print::rightAligned10(after.day), print::genitiveMonth(after.month),
            print::rightAligned10(after.year)};
}

AnnualPrintWords sheetPrintWords(text::Date ddate) {
    return {print::rightAligned10(ddate.day), framework::annex::nominativeMonth(ddate.month),
            print::rightAligned10(ddate.year)};
}

void addHeaderTexts(print::PrintJob& job, const PrintTexts& texts) {
    for (print::PrintTable& table : job.tables) {
        if (table.name != "val") continue;
        for (const auto& [field, value] : texts) {
            table.fields.push_back({field, MemoryType::Text});
            for (auto& row : table.rows) row.emplace_back(value);
        }
    }
}

print::PrintJob partPrintJob(const report::FormDeclaration& form, const PartPrintDecl& part,
                             std::vector<db::Record> rows, const report::ReportIdentity& id,
                             const std::map<std::int64_t, std::string>& kpkNames, int signatureRows,
                             print::PrintRequisites requisites) {
    const AnnualPrintWords words = part.sheetWords ? sheetPrintWords(id.ddate) : reportPrintWords(id.ddate);
    report::sortByRowNumber(rows);
    print::PrintTable rescur{"rescur",
                             {{"nstr", MemoryType::Integer},
                              {"cname", MemoryType::Text},
                              {"datvz", MemoryType::Text},
                              {"p_adi_tp", MemoryType::Integer},
                              {"kpk", MemoryType::Integer},
                              {"ckpk", MemoryType::Text}},
                             {}};
    for (const std::string& f : form.amountFields) rescur.fields.push_back({f, MemoryType::Number});
    addWordFields(rescur);
    std::vector<PrintLine> lines;
    for (const db::Record& row : rows) {
        const std::int64_t kpk = report::wholeOf(row["kpk"]);
        const auto name = kpkNames.find(kpk);
        const std::int64_t nstr = report::wholeOf(row["nstr"]);
        const bool heading = part.blankCodes && part.blankCodes(nstr);
        PrintLine line{{heading ? MemoryValue{} : MemoryValue{int32(nstr)}, trimmed(row["cname"]),
                        dateText(row["datvz"]), int32(report::wholeOf(row["p_adi_tp"])), int32(kpk),
                        name == kpkNames.end() ? std::string() : name->second},
                       nstr <= part.signedThrough ? 1 : 0};
        for (const std::string& f : form.amountFields) {
            const db::Decimal amount = report::amountOf(row[f]);
            line.values.push_back(heading && amount.isZero() ? MemoryValue{} : MemoryValue{amount});
        }
        line.values.insert(line.values.end(), {words.MyDay, words.MyMonth, words.MyYear});
        lines.push_back(std::move(line));
    }
    addLines(rescur, std::move(lines), signatureRows);
    return {
        part.reportLayout, {std::move(rescur), valTable(id, words)}, {gridBand(form)}, std::move(requisites)};
}

print::PrintJob annexPrintJob(const AnnexPrintDecl& print, std::vector<db::Record> rows,
                              const report::ReportIdentity& id,
                              const std::map<std::int64_t, std::string>& kpkNames, int signatureRows,
                              print::PrintRequisites requisites) {
    const AnnualPrintWords words = reportPrintWords(id.ddate);
    std::int64_t largest = 0;
    for (const db::Record& row : rows) largest = std::max(largest, report::wholeOf(row["nstr"]));
    const std::int32_t nMax = int32(largest);
    if (print.byRowNumber) report::sortByRowNumber(rows);
    const report::FormDeclaration printed{.columns = print.columns, .amountFields = print.amounts};
    const auto isWhole = [](const std::string& field) {
        return field == "nstr" || field == "kpk" || field == "kvk";
    };
    print::PrintTable rescur{"rescur", {}, {}};
    for (const report::FormColumn& column : print.columns)
        rescur.fields.push_back({column.field, isWhole(column.field)             ? MemoryType::Integer
                                               : isAmount(printed, column.field) ? MemoryType::Number
                                                                                 : MemoryType::Text});
    rescur.fields.insert(rescur.fields.end(),
                         {{"datvz", MemoryType::Text}, {"p_adi_tp", MemoryType::Integer}});
    if (print.joinKpk)
        rescur.fields.insert(rescur.fields.end(), {{"kpk", MemoryType::Integer}, {"ckpk", MemoryType::Text}});
    rescur.fields.push_back({"nMax", MemoryType::Integer});
    addWordFields(rescur);
    std::vector<PrintLine> lines;
    for (const db::Record& row : rows) {
        const std::int64_t kpk = report::wholeOf(row["kpk"]);
        const auto name = kpkNames.find(kpk);
        if (print.joinKpk && name == kpkNames.end()) continue;
        PrintLine line;
        for (const report::FormColumn& column : print.columns) {
            if (isWhole(column.field))
                line.values.emplace_back(int32(report::wholeOf(row[column.field])));
            else if (isAmount(printed, column.field))
                line.values.emplace_back(report::amountOf(row[column.field]));
            else
                line.values.emplace_back(trimmed(row[column.field]));
        }
        line.values.insert(line.values.end(),
                           {dateText(row["datvz"]), int32(report::wholeOf(row["p_adi_tp"]))});
        if (print.joinKpk) line.values.insert(line.values.end(), {int32(kpk), name->second});
        line.values.insert(line.values.end(), {nMax, words.MyDay, words.MyMonth, words.MyYear});
        lines.push_back(std::move(line));
    }
    addLines(rescur, std::move(lines), signatureRows);
    print::PrintTable val = valTable(id, words);
    val.fields.push_back({"nMax", MemoryType::Integer});
    val.rows.front().emplace_back(nMax);
    return {print.layout, {std::move(rescur), std::move(val)}, {gridBand(printed)}, std::move(requisites)};
}

std::vector<SheetLine> sheetLines(const report::FormDeclaration& form,
                                  std::vector<print::SubordinateReport> subordinates) {
    std::ranges::stable_sort(subordinates, {}, &print::SubordinateReport::iord);
    std::vector<SheetLine> lines;
    for (const print::SubordinateReport& subordinate : subordinates) {
        for (const db::Record& row : subordinate.rows) {
            SheetLine line{.nstr = report::wholeOf(row["nstr"]),
                           .cname = subordinate.name,
                           .cname_k = trimmed(row["cname"]),
                           .datvz = dateText(row["datvz"]),
                           .p_adi_tp = report::wholeOf(row["p_adi_tp"])};
            for (const std::string& f : form.amountFields) line.amounts[f] = report::amountOf(row[f]);
            lines.push_back(std::move(line));
        }
    }
    std::ranges::stable_sort(lines, {}, &SheetLine::nstr);
    return lines;
}

void dropEmptyRowNumbers(std::vector<SheetLine>& lines) {
    std::set<std::int64_t> kept;
    for (const SheetLine& line : lines)
        if (!holdsNothing(line)) kept.insert(line.nstr);
    std::erase_if(lines, [&kept](const SheetLine& line) { return !kept.contains(line.nstr); });
}

print::PrintJob sheetPrintJob(const report::FormDeclaration& form, const PartPrintDecl& part,
                              const std::vector<SheetLine>& lines, const report::ReportIdentity& id,
                              print::PrintRequisites requisites) {
    AnnualPrintWords words = sheetPrintWords(id.ddate);
    if (part.genitiveSheet) words.MyMonth = print::genitiveMonth(id.ddate.month);
    print::PrintTable rescur{"rescur",
                             {{"nstr", MemoryType::Integer},
                              {"cname", MemoryType::Text},
                              {"cname_k", MemoryType::Text},
                              {"datvz", MemoryType::Text},
                              {"p_adi_tp", MemoryType::Integer}},
                             {}};
    for (const std::string& f : form.amountFields) rescur.fields.push_back({f, MemoryType::Number});
    addWordFields(rescur);
    for (const SheetLine& line : lines) {
        std::vector<MemoryValue> values = {int32(line.nstr), line.cname, line.cname_k, line.datvz,
                                           int32(line.p_adi_tp)};
        for (const std::string& f : form.amountFields) values.emplace_back(line.amounts.at(f));
        values.insert(values.end(), {words.MyDay, words.MyMonth, words.MyYear, int32(line.nstr)});
        rescur.rows.push_back(std::move(values));
    }
    print::TableBand band{"rescur",
                          {{"nstr", "Код рядка", "1", 6, "", print::Align::Left},
                           {"cname", "Організація", "2", 30, "", print::Align::Left},
                           {"cname_k", "Показники", "3", 30, "", print::Align::Left}},
                          "",
                          true};
    int number = 4;
    for (const report::FormColumn& column : form.columns)
        if (isAmount(form, column.field))
            band.columns.push_back({column.field, column.caption, std::to_string(number++), column.width,
                                    "%16.2f", print::Align::Right});
    return {
        part.sheetLayout, {std::move(rescur), valTable(id, words)}, {std::move(band)}, std::move(requisites)};
}

}  // namespace pelt::reports::annual
