// The print rows of one stored report: its rows at the date with the heading and programme columns,
// the all-programme rows of the treasury tables first.
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "framework/print/heading_words.h"
#include "framework/report/cells.h"
#include "framework/report/report_condition.h"
#include "output/batch_print.h"
#include "platform/db/table.h"
#include "platform/text/case_fold.h"
#include "platform/text/codepage.h"
#include "platform/text/trim.h"
#include "schema/reference_books.h"

namespace pelt::output {
namespace {

using framework::report::amountOf;
using framework::report::compareValues;
using framework::report::isCrossCell;
using framework::report::wholeOf;
using lotrix::MemoryType;
using lotrix::MemoryValue;

constexpr std::string_view kAllProgrammes = "По всем КПК";

// The keys of the all-programme groups and, with kpk first, of the order of the detail rows.
constexpr std::array<std::string_view, 5> kGroupKeys = {"d_m", "m_k", "oderg", "tp", "nstr"};

// Counts code points, not bytes: a Cyrillic letter takes two bytes in UTF-8, and padding by size()
// would come out short.
std::size_t charCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count) text::nextCodePoint(utf8, pos);
    return count;
}

bool has(const db::TableDecl& decl, std::string_view field) { return decl.find(field) != nullptr; }

// Integer and Double fields are not summed at all, nor is a Numeric of width 9; in a total such a
// field keeps the value of the group's first row.
bool isSummed(const db::FieldDecl& f) {
    return (f.type == db::FieldType::Numeric || f.type == db::FieldType::Float) && f.width >= 10;
}

// p_adi_tp is added without a look at the declaration, so the table must have it; the other keys
// are optional. The order of the names is the order of comparison.
std::vector<std::string> keysOf(const db::TableDecl& decl, bool withKpk) {
    std::vector<std::string> keys;
    if (withKpk && has(decl, "kpk")) keys.emplace_back("kpk");
    keys.emplace_back("p_adi_tp");
    for (const std::string_view k : kGroupKeys)
        if (has(decl, k)) keys.emplace_back(k);
    return keys;
}

// Positions of `names` in the records of the table.
std::vector<std::size_t> positions(const db::Record& sample, const std::vector<std::string>& names) {
    std::vector<std::size_t> at;
    for (const std::string& n : names) at.push_back(sample.layout().at(n));
    return at;
}

// The first differing key decides. The positions must come from the layout that both records
// share.
int compareBy(const db::Record& a, const db::Record& b, const std::vector<std::size_t>& keys) {
    for (const std::size_t k : keys)
        if (const int c = compareValues(a.at(k), b.at(k)); c != 0) return c;
    return 0;
}

std::vector<std::string> fieldNames(const db::TableDecl& decl) {
    std::vector<std::string> names;
    for (const db::FieldDecl& f : decl.fields) names.push_back(f.name);
    return names;
}

// The stable sort keeps rows with equal keys in their incoming order, which allProgrammeRows
// relies on for the first row of each group.
void sortBy(std::vector<db::Record>& rows, const std::vector<std::string>& names) {
    if (rows.empty()) return;
    const std::vector<std::size_t> keys = positions(rows.front(), names);
    std::ranges::stable_sort(rows, [&](const auto& a, const auto& b) { return compareBy(a, b, keys) < 0; });
}

// The all-programme rows: one per group of equal keys, amounts summed unless crossed, kpk -1.
std::vector<db::Record> allProgrammeRows(const db::TableDecl& decl, std::vector<db::Record> rows) {
    if (rows.empty()) return {};
    const std::vector<std::string> names = keysOf(decl, false);
    // Sorting brings equal keys together, so the loop below needs to compare a row only with the
    // last total.
    sortBy(rows, names);
    const std::vector<std::size_t> keys = positions(rows.front(), names);
    std::vector<std::size_t> summed;
    // Keys are kept out of the sums even when they are wide enough: a summed key would no longer
    // match the next row and would split the group. kpk is left out because it is set to -1.
    for (const db::FieldDecl& f : decl.fields)
        if (isSummed(f) && f.name != "kpk" && std::ranges::find(names, f.name) == names.end())
            summed.push_back(rows.front().layout().at(f.name));
    const std::size_t kpk = rows.front().layout().at("kpk");
    std::vector<db::Record> totals;
    for (const db::Record& row : rows) {
        if (totals.empty() || compareBy(totals.back(), row, keys) != 0) {
            // The first row of a group is copied whole, amounts included, so the later rows are
            // added to it and the fields outside the sums stay as that row has them.
            totals.push_back(row);
            totals.back().at(kpk) = db::Value(db::Decimal(-1));
            totals.back().setPlace(0, false);
            continue;
        }
        db::Record& total = totals.back();
        for (const std::size_t at : summed) {
            // A cross is final for the group: with cells 5, crossed, 7 the total takes the crossed
            // cell at the second row and skips the 7.
            if (isCrossCell(total.at(at))) continue;
            total.at(at) = isCrossCell(row.at(at)) ? row.at(at)
                                                   : db::Value(amountOf(total.at(at)) + amountOf(row.at(at)));
        }
    }
    return totals;
}

