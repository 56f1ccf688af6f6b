/*
 * Turns report rows into print jobs: tables in memory with typed fields, a band describing the
 * printed columns, and the name of a layout. Both jobs carry a table "val" with one row of date
 * values made by dateValues, next to a table of report lines. Database values pass through
 * memoryType and memoryValue, or through whole for numbers that serve as keys. For the
 * consolidated print, subordinateRows first collects the rows of the direct subordinates, and
 * consolidatedPrintJob then merges them into one sorted list. Fields and values are matched by
 * position throughout, so they must be appended in the same order.
 */
#include "reports/payroll/pay_print.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/consolidation/subordinate_reader.h"
#include "framework/print/heading_words.h"
#include "platform/db/container.h"
#include "platform/db/table.h"

namespace pelt::reports::payroll {
namespace {

using lotrix::MemoryType;
using lotrix::MemoryValue;

std::int32_t int32(std::int64_t v) { return static_cast<std::int32_t>(v); }
// At scale 0 the mantissa of a decimal is the number itself.
std::int64_t whole(const db::Value& v) { return v.decimal().rescaled(0).mantissa(); }
// A cell as a sum takes it: the cross mark adds nothing.
db::Decimal addend(const db::Value& v) { return v.decimal().isCross() ? db::Decimal() : v.decimal(); }

MemoryType memoryType(const db::FieldDecl& field) {
    switch (field.type) {
        case db::FieldType::Date:
            return MemoryType::Date;
        case db::FieldType::Logical:
            return MemoryType::Logical;
        case db::FieldType::Integer:
            return MemoryType::Integer;
        case db::FieldType::Numeric:
            // Up to nine digits always fit a 32-bit integer, whose limit is 2147483647; a width of
            // ten may not, so wider fields become Number even without decimals.
            return field.decimals == 0 && field.width < 10 ? MemoryType::Integer : MemoryType::Number;
        default:
            return MemoryType::Text;
    }
}

// Chooses by memoryType rather than by the database type, so the value always has the type
// declared for its field in the print table.
MemoryValue memoryValue(const db::FieldDecl& field, const db::Value& value) {
    switch (memoryType(field)) {
        case MemoryType::Date: {
            const auto date = text::parseStorageDate(value.date());
            // A date that cannot be parsed, such as a blank one, becomes an empty value and does
            // not stop the print.
            return date ? MemoryValue(print::calendarDate(*date)) : MemoryValue();
        }
        case MemoryType::Logical:
            return value.logical();
        case MemoryType::Integer:
            return int32(whole(value));
        case MemoryType::Number:
            return value.decimal();
        case MemoryType::Text:
            break;
    }
    return std::string(value.text());
}

// The report date's values of every print.
struct DateValues {
    // Parallel lists: the value at an index belongs to the field at the same index, so a new date
    // field needs an entry in both.
    std::vector<lotrix::MemoryField> fields;
    std::vector<MemoryValue> values;
};

// The first day of the month after the report's.
text::Date nextMonth(const text::Date& d) {
    // December rolls over into January of the next year. The day is always 1, so a report of the
    // 31st never yields a date that does not exist.
    return d.month == 12 ? text::Date{d.year + 1, 1, 1} : text::Date{d.year, d.month + 1, 1};
}

std::string quarterOf(const PayDeclaration& decl, int month) {
    if (!decl.quarterWords) return monthsOfQuarter(month);
    // (month + 2) / 3 is the quarter: 3 gives 1, 4 gives 2 and 12 gives 4. A month outside 1 to 12
    // gives an empty text, as in monthsOfQuarter.
    return month < 1 || month > 12 ? std::string() : print::periodPhrase((month + 2) / 3);
}

DateValues dateValues(const PayDeclaration& decl, const text::Date& d) {
    // The names with a leading underscore describe the first day of the following month: for a
    // report of 31 December 2024 they give "01", January and 2025.
    const text::Date next = nextMonth(d);
    return {
        {{"MyDay", MemoryType::Text},
         {"MyYear", MemoryType::Text},
         {"MyDayN", MemoryType::Integer},
         {"MyYearN", MemoryType::Integer},
         {"MyMonthN", MemoryType::Integer},
         {"MyMonth", MemoryType::Text},
         {"MyQuarter", MemoryType::Text},
         {"MyDate", MemoryType::Date},
         {"mon", MemoryType::Text},
         {"_MyDay", MemoryType::Text},
         {"_MyMonth", MemoryType::Text},
         {"_MyYear", MemoryType::Text}},
        {print::rightAligned10(d.day), print::rightAligned10(d.year), d.day, d.year, d.month,
         print::genitiveMonth(d.month), quarterOf(decl, d.month), print::calendarDate(d), monthCount(d.month),
         std::string("01"), print::genitiveMonth(next.month), print::rightAligned10(next.year)}};
}

// The bold flag bstr is a field of the report rows in "tmp"; the consolidated table "rescur" has
// no such field, so its band names none.
print::TableBand bandOf(const PayDeclaration& decl, const std::string& source) {
    print::TableBand band{.source = source, .columns = {}, .boldField = source == "tmp" ? "bstr" : ""};
    int number = 1;
    for (const PayColumn& c : decl.columns) {
        // Whether a column is a figure is decided by the declaration's cell list; other columns,
        // such as numbers and captions, are printed without a format and to the left.
        const bool cell = std::find(decl.cells.begin(), decl.cells.end(), c.field) != decl.cells.end();
        // Numbers count every column from 1, text columns included. Persons are printed without
        // decimals, other figures with two.
        band.columns.push_back({.name = c.field,
                                .caption = c.header,
                                .number = std::to_string(number++),
                                .width = c.field == "cname" ? 100 : 0,
                                .format = !cell       ? ""
                                          : c.persons ? "%.0f"
                                                      : "%.2f",
                                .align = cell ? print::Align::Right : print::Align::Left});
    }
    return band;
}

}  // namespace

std::string reportLayout(const PayDeclaration& decl, bool separated) {
    return separated ? decl.layout : decl.plainLayout;
}

std::string monthsOfQuarter(int month) {
    static const char* const kMonths[] = {"березень", "червень", "вересень", "грудень"};
    // The check comes before the division, which would otherwise index outside the four names.
    if (month < 1 || month > 12) return {};
    // (month - 1) / 3 maps months 1 to 3 to the first name and 10 to 12 to the last; month 5 gives
    // index 1, "січень-червень".
    return std::string("січень-") + kMonths[(month - 1) / 3];
}

std::string monthCount(int month) {
    // The test for 1 has to come first, because month <= 4 would match it too.
    const char* word = month == 1 ? " місяць" : month <= 4 ? " місяця" : " місяців";
    return std::to_string(month) + word;
}

// Every row repeats the date values, so a layout can use them from "tmp" as well as from "val".
print::PrintJob reportPrintJob(const PayDeclaration& decl, const db::TableDecl& table,
                               const std::vector<db::Record>& rows,
                               const framework::report::ReportIdentity& id, bool separated, int signatureRows,
                               print::PrintRequisites requisites) {
    const DateValues dates = dateValues(decl, id.ddate);
    print::PrintTable tmp{"tmp", {}, {}};
    // The order of fields is fixed here: the table's own, the date fields, then gr. The loop below
    // appends the values of each row in exactly this order.
    for (const db::FieldDecl& f : table.fields) tmp.fields.push_back({f.name, memoryType(f)});
    tmp.fields.insert(tmp.fields.end(), dates.fields.begin(), dates.fields.end());
    tmp.fields.push_back({"gr", MemoryType::Integer});
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<MemoryValue> values;
        for (const db::FieldDecl& f : table.fields) values.push_back(memoryValue(f, rows[r][f.name]));
        values.insert(values.end(), dates.values.begin(), dates.values.end());
        // Marks the last rows: with 10 rows and 2 signature rows, r = 8 gives 8 + 2 >= 10 and so
        // 1, while r = 7 gives 0. Zero signature rows mark nothing, and a count above the number
        // of rows marks them all.
        values.emplace_back(int32(r + static_cast<std::size_t>(signatureRows) >= rows.size() ? 1 : 0));
        tmp.rows.push_back(std::move(values));
    }
    print::PrintTable val{"val", dates.fields, {dates.values}};
    // The explanation texts, the same in every row of the report.
    for (const char* text : {"vid1", "vid2", "vid3"}) {
        // Reports whose table lacks these fields get no such entries in "val".
        if (table.find(text) == nullptr) continue;
        val.fields.push_back({text, MemoryType::Text});
        // The first row speaks for the whole report. An empty report still gets empty texts, which
        // keeps the values as many as the fields.
        val.rows.front().emplace_back(rows.empty() ? std::string() : std::string(rows.front()[text].text()));
    }
    return {reportLayout(decl, separated),
            {std::move(tmp), std::move(val)},
            {bandOf(decl, "tmp")},
            std::move(requisites)};
}

