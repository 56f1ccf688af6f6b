/*
 * Turns the rows of trud into print jobs, each pairing one layout with two tables: "trud", the
 * rows chosen by razdel, and "val", a single row of named texts. The kind selects the list of
 * parts; for each part the rows are read, sorted if asked, and the first one's monthi supplies the
 * date text. Sorting and that lookup address columns by position, so they depend on the column
 * order rowsOf sets up.
 */
#include "reports/payroll/labour/labour_print.h"

#include <algorithm>
#include <span>
#include <tuple>

#include "framework/imports/month_names.h"
#include "framework/imports/outside_table.h"
#include "framework/text/month_name.h"
#include "platform/db/table.h"
#include "platform/text/codepage.h"
#include "reports/payroll/labour/labour_settings.h"

namespace pelt::reports::payroll::labour {
namespace {

using lotrix::MemoryType;
using lotrix::MemoryValue;

// Walked twice in rowsOf, once for the field list and once for each row's values, so that names
// and values keep the same order.
constexpr const char* kNumberFields[] = {"sum_mon", "summe",  "fot",    "sr_kol", "chas",
                                         "kol",     "sumall", "sum_bu", "sum_nbu"};

// The search resumes at the position just replaced and still ends, because the Ukrainian letter
// contains no byte equal to the Latin i.
std::string sameI(std::string s) {
    for (std::size_t p = 0; (p = s.find('i', p)) != std::string::npos;) s.replace(p, 1, "і");
    return s;
}

// 1 to 12 for the nominative name of a month, written as urmonth writes it or with the Ukrainian i; 0 else.
int monthOfName(const std::string& word) {
    // Year 2000 and day 1 only complete the date. Both sides are folded to one i, but the
    // comparison is otherwise exact, so letter case counts.
    for (int m = 1; m <= 12; ++m)
        if (sameI(framework::imports::urmonth({2000, m, 1})) == sameI(word)) return m;
    return 0;
}

// The column order is fixed: rad is 0, razdel is 2 and monthi is last. A column added elsewhere
// would break the indexes in sortRows or the back() in labourPrintJobs.
print::PrintTable rowsOf(const db::Table& trud, const db::Query& query) {
    print::PrintTable t{
        "trud", {{"rad", MemoryType::Text}, {"what", MemoryType::Text}, {"razdel", MemoryType::Integer}}, {}};
    for (const char* f : kNumberFields) t.fields.push_back({f, MemoryType::Number});
    t.fields.push_back({"monthi", MemoryType::Text});
    for (const db::Record& r : trud.fetch(query)) {
        std::vector<MemoryValue> row = {std::string(r["rad"].text()), std::string(r["what"].text()),
                                        std::int32_t(r["razdel"].decimal().rescaled(0).mantissa())};
        for (const char* f : kNumberFields) row.emplace_back(r[f].decimal());
        row.emplace_back(std::string(r["monthi"].text()));
        t.rows.push_back(std::move(row));
    }
    return t;
}

print::PrintTable valuesOf(const LabourPrintValues& v, const std::string& nn, const std::string& monthii) {
    // Fadres2 starts at the byte length of the first 100 characters, so no multi-byte letter is
    // split and a shorter address leaves it empty. In Dir1 and Bux the fields bossName and buhName
    // go in as the position, boss and buh as the name.
    const std::pair<const char*, std::string> named[] = {
        {"KOPFG", v.kopfg},
        {"KODU", v.kodu},
        {"KVEDKOD", v.kved},
        {"FirmOKPO", v.edrpou},
        {"OKPO", v.edrpou},
        {"firmName", v.rName},
        {"kfv", v.kfv},
        {"Dir1", signatureLine(v.bossName, v.boss)},
        {"Bux", signatureLine(v.buhName, v.buh)},
        {"FirmAdres", v.adres},
        {"FirmTel", v.telef},
        {"FirmCod", v.codpred},
        {"FirmTown", v.gorpredp},
        {"Fadres1", std::string(text::firstChars(v.fadres, 100))},
        {"Fadres2", v.fadres.substr(text::firstChars(v.fadres, 100).size())},
        {"BuhFio", ""},
        {"nn", nn},
        {"monthii", monthii},
    };
    // Starts with one empty row, which rows[0] needs; each field is added together with its value
    // so that the two lists stay aligned.
    print::PrintTable t{"val", {}, {{}}};
    for (const auto& [name, value] : named) {
        t.fields.push_back({name, MemoryType::Text});
        t.rows[0].emplace_back(value);
    }
    for (int m = 1; m <= 12; ++m) {
        t.fields.push_back({"m" + std::to_string(m), MemoryType::Text});
        t.rows[0].emplace_back(framework::text::ukrmonth(m, 1));
        t.fields.push_back({"mm" + std::to_string(m), MemoryType::Text});
        t.rows[0].emplace_back(framework::text::ukrmonth(m, 2));
    }
    return t;
}

// By razdel, then rad.
void sortRows(print::PrintTable& t) {
    // Rows equal in both keys keep their stored order. rad is compared as text, so "10" comes
    // before "2".
    std::stable_sort(t.rows.begin(), t.rows.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<std::int32_t>(a[2]), std::get<std::string>(a[0])) <
               std::tie(std::get<std::int32_t>(b[2]), std::get<std::string>(b[0]));
    });
}

}  // namespace

