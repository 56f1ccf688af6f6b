/*
 * Builds the rows of the layout sovm and turns them into a print job. selectPartTimers first
 * groups the period's accruals by employee, then walks the result of listedEmployees and fills
 * hours and wage when one of the employee's two rates lies within the query's bounds. An employee
 * outside the bounds keeps a row of zeros, which dropEmptyRows can remove before partTimersJob
 * lays the rows out.
 */
#include "reports/payroll/labour/selections/part_timers.h"

#include <algorithm>
#include <set>

#include "platform/text/codepage.h"
#include "reports/payroll/labour/selections/month_hours.h"

namespace pelt::reports::payroll::labour {
namespace {

using db::Decimal;
using lotrix::MemoryType;
using lotrix::MemoryValue;

bool inRange(text::Date month, text::Date m1, text::Date m2) { return month >= m1 && month <= m2; }

// Sums clock over the months m1 to m2, both first days of a month. The keys sort by department,
// employee and month, so each loop walks one run of neighbouring entries; with m1 after m2 both
// loops end at once and the sum is 0.
Decimal hoursOf(const PayrollSets& sets, const Employee& e, text::Date m1, text::Date m2) {
    Decimal hours;
    for (auto it = sets.tabel.lower_bound({e.kdo, e.tbn, m1});
         it != sets.tabel.end() && it->first <= MonthKey{e.kdo, e.tbn, m2}; ++it)
        hours += it->second.clock;
    // An archived month counts only when the current sheets lack it, otherwise its hours would be
    // added twice.
    for (auto it = sets.atabel.lower_bound({e.kdo, e.tbn, m1});
         it != sets.atabel.end() && it->first <= MonthKey{e.kdo, e.tbn, m2}; ++it)
        if (!sets.tabel.contains(it->first)) hours += it->second.clock;
    return hours;
}

Decimal wageOf(const std::vector<const Accrual*>& rows) {
    Decimal wage;
    for (const Accrual* a : rows) wage += a->smp;
    return wage;
}

// A share of the hours when the rate is inside the bounds; false when it is not.
bool scaled(const Decimal& rate, const PartTimerQuery& q, const Decimal& h, const Decimal& hw,
            PartTimerRow& row) {
    // The lower bound is exclusive, so adjoining ranges do not share a rate: 50 belongs to 0 to 50
    // and not to 50 to 100. The row is left untouched on false, which lets the caller try another
    // rate.
    if (!(rate > q.lower && rate <= q.upper)) return false;
    // At rate 25, 151 hours become 151 * 25 / 100 = 37.75.
    row.clock = rate == Decimal(100) ? h : Decimal::divide(h * rate, 100, 2);
    row.clockW = rate == Decimal(100) ? hw : Decimal::divide(hw * rate, 100, 2);
    return true;
}

}  // namespace

// The order differs from that of the UTF-8 bytes: ё is 0xB8 in Windows-1251 and sorts before А at
// 0xC0, while in UTF-8 it follows я.
bool cp1251Less(const std::string& a, const std::string& b) { return text::toCp1251(a) < text::toCp1251(b); }

std::vector<Employee> listedEmployees(const PayrollSets& sets, int vidr, text::Date from) {
    std::vector<Employee> out = staffSet(sets);
    // The date test uses the full entered date, so an employee whose datay equals it stays in the
    // list.
    std::erase_if(out, [&](const Employee& e) {
        return !sets.departments.contains(e.kdo) || (vidr != 10 && e.vidr != vidr) ||
               !(e.datay.isEmpty() || e.datay >= from);
    });
    // Stable, so employees of the same name keep the order of staffSet, stabn rows before backup
    // rows.
    std::stable_sort(out.begin(), out.end(),
                     [](const Employee& a, const Employee& b) { return cp1251Less(a.fio, b.fio); });
    return out;
}

std::vector<PartTimerRow> selectPartTimers(const PayrollSets& sets, const PartTimerQuery& q) {
    // The entered days are dropped because sheets are keyed by the first day of their month.
    // Accrual dates are compared with these bounds as they stand, so in the last month only a date
    // on its first day is in range.
    const text::Date m1{q.from.year, q.from.month, 1};
    const text::Date m2{q.to.year, q.to.month, 1};
    std::map<EmployeeKey, std::vector<const Accrual*>> pay;
    auto take = [&](const Accrual& a) {
        const text::Date month = q.basis == 1 ? a.datvz : a.datar;
        if (inRange(month, m1, m2) && a.kdnu > 6000 && a.code->oznaka == "01")
            pay[{a.kdo, a.tbn}].push_back(&a);
    };
    sets.eachAccrual(take, {.dismissed = false, .bookedOut = q.workingDate});

    std::vector<PartTimerRow> rows;
    for (const Employee& listed : listedEmployees(sets, q.vidr, q.from)) {
        const Employee* e = &listed;
        // The values follow the field order of PartTimerRow; the four zeros are the hours and
        // wages filled in below. A department without a name makes at() throw.
        PartTimerRow row{e->fio, e->datap, e->datay,   e->npr, sets.departmentNames.at(e->kdo),
                         e->kdo, e->tbn,   0,          0,      0,
                         0,      e->pol,   e->procent, e->pfuf};
        const Decimal h = hoursOf(sets, *e, m1, m2);
        const Decimal hw = isWoman(e->pol) ? h : Decimal(0);
        const auto found = pay.find(e->key());
        const Decimal w = found == pay.end() ? Decimal(0) : wageOf(found->second);
        // procent is tried first and pfuf only when procent is out of bounds, so the hours are
        // scaled once at most. The wage is taken whole, not scaled: 160 hours and a wage of 5000
        // at rate 50 give 80 hours and 5000.
        if (scaled(e->procent, q, h, hw, row) || scaled(e->pfuf, q, h, hw, row)) {
            row.zarpl = w;
            row.zarplW = isWoman(e->pol) ? w : Decimal(0);
        }
        // Brings the unscaled hours of rate 100, the wages and the untouched zeros to the same two
        // decimals.
        for (Decimal* v : {&row.clock, &row.clockW, &row.zarpl, &row.zarplW}) *v = v->rescaled(2);
        rows.push_back(std::move(row));
    }
    return rows;
}

void dropEmptyRows(std::vector<PartTimerRow>& rows) {
    // Both must be 0: a row with a wage but no hours stays, and so does the reverse.
    std::erase_if(rows, [](const PartTimerRow& r) { return r.clock.isZero() && r.zarpl.isZero(); });
}

print::PrintJob partTimersJob(const std::vector<PartTimerRow>& rows, text::Date from, text::Date to) {
    // The row values below are given in this column order, so a change to the columns needs the
    // same change there.
    print::PrintTable t{"sovm",
                        {{"fio", MemoryType::Text},
                         {"datap", MemoryType::Text},
                         {"datay", MemoryType::Text},
                         {"npr", MemoryType::Text},
                         {"no", MemoryType::Text},
                         {"kdo", MemoryType::Integer},
                         {"tbn", MemoryType::Integer},
                         {"clock", MemoryType::Number},
                         {"clock_w", MemoryType::Number},
                         {"zarpl", MemoryType::Number},
                         {"zarpl_w", MemoryType::Number},
                         {"pol", MemoryType::Text},
                         {"procent", MemoryType::Number},
                         {"pfuf", MemoryType::Number}},
                        {}};
    for (const PartTimerRow& r : rows)
        t.rows.push_back({r.fio, text::toDayMonthYear(r.datap), text::toDayMonthYear(r.datay), r.npr, r.no,
                          std::int32_t(r.kdo), std::int32_t(r.tbn), r.clock, r.clockW, r.zarpl, r.zarplW,
                          r.pol, r.procent, r.pfuf});
    print::PrintTable val{"val",
                          {{"cdatb", MemoryType::Text}, {"cdate", MemoryType::Text}},
                          {{text::toDayMonthYear(from), text::toDayMonthYear(to)}}};
    return {"sovm", {std::move(t), std::move(val)}, {}, {}};
}

}  // namespace pelt::reports::payroll::labour
