/*
 * Computes the working-time rows and appends them to trud. computeWorkingTime makes two passes:
 * one over the time sheets, current ones first and archived ones for the gaps, which adds up
 * worked and marked hours, and one over stabn, which counts people on the books, hired and gone.
 * Both results meet in a map keyed by row code, from which the label table draws its figures. The
 * marks come from the options, so they have to be filled before a run, else no marked row gets
 * hours.
 */
#include "reports/payroll/labour/text_mode/working_time.h"

#include <algorithm>
#include <map>
#include <set>

#include "framework/imports/day_values.h"
#include "framework/imports/month_names.h"
#include "framework/imports/outside_table.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/text/ini_file.h"
#include "reports/payroll/labour/labour_tables.h"
#include "reports/payroll/labour/monthly_report.h"
#include "reports/payroll/labour/selections/month_hours.h"
#include "reports/payroll/labour/text_mode/working_time_rows.h"

namespace pelt::reports::payroll::labour {
namespace {

using db::Decimal;

constexpr std::string_view kTables[] = {"stabn", "backup", "sotd", "tabel", "graf", "atabel", "requisit"};
constexpr const char* kMarksSection = "trud_3";
constexpr std::array<int, 5> kPersonRows = {305, 306, 310, 311, 312};

// Counting in months handles the change of year: November 2000 plus 3 is index 24013, which gives
// year 2001 and remainder 1, so February. The day becomes 1 whatever d holds.
text::Date plusMonths(text::Date d, int n) {
    const int index = d.year * 12 + (d.month - 1) + n;
    return {index / 12, index % 12 + 1, 1};
}

// The category, source and department-group conditions of the employee's own row.
bool meets(const PayrollSets& sets, const Employee& e, const WorkingTimeOptions& o) {
    if (o.category != 0 && e.kateg != o.category) return false;
    if (o.source != 0 && e.stat != o.source) return false;
    if (o.group == 0) return true;
    const auto d = sets.departments.find(e.kdo);
    // A department missing from the set fails once a group is chosen.
    return d != sets.departments.end() && d->second == o.group;
}

}  // namespace

std::string workingTimePeriod(text::Date start, int months) {
    const char* words = months == 3   ? "1 квартал "
                        : months == 6 ? "пiврiччя "
                        : months == 9 ? "9 мiсяцiв "
                                      : "рiк ";
    return words + std::to_string(start.year) + " року";
}

std::vector<TrudRow> computeWorkingTime(const PayrollSets& sets, const WorkingTimeOptions& o) {
    // e is the first day of the last month and after the first day past the period: January with 3
    // months gives 1 January, 1 March and 1 April.
    const text::Date s{o.start.year, o.start.month, 1};
    const text::Date e = plusMonths(s, o.months - 1);
    const text::Date after = plusMonths(s, o.months);
    const bool restricted = o.category != 0 || o.source != 0 || o.group != 0;
    const std::vector<Employee> staff = staffSet(sets);
    std::map<EmployeeKey, const Employee*> people;
    // people points into staff, so staff must stay unchanged while the map is in use; emplace
    // keeps the first row when a key repeats.
    for (const Employee& x : staff) people.emplace(x.key(), &x);

    std::map<int, Decimal> hours;
    std::map<int, std::set<EmployeeKey>> persons;
    Decimal worked, overtime;
    auto sheetOf = [&](const EmployeeKey& who, const SheetMonth& sheet) {
        if (restricted) {
            const auto p = people.find(who);
            // With a restriction set, a sheet whose owner is not among the staff is dropped, since
            // its category cannot be checked; without one it counts.
            if (p == people.end() || !meets(sets, *p->second, o)) return;
        }
        worked += sheet.clock + sheet.dejur;
        if (o.overtime == 1) {
            worked += sheet.clockis;
            overtime += sheet.clockis;
        }
        const auto schedule = sets.graf.find({sheet.ngraf, sheet.month});
        for (std::size_t d = 0; d < 31; ++d) {
            const std::string entry = framework::imports::trim(sheet.days[d]);
            for (std::size_t r = 0; r < kMarkedRows.size(); ++r) {
                const std::string mark = framework::imports::trim(o.marks[r]);
                // A blank mark must be skipped, or it would match the blank days of the sheet.
                if (mark.empty() || entry != mark) continue;
                if (schedule != sets.graf.end()) {
                    // The sheet holds a mark in place of hours, so the day's hours come from the
                    // schedule. The set counts a person once per row: three marked days scheduled
                    // at 8 hours add 24 hours and one person.
                    hours[kMarkedRows[r]] += framework::imports::ccch(schedule->second.days[d]);
                    persons[kMarkedRows[r]].insert(who);
                }
                // The first row with this mark wins, so a mark given to two rows counts in the
                // earlier one.
                break;
            }
        }
    };
    for (const auto& [key, sheet] : sets.tabel)
        if (std::get<2>(key) >= s && std::get<2>(key) <= e)
            sheetOf({std::get<0>(key), std::get<1>(key)}, sheet);
    // The contains test keeps a month held by both tables from counting twice.
    for (const auto& [key, sheet] : sets.atabel)
        if (std::get<2>(key) >= s && std::get<2>(key) <= e && !sets.tabel.contains(key))
            sheetOf({std::get<0>(key), std::get<1>(key)}, sheet);

    Decimal notWorked;
    for (int row : kMarkedRows) notWorked += hours[row];
    std::int64_t onBooks = 0, hired = 0, hiredWomen = 0, left = 0, leftWomen = 0, atEnd = 0, permanent = 0;
    const text::Date lastDay = text::lastDayOfMonth(e);
    for (const Employee& x : sets.stabn) {
        if (!meets(sets, x, o)) continue;
        if ((x.datap.isEmpty() || x.datap < after) && (x.datay.isEmpty() || x.datay >= s)) {
            if (x.vidr == 0) ++onBooks;
            // Someone leaving on the last day of the period was present during it but is not in
            // atEnd.
            if (x.datay.isEmpty() || x.datay >= after) {
                ++atEnd;
                if (x.vidr == 0) ++permanent;
            }
        }
        if (!x.datap.isEmpty() && x.datap >= s && x.datap <= lastDay) {
            ++hired;
            if (isWoman(x.pol)) ++hiredWomen;
        }
        if (!x.datay.isEmpty() && x.datay >= s && x.datay <= lastDay) {
            ++left;
            if (isWoman(x.pol)) ++leftWomen;
        }
    }
    // Pairs are sumMon then summe, and the keys keep the leading blank, as find compares them with
    // the labels exactly. 1000 hours worked and 80 not worked give 1080 in row 301.
    std::map<std::string, std::pair<Decimal, Decimal>> values = {
        {" 301", {worked + notWorked, 0}}, {" 302", {worked, 0}},  {" 303", {overtime, 0}},
        {" 304", {notWorked, 0}},          {" 317", {0, onBooks}}, {" 501", {hired, hiredWomen}},
        {" 502", {left, leftWomen}},       {" 505", {atEnd, 0}},   {" 507", {permanent, 0}},
    };
    for (int row : kMarkedRows) {
        const bool counted = std::find(kPersonRows.begin(), kPersonRows.end(), row) != kPersonRows.end();
        values[" " + std::to_string(row)] = {
            hours[row], counted ? Decimal(std::int64_t(persons[row].size())) : Decimal(0)};
    }
    std::vector<TrudRow> rows;
    const std::string third =
        "1 " + framework::imports::urmonthe(after) + " " + std::to_string(after.year) + " року";
    for (const ReportRowLabel& label : kWorkingTimeRows) {
        TrudRow row{.rad = label.rad,
                    .what = label.what,
                    .razdel = label.razdel,
                    .monthi = label.razdel == 1   ? workingTimePeriod(s, o.months)
                              : label.razdel == 3 ? third
                                                  : ""};
        if (const auto v = values.find(label.rad); v != values.end())
            std::tie(row.sumMon, row.summe) = v->second;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::variant<std::vector<TrudRow>, framework::imports::ImportStop> runWorkingTime(
    db::Container& reportDb, const std::filesystem::path& vuzIni, const WorkingTimeOptions& o) {
    if (!o.start.isValid() || o.months < 1)
        return framework::imports::ImportStop{"Звіт з праці", kInvalidReportDate};
    auto read = readPayrollSets(kTables, vuzIni);
    if (auto* stop = std::get_if<framework::imports::ImportStop>(&read)) return *stop;
    std::vector<TrudRow> rows = computeWorkingTime(std::get<PayrollSets>(read), o);
    db::ensureTable(reportDb, trudTable(reportDb));
    db::Table trud(reportDb, trudTable(reportDb));
    db::Transaction tx(reportDb);
    appendTrudRows(trud, rows);
    // This covers rows trud held before as well as the new ones. It takes the texts from the first
    // and last rows, so the label table must begin in section 1 and end in section 3.
    for (const db::Record& r : trud.fetch({.where = "razdel IN (1, 3)"}))
        trud.update(r.recno(),
                    {{"monthi", r["razdel"].decimal() == 1 ? rows.front().monthi : rows.back().monthi}});
    tx.commit();
    return rows;
}

void loadWorkingTimeMarks(const std::filesystem::path& vuzIni, WorkingTimeOptions& o) {
    for (std::size_t r = 0; r < kMarkedRows.size(); ++r)
        o.marks[r] =
            text::ReadFileIni(vuzIni, kMarksSection, "znak_" + std::to_string(kMarkedRows[r])).value_or("  ");
}

void storeWorkingTimeMarks(const std::filesystem::path& vuzIni, const WorkingTimeOptions& o) {
    text::IniFile file = text::IniFile::load(vuzIni);
    for (std::size_t r = 0; r < kMarkedRows.size(); ++r)
        file.setValue(kMarksSection, "znak_" + std::to_string(kMarkedRows[r]), o.marks[r]);
    file.save(vuzIni);
}

}  // namespace pelt::reports::payroll::labour