int printKind(const db::Table& trud, const std::filesystem::path& vuzIni) {
    // Section 4 is asked for first because razdel 2 is printed by both kinds and a mere row count
    // could not tell them apart.
    if (trud.count({.where = "razdel = 4"}) > 0) return 62;
    if (trud.count() > 0) return 67;
    return storedReportKind(vuzIni);
}

std::string monthiiOf(int kind, const std::string& monthi) {
    const std::string text = framework::imports::trim(monthi);
    const std::size_t blank = text.find(' ');
    const std::string first = text.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : framework::imports::trim(text.substr(blank));
    const int m = monthOfName(first);
    if (m == 0) return {};
    if (kind == 62) return framework::text::ukrmonth(m, 2) + " " + rest;
    if (m < 12) return framework::text::ukrmonth(m + 1, 2) + " " + rest;
    // Only December gets here. With "2000 року" as the rest, yearEnd is 4 and year is 2000, which
    // gives "січня 2001 року"; a rest without a blank has nothing to append.
    const std::size_t yearEnd = rest.find(' ');
    const std::int64_t year = framework::imports::leadingNumber(rest);
    return framework::text::ukrmonth(1, 2) + " " + std::to_string(year + 1) +
           (yearEnd == std::string::npos ? "" : rest.substr(yearEnd));
}

std::string signatureLine(const std::string& position, const std::string& name) {
    std::string line(text::firstChars(position, 35));
    // Counts code points, not bytes, since a Cyrillic letter takes two bytes in UTF-8. "Директор"
    // counts 8 and gets 27 underscores; the cut above keeps the count at 35 or less, so the
    // subtraction cannot wrap.
    std::size_t chars = 0;
    for (std::size_t p = 0; p < line.size(); ++chars) text::nextCodePoint(line, p);
    line.append(35 - chars, '_');
    return line + name;
}

std::vector<print::PrintJob> labourPrintJobs(const db::Table& trud, int kind, const LabourPrintValues& values,
                                             const std::string& nn) {
    struct Part {
        const char* layout;
        const char* where;
        bool sorted;  // by razdel, then rad; else in stored order
        bool monthii;
    };
    static const Part k67[] = {{"trud1_mes", "razdel = 1", true, false},
                               {"trud2_mes", "razdel IN (1, 2)", true, true}};
    static const Part k62[] = {{"trud1", "razdel = 0", false, false},
                               {"trud2", "razdel IN (2, 3)", true, false},
                               {"trud3", "razdel IN (4, 5)", true, false},
                               {"trud4", "razdel = 6", true, true}};
    std::vector<print::PrintJob> jobs;
    if (kind != 67 && kind != 62) return jobs;
    for (const Part& part : kind == 67 ? std::span<const Part>(k67) : std::span<const Part>(k62)) {
        print::PrintTable rows = rowsOf(trud, {.where = part.where});
        if (part.sorted) sortRows(rows);
        std::string monthii;
        // Taken after sorting, so the row with the lowest razdel and rad decides, and before rows
        // is moved into the job below. A part without rows keeps an empty text but is still
        // printed.
        if (part.monthii && !rows.rows.empty())
            monthii = monthiiOf(kind, std::get<std::string>(rows.rows[0].back()));
        jobs.push_back({part.layout, {std::move(rows), valuesOf(values, nn, monthii)}, {}, {}});
    }
    return jobs;
}

}  // namespace pelt::reports::payroll::labour
