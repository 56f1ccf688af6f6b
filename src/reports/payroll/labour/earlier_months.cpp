/*
 * Works out the headcount of the months before the report month and stores it in the sprKoef
 * table. runEarlierMonths reads the payroll sets, passes them to computeEarlierMonths and writes
 * the result back. The computation itself touches no database: employeeSet picks the people,
 * monthShares turns their sheets into monthly headcounts, and warnings lists accruals of people
 * outside that same set.
 */
#include "reports/payroll/labour/earlier_months.h"

#include <array>
#include <map>
#include <set>

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "reports/payroll/labour/labour_tables.h"
#include "reports/payroll/labour/monthly_report.h"

namespace pelt::reports::payroll::labour {
namespace {

using db::Decimal;

// A current staff entry wins over an archived one with the same key. The filter on petna runs
// last, so it covers both lists.
std::vector<Employee> employeeSet(const PayrollSets& sets, bool police) {
    std::set<EmployeeKey> onStaff;
    for (const Employee& e : sets.stabn) onStaff.insert(e.key());
    std::vector<Employee> out = sets.stabn;
    for (const Employee& e : sets.backup)
        if (!onStaff.contains(e.key())) out.push_back(e);
    if (!police) std::erase_if(out, [](const Employee& e) { return e.petna == 2; });
    return out;
}

// The sheets of months 1 to `months` of `year` that `sheets` holds of the employee, by month.
void monthSheets(const std::map<MonthKey, SheetMonth>& sheets, const Employee& e, int year, int months,
                 std::array<const SheetMonth*, 12>& out) {
    const text::Date last{year, months, 1};
    // The map is ordered by department, employee and date, so the walk starts at 1 January and
    // stops at the first entry of someone else or past the last month. Entries not dated the 1st
    // are passed over.
    for (auto it = sheets.lower_bound({e.kdo, e.tbn, text::Date{year, 1, 1}});
         it != sheets.end() && std::get<0>(it->first) == e.kdo && std::get<1>(it->first) == e.tbn &&
         std::get<2>(it->first) <= last;
         ++it)
        if (const text::Date m = std::get<2>(it->first); m.day == 1)
            out[std::size_t(m.month - 1)] = &it->second;
}

// Each employee's sheet of a month (the current one, else the archived one) against the schedule of
// the month, as a share of the schedule's hours.
std::vector<MonthHeadcount> monthShares(const PayrollSets& sets, const std::vector<Employee>& employees,
                                        const MonthlyOptions& o, int year, int months) {
    const SheetFlags flags{.duty = true, .substitution = true, .overtime = o.overtime == 1};
    std::vector<Decimal> all(static_cast<std::size_t>(months)), staff(static_cast<std::size_t>(months));
    for (const Employee& e : employees) {
        // A department missing from the sets is skipped even when o.group is 0 and no group is
        // asked for.
        const auto department = sets.departments.find(e.kdo);
        if (department == sets.departments.end() || (o.group != 0 && department->second != o.group)) continue;
        std::array<const SheetMonth*, 12> sheets{};
        // The order matters: the second call overwrites the months it finds and leaves the rest,
        // so a current sheet replaces the archived one.
        monthSheets(sets.atabel, e, year, months, sheets);
        monthSheets(sets.tabel, e, year, months, sheets);
        for (int m = 1; m <= months; ++m) {
            const SheetMonth* sheet = sheets[std::size_t(m - 1)];
            if (sheet == nullptr) continue;
            const auto schedule = sets.graf.find({e.ngraf, text::Date{year, m, 1}});
            // Besides a missing schedule this skips one without hours, which would otherwise be
            // the divisor below.
            if (schedule == sets.graf.end() || schedule->second.clock <= Decimal(0)) continue;
            // The archived sheet's day rule: "О", "У", "К" take the schedule's hours.
            const Decimal hours = evaluateSheetMonth(*sheet, schedule->second, {.vidr = e.vidr},
                                                     SheetKind::Archived, false, 0, flags)
                                      .paid;
            // Someone paid 80 of 160 scheduled hours with a rate share of 1 adds 0.5. Rounding
            // waits until the sums are complete: three shares of 0.333333 give 1.00 at two
            // decimals, where rounding them one by one would give 0.99.
            const Decimal share = Decimal::divide(hours * e.rateShare(), schedule->second.clock, 6);
            all[std::size_t(m - 1)] += share;
            // Everyone counted goes into the first sum, but only employees with vidr 0 into the
            // second.
            if (e.vidr == 0) staff[std::size_t(m - 1)] += share;
        }
    }
    std::vector<MonthHeadcount> out;
    // A month without a usable sheet still gets an entry, with zeros, so stored values from an
    // earlier run are overwritten.
    for (int m = 1; m <= months; ++m)
        out.push_back({m, all[std::size_t(m - 1)].rounded(o.headcountDecimals),
                       staff[std::size_t(m - 1)].rounded(o.headcountDecimals)});
    return out;
}

std::vector<std::string> warnings(const PayrollSets& sets, const std::vector<Employee>& employees,
                                  const MonthlyOptions& o, text::Date from, text::Date to) {
    std::set<EmployeeKey> known;
    for (const Employee& e : employees) known.insert(e.key());
    std::set<EmployeeKey> warned;
    std::vector<std::string> out;
    sets.eachAccrual([&](const Accrual& a) {
        // Both dates are included, and o.source 0 accepts accruals of whatever stat. This test
        // comes before the insert below, so a rejected accrual does not use up the person's
        // warning.
        if (a.effective < from || a.effective > to || (o.source != 0 && a.stat != o.source)) return;
        // The insert lets one warning through per person, so the first accepted accrual decides
        // which of the two places the text names.
        if (known.contains({a.kdo, a.tbn}) || !warned.insert({a.kdo, a.tbn}).second) return;
        out.push_back(fmt::format(
            "Вiдсутнiй в {}: код вiдд. - {:>6}, таб. № - {:>6}",
            a.source == AccrualSource::Dismissed ? kExpectedInArchive : kExpectedOnStaff, a.kdo, a.tbn));
    });
    return out;
}

}  // namespace

EarlierMonths67 computeEarlierMonths(const PayrollSets& sets, const MonthlyOptions& o, text::Date d) {
    EarlierMonths67 out;
    // January has no earlier month, and d.month - 1 would be 0 below, so the result stays empty.
    // For April the months are 1 to 3 and the accrual dates run from 1 January to 1 March.
    if (!d.isValid() || d.month == 1) return out;
    const std::vector<Employee> employees = employeeSet(sets, o.mvd);
    out.months = monthShares(sets, employees, o, d.year, d.month - 1);
    out.warnings = warnings(sets, employees, o, {d.year, 1, 1}, {d.year, d.month - 1, 1});
    return out;
}

// Reading and computing come before the first access to the report database, so an import stop
// returns with the database untouched.
std::variant<EarlierMonths67, framework::imports::ImportStop> runEarlierMonths(
    db::Container& reportDb, const std::filesystem::path& vuzIni, const MonthlyOptions& o, text::Date d) {
    // The sheets of the year up to the month before; of the accruals only whom the warnings can be about
    // and when they were booked.
    const ReadScope scope =
        d.isValid() && d.month > 1
            ? ReadScope{{d.year, 1, 1}, text::lastDayOfMonth({d.year, d.month - 1, 1}), false, false}
            : ReadScope{.recordedAccruals = false};
    auto read = readPayrollSets(kMonthlyTables, vuzIni, scope);
    if (auto* stop = std::get_if<framework::imports::ImportStop>(&read)) return *stop;
    EarlierMonths67 result = computeEarlierMonths(std::get<PayrollSets>(read), o, d);
    // The table has to exist before it is opened on the next line, also in January, when no rows
    // are updated.
    db::ensureTable(reportDb, sprKoefTable());
    db::Table koef(reportDb, sprKoefTable());
    db::Transaction tx(reportDb);
    // Only rows already present for the group and month are updated, and several matching rows get
    // the same values; a month without a row is not stored, though it is still in the returned
    // result.
    for (const MonthHeadcount& m : result.months)
        for (const db::Record& r : koef.fetch(
                 {.where = "ngrp = :ngrp AND nmonth = :m", .params = {{"ngrp", o.group}, {"m", m.month}}}))
            koef.update(r.recno(), {{"summe1", m.all}, {"summe2", m.staff}});
    // One commit covers the updates of the whole run, so the months change together.
    tx.commit();
    return result;
}

}  // namespace pelt::reports::payroll::labour
