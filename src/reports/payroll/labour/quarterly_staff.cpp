/*
 * Prepares the dates and look-ups that the other stages share, and counts and lists the staff of
 * the period. A Run is built first from the sets and options; its tests of category, group and
 * ownership then decide which records a stage takes. The Run and the employee lists hold pointers
 * into the sets, so the sets must stay alive and unchanged while they are in use. womenPayFund
 * works on the list that periodEmployees gives.
 */
#include <algorithm>
#include <tuple>

#include "reports/payroll/labour/quarterly_stages.h"

namespace pelt::reports::payroll::labour::quarterly {

// Counts months from year 0 and cuts the day to the length of the new month. 30 November 2010 plus
// 3 gives index 2010 * 12 + 10 + 3 = 24133, which is February 2011, so the 28th.
text::Date addMonths(text::Date d, int n) {
    const int index = d.year * 12 + (d.month - 1) + n;
    const int year = index / 12, month = index % 12 + 1;
    return {year, month, std::min(d.day, text::daysInMonth(year, month))};
}

// The day before the start of the next period. From 1 January, 3 months lead to 1 April, where the
// day before would be 0, so the last day of March is taken; from 15 January the result is 14
// April.
text::Date periodLastDay(text::Date start, int months) {
    const text::Date after = addMonths(start, months);
    const int before = after.day - 1;
    return before > 0 ? text::Date{after.year, after.month, before}
                      : text::lastDayOfMonth(addMonths(after, -1));
}

Run::Run(const PayrollSets& s, const QuarterlyOptions& opt) : sets(s), o(opt) {
    // For 1 January and 3 months, A is 1 April, the first day outside the period, L is 1 March,
    // the start of its last month, and lastDay is 31 March.
    P = o.start;
    A = addMonths(P, o.months);
    L = addMonths(P, o.months - 1);
    lastDay = periodLastDay(P, o.months);
    for (const Employee& e : sets.stabn) {
        onStaff.insert(e.key());
        // When a key occurs more than once, emplace keeps the record stored first.
        firstOnStaff.emplace(e.key(), &e);
    }
    for (const Employee& e : sets.backup) firstArchived.emplace(e.key(), &e);
}

bool Run::categoryAndSource(const Employee& e) const {
    // A category or source of 0 in the options lets all through.
    return (o.category == 0 || e.kateg == o.category) && (o.source == 0 || e.stat == o.source);
}

bool Run::inGroup(std::int64_t kdo) const {
    if (o.group == 0) return true;
    const auto d = sets.departments.find(kdo);
    // With a group chosen, a department that is not in the table belongs to none.
    return d != sets.departments.end() && d->second == o.group;
}

const Employee* Run::owner(const Accrual& a) const {
    // A re-hired employee's archived pay belongs to the stabn record as the current pay does.
    if (const auto e = firstOnStaff.find({a.kdo, a.tbn}); e != firstOnStaff.end()) return e->second;
    // A current accrual without a stabn record has no owner, even when the archive knows the
    // employee; callers must expect null.
    if (a.source != AccrualSource::Dismissed) return nullptr;
    const auto e = firstArchived.find({a.kdo, a.tbn});
    return e == firstArchived.end() ? nullptr : e->second;
}

bool Run::isPeriodMonth(text::Date d) const {
    for (int m = 0; m < o.months; ++m)
        if (d == addMonths(P, m)) return true;
    return false;
}

bool isWoman(const std::string& pol) { return pol == "Ж" || pol == "ж"; }

Headcounts headcountsAtEnd(const Run& run) {
    Headcounts h;
    auto visit = [&](const Employee& e, bool onStaff) {
        if (!run.hasDepartment(e.kdo) || !run.inGroup(e.kdo) || !run.categoryAndSource(e)) return;
        if (!e.datap.isEmpty() && e.datap > run.lastDay) return;
        // A dismissal dated run.A still counts as employed at the end of the period.
        if (!e.datay.isEmpty() && e.datay < run.A) return;
        if (run.policeOut(e)) return;
        // Told by the schedule number and for stabn records alone. The same person is also counted
        // in main below, which lets the report subtract one from the other.
        if (onStaff && e.vidr == 0 && e.ngraf == run.o.maternity) ++h.maternity;
        if (e.vidr == 0) {
            ++h.main;
            if (isWoman(e.pol)) ++h.mainWomen;
        } else if (e.vidr == 1) {
            ++h.external;
        } else if (e.vidr == 9) {
            ++h.civil;
        }
    };
    for (const Employee& e : run.sets.stabn) visit(e, true);
    for (const Employee& e : run.sets.backup)
        if (run.archivedCounts(e)) visit(e, false);
    return h;
}

std::vector<const Employee*> periodEmployees(const Run& run) {
    std::map<EmployeeKey, const Employee*> list;
    auto take = [&](const Employee& e) {
        if (!run.hasDepartment(e.kdo) || !run.categoryAndSource(e) || !run.inGroup(e.kdo)) return;
        const bool hired = e.datap.isEmpty() || e.datap <= run.P;
        const bool stays = e.datay.isEmpty() || e.datay >= run.A;
        if (hired || stays) list.emplace(e.key(), &e);
    };
    // The current staff go first, so their record wins over an archived one with the same key. The
    // map also puts the list in order of kdo, then tbn.
    for (const Employee& e : run.sets.stabn) take(e);
    for (const Employee& e : run.sets.backup)
        if (run.archivedCounts(e)) take(e);
    std::vector<const Employee*> out;
    for (const auto& [key, e] : list) out.push_back(e);
    return out;
}

db::Decimal womenPayFund(const Run& run, const std::vector<const Employee*>& list) {
    // The pay-fund accruals of the period.
    std::map<EmployeeKey, db::Decimal> byEmployee;
    auto take = [&](const Accrual& a) {
        if (a.kdnu <= 6000 || a.code->strotru2 != "1020" || a.datar < run.P || a.datar >= run.A) return;
        byEmployee[{a.kdo, a.tbn}] += a.smp;
    };
    run.sets.eachAccrual(take);

    // One department per name: the one of the lowest code among the list's departments of the group.
    std::map<std::string, std::int64_t> kept;
    for (const Employee* e : list) {
        const auto name = run.sets.departmentNames.find(e->kdo);
        if (name == run.sets.departmentNames.end() || !run.inGroup(e->kdo)) continue;
        const auto [it, inserted] = kept.emplace(name->second, e->kdo);
        // If departments 12 and 40 share a name, 12 is kept, and the women of 40 are then left out
        // of the fund.
        if (!inserted) it->second = std::min(it->second, e->kdo);
    }
    std::set<std::int64_t> keptCodes;
    for (const auto& [name, kdo] : kept) keptCodes.insert(kdo);

    db::Decimal fund;
    for (const Employee* e : list) {
        // A record drops out for its rates when both are negative; one negative rate alone does
        // not exclude it.
        if (e->vidr != 0 || (e->pfuf < db::Decimal(0) && e->procent < db::Decimal(0))) continue;
        if (!isWoman(e->pol) || !keptCodes.contains(e->kdo)) continue;
        if (const auto pay = byEmployee.find(e->key()); pay != byEmployee.end()) fund += pay->second;
    }
    return fund;
}

}  // namespace pelt::reports::payroll::labour::quarterly
