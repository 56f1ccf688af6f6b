#include "reports/annexes/annex_prints.h"

#include <algorithm>

#include "framework/annex/date_words.h"
#include "framework/print/heading_words.h"
#include "framework/report/cells.h"
#include "framework/report/form_print.h"
#include "platform/text/trim.h"
#include "reports/treasury/prints/subordinate_reports.h"

namespace pelt::reports::annexes {
namespace {

using framework::annex::AnnexDeclaration;
namespace report = framework::report;
using lotrix::MemoryType;
using lotrix::MemoryValue;

std::int32_t int32(std::int64_t v) { return static_cast<std::int32_t>(v); }

bool isAmount(const AnnexDeclaration& annex, const std::string& field) {
    return std::ranges::find(annex.form.amountFields, field) != annex.form.amountFields.end();
}

// The report's code columns print as numbers, so that the band shows them as the grid does.
bool isCode(const std::string& field) { return field == "kpk" || field == "kekv"; }

print::PrintColumn gridColumn(const AnnexDeclaration& annex, const report::FormColumn& column, int number) {
    const bool amount = isAmount(annex, column.field);
    return {column.field,
            column.caption,
            std::to_string(number),
            column.width,
            amount ? "%14.2f" : "",
            amount ? print::Align::Right : print::Align::Left,
            report::shownAsX(annex.form, column.field)};
}

print::PrintTable valTable(const framework::report::ReportIdentity& id,
                           const framework::annex::DateWordsText& words, const std::string& dmText,
                           const std::string& mkText) {
    return {"val",
            {{"_kpk", MemoryType::Integer},
             {"_date", MemoryType::Date},
             {"_dm", MemoryType::Text},
             {"_mk", MemoryType::Text},
             {"MyDay", MemoryType::Text},
             {"MyMonth", MemoryType::Text},
             {"MyYear", MemoryType::Text}},
            {{int32(id.nkpk), print::calendarDate(id.ddate), dmText, mkText, words.MyDay, words.MyMonth,
              words.MyYear}}};
}

// A text or other cell as the print shows it: trimmed, dates as day.month.year.
std::string printedText(const db::Value& cell) {
    if (const auto* date = std::get_if<db::DateText>(&cell.variant())) {
        const auto parsed = text::parseStorageDate(date->text.view().substr(0, 10));
        return parsed ? text::toDayMonthYear(*parsed, '.') : date->text.str();
    }
    return std::string(text::trimBlanks(cell.toString()));
}

// The period word of the prints by line.
std::string periodWords(std::int64_t mk) {
    if (mk == 2) return " (місячна)";
    return mk == 3 ? " (річна)" : " (квартальна)";
}

}  // namespace

print::PrintJob formPrintJob(const AnnexDeclaration& annex, std::vector<db::Record> rows,
                             const framework::report::ReportIdentity& id,
                             const std::map<std::int64_t, std::string>& kpkNames,
                             print::PrintRequisites requisites, std::optional<text::Date> printDate) {
    const framework::annex::DateWordsText words = framework::annex::formDateWords(
        annex.formPrint.words, printDate.value_or(id.ddate), annex.formPrint.nominativeMonth);
    const std::optional<framework::annex::PrintHeading>& heading = annex.formPrint.heading;
    bool headed = false;
    framework::report::sortByRowNumber(rows);
    if (const std::string& field = annex.formPrint.orderBy; !field.empty())
        std::ranges::stable_sort(rows, {},
                                 [&](const db::Record& r) { return framework::report::wholeOf(r[field]); });
    const std::vector<std::string>& aliases = annex.formPrint.kpkAliases;
    const auto isName = [](const std::string& alias) { return alias.starts_with("ckpk"); };
    print::PrintTable rescur{annex.formPrint.cursor, {}, {}};
    for (const auto& column : annex.form.columns)
        rescur.fields.push_back({column.field, column.field == "nstr" || isCode(column.field)
                                                   ? MemoryType::Integer
                                               : isAmount(annex, column.field) ? MemoryType::Number
                                                                               : MemoryType::Text});
    for (const char* f : {"kpk_j", "ckpk", "MyDay", "MyMonth", "MyYear"})
        rescur.fields.push_back({f, std::string_view(f) == "kpk_j" ? MemoryType::Integer : MemoryType::Text});
    rescur.fields.push_back({"gr", MemoryType::Integer});
    rescur.fields.push_back({"abc", MemoryType::Integer});  // the row's report type
    for (const std::string& alias : aliases)
        rescur.fields.push_back({alias, isName(alias) ? MemoryType::Text : MemoryType::Integer});
    for (const db::Record& row : rows) {
        const std::int64_t kpk = framework::report::wholeOf(row["kpk"]);
        const auto name = kpkNames.find(kpk);
        if (annex.formPrint.innerJoinKpk && name == kpkNames.end()) continue;
        const std::string kpkName = name == kpkNames.end() ? std::string() : name->second;
        const std::int64_t nstr = framework::report::wholeOf(row["nstr"]);
        if (std::ranges::find(annex.formPrint.leftOut, nstr) != annex.formPrint.leftOut.end()) continue;
        if (annex.formPrint.ofReportType && framework::report::wholeOf(row["p_adi_tp"]) != id.naditp)
            continue;
        if (heading && !headed && nstr >= heading->from && nstr <= heading->to) {
            headed = true;
            std::vector<MemoryValue> line;
            for (const auto& column : annex.form.columns) {
                if (column.field == "cname")
                    line.emplace_back(heading->text);
                else if (isAmount(annex, column.field))
                    line.emplace_back(db::Decimal(-2));
                else
                    line.emplace_back(std::monostate{});
            }
            line.insert(line.end(), {int32(kpk), kpkName, std::monostate{}, std::monostate{},
                                     std::monostate{}, std::int32_t{0}, std::monostate{}});
            for (const std::string& alias : aliases)
                line.push_back(isName(alias) ? MemoryValue(kpkName) : MemoryValue(int32(kpk)));
            rescur.rows.push_back(std::move(line));
        }
        std::vector<MemoryValue> values;
        for (const auto& column : annex.form.columns) {
            const db::Value& cell = row[column.field];
            if (isCode(column.field) && printedText(cell).empty())
                values.emplace_back(std::monostate{});
            else if (column.field == "nstr" || isCode(column.field))
                values.emplace_back(int32(framework::report::wholeOf(cell)));
            else if (isAmount(annex, column.field))
                values.emplace_back(framework::report::amountOf(cell));
            else
                values.emplace_back(printedText(cell));
        }
        values.insert(
            values.end(),
            {int32(kpk), kpkName, words.MyDay, words.MyMonth, words.MyYear, std::int32_t{0},
             int32(row.layout().find("p_adi_tp") ? framework::report::wholeOf(row["p_adi_tp"]) : id.naditp)});
        for (const std::string& alias : aliases)
            values.push_back(isName(alias) ? MemoryValue(kpkName) : MemoryValue(int32(kpk)));
        rescur.rows.push_back(std::move(values));
    }
    print::TableBand band{annex.formPrint.cursor, {}, "", !annex.minusOneIsAmount};
    for (const auto& column : annex.form.columns)
        band.columns.push_back(gridColumn(annex, column, column.number));
    return {annex.formPrint.layout,
            {std::move(rescur), valTable(id, words, std::to_string(id.dm), std::to_string(id.mk))},
            {std::move(band)},
            std::move(requisites)};
}

std::vector<framework::annex::AnnexLine> subordinateAnnexLines(const framework::consolidation::OrgTree& tree,
                                                               const AnnexDeclaration& annex,
                                                               const db::TableDecl& decl,
                                                               const report::ReportCondition& condition) {
    return framework::annex::subordinateLines(
        *annex.subordinatePrint, treasury::prints::subordinateReports(tree, decl, condition, false, false));
}

print::PrintJob linesPrintJob(const AnnexDeclaration& annex, const framework::annex::LinePrint& linePrint,
                              const std::vector<framework::annex::AnnexLine>& lines,
                              const framework::report::ReportIdentity& id, print::PrintRequisites requisites,
                              const std::string& typeName) {
    print::PrintTable rescur{"rescur",
                             {{"nstr", MemoryType::Integer},
                              {"cname", MemoryType::Text},
                              {"rad", MemoryType::Text},
                              {"kpk", MemoryType::Integer}},
                             {}};
    for (const std::string& f : linePrint.amounts) rescur.fields.push_back({f, MemoryType::Number});
    for (const std::string& f : linePrint.texts) rescur.fields.push_back({f, MemoryType::Text});
    // The programme is a field of every line already.
    const bool ownOrderField = !linePrint.orderNumber.empty() && linePrint.orderNumber != "kpk";
    if (ownOrderField) rescur.fields.push_back({linePrint.orderNumber, MemoryType::Integer});
    for (const framework::annex::AnnexLine& line : lines) {
        std::vector<MemoryValue> values = {int32(line.nstr), line.cname, line.rad, int32(line.kpk)};
        for (const std::string& f : linePrint.amounts) values.emplace_back(line.amounts.at(f));
        for (const std::string& f : linePrint.texts) values.emplace_back(line.texts.at(f));
        if (ownOrderField) values.emplace_back(int32(line.order));
        rescur.rows.push_back(std::move(values));
    }
    print::TableBand band{"rescur",
                          {{"cname", "Організація", "1", 30, "", print::Align::Left},
                           {"rad", "Рядок", "2", 30, "", print::Align::Left}},
                          "",
                          !annex.minusOneIsAmount};
    for (const auto& column : annex.form.columns) {
        const auto listed = [&](const std::vector<std::string>& fields) {
            return std::ranges::find(fields, column.field) != fields.end();
        };
        if (column.field != "cname" &&
            (listed(linePrint.amounts) || listed(linePrint.texts) || column.field == linePrint.orderNumber))
            band.columns.push_back(gridColumn(annex, column, static_cast<int>(band.columns.size()) + 1));
    }
    const framework::annex::DateWordsText words = framework::annex::lineDateWords(id.ddate, id.mk);
    print::PrintTable val = valTable(id, words, id.dm == 2 ? "M" : "Д", periodWords(id.mk));
    val.fields.push_back({"_adi_tp", MemoryType::Text});
    val.rows.front().emplace_back(typeName);
    return {linePrint.layout, {std::move(rescur), std::move(val)}, {std::move(band)}, std::move(requisites)};
}

}  // namespace pelt::reports::annexes
