/*
 * Adds up what an employee's schedule plans for one month and what the time sheet credits, and
 * joins the stabn and backup rows into one employee list. monthHours looks up the schedule first,
 * because a sheet day that begins with an absence letter is credited with the schedule's hours for
 * the same day. The sets are only read.
 */
#include "reports/payroll/labour/selections/month_hours.h"

#include <set>

#include "framework/imports/day_values.h"
#include "framework/imports/outside_table.h"

namespace pelt::reports::payroll::labour {
namespace {

using db::Decimal;
using framework::imports::isNumericDay;

Decimal dayValue(const std::string& day) { return framework::imports::ccch(framework::imports::ccctr(day)); }

bool beginsWithAbsence(const std::string& day) {
    const std::string e = framework::imports::trim(day);
    return e.starts_with("О") || e.starts_with("У") || e.starts_with("К");
}

}  // namespace

bool isWoman(const std::string& pol) { return pol == "Ж" || pol == "ж"; }

MonthHours monthHours(const PayrollSets& sets, const Employee& e, text::Date m, int overtime) {
    MonthHours h;
    // Without a schedule the scheduled hours stay 0 and the absence days below add nothing.
    const auto schedule = sets.graf.find({e.ngraf, m});
    if (schedule != sets.graf.end())
        for (const std::string& day : schedule->second.days)
            if (isNumericDay(day, 4)) h.scheduled += dayValue(day);
    const MonthKey key{e.kdo, e.tbn, m};
    const auto current = sets.tabel.find(key);
    const SheetMonth* sheet = current != sets.tabel.end() ? &current->second : sets.lowestArchived(key);
    // With no sheet, current or archived, the result still carries the scheduled hours.
    if (sheet == nullptr) return h;
    const SheetMonth& s = *sheet;
    for (std::size_t d = 0; d < 31; ++d) {
        if (beginsWithAbsence(s.days[d])) {
            if (schedule != sets.graf.end()) h.worked += dayValue(schedule->second.days[d]);
        } else if (isNumericDay(s.days[d], 4)) {
            h.worked += dayValue(s.days[d]);
        }
    }
    h.worked += s.dejur + s.clor + s.cloz;
    if (overtime == 1) h.worked += s.clockis;
    return h;
}

std::vector<Employee> staffSet(const PayrollSets& sets) {
    // Holds stabn keys only, so several backup rows of one employee all stay in the list.
    std::set<EmployeeKey> onStaff;
    for (const Employee& e : sets.stabn) onStaff.insert(e.key());
    std::vector<Employee> out = sets.stabn;
    for (const Employee& e : sets.backup)
        if (!onStaff.contains(e.key())) out.push_back(e);
    return out;
}

}  // namespace pelt::reports::payroll::labour
