/*
 * Works out the women's hours, the accrual sums by row code, the staff movement and the archived
 * records without dates. The four stages take the same prepared Run, only read its sets and do not
 * depend on one another's order. They differ in what they let through: the hours follow the months
 * of the sheets, the sums the effective date of the accruals, and the movement the hire and
 * dismissal dates.
 */
#include "framework/imports/day_values.h"
#include "reports/payroll/labour/quarterly_stages.h"

namespace pelt::reports::payroll::labour::quarterly {

using db::Decimal;

Decimal sheetHours(const SheetMonth& s, bool overtime) {
    Decimal h = s.dejur + s.cloz + s.clor;
    if (overtime) h += s.clockis;
    for (const std::string& day : s.days) h += framework::imports::ccch(day);
    return h;
}

Decimal womenHours(const Run& run) {
    const bool overtime = run.o.overtime == 1;
    auto inPeriod = [&](const MonthKey& k) { return std::get<2>(k) >= run.P && std::get<2>(k) <= run.L; };
    // The map sorts by kdo, tbn, month, so starting at run.P skips the employee's earlier months
    // and the walk ends at the next employee's key.
    auto sheetsOf = [&](const std::map<MonthKey, SheetMonth>& sheets, const Employee& e, auto add) {
        for (auto it = sheets.lower_bound({e.kdo, e.tbn, run.P});
             it != sheets.end() && std::get<0>(it->first) == e.kdo && std::get<1>(it->first) == e.tbn; ++it)
            if (inPeriod(it->first)) add(it->first, it->second);
    };
    Decimal hours;
    for (const Employee& e : run.sets.stabn) {
        if (!isWoman(e.pol) || !run.categoryAndSource(e) || run.policeOut(e) || !run.inGroup(e.kdo)) continue;
        sheetsOf(run.sets.tabel, e,
                 [&](const MonthKey&, const SheetMonth& s) { hours += sheetHours(s, overtime); });
        // A month that stands in both tables is taken from tabel; without this test its hours
        // would count twice.
        sheetsOf(run.sets.atabel, e, [&](const MonthKey& k, const SheetMonth& s) {
            if (!run.sets.tabel.contains(k)) hours += sheetHours(s, overtime);
        });
    }
    for (const Employee& e : run.sets.backup) {
        if (!isWoman(e.pol) || !run.archivedCounts(e) || run.policeOut(e) || !run.inGroup(e.kdo)) continue;
        sheetsOf(run.sets.atabel, e,
                 [&](const MonthKey&, const SheetMonth& s) { hours += sheetHours(s, overtime); });
    }
    return hours;
}

// Gives four digits from position `at`, or an empty string when the text is too short or another
// character is among them. "5080 7020" gives "5080" at 0 and "7020" at 5.
std::string rowCode(const std::string& strotru, std::size_t at) {
    if (strotru.size() < at + 4) return {};
    const std::string code = strotru.substr(at, 4);
    for (char c : code)
        if (c < '0' || c > '9') return {};
    return code;
}

std::map<std::string, Decimal> effectiveDateSums(const Run& run) {
    std::map<std::string, Decimal> sums;
    run.sets.eachAccrual([&](const Accrual& a) {
        const Employee* e = run.owner(a);
        if (e == nullptr || run.policeOut(*e) || !run.inGroup(e->kdo)) return;
        // Rows of dismissed staff skip the test of category and source; the other sources must
        // pass it.
        if (a.source != AccrualSource::Dismissed && !run.categoryAndSource(*e)) return;
        if (e->vidr != 0 || a.kdnu <= 6000 || !run.isPeriodMonth(a.effective)) return;
        // The amount is added under both codes when both positions hold one. The stored text is
        // used because trimming leading blanks would shift the positions.
        for (std::size_t at : {std::size_t(0), std::size_t(5)})
            if (const std::string code = rowCode(a.code->strotruStored, at); !code.empty())
                sums[code] += a.smp;
    });
    return sums;
}

Movement staffMovement(const Run& run) {
    Movement m;
    auto count = [&](const Employee& e) {
        if (e.vidr != 0 || !run.hasDepartment(e.kdo) || !run.inGroup(e.kdo) || !run.categoryAndSource(e))
            return;
        const int woman = isWoman(e.pol) ? 1 : 0;
        // The period is half-open: a date on run.A already belongs to the next one.
        auto within = [&](text::Date d) { return !d.isEmpty() && d >= run.P && d < run.A; };
        if (within(e.datap)) {
            ++m.hired;
            m.hiredWomen += woman;
        }
        if (within(e.datay)) {
            ++m.left;
            m.leftWomen += woman;
        }
        // The register is taken as at run.A. With a period of January to March, someone hired 10
        // February and dismissed 20 March counts as hired and as left but not here; one dismissed
        // on 1 April is still here.
        if ((e.datap.isEmpty() || e.datap < run.A) && (e.datay.isEmpty() || e.datay >= run.A)) {
            ++m.onRegister;
            m.onRegisterWomen += woman;
        }
    };
    for (const Employee& e : run.sets.stabn) count(e);
    for (const Employee& e : run.sets.backup)
        if (run.archivedCounts(e)) count(e);
    return m;
}

// The pointers lead into run.sets.backup, so the sets must outlive the list. With both dates
// blank, such a record of vidr 0 also passes the register test of staffMovement.
std::vector<const Employee*> undatedArchive(const Run& run) {
    std::vector<const Employee*> out;
    for (const Employee& e : run.sets.backup)
        if (run.archivedCounts(e) && run.hasDepartment(e.kdo) && run.inGroup(e.kdo) &&
            run.categoryAndSource(e) && e.datap.isEmpty() && e.datay.isEmpty())
            out.push_back(&e);
    return out;
}

}  // namespace pelt::reports::payroll::labour::quarterly
