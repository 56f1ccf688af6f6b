/*
 * Sums the period's accruals into the pay figures and spreads employees over pay intervals by
 * their last month's wage. The two public stages go through eachAccrual separately: paySums sorts
 * amounts by the kind of employment and the row codes, while payIntervals joins wages, standing
 * accruals, schedules and time sheets by employee key. An employee reaches an interval after
 * passing the test of rate, then that of half the month's norm, and having a wage sum.
 */
#include <array>
#include <span>
#include <string_view>
#include <tuple>

#include "framework/imports/day_values.h"
#include "framework/imports/outside_table.h"
#include "reports/payroll/labour/quarterly_stages.h"

namespace pelt::reports::payroll::labour::quarterly {
namespace {

using db::Decimal;

// True when one of the rows occurs anywhere in the code's text, so a code that lists several rows
// matches on each of them.
bool names(const PayCode& code, std::span<const std::string_view> rows) {
    for (std::string_view row : rows)
        if (code.strotru.find(row) != std::string::npos) return true;
    return false;
}

constexpr std::array<std::string_view, 11> kWageRows = {"5010", "5020", "5030", "5040", "5050", "5060",
                                                        "5070", "5080", "5090", "5100", "5110"};
// The external and civil lists differ in the last entry alone, 7030 against 7040.
constexpr std::array<std::string_view, 8> kExternalRows = {"5020", "5030", "5040", "5050",
                                                           "5060", "5070", "5080", "7030"};
constexpr std::array<std::string_view, 8> kCivilRows = {"5020", "5030", "5040", "5050",
                                                        "5060", "5070", "5080", "7040"};

bool names(const PayCode& code, std::string_view row) { return code.strotru.find(row) != std::string::npos; }

void addRow(const Accrual& a, int vidr, const QuarterlyOptions& o, PaySums& s) {
    const PayCode& c = *a.code;
    // These tests are independent, so one accrual can enter several sums. A code naming 5070 adds
    // to both material aid and incentive; one naming 5060 and 5070 still adds to incentive once.
    if (vidr == 0) {
        for (std::int64_t sick : o.sickCodes)
            if (a.kdnu == sick) {
                s.sick += a.smp;
                // A sick code listed twice in the options must not add the amount twice.
                break;
            }
        if (a.kdnu == o.sickFirstDays) s.sickFirstDays += a.smp;
        if (names(c, "5070")) s.materialAid += a.smp;
        if (names(c, "5060") || names(c, "5070")) s.incentive += a.smp;
        if (names(c, "5050")) s.bonus += a.smp;
        if (names(c, "5040")) s.allowance += a.smp;
        if (names(c, "5020")) s.basic += a.smp;
        if (names(c, "5030")) s.r5030 += a.smp;
    } else if (vidr == 1 && names(c, kExternalRows)) {
        s.external += a.smp;
    } else if (vidr == 9 && names(c, kCivilRows)) {
        s.civil += a.smp;
    }
}

// The days of a current sheet with hours or marked as leave, study or a trip.
Decimal sheetDays(const SheetMonth& sheet, int days) {
    int n = 0;
    for (int d = 0; d < days; ++d) {
        const std::string e = framework::imports::trim(sheet.days[std::size_t(d)]);
        if (framework::imports::ccch(e) > Decimal(0) || e.starts_with("О") || e.starts_with("У") ||
            e.starts_with("К"))
            ++n;
    }
    return n;
}

// Compares what was done with the norm. For a norm of 22, 11 sets half and 10 does not; full needs
// exactly 22, so 23 does not set it. A norm of 0 cannot set half, which keeps the employee out of
// both counts in payIntervals.
struct Marks {
    bool half = false, full = false;
    void set(const Decimal& done, const Decimal& norm) {
        if (norm > Decimal(0) && done * Decimal(2) >= norm) half = true;
        if (done == norm) full = true;
    }
};

}  // namespace

// Adds the hours of the first `days` days. A day marked as leave, study or a trip takes the
// schedule's hours for that day: with 8 scheduled and "О" on the sheet, 8 is added. Both day lists
// must hold at least `days` entries.
Decimal paidHours(const SheetMonth& sheet, const ScheduleMonth& schedule, int days) {
    Decimal h;
    for (int d = 0; d < days; ++d) {
        const std::string e = framework::imports::trim(sheet.days[std::size_t(d)]);
        const bool away = e.starts_with("О") || e.starts_with("У") || e.starts_with("К");
        h += framework::imports::ccch(away ? schedule.days[std::size_t(d)] : sheet.days[std::size_t(d)]);
    }
    return h;
}

PaySums paySums(const Run& run, text::Date workingDate) {
    PaySums s;
    auto take = [&](const Accrual& a) {
        // The calculation date decides the period here, run.P included and run.A not, unlike
        // effectiveDateSums, which goes by the effective date.
        if (a.datar < run.P || a.datar >= run.A) return;
        const Employee* e = run.owner(a);
        if (e == nullptr || !run.hasDepartment(e->kdo) || !run.categoryAndSource(*e) || !run.inGroup(e->kdo))
            return;
        addRow(a, e->vidr, run.o, s);
    };
    // Rows of nak booked on the working date are left out; those of bacnak stay, since
    // dismissedBookedOut keeps its default. An empty working date leaves nothing out.
    run.sets.eachAccrual(take, {.bookedOut = workingDate});
    return s;
}

// Gives the interval, 21 to 34, whose upper bound is the first one not below the pay. With bounds
// 22 and 23 at 1000 and 1500, a pay of 1000 gives 21 and 1200 gives 22; a pay above bound 34 gives
// 34. A bound that is not in the map reads as 0, so a positive pay passes over it. The bounds are
// expected to ascend.
int intervalOf(const Decimal& pay, const PredBounds& bounds) {
    for (int k = 22; k <= 34; ++k) {
        const auto b = bounds.find(k);
        if (pay <= (b == bounds.end() ? Decimal(0) : b->second)) return k - 1;
    }
    return 34;
}

Intervals payIntervals(const Run& run, const std::vector<const Employee*>& list, const PredBounds& bounds) {
    // Last-month wage accruals, summed per employee.
    std::map<EmployeeKey, Decimal> wages;
    auto take = [&](const Accrual& a) {
        if (a.datar != run.L || a.kdnu <= 6000 || !names(*a.code, kWageRows) || !run.inGroup(a.kdo)) return;
        wages[{a.kdo, a.tbn}] += a.smp;
    };
    run.sets.eachAccrual(take);

    std::set<EmployeeKey> overHalf;  // standing accruals of a wage row above half a rate
    for (const StandingAccrual& st : run.sets.spnu) {
        const auto code = run.sets.codes.find(st.kdnu);
        if (st.kdnu <= 6000 || code == run.sets.codes.end() || !names(code->second, kWageRows)) continue;
        if (st.procent <= Decimal(50) || !run.inGroup(st.kdo)) continue;
        if (st.datnu.isEmpty() || st.datnu <= run.A || st.datku >= run.P) overHalf.insert({st.kdo, st.tbn});
    }

    // Last-month wages of main employees still employed after run.L, above half a rate by either
    // percentage or by a standing accrual. One without wage accruals gets no entry and so enters
    // no interval.
    std::map<EmployeeKey, Decimal> lastPay;
    for (const Employee* e : list) {
        if (e->vidr != 0 || !(e->datay.isEmpty() || e->datay > run.L)) continue;
        const auto w = wages.find(e->key());
        if (w == wages.end()) continue;
        if (e->procent > Decimal(50) || e->pfuf > Decimal(50) || overHalf.contains(e->key()))
            lastPay.emplace(e->key(), w->second);
    }

    Intervals out;
    const int days = text::daysInMonth(run.L.year, run.L.month);
    auto examine = [&](const Employee& e) {
        if (e.procent <= Decimal(50) && e.pfuf <= Decimal(50) && !overHalf.contains(e.key())) return;
        const auto code = run.sets.codes.find(e.bso);
        // With fo 1 on the code that bso points to, the norm is measured in hours, otherwise in
        // days.
        const bool hourly = code != run.sets.codes.end() && code->second.fo == 1;
        const auto schedule = run.sets.graf.find({e.ngraf, run.L});
        if (schedule == run.sets.graf.end()) return;
        const ScheduleMonth& g = schedule->second;
        Marks m;
        const MonthKey month{e.kdo, e.tbn, run.L};
        // The current sheet goes before the archived one, and its figures are counted from the day
        // entries.
        if (const auto sheet = run.sets.tabel.find(month); sheet != run.sets.tabel.end()) {
            if (hourly)
                m.set(paidHours(sheet->second, g, days), g.clock);
            else
                m.set(sheetDays(sheet->second, days), g.faktOtr);
        } else if (const auto archived = run.sets.atabel.find(month); archived != run.sets.atabel.end()) {
            // The archived row is measured by its stored totals; leave is added to the days worked
            // because sheetDays counts leave days too.
            if (hourly)
                m.set(archived->second.clock, g.clock);
            else
                m.set(archived->second.faktOtr + archived->second.otpusk, g.faktOtr);
        }
        if (!m.half) return;
        // The group is tested here for the full norm alone: lastPay was built from wages already
        // limited to the group.
        if (m.full && run.inGroup(e.kdo)) ++out.fullNorm;
        if (const auto p = lastPay.find(e.key()); p != lastPay.end())
            ++out.counts[std::size_t(intervalOf(p->second, bounds))];
    };
    auto examined = [&](const Employee& e) {
        return e.vidr == 0 && (e.datay.isEmpty() || e.datay > run.P) && !run.policeOut(e);
    };
    for (const Employee& e : run.sets.stabn)
        if (examined(e) && run.categoryAndSource(e)) examine(e);
    for (const Employee& e : run.sets.backup)
        if (examined(e) && run.archivedCounts(e)) examine(e);
    return out;
}

}  // namespace pelt::reports::payroll::labour::quarterly
