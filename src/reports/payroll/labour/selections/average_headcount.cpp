/*
 * Adds up hours and pay per employee over the months of a period, gathers them into department
 * rows and lays those rows out for printing. selectHeadcount sums the pay by employee key in one
 * pass over the accruals, prepares the department rows, then walks the staff, takes the hours from
 * monthHours and adds each selected employee to the row with the same department code. The pay map
 * must be complete before that walk, because it is only looked up there. headcountJob selects
 * nothing itself and expects the query that produced the rows.
 */
#include "reports/payroll/labour/selections/average_headcount.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "framework/imports/day_values.h"
#include "framework/imports/outside_table.h"
#include "reports/payroll/labour/selections/leave_accruals.h"
#include "reports/payroll/labour/selections/month_hours.h"
#include "reports/payroll/labour/selections/part_timers.h"

namespace pelt::reports::payroll::labour {
namespace {

using db::Decimal;
using lotrix::MemoryType;

// One row per department name of the staff's departments, carrying the lowest code of that name.
std::vector<HeadcountRow> departmentRows(const PayrollSets& sets, const std::vector<Employee>& staff) {
    std::vector<HeadcountRow> rows;
    for (const auto& [kdo, faki] : sets.departments) {
        const bool staffed =
            std::any_of(staff.begin(), staff.end(), [kdo = kdo](const Employee& e) { return e.kdo == kdo; });
        // The names are read with at(), which throws for a missing key, so every code in
        // sets.departments needs an entry in departmentNames, and every code that gets a row needs
        // one in groupNames too.
        const std::string& name = sets.departmentNames.at(kdo);
        if (!staffed ||
            std::any_of(rows.begin(), rows.end(), [&](const HeadcountRow& r) { return r.cname == name; }))
            continue;
        const Decimal zero = Decimal::fromMantissa(0, 2);  // the columns keep 2 decimals
        rows.push_back({.kdo = kdo,
                        .kol = zero,
                        .kolW = zero,
                        .faki = faki,
                        .fakiname = sets.groupNames.at(kdo),
                        .cname = name,
                        .fot = zero,
                        .fotW = zero,
                        .frv = zero,
                        .frvW = zero});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const HeadcountRow& a, const HeadcountRow& b) {
        return a.faki != b.faki ? a.faki < b.faki : cp1251Less(a.cname, b.cname);
    });
    return rows;
}

// Rounds after every addition, so a column is a sum of rounded steps: 0.333333 added three times
// gives 0.33, 0.66 and 0.99, not 1.00.
void add(Decimal& column, const Decimal& value) { column = (column + value).rounded(2); }

}  // namespace

text::Date monthLaterLessADay(text::Date d) {
    if (!d.isValid()) return {};
    const text::Date next = d.month == 12 ? text::Date{d.year + 1, 1, 1} : text::Date{d.year, d.month + 1, 1};
    const int day = std::min(d.day, text::daysInMonth(next.year, next.month));
    if (day > 1) return {next.year, next.month, day - 1};
    // Reached only when d is the first of a month, since no month is shorter than 28 days. The day
    // before 1 February lies in d's own month, so 1 January gives 31 January.
    return text::lastDayOfMonth(d);
}

