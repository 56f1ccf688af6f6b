/*
 * Picks the accruals of the entered leave or sick-leave codes, joins each to its employee and
 * department, and counts the scheduled days and hours its dates cover. selectLeave gathers the
 * rows from three accrual sources, sorts them by name, lets countDays fill in the days and hours,
 * and only then copies the rows of the wanted worker kind into the result. leaveJob turns that
 * result into print tables and needs the same query, since the basis and the kind decide a column
 * name and the captions. codeList is also used by the headcount selection.
 */
#include "reports/payroll/labour/selections/leave_accruals.h"

#include <algorithm>
#include <tuple>

#include "framework/imports/day_values.h"
#include "framework/imports/outside_table.h"
#include "reports/payroll/labour/selections/part_timers.h"

namespace pelt::reports::payroll::labour {
namespace {

using db::Decimal;
using lotrix::MemoryType;

// Goes through a day count so that month and year ends carry over: 28 January plus 4 days gives 1
// February.
text::Date plusDays(text::Date d, int days) {
    namespace c = std::chrono;
    const c::year_month_day ymd{
        c::sys_days{c::year(d.year) / c::month(unsigned(d.month)) / c::day(unsigned(d.day))} + c::days(days)};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

// Every column except clock and tr, which are still zero when rows are compared. The tuple holds
// references, so the row must outlive it. A field added to LeaveRow has to be added here too if it
// is to tell two rows apart.
auto columns(const LeaveRow& r) {
    return std::tie(r.tbn, r.kdo, r.fio, r.npr, r.no, r.nnu, r.smp, r.month, r.datnu, r.datku, r.t, r.ngraf,
                    r.vidr, r.pfuf, r.procent, r.kdnu);
}

bool inside(const Decimal& rate) { return rate > Decimal(0) && rate <= Decimal(100); }

// Walks the days of the row's month that its span covers inside the entered period.
void countDays(const PayrollSets& sets, const LeaveQuery& q, LeaveRow& row) {
    text::Date start = row.datnu, end = row.datku;
    // These two codes split one span at its fifth day. For a datnu of 10 March, the first code
    // covers 10 to 14 March and the second runs from 15 March to datku. A setting of 0 matches no
    // row, because selectLeave removes 0 from the codes.
    if (row.kdnu == q.firstFiveDays) end = plusDays(row.datnu, 4);
    if (row.kdnu == q.laterDays) start = plusDays(row.datnu, 5);
    const auto schedule = sets.graf.find({row.ngraf, row.month});
    const int days = text::daysInMonth(row.month.year, row.month.month);
    for (int d = 1; d <= days; ++d) {
        const text::Date day{row.month.year, row.month.month, d};
        // Only days of the row's own month are walked, so a span crossing a month's end counts
        // here just for that month. For a March row spanning 28 February to 5 March in a period
        // from 3 March, the days 3, 4 and 5 remain.
        if (day < start || day > end || day < q.from || day > q.to) continue;
        const std::string value = schedule == sets.graf.end() ? std::string() : schedule->second.days[d - 1];
        if (!framework::imports::isNumericDay(value, 3)) continue;
        row.clock += framework::imports::ccch(framework::imports::ccc(value));
        row.tr += 1;
        // pfuf stands in for a procent that is not above 0 and at most 100: procent 0 with pfuf 50
        // becomes 50. This happens only on a counted day, so a row without one keeps its procent.
        if (!inside(row.procent) && inside(row.pfuf)) row.procent = row.pfuf;
    }
    row.clock = row.clock.rescaled(2);
    row.tr = row.tr.rescaled(2);
}

}  // namespace

std::vector<std::int64_t> codeList(const std::string& text) {
    std::vector<std::int64_t> codes;
    // The step of 5 skips the comma after each four-character code: "6101,6102" gives 6101, 6102
    // and ten zeros. The length test comes first because substr throws when it starts beyond the
    // end of the text. Callers erase the zeros.
    for (std::size_t k = 0; k < 12; ++k)
        codes.push_back(k * 5 < text.size() ? framework::imports::leadingNumber(text.substr(k * 5, 4)) : 0);
    return codes;
}

LeaveList selectLeave(const PayrollSets& sets, const LeaveQuery& q) {
    const text::Date m1{q.from.year, q.from.month, 1}, m2{q.to.year, q.to.month, 1};
    std::vector<std::int64_t> codes = codeList(q.kind == 0 ? q.leaveCodes : q.sickCodes);
    std::erase(codes, 0);
    std::map<EmployeeKey, const Employee*> staff, archive;
    // emplace keeps the first record of a key and ignores later ones. The maps hold pointers into
    // sets, which must stay unchanged while they are in use.
    for (const Employee& e : sets.stabn) staff.emplace(e.key(), &e);
    for (const Employee& e : sets.backup) archive.emplace(e.key(), &e);

    std::vector<LeaveRow> rows;
    auto take = [&](const Accrual& a, const std::map<EmployeeKey, const Employee*>& people, bool booked) {
        const text::Date month = q.basis == 1 ? a.datvz : a.datar;
        if (!booked || month < m1 || month > m2 ||
            std::find(codes.begin(), codes.end(), a.kdnu) == codes.end())
            return;
        const auto person = people.find({a.kdo, a.tbn});
        // An accrual without an employee record in the map passed in, or with an unknown
        // department, is dropped without notice.
        if (person == people.end()) return;
        const Employee& e = *person->second;
        const auto department = sets.departmentNames.find(e.kdo);
        if (department == sets.departmentNames.end()) return;
        // The values are matched to the members of LeaveRow by position, so reordering the struct
        // means reordering this list. The two zeros are clock and tr, filled in later by
        // countDays.
        LeaveRow row{a.tbn,       a.kdo,     e.fio, e.npr,   department->second,
                     a.code->nnu, a.smp,     month, a.datnu, a.datku,
                     a.t,         0,         0,     e.ngraf, e.vidr,
                     e.pfuf,      e.procent, a.kdnu};
        // An accrual that agrees in all compared columns with one already taken is listed once,
        // even when the two come from different sources.
        for (const LeaveRow& r : rows)
            if (columns(r) == columns(row)) return;
        rows.push_back(std::move(row));
    };
    // Current accruals are matched with the staff records and archived ones with the archive, so a
    // bacnak row whose key exists only in stabn is not listed. The working date holds back nak
    // rows alone.
    for (const Accrual& a : sets.nak) take(a, staff, a.datvz != q.workingDate);
    for (const Accrual& a : sets.promzar) take(a, staff, true);
    for (const Accrual& a : sets.bacnak) take(a, archive, true);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LeaveRow& a, const LeaveRow& b) { return cp1251Less(a.fio, b.fio); });