// Sorts the links before any report is read, so the output takes its order from the sorted list
// and no sort of the results is needed.
std::vector<SubordinateRows> subordinateRows(const framework::consolidation::OrgTree& tree,
                                             const std::string& table,
                                             const framework::report::ReportCondition& condition) {
    const framework::consolidation::OrgDirectory orgs(tree);
    std::vector<std::pair<std::int64_t, framework::consolidation::OrgLink>> ordered;
    const db::Table org = db::Table::stored(tree.system, "org");
    for (framework::consolidation::OrgLink& link : orgs.childrenOf(tree.currentOrg)) {
        // The sort key is not part of the link and is fetched from "org" separately, one query per
        // subordinate.
        const std::vector<db::Record> found =
            org.fetch({.where = "pkey = :key", .params = {{.name = "key", .value = link.key}}});
        // A subordinate without a record in "org" gets 0 and so precedes those with a positive
        // iord. It is not dropped.
        ordered.emplace_back(found.empty() ? 0 : whole(found.front()["iord"]), std::move(link));
    }
    // A stable sort keeps subordinates with equal iord in the order in which childrenOf returned
    // them.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<framework::consolidation::OrgLink> links;
    for (auto& entry : ordered) links.push_back(std::move(entry.second));
    std::vector<SubordinateRows> out;
    framework::consolidation::readSubordinateReports(
        links, orgs.linkOf(tree.currentOrg).reportDb, {table},
        [&](const framework::consolidation::OrgLink& link, db::Container& reports) {
            // The query is built from the declaration of the subordinate's own table. An entry is
            // added even when no rows match, so an empty result means that no subordinate was
            // read, not that there were no rows.
            const db::Table t = db::Table::stored(reports, table);
            out.push_back({link.name, t.fetch(condition.toQuery(t.decl(), "nstr"))});
        });
    return out;
}