// The kind of value returned here has to agree with what memoryType declares for the same field,
// so a change to one switch needs the same change in the other.
MemoryValue memoryValue(const db::FieldDecl& f, const db::Value& v) {
    switch (f.type) {
        case db::FieldType::Date:
        case db::FieldType::DateTime: {
            // Only the first ten characters are parsed, so a DateTime loses its time; an empty or
            // unreadable date becomes a value-less cell.
            const auto date = text::parseStorageDate(v.date().substr(0, 10));
            if (!date || date->isEmpty()) return std::monostate{};
            return print::calendarDate(*date);
        }
        case db::FieldType::Logical:
            return v.logical();
        case db::FieldType::Integer:
            return static_cast<std::int32_t>(wholeOf(v));
        case db::FieldType::Double:
            return v.isEmpty() ? 0.0 : v.real();
        default:
            break;
    }
    if (f.isText()) return std::string(text::trimBlanks(v.text()));
    return amountOf(v);
}

MemoryType memoryType(const db::FieldDecl& f) {
    switch (f.type) {
        case db::FieldType::Date:
        case db::FieldType::DateTime:
            return MemoryType::Date;
        case db::FieldType::Logical:
            return MemoryType::Logical;
        case db::FieldType::Integer:
            return MemoryType::Integer;
        default:
            return f.isText() ? MemoryType::Text : MemoryType::Number;
    }
}

// nomer as text: a number in 3 characters with one decimal where it fits, trimmed.
std::string nomerText(const db::FieldDecl& f, const db::Value& v) {
    if (f.isText()) return std::string(text::trimBlanks(v.text()));
    const double n = amountOf(v).toDouble();
    // 2.5 gives "2.5"; 12 gives "12.0", which is too long, and so becomes "12"; 1234 does not fit
    // either way and gives "***".
    std::string s = fmt::format("{:3.1f}", n);
    if (s.size() > 3) s = fmt::format("{:3.0f}", n);
    if (s.size() > 3) s = "***";
    return std::string(text::trimBlanks(s));
}

struct Books {
    std::map<std::int64_t, std::string> programmes;
    std::map<std::int64_t, std::string> types;
};

// Where a code is repeated, emplace keeps the name read first.
std::map<std::int64_t, std::string> book(db::Container& report, db::TableDecl decl, std::string_view code,
                                         std::string_view name) {
    std::map<std::int64_t, std::string> out;
    const db::Table t(report, std::move(decl));
    for (const db::Record& r : t.fetch())
        out.emplace(wholeOf(r[code]), std::string(text::trimBlanks(r[name].text())));
    return out;
}

// The columns a print row adds after the table's fields; a column whose name the table already has is
// left out.
class AddedColumns {
public:
    // columns_ and keep_ get one entry for each added column, including those the table already
    // has. values() builds its cells in this same order, so a column added or moved here must be
    // added or moved there too.
    AddedColumns(const db::TableDecl& decl, text::Date date, int kind) : date_(date) {
        const auto has = [&](std::string_view name) { return decl.find(name) != nullptr; };
        hasDm_ = has("d_m");
        hasCname_ = has("cname");
        hasKpk_ = has("kpk");
        nomer_ = decl.find("nomer");
        // The day, year, month and quarter words follow the heading date, while MyMonthN and d
        // follow the report date: for 31 March and kind 1 the words are those of 1 April, but
        // MyMonthN is 3.
        const text::Date heading = headingDate(date, kind);
        day_ = print::rightAligned10(heading.day);
        year_ = fmt::format("{:04}", heading.year);
        month_ = print::genitiveMonth(heading.month);
        // Integer division maps months 1 to 3 to quarter 1, month 4 to (4 + 2) / 3 = 2 and month
        // 12 to 4.
        quarter_ = print::quarterPhrase((heading.month + 2) / 3);
        const auto add = [&](std::string name, MemoryType type) {
            // The test has to come before the push below, which moves the name away.
            keep_.push_back(!has(name));
            columns_.push_back({std::move(name), type});
        };
        add("gr", MemoryType::Integer);
        if (hasDm_) add("_d_m", MemoryType::Number);
        add("MyDay", MemoryType::Text);
        add("MyYear", MemoryType::Text);
        add("MyMonth", MemoryType::Text);
        add("MyMonthN", MemoryType::Integer);
        add(nomer_ ? "nomerp" : "nomer", nomer_ ? MemoryType::Text : MemoryType::Integer);
        add("MyQuarter", MemoryType::Text);
        add("d", MemoryType::Date);
        add("abc", MemoryType::Number);
        add("vuz_tp", MemoryType::Number);
        add("tp_id", MemoryType::Integer);
        add("tp_name", MemoryType::Text);
        if (hasCname_) add("cname_20", MemoryType::Text);
        // The programme columns come last, so stopping here leaves the order of the others intact;
        // values() appends their cells at the same point.
        if (!hasKpk_) return;
        // The names beginning with c carry the programme's name as text, the others its code as a
        // number.
        for (const char* name : {"ckpk", "kpk_j", "ckpk_j", "kpk_n", "ckpk_n", "nkpk"})
            add(name, std::string_view(name).starts_with("c") ? MemoryType::Text : MemoryType::Number);
    }

