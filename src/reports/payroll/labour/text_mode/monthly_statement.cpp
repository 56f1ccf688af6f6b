/*
 * Computes full-time equivalents, hours and accrual sums for a month and the year to date, and
 * appends them to the statement table. runMonthlyStatement checks the date, reads the payroll
 * sets, passes them to computeMonthlyStatement, which touches no database, and then writes the
 * rows. The computation groups the accruals by employee, goes through the departments and their
 * staff, and last handles accruals whose employee is missing from the staff list. The year's
 * average equivalents rest on the earlier months in the options, so these must be filled, for
 * instance by loadStatementMonths, before the run.
 */
#include "reports/payroll/labour/text_mode/monthly_statement.h"

#include <fmt/format.h>

#include <algorithm>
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
#include "reports/payroll/labour/text_mode/statement_rows.h"

namespace pelt::reports::payroll::labour {
namespace {

using db::Decimal;

// requisit serves the callback in runMonthlyStatement, which takes the warning language from it,
// so it has to stay in this list.
constexpr std::string_view kStatementTables[] = {"stabn", "backup", "nak",  "promzar", "bacnak",  "snu",
                                                 "sotd",  "tabel",  "graf", "atabel",  "requisit"};
constexpr const char* kMonthsSection = "trud_meschisl";

// An accrual sum for the report month and for the year so far. add puts every accrual it gets into
// year, so the caller must already have limited them to the period; month takes only those whose
// effective date equals d exactly.
struct Pay {
    Decimal month, year;
    void add(const Accrual& a, text::Date d) {
        year += a.smp;
        if (a.effective == d) month += a.smp;
    }
};

// Sums of one department, kept unrounded until they go into the total. all and staff are full-time
// equivalents; the four others are hours of employees of kind 0 only.
struct Department {
    Decimal all, staff, paidMonth, workedMonth, paidYear, workedYear;
};

// The accrual must have a code record, as code is dereferenced unchecked once kdnu is above 6000.
// A kdnu of exactly 6000 fails this rule and the one for row 1030.
bool rule1020(const Accrual& a) {
    return a.kdnu > 6000 && a.code->oznaka == "01" && a.code->strotru2 == "1020";
}

Decimal value(const std::string& day) { return framework::imports::ccch(day); }

// Tests only the start of the trimmed entry and only capital letters, so text after the letter
// does not matter.
bool marked(const std::string& day) {
    const std::string e = framework::imports::trim(day);
    return e.starts_with("О") || e.starts_with("У") || e.starts_with("К");
}

// Rounds after dividing: 1234567 with d = 2 becomes 1234.567 and then 1234.57.
Decimal thousands(const Decimal& v, int d) { return Decimal::divide(v, 1000, 6).rounded(d); }

}  // namespace

StatementResult computeMonthlyStatement(const PayrollSets& sets, const StatementOptions& o, int jazz) {
    const text::Date d = o.reportDate;
    const text::Date from{d.year, 1, 1};
    // Keeps pointers to the accruals, so the sets must stay unchanged while the statement is
    // computed.
    std::map<EmployeeKey, std::vector<const Accrual*>> pay;
    sets.eachAccrual([&](const Accrual& a) {
        if (a.effective >= from && a.effective <= d) pay[{a.kdo, a.tbn}].push_back(&a);
    });
    std::vector<Employee> staff = staffSet(sets);
    std::stable_sort(staff.begin(), staff.end(),
                     [](const Employee& a, const Employee& b) { return a.key() < b.key(); });

    Pay p1020, p1030, p1070, taxable;
    Department total;
    for (const auto& [kdo, faki] : sets.departments) {
        // The staff of a skipped department adds to no row, yet still counts as known in the owner
        // check further down.
        if (o.group != 0 && faki != o.group) continue;
        Department dep;
        for (const Employee& e : staff) {
            if (e.kdo != kdo) continue;
            Decimal scheduled, paid;
            // Adds one monthly sheet to the sums and ignores a sheet without a schedule for its
            // month. h takes the schedule's hours on marked days and w the sheet's own values
            // throughout, so the two differ only on marked days; the extra hours x go into both.
            auto sheetOf = [&](const SheetMonth& s) {
                const auto schedule = sets.graf.find({e.ngraf, s.month});
                if (schedule == sets.graf.end()) return;
                Decimal h, w;
                for (std::size_t i = 0; i < 31; ++i) {
                    const Decimal own = value(s.days[i]);
                    h += marked(s.days[i]) ? value(schedule->second.days[i]) : own;
                    w += own;
                }
                Decimal x = s.dejur + s.clor + s.cloz;
                if (o.overtime == 1) x += s.clockis;
                // scheduled and paid cover employees of every kind, because the equivalents need
                // them; the department's hours below are limited to kind 0.
                if (s.month == d) {
                    scheduled += schedule->second.clock;
                    paid += h + x;
                }
                if (e.vidr == 0) {
                    dep.paidYear += h + x;
                    dep.workedYear += w + x;
                    if (s.month == d) {
                        dep.paidMonth += h + x;
                        dep.workedMonth += w + x;
                    }
                }
            };
            for (auto it = sets.tabel.lower_bound({e.kdo, e.tbn, from});
                 it != sets.tabel.end() && it->first <= MonthKey{e.kdo, e.tbn, d}; ++it)
                sheetOf(it->second);
            // The archive fills in only months that the current sheets lack, so no month counts
            // from both.
            for (auto it = sets.atabel.lower_bound({e.kdo, e.tbn, from});
                 it != sets.atabel.end() && it->first <= MonthKey{e.kdo, e.tbn, d}; ++it)
                if (!sets.tabel.contains(it->first)) sheetOf(it->second);
            // Skips a division by 0 when the month has no sheet with planned hours. With 168 paid
            // hours, 160 scheduled and a rateShare of 0.5 the equivalent is 168 * 0.5 / 160 =
            // 0.525.
            if (scheduled > Decimal(0)) {
                const Decimal f = Decimal::divide(paid * e.rateShare(), scheduled, 6);
                dep.all += f;
                if (e.vidr == 0) dep.staff += f;
            }
            if (const auto rows = pay.find(e.key()); rows != pay.end())
                for (const Accrual* a : rows->second) {
                    if (o.source != 0 && a->stat != o.source) continue;
                    if (rule1020(*a)) {
                        p1020.add(*a, d);
                        if (e.vidr == 0) p1070.add(*a, d);
                    } else if (a->kdnu < 6000 && a->code->strotru2 == "1030") {
                        p1030.add(*a, d);
                    }
                    // Tested apart from the chain above, since an accrual of row 1020 can also
                    // belong to the taxable base that row 1030 is divided by.
                    if (a->kdnu > 6000 && a->code->upod == 1) taxable.add(*a, d);
                }
        }
        // Each department is rounded to two decimals before it is added, so the total equals the
        // sum of the rounded departments: 1.004 and 1.004 give 2.00, not 2.01.
        for (auto [sum, part] : {std::pair{&total.all, dep.all},
                                 {&total.staff, dep.staff},
                                 {&total.paidMonth, dep.paidMonth},
                                 {&total.workedMonth, dep.workedMonth},
                                 {&total.paidYear, dep.paidYear},
                                 {&total.workedYear, dep.workedYear}})
            *sum += part.rounded(2);
    }

    StatementResult result;
    const bool russian = jazz == 1;
    result.warningTitle = russian ? "Внимание!" : "Увага!";
    std::set<EmployeeKey> known, warned;
    for (const Employee& e : staff) known.insert(e.key());
    for (const auto& [key, rows] : pay) {
        if (known.contains(key)) continue;
        for (const Accrual* a : rows) {
            if (o.source != 0 && a->stat != o.source) continue;
            // insert reports true only for a new key, which limits the warnings to one per
            // employee; the wording follows the source of the first accrual that passes the
            // filter.
            if (warned.insert(key).second) {
                const bool dismissed = a->source == AccrualSource::Dismissed;
                result.warnings.push_back(
                    russian ? fmt::format("Отсутствует в {}: код отд. - {:>6}, таб. № - {:>6}",
                                          dismissed ? "архиве уволенных" : "справочнике сотрудников",
                                          key.first, key.second)
                            : fmt::format("Вiдсутнiй в {}: код вiдд. - {:>6}, таб. № - {:>6}",
                                          dismissed ? kExpectedInArchive : kExpectedOnStaff, key.first,
                                          key.second));
            }
            // Outside the warning branch, so every accrual of the employee counts in row 1020, not
            // just the first. Row 1070 is left alone, as it needs the kind from an employee
            // record.
            if (rule1020(*a)) p1020.add(*a, d);
        }
    }

    const int k = d.month;
    Decimal earlierAll, earlierStaff;
    // The year's figure is the mean of the months up to this one, each rounded the same way. In
    // March, with 10 and 12 typed in and 14 computed, it is 36 / 3 = 12; in January the loop does
    // not run and the mean is the month itself.
    for (int m = 1; m < k; ++m) {
        earlierAll += o.allMonths[std::size_t(m - 1)].rounded(o.headcountDecimals);
        earlierStaff += o.staffMonths[std::size_t(m - 1)].rounded(o.headcountDecimals);
    }
    const Decimal m1010 = total.all.rounded(o.headcountDecimals);
    const Decimal m1040 = total.staff.rounded(o.headcountDecimals);
    // Takes the part of t that falls on the fund within the taxable base: t = 22000, fund = 80000
    // and base = 100000 give 17600, shown as 17.6 thousand. With a base of 0 t is taken whole.
    auto tax = [&](const Decimal& t, const Decimal& fund, const Decimal& base) {
        return thousands(base.isZero() ? t : Decimal::divide(t * fund, base, 6), o.amountDecimals);
    };
    const std::map<std::string, std::pair<Decimal, Decimal>> values = {
        {"1010", {m1010, Decimal::divide(earlierAll + m1010, k, 6)}},
        {"1020", {thousands(p1020.month, o.amountDecimals), thousands(p1020.year, o.amountDecimals)}},
        {"1030", {tax(p1030.month, p1020.month, taxable.month), tax(p1030.year, p1020.year, taxable.year)}},
        {"1040", {m1040, Decimal::divide(earlierStaff + m1040, k, 6)}},
        {"1050", {total.paidMonth, total.paidYear}},
        {"1060", {total.workedMonth, total.workedYear}},
        {"1070", {thousands(p1070.month, o.amountDecimals), thousands(p1070.year, o.amountDecimals)}},
    };
    const std::string monthi = framework::imports::urmonth(d) + " " + std::to_string(d.year) + " року";
    // The label table decides which rows appear and in what order; a label whose code has no entry
    // in values keeps its default sums.
    for (const ReportRowLabel& label : kStatementRows) {
        TrudRow row{.rad = label.rad, .what = label.what, .razdel = label.razdel, .monthi = monthi};
        if (const auto v = values.find(label.rad); v != values.end())
            std::tie(row.sumMon, row.summe) = v->second;
        result.rows.push_back(std::move(row));
    }
    return result;
}

std::variant<StatementResult, framework::imports::ImportStop> runMonthlyStatement(
    db::Container& reportDb, const std::filesystem::path& vuzIni, const StatementOptions& o) {
    if (!o.reportDate.isValid()) return framework::imports::ImportStop{"Звіт з праці", kInvalidReportDate};
    // Stays 0 when requisit has no undeleted record, which gives the Ukrainian wording; only the
    // first such record is read.
    int jazz = 0;
    auto read =
        readPayrollSets(kStatementTables, vuzIni, {}, [&](const framework::imports::PayrollTables& tables) {
            const auto& requisit = tables["requisit"];
            for (const dbf::Record r : requisit.records())
                if (!r.deleted()) {
                    jazz = static_cast<int>(requisit.whole(r, requisit.at("jazz")));
                    break;
                }
        });
    if (auto* stop = std::get_if<framework::imports::ImportStop>(&read)) return *stop;
    StatementResult result = computeMonthlyStatement(std::get<PayrollSets>(read), o, jazz);
    // The table must exist before it is opened, and both steps come before the transaction begins.
    db::ensureTable(reportDb, monthlyTrudTable());
    db::Table trud(reportDb, monthlyTrudTable());
    db::Transaction tx(reportDb);
    appendTrudRows(trud, result.rows);
    // Relabels the rows of earlier runs together with the new ones, so sections 1 and 2 all carry
    // the same month. It relies on the result having at least one row, and commit follows only
    // after the last update.
    for (const db::Record& r : trud.fetch({.where = "razdel IN (1, 2)"}))
        trud.update(r.recno(), {{"monthi", result.rows.front().monthi}});
    tx.commit();
    return result;
}

// 31 March 2024 gives 29 February 2024, and 15 January gives 15 December of the year before. An
// invalid date gives an empty one.
text::Date oneMonthBefore(text::Date d) {
    if (!d.isValid()) return {};
    const text::Date m = d.month == 1 ? text::Date{d.year - 1, 12, 1} : text::Date{d.year, d.month - 1, 1};
    return {m.year, m.month, std::min(d.day, text::daysInMonth(m.year, m.month))};
}

// A value that does not parse as a number becomes 0, just like a missing key, so all twelve months
// of both arrays are overwritten.
void loadStatementMonths(const std::filesystem::path& vuzIni, StatementOptions& o) {
    for (int m = 1; m <= 12; ++m) {
        const auto all = text::ReadFileIni(vuzIni, kMonthsSection, "koef1" + std::to_string(m));
        const auto staff = text::ReadFileIni(vuzIni, kMonthsSection, "koef2" + std::to_string(m));
        o.allMonths[std::size_t(m - 1)] = all ? Decimal::parse(*all).value_or(0) : Decimal(0);
        o.staffMonths[std::size_t(m - 1)] = staff ? Decimal::parse(*staff).value_or(0) : Decimal(0);
    }
}

// Loads the existing file first and sets only these keys in it, then saves once after the last
// month.
void storeStatementMonths(const std::filesystem::path& vuzIni, const StatementOptions& o) {
    text::IniFile file = text::IniFile::load(vuzIni);
    for (int m = 1; m <= 12; ++m) {
        file.setValue(kMonthsSection, "koef1" + std::to_string(m),
                      o.allMonths[std::size_t(m - 1)].toString(2));
        file.setValue(kMonthsSection, "koef2" + std::to_string(m),
                      o.staffMonths[std::size_t(m - 1)].toString(2));
    }
    file.save(vuzIni);
}

}  // namespace pelt::reports::payroll::labour