print::PrintJob consolidatedPrintJob(const PayDeclaration& decl,
                                     const std::vector<SubordinateRows>& subordinates,
                                     const framework::report::ReportIdentity& id, const std::string& typeName,
                                     print::PrintRequisites requisites) {
    // The form is recognised by its section code, not by its name; the section sums and the
    // explanation texts depend on this flag.
    const bool annex5 =
        std::find(decl.svodCodes.begin(), decl.svodCodes.end(), "type_id") != decl.svodCodes.end();
    // The fields run nstr, codes, cname, cells, rad, and the values of a line are appended below
    // in the same sequence.
    print::PrintTable lines{"rescur", {{"nstr", MemoryType::Integer}}, {}};
    for (const std::string& code : decl.svodCodes)
        lines.fields.push_back({code, code == "kod" ? MemoryType::Text : MemoryType::Integer});
    lines.fields.push_back({"cname", MemoryType::Text});
    for (const std::string& cell : decl.cells) lines.fields.push_back({cell, MemoryType::Number});
    lines.fields.push_back({"rad", MemoryType::Text});

    struct Line {
        // Sort keys kept beside the printed values, because the section is absent from the values
        // of most forms.
        std::int64_t section, nstr;
        std::vector<MemoryValue> values;
    };
    std::vector<Line> ordered;
    db::Decimal sums[4];  // section 1 persons and sums, section 2 persons, section 3 sums
    for (const SubordinateRows& s : subordinates) {
        for (const db::Record& r : s.rows) {
            // Other forms have section 0 throughout, which reduces the sort to the row number and
            // leaves the four sums untouched.
            const std::int64_t section = annex5 ? whole(r["type_id"]) : 0;
            std::vector<MemoryValue> values = {int32(whole(r["nstr"]))};
            for (const std::string& code : decl.svodCodes)
                values.push_back(code == "kod" ? MemoryValue(std::string(r[code].text()))
                                               : MemoryValue(int32(whole(r[code]))));
            // In this table cname is the organisation; the row's own caption moves to rad.
            values.emplace_back(s.name);
            for (const std::string& cell : decl.cells) values.emplace_back(r[cell].decimal());
            values.emplace_back(std::string(r["cname"].text()));
            // The sums go through addend, since a crossed cell would otherwise change the total
            // instead of counting as nothing.
            if (section == 1) {
                sums[0] += addend(r["n1"]);
                sums[1] += addend(r["n2"]);
            } else if (section == 2) {
                sums[2] += addend(r["n1"]);
            } else if (section == 3) {
                sums[3] += addend(r["n2"]);
            }
            ordered.push_back({section, whole(r["nstr"]), std::move(values)});
        }
    }
    // Lines come out by section and then row, so (1, 20) precedes (2, 3). Stability keeps the
    // lines of one row in the order of the subordinates.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Line& a, const Line& b) {
        return std::pair(a.section, a.nstr) < std::pair(b.section, b.nstr);
    });
    for (Line& l : ordered) lines.rows.push_back(std::move(l.values));

    DateValues dates = dateValues(decl, id.ddate);
    print::PrintTable val{"val", dates.fields, {dates.values}};
    // Appends a field together with its value, so the two lists of "val" cannot get out of step.
    const auto add = [&](const char* name, MemoryType type, MemoryValue value) {
        val.fields.push_back({name, type});
        val.rows.front().push_back(std::move(value));
    };
    add("_kpk", MemoryType::Integer, int32(id.nkpk));
    add("kpk", MemoryType::Integer, int32(id.nkpk));
    add("_date", MemoryType::Date, print::calendarDate(id.ddate));
    add("_adi_tp", MemoryType::Text, typeName);
    add("_dm", MemoryType::Text, std::string("Д"));
    add("_mk", MemoryType::Text, std::string(" (квартальна)"));
    if (annex5) {
        add("sum_1", MemoryType::Number, sums[0]);
        add("sum_2", MemoryType::Number, sums[1]);
        add("sum_3", MemoryType::Number, sums[2]);
        add("sum_4", MemoryType::Number, sums[3]);
        for (const char* vid : {"vid1", "vid2", "vid3"}) add(vid, MemoryType::Text, std::string());
    }
    // Works on a copy, because the declaration is shared by all callers. Its cell list stays, and
    // bandOf still formats the figures by it.
    PayDeclaration svod = decl;
    svod.columns = {{"nstr", "№з/п"}, {"cname", "Установа"}};
    // Text columns of the form are left out of the band; the code fields remain in "rescur" for
    // the layout but are not printed as columns of the band.
    for (const PayColumn& c : decl.columns)
        if (std::find(decl.cells.begin(), decl.cells.end(), c.field) != decl.cells.end())
            svod.columns.push_back(c);
    svod.columns.push_back({"rad", "Рядок"});
    return {
        decl.svodLayout, {std::move(lines), std::move(val)}, {bandOf(svod, "rescur")}, std::move(requisites)};
}

}  // namespace pelt::reports::payroll