    void fields(std::vector<lotrix::MemoryField>& out) const {
        for (std::size_t i = 0; i < columns_.size(); ++i)
            if (keep_[i]) out.push_back(columns_[i]);
    }

    // Makes a cell for each column in columns_ and only then drops those the table already has, so
    // the index into keep_ stays right. The leading 0 is gr, which carryToSignatures may change
    // later.
    void values(const db::Record& row, const Books& books, std::vector<MemoryValue>& out) const {
        const auto& layout = row.layout();
        const db::Value& typeCell = row.at(layout.at("p_adi_tp"));
        const db::Decimal type = amountOf(typeCell);
        std::vector<MemoryValue> all = {std::int32_t{0}};
        if (hasDm_) all.emplace_back(amountOf(row.at(layout.at("d_m"))));
        all.insert(all.end(), {day_, year_, month_, std::int32_t{date_.month}});
        if (nomer_)
            all.emplace_back(nomerText(*nomer_, row.at(layout.at("nomer"))));
        else
            all.emplace_back(static_cast<std::int32_t>(row.recno()));
        const auto typeName = books.types.find(wholeOf(typeCell));
        all.insert(all.end(), {quarter_, print::calendarDate(date_), type, type, std::int32_t{1},
                               typeName == books.types.end() ? std::string() : typeName->second});
        // Row 20 gets a fixed two-line text, split by a carriage return, in place of its own
        // cname.
        if (hasCname_)
            all.emplace_back(wholeOf(row.at(layout.at("nstr"))) == 20
                                 ? std::string("з них:\rнаціональна валюта")
                                 : std::string(text::trimBlanks(row.at(layout.at("cname")).text())));
        if (hasKpk_) {
            const std::int64_t code = wholeOf(row.at(layout.at("kpk")));
            std::string name;
            if (code == -1) {
                // The text has 11 characters, so 243 blanks bring it to 254. This name is used for
                // -1 even when the programme book has its own.
                name = std::string(kAllProgrammes) + std::string(254 - charCount(kAllProgrammes), ' ');
            } else if (const auto found = books.programmes.find(code); found != books.programmes.end()) {
                name = found->second;
            }
            const db::Decimal kpk(code);
            all.insert(all.end(), {name, kpk, name, kpk, name, kpk});
        }
        for (std::size_t i = 0; i < all.size(); ++i)
            if (keep_[i]) out.push_back(std::move(all[i]));
    }

private:
    text::Date date_;
    bool hasDm_ = false, hasCname_ = false, hasKpk_ = false;
    // Points at the field found in the declaration given to the constructor, so that declaration
    // must outlive this object.
    const db::FieldDecl* nomer_ = nullptr;
    std::string day_, year_, month_, quarter_;
    std::vector<lotrix::MemoryField> columns_;
    std::vector<bool> keep_;
};

}  // namespace

text::Date headingDate(text::Date reportDate, int kind) {
    // The annual kind keeps 31 December 2023 as it is; the other kinds turn it into 1 January
    // 2024, rolling over the day, then the month, then the year.
    if (kind == 3) return reportDate;
    text::Date next = reportDate;
    if (++next.day > text::daysInMonth(next.year, next.month)) {
        next.day = 1;
        if (++next.month > 12) {
            next.month = 1;
            ++next.year;
        }
    }
    return next;
}

