/*
 * Computes the rows of the monthly report from the payroll tables and stores them with the month's
 * two headcounts. runMonthly does the reading and writing around computeMonthly, which works
 * purely on sets already in memory. There the staff are walked department by department: time
 * sheets feed the headcount and hours, accruals feed the money sums, and accruals of employees
 * without a record are handled afterwards. The headcounts saved in spr_koef are the base of the
 * averages in later months, so a month's result depends on what earlier runs stored.
 */
#include "reports/payroll/labour/monthly_report.h"

#include <map>
#include <set>

#include "framework/imports/month_names.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "reports/payroll/labour/labour_books.h"
#include "reports/payroll/labour/labour_tables.h"
#include "reports/payroll/labour/monthly_rows.h"
#include "reports/payroll/labour/trud_rows.h"

namespace pelt::reports::payroll::labour {
namespace {

using db::Decimal;

// period takes whatever add is given, so the caller must already have filtered accruals to the
// year so far. month takes the part whose effective date equals reportMonth exactly, which is why
// the report date is passed as the first of its month.
struct PaySums {
    Decimal month, period;
    void add(const Accrual& a, text::Date reportMonth) {
        period += a.smp;
        if (a.effective == reportMonth) month += a.smp;
    }
};

struct Sums {
    PaySums r1020, r1030, r1070, taxable;
    Decimal staff;                            // month value of row 1040
    Decimal kol, frv0m, frv1m, frv0y, frv1y;  // over the department totals
};

bool inKinds(const std::string& kinds, int vidr) {
    return kinds.find(std::to_string(vidr) + ",") != std::string::npos;
}

bool rule1020(const Accrual& a, const MonthlyOptions& o, bool exact) {
    const std::string& row = a.code->strotru2;
    // An empty strotru2 is refused before the search below, because find with an empty string
    // succeeds at once and would let such accruals through. Without exact, strotru1020 may name
    // several codes and a match anywhere in it is enough.
    if (a.kdnu <= o.kdnu1020 || a.code->oznaka != o.oznaka1020 || row.empty()) return false;
    return exact ? row == o.strotru1020 : o.strotru1020.find(row) != std::string::npos;
}

bool rule1030(const Accrual& a, const MonthlyOptions& o) {
    return a.kdnu < o.kdnu1030 && !a.code->strotru2.empty() && a.code->strotru2 == o.strotru1030;
}

// Row 1020 is tried first, so an accrual never lands in both 1020 and 1030, while 1070 is a subset
// of 1020 chosen by the employee's vidr. The taxable sum is independent of that choice: it can
// count an accrual already in row 1020 and serves as the divisor in taxShare.
void addPay(const Accrual& a, const Employee& e, const MonthlyOptions& o, text::Date d, Sums& s) {
    if (rule1020(a, o, false)) {
        s.r1020.add(a, d);
        if (inKinds(o.vidr1070, e.vidr)) s.r1070.add(a, d);
    } else if (rule1030(a, o)) {
        s.r1030.add(a, d);
    }
    if (a.kdnu > o.kdnu1030 && a.code->upod == 1) s.taxable.add(a, d);
}

// Kept unrounded while the employees of one department are added up; computeMonthly rounds once
// per department.
struct DepartmentTotals {
    Decimal kol, frv0m, frv1m, frv0y, frv1y;
};

SheetFlags flagsOf(const MonthlyOptions& o) {
    return {.duty = o.dej, .substitution = o.zam, .overtime = o.overtime == 1 && o.sverx};
}

// Walks one employee's sheets of the period into the department's totals and the staff share.
Decimal walkSheets(const PayrollSets& sets, const Employee& e, const MonthlyOptions& o, text::Date from,
                   text::Date d, DepartmentTotals& dep, Sums& s) {
    const SheetEmployee who{.vidr = e.vidr, .dismissed = e.datay};
    const int days = text::daysInMonth(d.year, d.month);
    Decimal paidMonth, scheduleMonth;
    auto evaluate = [&](const SheetMonth& sheet, SheetKind kind) {
        const auto schedule = sets.graf.find({e.ngraf, sheet.month});
        // A sheet without a schedule for its own month adds nothing, neither to hours nor to
        // headcount.
        if (schedule == sets.graf.end()) return;
        const bool reportMonth = sheet.month == d;
        const SheetResult r =
            evaluateSheetMonth(sheet, schedule->second, who, kind, reportMonth, days, flagsOf(o));
        dep.frv0y += r.paid;
        if (reportMonth) {
            dep.frv0m += r.paid;
            paidMonth += r.paid;
            scheduleMonth += r.schedule;
        }
        if (e.vidr == 0) {
            dep.frv1y += r.worked;
            if (reportMonth) dep.frv1m += r.worked;
        }
        // The staff share goes straight into the report-wide sum and so skips the rounding per
        // department.
        if (reportMonth && r.counted) s.staff += r.share;
    };
    if (const auto current = sets.tabel.find({e.kdo, e.tbn, d}); current != sets.tabel.end())
        evaluate(current->second, SheetKind::Current);
    // Keys sort by kdo, tbn and month, so the employee's archived sheets of the period form one
    // run starting at the lower bound. A month that is also in tabel is skipped, or the report
    // month could be counted twice.
    for (auto it = sets.atabel.lower_bound({e.kdo, e.tbn, from});
         it != sets.atabel.end() && std::get<0>(it->first) == e.kdo && std::get<1>(it->first) == e.tbn &&
         std::get<2>(it->first) <= d;
         ++it)
        if (!sets.tabel.contains(it->first)) evaluate(it->second, SheetKind::Archived);
    // No scheduled hours in the report month means no headcount, and this also keeps zero out of
    // the division below.
    if (scheduleMonth <= Decimal(0)) return 0;
    // With 80 hours paid, a rate share of 0.5 and 160 scheduled, the employee counts as 80 * 0.5 /
    // 160 = 0.25. One employee adds at most 1.5.
    const Decimal f = Decimal::divide(paidMonth * e.rateShare(), scheduleMonth, 6);
    return f > *Decimal::parse("1.5") ? *Decimal::parse("1.5") : f;
}

// Six decimals are kept in the division so that the real rounding happens once, at the end:
// 1234567 with one decimal gives 1234.6.
Decimal thousands(const Decimal& v, int decimals) { return Decimal::divide(v, 1000, 6).rounded(decimals); }

// The part of the tax that falls on this pay: tax 200, pay 600 and taxable 1000 give 120. With
// nothing taxable the tax is returned whole instead of dividing by zero.
Decimal taxShare(const Decimal& tax, const Decimal& pay, const Decimal& taxable) {
    return taxable.isZero() ? tax : Decimal::divide(tax * pay, taxable, 6);
}

}  // namespace

MonthlyReport computeMonthly(const PayrollSets& sets, const MonthlyOptions& o, text::Date d,
                             EarlierMonths earlier) {
    const text::Date from{d.year, 1, 1};
    const text::Date end = nextMonth(d);
    const std::vector<Employee> staff = staffSelection(sets, from, d, o.mvd);
    // Holds pointers into staff, so that vector must not change while the map is in use.
    std::multimap<std::int64_t, const Employee*> byDepartment;
    for (const Employee& e : staff) byDepartment.emplace(e.kdo, &e);
    // Accruals are grouped once per employee, with effective dates from 1 January up to but
    // excluding the month after the report month. The pointers refer into sets.
    std::map<EmployeeKey, std::vector<const Accrual*>> pay;
    sets.eachAccrual([&](const Accrual& a) {
        if (a.effective >= from && a.effective < end && (o.source == 0 || a.stat == o.source))
            pay[{a.kdo, a.tbn}].push_back(&a);
    });

    Sums s;
    for (const auto& [kdo, faki] : sets.departments) {
        if (o.group != 0 && faki != o.group) continue;
        DepartmentTotals dep;
        const auto [first, last] = byDepartment.equal_range(kdo);
        for (auto it = first; it != last; ++it) {
            const Employee& e = *it->second;
            if (o.source != 0 && e.stat != o.source) continue;
            dep.kol += walkSheets(sets, e, o, from, d, dep, s);
            if (const auto rows = pay.find(e.key()); rows != pay.end())
                for (const Accrual* a : rows->second) addPay(*a, e, o, d, s);
        }
        // Rounding comes before adding, so the totals equal the sum of the rounded department
        // figures: two departments of 1.004 give 2.00, where rounding the sum would give 2.01.
        s.kol += dep.kol.rounded(2);
        s.frv0m += dep.frv0m.rounded(2);
        s.frv1m += dep.frv1m.rounded(2);
        s.frv0y += dep.frv0y.rounded(2);
        s.frv1y += dep.frv1y.rounded(2);
    }

    MonthlyReport report;
    // Built from the complete staff lists, not from the selection above, so someone left out for
    // an early dismissal or as police staff is not reported as missing.
    std::set<EmployeeKey> known;
    for (const Employee& e : sets.stabn) known.insert(e.key());
    for (const Employee& e : sets.backup) known.insert(e.key());
    std::set<EmployeeKey> listed;
    for (const auto& [key, rows] : pay) {
        if (known.contains(key)) continue;
        for (const Accrual* a : rows) {
            // An employee is listed once, and the first accrual decides which list is named; later
            // accruals still reach the sum below.
            if (listed.insert(key).second)
                report.missing.push_back(
                    {a->source == AccrualSource::Dismissed ? kExpectedInArchive : kExpectedOnStaff, key.first,
                     key.second});
            // With no staff record there is no vidr to test, so these accruals can enter row 1020
            // alone, and the code must match exactly.
            if (rule1020(*a, o, true)) s.r1020.add(*a, d);
        }
    }

    const int m = d.month;
    report.headcount = s.kol.rounded(o.headcountDecimals);
    report.staff = s.staff;
    // The second value of 1010 and 1040 is an average over the months so far. In March, earlier
    // headcounts summing to 19 and a current one of 11 give 30 / 3 = 10.
    const std::map<std::string, std::pair<Decimal, Decimal>> values = {
        {"1010", {report.headcount, Decimal::divide(earlier.summe1 + report.headcount, m, 6)}},
        {"1020", {thousands(s.r1020.month, o.amountDecimals), thousands(s.r1020.period, o.amountDecimals)}},
        {"1030",
         {thousands(taxShare(s.r1030.month, s.r1020.month, s.taxable.month), o.amountDecimals),
          thousands(taxShare(s.r1030.period, s.r1020.period, s.taxable.period), o.amountDecimals)}},
        {"1040",
         {report.staff, Decimal::divide(earlier.summe2 + report.staff, m, 6).rounded(o.amountDecimals)}},
        {"1050", {s.frv0m, s.frv0y}},
        {"1060", {s.frv1m, s.frv1y}},
        {"1070", {thousands(s.r1070.month, o.amountDecimals), thousands(s.r1070.period, o.amountDecimals)}},
    };
    const std::string monthi = framework::imports::urmonth(d) + " " + std::to_string(d.year) + " року";
    for (const ReportRowLabel& label : kMonthlyRows) {
        TrudRow row{.rad = label.rad, .what = label.what, .razdel = label.razdel, .monthi = monthi};
        // A label without computed values still yields its row, with the sums left at their
        // defaults.
        if (const auto v = values.find(label.rad); v != values.end())
            std::tie(row.sumMon, row.summe) = v->second;
        report.rows.push_back(std::move(row));
    }
    return report;
}

std::variant<MonthlyReport, framework::imports::ImportStop> runMonthly(db::Container& reportDb,
                                                                       const std::filesystem::path& vuzIni,
                                                                       const MonthlyOptions& o,
                                                                       text::Date d) {
    if (!d.isValid()) return framework::imports::ImportStop{"Звіт з праці", kInvalidReportDate};
    // The year's accruals and sheets up to the report month.
    auto read =
        readPayrollSets(kMonthlyTables, vuzIni, {{d.year, 1, 1}, text::lastDayOfMonth({d.year, d.month, 1})});
    if (auto* stop = std::get_if<framework::imports::ImportStop>(&read)) return *stop;
    const PayrollSets& sets = std::get<PayrollSets>(read);

    db::ensureTable(reportDb, sprKoefTable());
    db::Table koef(reportDb, sprKoefTable());
    // The group's rows must exist before the run, because the month's headcounts are stored at the
    // end by updating a row, not by adding one.
    ensureKoefGroup(koef, o.group);
    EarlierMonths earlier;
    // Strictly earlier months are summed; the current month is added in computeMonthly, so
    // repeating a run does not count it twice.
    for (const db::Record& r : koef.fetch(
             {.where = "ngrp = :ngrp AND nmonth < :m", .params = {{"ngrp", o.group}, {"m", d.month}}})) {
        earlier.summe1 += r["summe1"].decimal();
        earlier.summe2 += r["summe2"].decimal();
    }
    MonthlyReport report = computeMonthly(sets, o, text::Date{d.year, d.month, 1}, earlier);

    db::ensureTable(reportDb, monthlyTrudTable());
    db::Table trud(reportDb, monthlyTrudTable());
    // Replacing the rows and storing the headcounts share one transaction, so trud and spr_koef
    // cannot end up describing different runs.
    db::Transaction tx(reportDb);
    replaceTrudRows(trud, report.rows);
    for (const db::Record& r :
         koef.fetch({.where = "ngrp = :ngrp AND nmonth = :m", .params = {{"ngrp", o.group}, {"m", d.month}}}))
        koef.update(r.recno(), {{"summe1", report.headcount}, {"summe2", report.staff}});
    tx.commit();
    return report;
}

}  // namespace pelt::reports::payroll::labour