    LeaveList list;
    const LeaveRow* last = nullptr;
    for (LeaveRow& row : rows) {
        if (q.vidr != 10 && row.vidr != q.vidr) continue;
        countDays(sets, q, row);
        // Counts a person whenever the key differs from that of the previous row of the wanted
        // kind, so this must run while the rows are in name order. The pointer to the previous row
        // stays valid because rows does not grow in this loop.
        if (last == nullptr || last->kdo != row.kdo || last->tbn != row.tbn) ++list.ludi;
        last = &row;
    }
    for (const LeaveRow& row : rows)
        if (q.vidr == 10 || row.vidr == q.vidr) list.rows.push_back(row);
    // Done last, because ordering by start date can separate the rows of one employee, which the
    // count above needs together. Rows with equal dates stay in name order.
    if (q.basis == 1)
        std::stable_sort(list.rows.begin(), list.rows.end(),
                         [](const LeaveRow& a, const LeaveRow& b) { return a.datnu < b.datnu; });
    return list;
}

print::PrintJob leaveJob(const LeaveList& list, const LeaveQuery& q) {
    print::PrintTable t{"otp_boln",
                        {{"tbn", MemoryType::Integer},
                         {"kdo", MemoryType::Integer},
                         {"fio", MemoryType::Text},
                         {"npr", MemoryType::Text},
                         {"no", MemoryType::Text},
                         {"nnu", MemoryType::Text},
                         {"smp", MemoryType::Number},
                         {q.basis == 1 ? "datvz" : "datar", MemoryType::Text},
                         {"datnu", MemoryType::Text},
                         {"datku", MemoryType::Text},
                         {"t", MemoryType::Number},
                         {"clock", MemoryType::Number},
                         {"ngraf", MemoryType::Integer},
                         {"tr", MemoryType::Number},
                         {"vidr", MemoryType::Integer},
                         {"pfuf", MemoryType::Number},
                         {"procent", MemoryType::Number},
                         {"b5", MemoryType::Integer},
                         {"kdnu", MemoryType::Integer}},
                        {}};
    // The values follow the field list above by position. r.month fills the column named datvz or
    // datar, and b5 is written as 0 in every row.
    for (const LeaveRow& r : list.rows)
        t.rows.push_back({std::int32_t(r.tbn), std::int32_t(r.kdo), r.fio, r.npr, r.no, r.nnu, r.smp,
                          text::toDayMonthYear(r.month), text::toDayMonthYear(r.datnu),
                          text::toDayMonthYear(r.datku), r.t, r.clock, std::int32_t(r.ngraf), r.tr,
                          std::int32_t(r.vidr), r.pfuf, r.procent, std::int32_t(0), std::int32_t(r.kdnu)});
    const bool leave = q.kind == 0;
    print::PrintTable val{"val",
                          {{"lccaption", MemoryType::Text},
                           {"lccol", MemoryType::Text},
                           {"cdatb", MemoryType::Text},
                           {"cdate", MemoryType::Text},
                           {"ludi", MemoryType::Integer}},
                          {{std::string(leave ? "Отпуска за период" : "Больничные за период"),
                            std::string(leave ? "отпуска" : "б/листа"), text::toDayMonthYear(q.from),
                            text::toDayMonthYear(q.to), std::int32_t(list.ludi)}}};
    return {"otp_boln", {std::move(t), std::move(val)}, {}, {}};
}

}  // namespace pelt::reports::payroll::labour