bool totalsAllProgrammes(std::string_view table) {
    for (const char* t : {"form2", "form2_v", "form41", "form42", "form43", "form44", "form431"})
        if (text::equalsIgnoreCase(table, t)) return true;
    return false;
}

std::size_t PrintRows::at(std::string_view field) const {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (text::equalsIgnoreCase(fields[i].name, field)) return i;
    throw std::out_of_range(fmt::format("no print column {}", field));
}

PrintRows printRows(db::Container& report, const db::TableDecl& decl, text::Date date, int kind) {
    Books books;
    books.types = book(report, schema::adi_tp(), "uid", "cname");
    const bool byProgramme = has(decl, "kpk");
    if (byProgramme) books.programmes = book(report, schema::kpk(), "kpk", "ckpk");

    framework::report::ReportCondition condition;
    condition.add("datvz", db::DateText{text::toStorageText(date)});
    if (has(decl, "m_k")) condition.add("m_k", kind);
    const db::Table table(report, decl);
    // The all-programme rows are summed here from the programmes' rows; stored ones (the book holds -1)
    // would count twice. A report type kept only for all programmes prints its stored rows.
    const bool summedHere = byProgramme && totalsAllProgrammes(decl.name);
    std::vector<db::Record> rows, stored;
    for (db::Record& r : table.fetch(condition.toQuery(decl))) {
        const auto& layout = r.layout();
        const std::int64_t kpk = byProgramme ? wholeOf(r.at(layout.at("kpk"))) : 0;
        // The two lookups act as an inner join: a row whose programme or report type is not in its
        // book is dropped.
        if (byProgramme && !books.programmes.contains(kpk)) continue;
        if (!books.types.contains(wholeOf(r.at(layout.at("p_adi_tp"))))) continue;
        (summedHere && kpk == -1 ? stored : rows).push_back(std::move(r));
    }
    // With kpk as the first key, this order also decides which programme's row starts each group,
    // and so supplies the cells of the total that are not summed.
    sortBy(rows, keysOf(decl, true));
    if (summedHere) {
        // The rows are passed by value, so the sort by group keys inside works on a copy and the
        // detail order here is kept.
        std::vector<db::Record> all = allProgrammeRows(decl, rows);
        std::set<std::int64_t> summedTypes;
        // If type 1 has programme rows and stored totals, its stored totals are dropped; if type 2
        // has only stored totals, they stay.
        for (const db::Record& r : rows) summedTypes.insert(wholeOf(r["p_adi_tp"]));
        std::erase_if(stored,
                      [&](const db::Record& r) { return summedTypes.contains(wholeOf(r["p_adi_tp"])); });
        all.insert(all.end(), stored.begin(), stored.end());
        // Summed and stored totals are sorted together, without kpk, before the detail rows are
        // appended; a sort after that would mix the two blocks.
        sortBy(all, keysOf(decl, false));
        all.insert(all.end(), rows.begin(), rows.end());
        rows = std::move(all);
    }

    PrintRows out;
    const AddedColumns added(decl, date, kind);
    // The columns are filled before the return for an empty result, so carryToSignatures finds gr
    // even when there are no rows.
    for (const db::FieldDecl& f : decl.fields) out.fields.push_back({f.name, memoryType(f)});
    added.fields(out.fields);
    if (rows.empty()) return out;
    const std::vector<std::size_t> at = positions(rows.front(), fieldNames(decl));
    // A table with rows must have nstr, whether or not it is used as a key.
    const std::size_t nstr = rows.front().layout().at("nstr");
    for (const db::Record& r : rows) {
        std::vector<MemoryValue> values;
        values.reserve(out.fields.size());
        // fieldNames walks decl.fields in order, so at[i] and decl.fields[i] are the same field.
        for (std::size_t i = 0; i < at.size(); ++i)
            values.push_back(memoryValue(decl.fields[i], r.at(at[i])));
        added.values(r, books, values);
        // nmax starts at 0, so negative row numbers do not lower it.
        out.nmax = std::max(out.nmax, wholeOf(r.at(nstr)));
        out.rows.push_back(std::move(values));
    }
    return out;
}

// Walks back from the last row: with 10 rows and a count of 3, rows 8 to 10 get gr 1. A count of
// zero or less changes nothing.
void carryToSignatures(PrintRows& rows, int count) {
    const std::size_t gr = rows.at("gr");
    for (auto row = rows.rows.rbegin(); row != rows.rows.rend() && count > 0; ++row, --count)
        (*row)[gr] = std::int32_t{1};
}

}  // namespace pelt::output
