/*
 * Builds the quarterly statement's rows from the payroll sets and appends them to trud.
 * runQuarterlyStatement checks the options, reads the sets and opens the transaction once
 * computeQuarterlyStatement has returned the rows. The computation builds one Run and shares it
 * with two helpers: grading, which sorts staff into pay intervals, and payPass, which adds
 * accruals up by row code. Subtotals are then built over those sums, and the label table decides
 * which rows come out and in what order.
 */
#include "reports/payroll/labour/text_mode/quarterly_statement.h"

#include <set>
#include <tuple>

#include "framework/imports/outside_table.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/text/ini_file.h"
#include "reports/payroll/labour/labour_tables.h"
#include "reports/payroll/labour/monthly_report.h"
#include "reports/payroll/labour/quarterly_stages.h"
#include "reports/payroll/labour/text_mode/quarterly_statement_rows.h"

namespace pelt::reports::payroll::labour {
namespace {

using db::Decimal;
using quarterly::Run;

constexpr std::string_view kTables[] = {"stabn", "backup", "nak",  "promzar", "bacnak",  "snu",
                                        "sotd",  "tabel",  "graf", "atabel",  "requisit"};
constexpr const char* kBoundsSection = "trud_kv";
// Entry 0 is bound 22 and entry 12 is bound 34, so the loader subtracts 22: pred28 falls back to
// entry 6, which is 387. A change in length has to go with the loops over 22 to 34.
constexpr int kDefaultBounds[] = {237, 200, 250, 275, 300, 325, 387, 400, 500, 600, 750, 1000, 2000};

// Either percentage is enough, and the test is strict: 50 in both fails, 50 and 51 passes.
bool overHalfRate(const Employee& e) { return e.procent > Decimal(50) || e.pfuf > Decimal(50); }

// Whether the worker of kind 0 worked at least half the norm of month M.
bool workedHalf(const Run& run, const Employee& e, text::Date m) {
    // Without a schedule for this month there is no norm to compare with, so the answer is no
    // whatever the sheets hold.
    const auto schedule = run.sets.graf.find({e.ngraf, m});
    if (schedule == run.sets.graf.end()) return false;
    const ScheduleMonth& g = schedule->second;
    const auto code = run.sets.codes.find(e.bso);
    const bool hourly = code != run.sets.codes.end() && code->second.fo == 1;
    // Doubling the worked amount avoids a division. With a norm of 21, 10 gives 20 and fails while
    // 11 gives 22 and passes. A norm of 0 fails, otherwise no work at all would reach half.
    auto half = [](const Decimal& done, const Decimal& norm) {
        return norm > Decimal(0) && done * Decimal(2) >= norm;
    };
    const MonthKey month{e.kdo, e.tbn, m};
    // The current sheet decides when there is one; the archive is asked only for a month tabel
    // lacks.
    if (const auto sheet = run.sets.tabel.find(month); sheet != run.sets.tabel.end()) {
        if (hourly) return half(quarterly::paidHours(sheet->second, g, 31), g.clock);
        int days = 0;
        for (const std::string& day : g.days) days += framework::imports::trim(day) == "В" ? 0 : 1;
        return half(days, g.faktOtr);
    }
    const auto archived = run.sets.atabel.find(month);
    if (archived == run.sets.atabel.end()) return false;
    return half(hourly ? archived->second.clock : archived->second.faktOtr, hourly ? g.clock : g.faktOtr);
}

// Rows 8010 to 8120: the interval counts 21 to 34 of the staff by the pay of month M.
std::array<int, 35> grading(const Run& run, const PredBounds& bounds) {
    std::map<EmployeeKey, Decimal> pay;
    auto take = [&](const Accrual& a) {
        if (a.datar != run.L || a.kdnu <= 6000) return;
        if (a.code->strotru.find("40") == std::string::npos &&
            a.code->strotru.find("41") == std::string::npos)
            return;
        pay[{a.kdo, a.tbn}] += a.smp;
    };
    run.sets.eachAccrual(take, {.dismissed = false});
    // The interval number is the index itself, so intervalOf has to stay below 35.
    std::array<int, 35> counts{};
    for (const Employee& e : run.sets.stabn) {
        if (!run.categoryAndSource(e) || e.vidr != 0 || !overHalfRate(e)) continue;
        if (!e.datay.isEmpty() && e.datay <= run.L) continue;
        // People with no pay gathered for the month enter no interval, and so are missing from the
        // total in row 8010 too.
        const auto p = pay.find(e.key());
        if (p != pay.end() && workedHalf(run, e, run.L))
            ++counts[std::size_t(quarterly::intervalOf(p->second, bounds))];
    }
    return counts;
}

struct PayPass {
    std::map<int, Decimal> sums;  // by row code
    int fullMonth = 0;
};

PayPass payPass(const Run& run) {
    PayPass out;
    run.sets.eachAccrual([&](const Accrual& a) {
        if (a.kdnu <= 6000 || !run.isPeriodMonth(a.effective) || !run.inGroup(a.kdo)) return;
        const Employee* e = run.owner(a);
        if (e == nullptr || a.code->strotruStored.find_first_not_of(' ') == std::string::npos) return;
        // One accrual can feed two rows, as a code is read at offset 0 and another at offset 5.
        // For kind 0, an amount of 100 with 4020 and 4090 there adds 100 to both. An empty code is
        // skipped because std::stoi would throw on it.
        for (std::size_t at : {std::size_t(0), std::size_t(5)}) {
            const std::string code = quarterly::rowCode(a.code->strotruStored, at);
            if (code.empty()) continue;
            const int c = std::stoi(code);
            if (e->vidr == 0) out.sums[c] += a.smp;
            if (c >= 4020 && c <= 4080 && e->vidr == 1) out.sums[7030] += a.smp;
            if (c >= 4020 && c <= 4080 && e->vidr == 9) out.sums[7040] += a.smp;
        }
        // Outside the loop over the two codes, so a woman's accrual is added here once even if it
        // carries two codes.
        if (e->vidr == 0 && quarterly::isWoman(e->pol)) out.sums[7010] += a.smp;
    });
    // Row 8160: the persons of nak's rows of the third month whose archived sheet of that month has the
    // schedule's hours, at a full rate.
    if (run.o.months < 3) return out;
    const text::Date third = quarterly::addMonths(run.P, 2);
    std::set<EmployeeKey> counted;
    for (const Accrual& a : run.sets.nak) {
        if (a.datvz == run.sets.promzarMonth || a.effective != third || a.kdnu <= 6000 || !run.inGroup(a.kdo))
            continue;
        const auto it = run.firstOnStaff.find({a.kdo, a.tbn});
        // nak can hold several rows for a person, so counted keeps the same person from being
        // added again.
        if (it == run.firstOnStaff.end() || counted.contains(it->first)) continue;
        const Employee& e = *it->second;
        if (e.vidr != 0 || (e.procent != Decimal(100) && e.pfuf != Decimal(100))) continue;
        const auto archived = run.sets.atabel.find({a.kdo, a.tbn, third});
        const auto schedule = run.sets.graf.find({e.ngraf, third});
        const Decimal norm = schedule == run.sets.graf.end() ? Decimal(0) : schedule->second.clock;
        // The hours must match exactly: against a norm of 176, 176 counts while 175 and 177 do
        // not.
        if (archived != run.sets.atabel.end() && archived->second.clock == norm) {
            counted.insert(it->first);
            ++out.fullMonth;
        }
    }
    return out;
}

}  // namespace

QuarterlyOptions quarterlyStatementDefaults(text::Date systemDate) {
    QuarterlyOptions o;
    // The period is the first quarter of the given year whatever the month: a date in August gives
    // January to March.
    o.start = {systemDate.year, 1, 1};
    o.startValid = true;
    o.months = 3;
    o.thousands = 1;
    o.decimals = 2;
    o.overtime = 1;
    return o;
}

PredBounds loadStatementBounds(const std::filesystem::path& vuzIni) {
    PredBounds bounds;
    for (int k = 22; k <= 34; ++k) {
        const auto stored = text::ReadFileIni(vuzIni, kBoundsSection, "pred" + std::to_string(k));
        // A missing key and text that does not parse both end as nullopt, so such an entry falls
        // back to its own default and the other bounds keep their stored values.
        const auto value = stored ? Decimal::parse(framework::imports::trim(*stored)) : std::nullopt;
        bounds[k] = value.value_or(Decimal(kDefaultBounds[k - 22]));
    }
    return bounds;
}

void storeStatementBounds(const std::filesystem::path& vuzIni, const PredBounds& bounds) {
    text::IniFile file = text::IniFile::load(vuzIni);
    for (const auto& [k, bound] : bounds)
        if (k >= 22 && k <= 34) file.setValue(kBoundsSection, "pred" + std::to_string(k), bound.toString(2));
    file.save(vuzIni);
}

std::vector<TrudRow> computeQuarterlyStatement(const PayrollSets& sets, const QuarterlyOptions& options,
                                               const PredBounds& bounds) {
    QuarterlyOptions o = options;
    o.decimals = amountDecimals(o.decimals);
    o.mvd = true;
    const Run run(sets, o);

    int women = 0, maternity = 0, partTimers = 0, oneOff = 0;
    for (const Employee& e : sets.stabn) {
        if (!run.categoryAndSource(e)) continue;
        // An empty date leaves that end open. Someone hired after the last day or gone before
        // run.A is out, while a person present for part of the period counts as one.
        if ((!e.datap.isEmpty() && e.datap > run.lastDay) || (!e.datay.isEmpty() && e.datay < run.A))
            continue;
        if (e.ngraf == o.maternity) ++maternity;
        if (e.vidr == 0 && quarterly::isWoman(e.pol)) ++women;
        if (e.vidr == 1) ++partTimers;
        if (e.vidr == 9) ++oneOff;
    }
    const std::array<int, 35> counts = grading(run, bounds);

    Decimal hours;
    auto sheetsOf = [&](const std::map<MonthKey, SheetMonth>& sheets, const Employee& e, auto add) {
        // Keys sort by department, number and month, so one person's months lie together and the
        // walk from P to L needs no search for each month.
        for (auto it = sheets.lower_bound({e.kdo, e.tbn, run.P});
             it != sheets.end() && it->first <= MonthKey{e.kdo, e.tbn, run.L}; ++it)
            add(it->first, it->second);
    };
    const bool overtime = o.overtime == 1;
    for (const Employee& e : sets.stabn) {
        if (!run.categoryAndSource(e) || !quarterly::isWoman(e.pol)) continue;
        sheetsOf(sets.tabel, e,
                 [&](const MonthKey&, const SheetMonth& s) { hours += quarterly::sheetHours(s, overtime); });
        sheetsOf(sets.atabel, e, [&](const MonthKey& k, const SheetMonth& s) {
            // A month still in tabel was added by the walk above; without this test its hours
            // would count twice.
            if (!sets.tabel.contains(k)) hours += quarterly::sheetHours(s, overtime);
        });
    }
    for (const Employee& e : sets.backup)
        if (quarterly::isWoman(e.pol) && run.archivedCounts(e))
            sheetsOf(sets.atabel, e, [&](const MonthKey&, const SheetMonth& s) {
                hours += quarterly::sheetHours(s, overtime);
            });

    PayPass pass = payPass(run);
    std::map<int, Decimal>& s = pass.sums;
    // Cleared before the subtotals, so an accrual coded 4060 does not get into 4030 or 4010.
    for (int zero : {4060, 4120, 4130, 4140, 4150, 4160}) s[zero] = 0;
    // The order matters, as 4010 takes in the two finished subtotals. With 4020 = 100, 4030 = 20,
    // 4040 = 5, 4070 = 3, 4080 = 10, 4090 = 2 and 4100 = 1, row 4080 becomes 13, 4030 becomes 28
    // and 4010 becomes 141.
    s[4080] = s[4080] + s[4090] + s[4100];
    s[4030] = s[4030] + s[4040] + s[4050] + s[4060] + s[4070];
    s[4010] = s[4080] + s[4020] + s[4030];
    auto converted = [&](int code) {
        const Decimal v = s[code];
        // The division keeps six decimals ahead of the final rounding: 1234567.89 becomes
        // 1234.56789 and then 1234.57 with two decimals.
        return (o.thousands == 1 ? Decimal::divide(v, 1000, 6) : v).rounded(o.decimals);
    };

    int graded = 0;
    for (int k = 21; k <= 34; ++k) graded += counts[std::size_t(k)];
    std::vector<TrudRow> rows;
    for (const QuarterlyRowLabel& label : kQuarterlyStatementRows) {
        TrudRow row{.rad = label.rad, .what = rowLabel(label, bounds), .razdel = label.razdel};
        const std::string rad = framework::imports::trim(label.rad);
        const int code = std::stoi(rad);
        if (label.razdel == 1 && code % 10 == 0 && code <= 4150) row.summe = converted(code);
        if (code == 7010 || code == 7020 || code == 7030 || code == 7040) row.fot = converted(code);
        if (code == 7010) {
            row.srKol = women - maternity;
            row.chas = hours;
        }
        if (code == 7030) row.srKol = partTimers;
        if (code == 7040) row.srKol = oneOff;
        if (code == 8010) row.kol = graded;
        // 8020 takes interval 21, 8030 takes 22 and so on up to 8110 with 30; 8120 gathers the
        // last four, so these rows add up to 8010.
        if (code >= 8020 && code <= 8110) row.kol = counts[std::size_t(21 + (code - 8020) / 10)];
        if (code == 8120) row.kol = counts[31] + counts[32] + counts[33] + counts[34];
        if (code == 8160) row.kol = pass.fullMonth;
        rows.push_back(std::move(row));
    }
    // The period's name goes on the last row alone, so the label table must not be empty.
    rows.back().monthi = quarterMonthName(o.start, o.months);
    return rows;
}

std::variant<std::vector<TrudRow>, framework::imports::ImportStop> runQuarterlyStatement(
    db::Container& reportDb, const std::filesystem::path& vuzIni, const QuarterlyOptions& o,
    const PredBounds& bounds) {
    if (!o.startValid || o.months < 1)
        return framework::imports::ImportStop{"Звіт з праці", kInvalidReportDate};
    auto read = readPayrollSets(kTables, vuzIni);
    if (auto* stop = std::get_if<framework::imports::ImportStop>(&read)) return *stop;
    // Computed before the transaction opens, so an exception here leaves trud untouched.
    std::vector<TrudRow> rows = computeQuarterlyStatement(std::get<PayrollSets>(read), o, bounds);
    db::Transaction tx(reportDb);
    db::ensureTable(reportDb, trudTable(reportDb));
    db::Table trud(reportDb, trudTable(reportDb));
    appendTrudRows(trud, rows);
    tx.commit();
    return rows;
}

}  // namespace pelt::reports::payroll::labour
