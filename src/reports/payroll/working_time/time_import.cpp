/*
 * Turns accounting timesheets into the hour and person cells of a report's first section and
 * stores them in one record. The entry point reads the tables, takes the date and group from the
 * record and hands both to a calculation that writes nothing itself. That calculation builds the
 * staff list and the department filter first, picks the sheets with them, then walks each sheet
 * day by day beside its work schedule, adding to one shared set of sums. Sheets must arrive sorted
 * by employee, because a person count recognises only a repeat of the employee it counted last.
 */
#include "reports/payroll/working_time/time_import.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <tuple>

#include "framework/imports/accounting_tables.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/dbf/dbf_error.h"
#include "platform/text/trim.h"
#include "reports/payroll/working_time/work_time_tables.h"

namespace pelt::reports::payroll::working_time {
namespace {

using framework::imports::DbfColumns;
using framework::imports::ImportStop;
using framework::imports::PayrollTables;

constexpr std::string_view kAliases[] = {"tabel", "atabel", "graf", "stabn", "sotd", "backup"};

// Looks the column up by name on each call; the loops over the timesheets resolve their columns
// once and call codeOf directly.
std::int64_t code(const DbfColumns& t, const dbf::Record& r, std::string_view field) {
    return framework::imports::codeOf(t, r, t.at(field));
}

// An absent date stays nullopt, which Period::holds rejects, so an undated timesheet row is left
// out.
std::optional<text::Date> dateOf(const DbfColumns& t, const dbf::Record& r, std::size_t field) {
    const auto d = t.date(r, field);
    if (!d) return std::nullopt;
    return text::Date{static_cast<int>(d->year()), static_cast<int>(static_cast<unsigned>(d->month())),
                      static_cast<int>(static_cast<unsigned>(d->day()))};
}

// ngraf selects the schedule row; vidr 0 is what lets a sheet add worked hours to row 3020.
struct Employee {
    std::int64_t vidr = 0, ngraf = 0;
};
using Person = std::pair<std::int64_t, std::int64_t>;  // kdo, tbn

// One employee's month, with the staff data already joined in so that walkSheet needs no further
// lookup; days[0] stays empty.
struct Sheet {
    Person person;
    text::Date datar;
    Employee employee;
    std::array<std::string, 32> days;  // days[1] to days[31]
    db::Decimal clor;
};

// For a report of 31 March 2010: start 1 January, end 31 March, both inclusive in holds, and
// monthAfter 30 April, which only the leaving dates are compared with.
struct Period {
    text::Date start, end, monthAfter;
    bool holds(const std::optional<text::Date>& d) const { return d && start <= *d && *d <= end; }
};

// Builds the employees whose sheets may count, keyed by department and staff number. Where a key
// occurs twice, emplace keeps the first row.
std::map<Person, Employee> staffList(const PayrollTables& tables, const Period& p) {
    std::map<Person, Employee> staff;
    std::set<Person> inStabn;
    const DbfColumns& s = tables["stabn"];
    for (const dbf::Record r : s.records()) {
        if (r.deleted()) continue;
        const Person who{code(s, r, "kdo"), code(s, r, "tbn")};
        // Noted before the leaving date is tested, so that a person whom STABN lists but rules out
        // is not brought back by a BACKUP row.
        inStabn.insert(who);
        const auto left = dateOf(s, r, s.at("datay"));
        if (!left || *left >= p.monthAfter)
            staff.emplace(who, Employee{code(s, r, "vidr"), code(s, r, "ngraf")});
    }
    const DbfColumns& b = tables["backup"];
    for (const dbf::Record r : b.records()) {
        if (r.deleted()) continue;
        const Person who{code(b, r, "kdo"), code(b, r, "tbn")};
        const auto hired = dateOf(b, r, b.at("datap"));
        const auto left = dateOf(b, r, b.at("datay"));
        if (inStabn.contains(who) || (hired && *hired > p.end) || (left && *left <= p.monthAfter)) continue;
        staff.emplace(who, Employee{code(b, r, "vidr"), code(b, r, "ngraf")});
    }
    return staff;
}

class DepartmentFilter {
public:
    // Group 0 means all departments, including those SOTD does not list; for another group only
    // its undeleted SOTD rows pass.
    DepartmentFilter(const DbfColumns& sotd, std::int64_t group) : all_(group == 0) {
        for (const dbf::Record r : sotd.records())
            if (!r.deleted() && code(sotd, r, "faki") == group) kdo_.insert(code(sotd, r, "kdo"));
    }
    bool passes(std::int64_t kdo) const { return all_ || kdo_.contains(kdo); }

private:
    bool all_;
    std::set<std::int64_t> kdo_;
};

// Sums clockis over the table's rows directly, without the staff list and without dropping a month
// present in both timesheets. With 2 in TABEL and 1.5 in ATABEL for the same person and month,
// timesheetCells gets 3.5.
db::Decimal overtime(const DbfColumns& t, const Period& p, const DepartmentFilter& filter) {
    db::Decimal sum(0);
    const std::size_t datar = t.at("datar"), kdo = t.at("kdo"), clockis = t.at("clockis");
    for (const dbf::Record r : t.records())
        if (!r.deleted() && p.holds(dateOf(t, r, datar)) &&
            filter.passes(framework::imports::codeOf(t, r, kdo)))
            sum += t.amount(r, clockis);
    return sum;
}

// The rows of both timesheets, one per employee and month (TABEL's first), by kdo, tbn, datar.
std::vector<Sheet> sheets(const PayrollTables& tables, const Period& p, const DepartmentFilter& filter,
                          const std::map<Person, Employee>& staff) {
    // The key order puts one employee's months next to each other, which Count relies on to count
    // that employee once.
    std::map<std::tuple<std::int64_t, std::int64_t, text::Date>, Sheet> unique;
    for (const char* alias : {"tabel", "atabel"}) {
        const DbfColumns& t = tables[alias];
        std::array<std::size_t, 32> day{};
        for (int d = 1; d <= 31; ++d) day[d] = t.at("daty" + std::to_string(d));
        const std::size_t datarAt = t.at("datar"), kdo = t.at("kdo"), tbn = t.at("tbn"), clor = t.at("clor");
        for (const dbf::Record r : t.records()) {
            if (r.deleted()) continue;
            const auto datar = dateOf(t, r, datarAt);
            if (!p.holds(datar)) continue;
            const Person who{framework::imports::codeOf(t, r, kdo), framework::imports::codeOf(t, r, tbn)};
            const auto employee = staff.find(who);
            if (!filter.passes(who.first) || employee == staff.end()) continue;
            // TABEL is read first, so an ATABEL row for the same employee and date is dropped
            // here; a repeat within one table is dropped likewise.
            if (unique.contains({who.first, who.second, *datar})) continue;
            Sheet s{who, *datar, employee->second, {}, t.amount(r, clor)};
            for (int d = 1; d <= 31; ++d) s.days[d] = t.text(r, day[d]);
            unique.emplace(std::tuple{who.first, who.second, *datar}, std::move(s));
        }
    }
    std::vector<Sheet> out;
    for (auto& [key, s] : unique) out.push_back(std::move(s));
    return out;
}

using Schedule = std::map<std::pair<std::int64_t, text::Date>, std::array<db::Decimal, 32>>;

// Maps schedule number and date to the hours of each day. The date has to equal the sheet's datar
// exactly for timesheetCells to find the row, and the first of two equal keys wins.
Schedule schedules(const DbfColumns& g) {
    Schedule all;
    std::array<std::size_t, 32> day{};
    for (int d = 1; d <= 31; ++d) day[d] = g.at("daty" + std::to_string(d));
    const std::size_t datarAt = g.at("datar");
    for (const dbf::Record r : g.records()) {
        if (r.deleted()) continue;
        const auto datar = dateOf(g, r, datarAt);
        if (!datar) continue;
        std::array<db::Decimal, 32> hours{};
        // Schedule cells are text too; one that does not begin with a number gives 0 hours.
        for (int d = 1; d <= 31; ++d) hours[d] = leadingAmount(g.text(r, day[d]));
        all.emplace(std::pair{code(g, r, "ngraf"), *datar}, hours);
    }
    return all;
}

// Counts the days from `from` to the same day a month later: the difference of the day numbers
// plus the length of each month crossed. From 1 March that is 1 - 1 + 31 = 31, from 31 January
// 2010 it is 28 - 31 + 31 = 28. The cap keeps walkSheet within the 32-element day arrays.
int daysCovered(text::Date from) {
    const text::Date to = oneMonthLater(from);
    int days = to.day - from.day;
    for (int y = from.year, m = from.month; y != to.year || m != to.month;
         m = m % 12 + 1, y += m == 1 ? 1 : 0)
        days += text::daysInMonth(y, m);
    return std::min(days, 31);
}

// A person count: counts an employee once while the employee stays the last one counted.
struct Count {
    db::Decimal n;
    // A pair meant to match no employee, so the first one is counted. With leave in both January
    // and March, an employee whose sheets follow each other still adds 1.
    Person last{-1, -1};
    void count(const Person& who) {
        if (who == last) return;
        n += db::Decimal(1);
        last = who;
    }
};

// Both maps are keyed by report row; a row first touched through operator[] starts from a fresh
// entry.
struct Sums {
    std::map<int, db::Decimal> hours;
    std::map<int, Count> persons;
};

// The marks a day can carry, the Latin letters beside their Cyrillic ones.
enum class Mark { Other, O, B, U, K, A, P, PR, D };

// The day's text, trimmed, read as a mark in any letter case.
Mark markOf(std::string_view text) {
    static const std::pair<std::string_view, Mark> kMarks[] = {
        {"О", Mark::O},   {"о", Mark::O},   {"O", Mark::O},   {"o", Mark::O},   {"Б", Mark::B},
        {"б", Mark::B},   {"У", Mark::U},   {"у", Mark::U},   {"Y", Mark::U},   {"y", Mark::U},
        {"К", Mark::K},   {"к", Mark::K},   {"K", Mark::K},   {"k", Mark::K},   {"А", Mark::A},
        {"а", Mark::A},   {"A", Mark::A},   {"a", Mark::A},   {"П", Mark::P},   {"п", Mark::P},
        {"ПР", Mark::PR}, {"Пр", Mark::PR}, {"пР", Mark::PR}, {"пр", Mark::PR}, {"Д", Mark::D},
        {"д", Mark::D}};
    const std::string_view m = text::trimBlanks(text);
    // Sizes are in UTF-8 bytes: a Cyrillic letter takes two, so the longest mark, "ПР", takes
    // four. Hour texts such as "8" leave at the digit test without a search of the list.
    if (m.empty() || m.size() > 4 || std::isdigit(static_cast<unsigned char>(m[0]))) return Mark::Other;
    for (const auto& [shown, mark] : kMarks)
        if (m == shown) return mark;
    return Mark::Other;
}

// Adds one sheet to the sums. Absence hours come from the schedule, since the day's text holds
// only a mark: "О" on five days of 8 scheduled hours adds 40 to row 3050 and counts the person
// there once. Without a schedule (null) persons are still counted, but marks add no hours.
void walkSheet(const Sheet& s, const std::array<db::Decimal, 32>* scheduled, Sums& sums) {
    struct Absence {
        int row;
        bool persons;
    };
    // The absence row of each mark, in the order of Mark; row 0: none.
    static constexpr Absence kAbsences[] = {{0, false},    {3050, true},  {3060, true},
                                            {3070, false}, {3080, true},  {3100, true},
                                            {3130, false}, {3150, false}, {0, false}};
    // A second job adds nothing to row 3020, yet its absences still count in their own rows.
    const bool main = s.employee.vidr == 0;
    for (int d = 1, last = daysCovered(s.datar); d <= last; ++d) {
        const Mark mark = markOf(s.days[d]);
        const db::Decimal hours = scheduled ? (*scheduled)[d] : db::Decimal(0);
        // The mark's number is the index here, so the table and the enum must change together.
        if (const Absence& a = kAbsences[static_cast<int>(mark)]; a.row != 0) {
            if (scheduled) sums.hours[a.row] += hours;
            if (a.persons) sums.persons[a.row].count(s.person);
        }
        // The Latin "O", "Y" and "K" count in the fund as their Cyrillic letters do.
        if (mark == Mark::O || mark == Mark::U || mark == Mark::K || mark == Mark::D) {
            sums.persons[3010].count(s.person);
            if (scheduled && main && (mark == Mark::K || mark == Mark::D)) sums.hours[3020] += hours;
        } else if (main) {
            // Marks that reach this branch begin with a letter and so read as 0; only numeric
            // texts add hours.
            sums.hours[3020] += leadingAmount(s.days[d]);
        }
    }
    // Added once per sheet, after its days.
    if (main) sums.hours[3020] += s.clor;
}

}  // namespace

// December wraps to January of the next year: 12 % 12 + 1 = 1. The day is clamped, so 31 January
// 2010 gives 28 February.
text::Date oneMonthLater(text::Date date) {
    const int month = date.month % 12 + 1;
    const int year = date.year + (date.month == 12 ? 1 : 0);
    return {year, month, std::min(date.day, text::daysInMonth(year, month))};
}

// Scans an optional sign, digits, and a point with digits, then parses just that prefix: "8ч"
// gives 8, "7,5" gives 7. A prefix that Decimal cannot parse gives 0 instead of an error.
db::Decimal leadingAmount(std::string_view text) {
    text = pelt::text::trimBlanks(text);
    std::size_t end = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    const std::size_t digits = end;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    if (end < text.size() && text[end] == '.') {
        const std::size_t point = end++;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        // A point with no digit after it is given back, so "8." is parsed as "8".
        if (end == point + 1) end = point;
    }
    // Nothing, or a sign alone, was found.
    if (end == digits) return db::Decimal(0);
    return db::Decimal::parse(text.substr(0, end)).value_or(db::Decimal(0));
}

// The filter and staff list have to exist before the sheets are chosen. The result names just the
// cells to overwrite; the caller stores them.
db::FieldValues timesheetCells(const PayrollTables& tables, text::Date ddate, std::int64_t group) {
    const Period p{{ddate.year, 1, 1}, ddate, oneMonthLater(ddate)};
    const DepartmentFilter filter(tables["sotd"], group);
    const db::Decimal extra = overtime(tables["tabel"], p, filter) + overtime(tables["atabel"], p, filter);
    const Schedule graf = schedules(tables["graf"]);
    Sums sums;
    for (const Sheet& s : sheets(tables, p, filter, staffList(tables, p))) {
        // A sheet without a matching schedule is still walked, for its numeric hours and person
        // counts.
        const auto found = graf.find({s.employee.ngraf, s.datar});
        walkSheet(s, found == graf.end() ? nullptr : &found->second, sums);
    }
    db::FieldValues cells;
    db::Decimal notWorked(0);
    // Row 3020 is worked time, so it is written but kept out of the not-worked sum.
    for (int row : {3020, 3050, 3060, 3070, 3080, 3100, 3130, 3150}) {
        cells.emplace_back(cellField(row, 1), sums.hours[row]);
        if (row != 3020) notWorked += sums.hours[row];
    }
    // The fund is its caption's sum, 3020 + 3040, as the sum button makes it.
    cells.emplace_back(cellField(3010, 1), sums.hours[3020] + notWorked);
    for (int row : {3010, 3050, 3060, 3080, 3100}) cells.emplace_back(cellField(row, 2), sums.persons[row].n);
    cells.emplace_back(cellField(3030, 1), extra);
    // The timesheets have no mark for these rows; writing 0 replaces earlier contents and keeps
    // row 3040 equal to the sum of its parts.
    for (int row : {3090, 3120, 3140}) cells.emplace_back(cellField(row, 1), db::Decimal(0));
    cells.emplace_back(cellField(3040, 1), notWorked);
    return cells;
}

// Failures come back as a stop with a title and text for the user; the two exception types caught
// here do not leave the function.
std::optional<ImportStop> importTimesheets(db::Table& table, std::int64_t recno,
                                           const std::filesystem::path& vuzIni) {
    // Reading comes first, so a table that cannot be read ends the import before the report is
    // touched.
    auto read = framework::imports::readPayrollTables(kAliases, vuzIni, true);
    if (auto* stop = std::get_if<ImportStop>(&read)) return *stop;
    try {
        const auto record = table.get(recno);
        if (!record || record->deleted()) return ImportStop{"Импорт", "Звіт не знайдено."};
        const text::Date ddate = text::parseStorageDate((*record)["ddate"].date()).value_or(text::Date{});
        if (ddate.isEmpty()) return ImportStop{"Импорт", "Звіт не має дати."};
        const db::FieldValues cells = timesheetCells(std::get<PayrollTables>(read), ddate,
                                                     (*record)["gr"].decimal().rounded(0).mantissa());
        // Opened only once all cells are computed, so an error in the source data arises before
        // any write.
        db::Transaction tx(table.container());
        table.update(recno, cells);
        tx.commit();
    } catch (const dbf::DbfError& e) {
        return ImportStop{"Импорт", e.what()};
    } catch (const db::DbError& e) {
        return ImportStop{"Импорт", std::string("Звіт не записано: ") + e.what()};
    }
    return std::nullopt;
}

}  // namespace pelt::reports::payroll::working_time