std::optional<std::vector<HeadcountRow>> selectHeadcount(const PayrollSets& sets, const HeadcountQuery& q) {
    if (q.from.isEmpty() || q.to.isEmpty() || q.to < q.from) return std::nullopt;
    const text::Date m1{q.from.year, q.from.month, 1};
    std::vector<text::Date> months{m1};
    // The start month goes in before the loop, so the list is never empty: 10 January to 31 March
    // gives January, February and March.
    for (text::Date m = nextMonth(m1); m < q.to; m = nextMonth(m)) months.push_back(m);

    std::vector<std::int64_t> excluded = codeList(q.excludedCodes);
    std::erase(excluded, 0);
    std::map<EmployeeKey, Decimal> pay;
    auto take = [&](const Accrual& a) {
        // Either date may place a row in the period, but datar must not lie after its end. For
        // January to March, a row with datar in December and datvz in January counts, while one
        // with datvz in March and datar in April does not.
        const bool inPeriod = (a.datvz >= m1 && a.datvz <= q.to) || (a.datar >= m1 && a.datar <= q.to);
        if (a.kdnu <= 6000 || std::find(excluded.begin(), excluded.end(), a.kdnu) != excluded.end() ||
            !a.code->strotru2.starts_with("1020") || !inPeriod || a.datar > q.to)
            return;
        pay[{a.kdo, a.tbn}] += a.smp;
    };
    sets.eachAccrual(take);

    const std::vector<Employee> staff = staffSet(sets);
    std::vector<HeadcountRow> rows = departmentRows(sets, staff);
    const bool everybody = q.lower == Decimal(999);
    for (const Employee& e : staff) {
        // Reaching the bound with one of the two rates is enough: with lower 50, an employee with
        // pfuf 0 and procent 75 is selected.
        if ((q.vidr != 10 && e.vidr != q.vidr) || (!everybody && e.pfuf < q.lower && e.procent < q.lower))
            continue;
        const Decimal r = e.rateShare();
        MonthHours total;
        for (text::Date m : months) {
            const MonthHours h = monthHours(sets, e, m, q.overtime);
            total.scheduled += h.scheduled;
            total.worked += h.worked;
        }
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](const HeadcountRow& x) { return x.kdo == e.kdo; });
        if (row == rows.end()) continue;
        const bool woman = isWoman(e.pol);
        // The months are summed before dividing, so long months weigh more than short ones. At a
        // full rate, 160 and 80 hours worked of 160 scheduled in each of two months give 240 / 320
        // = 0.75. Without scheduled hours the share is 0, which also avoids a division by zero.
        const Decimal k =
            total.scheduled > Decimal(0) ? Decimal::divide(total.worked * r, total.scheduled, 6) : Decimal(0);
        const auto found = pay.find(e.key());
        const Decimal w = found == pay.end() ? Decimal(0) : found->second;
        add(row->kol, k);
        add(row->kolW, woman ? k : Decimal(0));
        add(row->frv, total.worked);
        add(row->frvW, woman ? total.worked : Decimal(0));
        add(row->fot, w);
        add(row->fotW, woman ? w : Decimal(0));
        // Compares the totals of the whole period, so extra hours in one month can make up for
        // missing ones in another. The test for scheduled hours keeps out employees with 0 worked
        // of 0 scheduled.
        if (r == Decimal(1) && total.scheduled > Decimal(0) && total.worked >= total.scheduled) ++row->poln;
    }
    return rows;
}

print::PrintJob headcountJob(const std::vector<HeadcountRow>& rows, const HeadcountQuery& q) {
    print::PrintTable t{"chisl",
                        {{"kdo", MemoryType::Integer},
                         {"kol", MemoryType::Number},
                         {"kol_w", MemoryType::Number},
                         {"faki", MemoryType::Integer},
                         {"fakiname", MemoryType::Text},
                         {"cname", MemoryType::Text},
                         {"fot", MemoryType::Number},
                         {"fot_w", MemoryType::Number},
                         {"frv", MemoryType::Number},
                         {"frv_w", MemoryType::Number},
                         {"poln", MemoryType::Integer}},
                        {}};
    for (const HeadcountRow& r : rows)
        t.rows.push_back({std::int32_t(r.kdo), r.kol, r.kolW, std::int32_t(r.faki), r.fakiname, r.cname,
                          r.fot, r.fotW, r.frv, r.frvW, std::int32_t(r.poln)});
    print::PrintTable val{
        "val",
        {{"cdatb", MemoryType::Text}, {"cdate", MemoryType::Text}},
        {{text::toDayMonthYear({q.from.year, q.from.month, 1}), text::toDayMonthYear(q.to)}}};
    // The kind changes only the layout name; both layouts receive the same two tables with all
    // columns filled.
    return {q.kind == 1 ? "chisl_frv" : "chisl_fot", {std::move(t), std::move(val)}, {}, {}};
}

}  // namespace pelt::reports::payroll::labour
