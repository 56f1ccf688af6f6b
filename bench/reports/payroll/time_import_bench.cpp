// The working-time import over 2,000 employees and twelve months of timesheets, as Section I's button
// runs it: the six tables read and checked, Section I computed and written. The baseline is a lean pass
// written by hand over the raw record bytes of the same files (the marks compared as their code-page 866
// bytes), its cells written into the same record of a copy of the report file over plain SQLite. The cells
// and the two records are compared; "ratio" is the import's time over the baseline's.
#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "bench/support/baseline_ratio.h"
#include "bench/support/payroll_folder.h"
#include "bench/support/raw_dbf.h"
#include "bench/support/record_cells.h"
#include "framework/imports/payroll_files.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "reports/payroll/working_time/time_import.h"
#include "reports/payroll/working_time/work_time.h"
#include "reports/payroll/working_time/work_time_tables.h"
#include "support/temp_dir.h"

namespace {

using namespace pelt;
using bench::RawTable;
using framework::imports::PayrollRow;
using framework::imports::PayrollTableWriter;

// Numbers 0 to 1,999 go to stabn and 2,000 to 2,199 to backup, so the two tables name no employee
// in common.
constexpr int kEmployees = 2'000;
constexpr int kFormer = 200;

dbf::Value day(int y, int m, int d) {
    return std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                                       std::chrono::day(static_cast<unsigned>(d))};
}
dbf::Value whole(std::int64_t v) { return db::Decimal(v); }

// The mark depends on employee and day but not on month, and repeats every ten days. Employee 1 on
// day 1 gets index 2, "К"; on day 5 index 6, "8"; on day 8 index 9, the blank day.
const char* markOf(int i, int d) {
    static const char* const kMarks[] = {"О", "Б", "К", "Д", "A", "ПР", "8", "8", "7.5", ""};
    return kMarks[(i + d) % 10];
}

// The remainders spread employees over 40 kdo values and 10 schedules. Employee 49 gets kdo 10,
// vidr 1 and ngraf 10. The pair kdo and tbn is the key the hand pass joins on, and tbn alone
// already makes it unique.
PayrollRow card(int i) {
    return {{"kdo", whole(1 + i % 40)},
            {"tbn", whole(i)},
            {"vidr", whole(i % 7 == 0 ? 1 : 0)},
            {"ngraf", whole(1 + i % 10)}};
}

// The salt changes the marks and clockis but leaves the key fields and clor alone, so two sheets
// with different salts clash on employee and month while differing in content. For employee 1 on
// day 1, salt 0 gives "К" and salt 3 gives "ПР".
PayrollRow sheet(int i, int month, int salt) {
    PayrollRow r = {{"kdo", whole(1 + i % 40)},
                    {"tbn", whole(i)},
                    {"datar", day(2026, month, 1)},
                    {"clor", whole(i % 3)},
                    {"clockis", whole((i + salt) % 5)}};
    for (int d = 1; d <= 31; ++d)
        r.emplace_back("daty" + std::to_string(d), std::string(markOf(i + salt, d)));
    return r;
}

// Writes the six source tables, then creates the report record that both sides fill. Each writer
// is finished before its block ends, and the input is the same on each run because it is derived
// from indices alone.
struct Fixture : bench::PayrollFolder {
    std::unique_ptr<db::Table> wt;
    std::int64_t recno = 0;

    Fixture() {
        {
            auto w = table("stabn");
            for (int i = 0; i < kEmployees; ++i) {
                PayrollRow r = card(i);
                // These 40 employees leave during the year, so the hand pass keeps them out of
                // staff while still remembering that stabn lists them.
                if (i % 50 == 0) r.emplace_back("datay", day(2026, 6, 1));
                w->append(r);
            }
            w->finish();
        }
        {
            auto w = table("backup");
            for (int i = kEmployees; i < kEmployees + kFormer; ++i) {
                PayrollRow r = card(i);
                r.emplace_back("datap", day(2025, 1, 1));
                // Odd numbers leave one day after the hand pass's limit of 31 January 2027, even
                // ones have no leaving date. Both kinds are therefore accepted from backup.
                if (i % 2) r.emplace_back("datay", day(2027, 2, 1));
                w->append(r);
            }
            w->finish();
        }
        {
            auto w = table("sotd");
            // The hand pass does not read this table; it is here for the import.
            for (int kdo = 1; kdo <= 40; ++kdo) w->append({{"kdo", whole(kdo)}, {"faki", whole(kdo % 3)}});
            w->finish();
        }
        {
            auto w = table("graf");
            for (int g = 1; g <= 10; ++g)
                for (int m = 1; m <= 12; ++m) {
                    PayrollRow r = {{"ngraf", whole(g)}, {"datar", day(2026, m, 1)}};
                    // Schedule 10 has a row for May with blank days, a different case from the row
                    // left out below: the lookup finds it, but it holds no hours.
                    for (int d = 1; d <= 31; ++d)
                        r.emplace_back("daty" + std::to_string(d), std::string(g == 10 && m == 5 ? "" : "8"));
                    // Schedule 9 has no row for March, so employees on it take the path where the
                    // schedule lookup fails.
                    if (!(g == 9 && m == 3)) w->append(r);
                }
            w->finish();
        }
        {
            auto tabel = table("tabel");
            auto atabel = table("atabel");
            for (int i = 0; i < kEmployees + kFormer; ++i)
                for (int m = 1; m <= 12; ++m) {
                    (i % 4 == 0 ? atabel : tabel)->append(sheet(i, m, 0));
                    // Such a number is odd, so its first sheet is in tabel and the repeat lands in
                    // atabel. That makes 2,640 repeats, on which the order of reading the two
                    // tables decides whose marks count.
                    if (i % 10 == 1) atabel->append(sheet(i, m, 3));  // the same month again
                }
            tabel->finish();
            atabel->finish();
        }
        // The table has to exist before createReport can add the record whose number the import
        // and the baseline share.
        db::ensureTable(reports, reports::payroll::working_time::workTimeTable());
        wt = std::make_unique<db::Table>(reports, reports::payroll::working_time::workTimeTable());
        recno = reports::payroll::working_time::createReport(*wt, {2026, 12, 31}, 0);
    }
};

// ---- The hand pass over the raw bytes ----

using Cells = std::map<std::string, std::int64_t>;  // field -> cents

// Marks in code page 866.
bool isMark(std::string_view m, std::initializer_list<std::string_view> marks) {
    // Whole marks are compared, not prefixes, so "П" does not match "ПР".
    for (std::string_view x : marks)
        if (m == x) return true;
    return false;
}
// Some marks look the same in Latin letters but are other bytes, which is why the comparisons
// below pair kO with "O", kU with "Y", kK with "K" and kA with "A".
const std::string_view kO = "\x8E", kB = "\x81", kU = "\x93", kK = "\x8A", kA = "\x80", kP = "\x8F",
                       kPR = "\x8F\x90", kD = "\x84";

// Gathers the accepted employees, the planned hours and one sheet per employee and month, then
// walks the sheets in key order to sum hours and count persons. Amounts stay integers in
// hundredths throughout, so 7.5 hours is 750 and no rounding enters the comparison.
Cells byHand(const std::filesystem::path& folder) {
    // Dates are integers of the form yyyymmdd, so plain comparison orders them. A zero is treated
    // as no date.
    constexpr int S = 20260101, E = 20261231, after = 20270131;
    struct Employee {
        std::int64_t vidr, ngraf;
    };
    std::map<std::pair<std::int64_t, std::int64_t>, Employee> staff;
    // Holds everyone stabn lists, also those rejected for their leaving date. Without it a backup
    // row could bring back an employee whom stabn shows as gone.
    std::set<std::pair<std::int64_t, std::int64_t>> inStabn;
    {
        const RawTable t(bench::payrollTableFile(folder, "stabn"));
        const auto kdo = t.field("kdo"), tbn = t.field("tbn"), vidr = t.field("vidr"),
                   ngraf = t.field("ngraf"), datay = t.field("datay");
        for (std::size_t i = 0; i < t.records(); ++i) {
            const char* r = t.record(i);
            // An asterisk in a record's first byte is the DBF deletion flag.
            if (*r == '*') continue;
            const std::pair who{bench::mantissaAt(r, kdo, 0), bench::mantissaAt(r, tbn, 0)};
            inStabn.insert(who);
            const int left = bench::dateAt(r, datay);
            // Keeps those with no leaving date or one from 31 January 2027 on. emplace leaves an
            // earlier entry in place, so the first row for an employee wins.
            if (left == 0 || left >= after)
                staff.emplace(who, Employee{bench::mantissaAt(r, vidr, 0), bench::mantissaAt(r, ngraf, 0)});
        }
    }
    {
        const RawTable t(bench::payrollTableFile(folder, "backup"));
        const auto kdo = t.field("kdo"), tbn = t.field("tbn"), vidr = t.field("vidr"),
                   ngraf = t.field("ngraf"), datap = t.field("datap"), datay = t.field("datay");
        for (std::size_t i = 0; i < t.records(); ++i) {
            const char* r = t.record(i);
            if (*r == '*') continue;
            const std::pair who{bench::mantissaAt(r, kdo, 0), bench::mantissaAt(r, tbn, 0)};
            const int hired = bench::dateAt(r, datap), left = bench::dateAt(r, datay);
            // Backup only adds people stabn lacks, hired by the end of the year and either without
            // a leaving date or leaving after 31 January 2027.
            if (inStabn.contains(who) || (hired != 0 && hired > E) || (left != 0 && left <= after)) continue;
            staff.emplace(who, Employee{bench::mantissaAt(r, vidr, 0), bench::mantissaAt(r, ngraf, 0)});
        }
    }
    // Keyed by schedule and the full date, so a sheet finds its plan only when both carry the same
    // day, here the first of the month. Days index from 1; slot 0 stays unused.
    std::map<std::pair<std::int64_t, int>, std::array<std::int64_t, 32>> graf;
    {
        const RawTable t(bench::payrollTableFile(folder, "graf"));
        const auto ngraf = t.field("ngraf"), datar = t.field("datar");
        std::array<RawTable::Field, 32> days{};
        // Field positions are looked up once per table, so the record loop builds no names.
        for (int d = 1; d <= 31; ++d) days[d] = t.field("daty" + std::to_string(d));
        for (std::size_t i = 0; i < t.records(); ++i) {
            const char* r = t.record(i);
            if (*r == '*') continue;
            std::array<std::int64_t, 32> hours{};
            for (int d = 1; d <= 31; ++d) hours[d] = bench::mantissaAt(r, days[d], 2);
            graf.emplace(std::pair{bench::mantissaAt(r, ngraf, 0), bench::dateAt(r, datar)}, hours);
        }
    }
    // Owns copies of its marks and of the employee's data, because the sheets are used after the
    // table they were read from has been closed.
    struct Sheet {
        std::array<std::string, 32> days;
        std::int64_t clor;
        Employee e;
    };
    // The ordering matters: all months of one employee stand next to each other, and the person
    // count below relies on that.
    std::map<std::tuple<std::int64_t, std::int64_t, int>, Sheet> sheets;
    std::int64_t overtime = 0;
    // tabel has to come first, since the first sheet met for an employee and month is the one
    // kept.
    for (const char* alias : {"tabel", "atabel"}) {
        const RawTable t(bench::payrollTableFile(folder, alias));
        const auto kdo = t.field("kdo"), tbn = t.field("tbn"), datar = t.field("datar"),
                   clor = t.field("clor"), clockis = t.field("clockis");
        std::array<RawTable::Field, 32> days{};
        for (int d = 1; d <= 31; ++d) days[d] = t.field("daty" + std::to_string(d));
        for (std::size_t i = 0; i < t.records(); ++i) {
            const char* r = t.record(i);
            const int month = bench::dateAt(r, datar);
            if (*r == '*' || month < S || month > E) continue;
            // Added before the staff and repeat checks, so sheets those checks drop still count.
            // Employee 1 has 1 in tabel and 4 in the repeat: 5 a month, 500 in hundredths.
            overtime += bench::mantissaAt(r, clockis, 2);
            const std::pair who{bench::mantissaAt(r, kdo, 0), bench::mantissaAt(r, tbn, 0)};
            const auto e = staff.find(who);
            if (e == staff.end()) continue;
            const std::tuple key{who.first, who.second, month};
            // Testing before the sheet is built spares copying 31 marks that would be thrown away.
            if (sheets.contains(key)) continue;
            Sheet s{{}, bench::mantissaAt(r, clor, 2), e->second};
            for (int d = 1; d <= 31; ++d) s.days[d] = std::string(bench::textAt(r, days[d]));
            sheets.emplace(key, std::move(s));
        }
    }
    std::map<int, std::int64_t> hours;
    std::map<int, std::pair<std::int64_t, std::pair<std::int64_t, std::int64_t>>> persons;  // count, last
    // Counts a person once per row by comparing with the last one counted there, which works only
    // while the sheets come grouped by employee. Someone with "Б" in all twelve months adds 1 to
    // row 3060. The starting pair of -1 matches no employee here.
    const auto count = [&](int row, std::pair<std::int64_t, std::int64_t> who) {
        auto& [n, last] =
            persons.try_emplace(row, 0, std::pair<std::int64_t, std::int64_t>{-1, -1}).first->second;
        if (last != who) ++n, last = who;
    };
    for (const auto& [key, s] : sheets) {
        const std::pair who{std::get<0>(key), std::get<1>(key)};
        // 20260301 / 100 % 100 gives 3.
        const int month = std::get<2>(key) / 100 % 100;
        // February is fixed at 28 days, which holds for 2026. The sheets carry marks for 31 days
        // in each month, so this bound keeps the surplus days out of the sums.
        const int length = month == 2                                                ? 28
                           : (month == 4 || month == 6 || month == 9 || month == 11) ? 30
                                                                                     : 31;
        const auto g = graf.find({s.e.ngraf, std::get<2>(key)});
        const bool main = s.e.vidr == 0;
        for (int d = 1; d <= length; ++d) {
            const std::string_view m = s.days[d];
            const std::int64_t planned = g == graf.end() ? 0 : g->second[d];
            // An absence is worth the hours the schedule planned for that day, whatever the
            // employee's vidr. Without a schedule row no hours are added, but the person is still
            // counted where the row counts persons.
            const auto absence = [&](int row, bool counted) {
                if (g != graf.end()) hours[row] += planned;
                if (counted) count(row, who);
            };
            if (isMark(m, {kO, "O"})) absence(3050, true);
            if (m == kB) absence(3060, true);
            if (isMark(m, {kU, "Y"})) absence(3070, false);
            if (isMark(m, {kK, "K"})) absence(3080, true);
            if (isMark(m, {kA, "A"})) absence(3100, true);
            if (m == kP) absence(3130, false);
            if (m == kPR) absence(3150, false);
            // This test is separate from the absence rows above, so one mark can feed several. A
            // "К" day with 8 planned hours adds 800 to row 3080 and, when vidr is 0, another 800
            // to row 3020.
            if (isMark(m, {kO, "O", kU, "Y", kK, "K", kD})) {
                count(3010, who);
                if (g != graf.end() && main && isMark(m, {kK, "K", kD})) hours[3020] += planned;
            } else if (main) {
                // Only a mark starting with a digit is read as hours worked: "7.5" adds 750, while
                // "Б", "ПР" and a blank add nothing.
                hours[3020] +=
                    !m.empty() && m[0] >= '0' && m[0] <= '9' ? bench::mantissaOf(m.data(), m.size(), 2) : 0;
            }
        }
        // Added once per sheet, outside the day loop.
        if (main) hours[3020] += s.clor;
    }
    Cells cells;
    // Indexing the map yields 0 for a row no mark reached, so its cell is still written and
    // compared.
    for (int row : {3020, 3050, 3060, 3070, 3080, 3100, 3130, 3150})
        cells["nsum" + std::to_string(row) + "_1"] = hours[row];
    // Persons are scaled to hundredths like the hours: 3 persons become 300.
    for (int row : {3010, 3050, 3060, 3080, 3100})
        cells["nsum" + std::to_string(row) + "_2"] = persons[row].first * 100;
    cells["nsum3030_1"] = overtime;
    cells["nsum3040_1"] =
        hours[3050] + hours[3060] + hours[3070] + hours[3080] + hours[3100] + hours[3130] + hours[3150];
    // The fund is its caption's sum, 3020 + 3040.
    cells["nsum3010_1"] = hours[3020] + cells["nsum3040_1"];
    // Explicit zeros put these cells under the comparison too, so an import that filled them would
    // be noticed.
    for (int row : {3090, 3120, 3140}) cells["nsum" + std::to_string(row) + "_1"] = 0;
    return cells;
}

void BM_TimesheetImportAgainstRawPass(benchmark::State& state) {
    Fixture fixture;
    // The hand pass writes its cells into a copy of the report file.
    const std::filesystem::path leanFile = fixture.dir / "lean.db";
    // Copied after the fixture has created the record, so the same record number is valid in both
    // files.
    std::filesystem::copy_file(fixture.dir / "kazna.db", leanFile);
    const std::string table = fixture.wt->decl().name;
    Cells expected;
    // The preparation step is empty because nothing needs restoring: the hand pass leaves the
    // source tables alone and writes the same cells on each run.
    bench::timeAgainstBaseline(
        state, [] {},
        [&] {
            if (const auto stop =
                    reports::payroll::working_time::importTimesheets(*fixture.wt, fixture.recno, fixture.ini))
                state.SkipWithError(stop->text.c_str());
        },
        [&] {
            // Reading and writing are both inside the timed part, as they are in the import. The
            // cells of the last run stay in expected for the checks below.
            expected = byHand(fixture.folder);
            bench::writeRecordCells(leanFile, table, fixture.recno, expected);
        });
    // Compares the records as text first, which also covers fields the hand pass does not compute;
    // the loop below then names the first computed cell that differs.
    if (bench::recordText(fixture.dir / "kazna.db", table, fixture.recno) !=
        bench::recordText(leanFile, table, fixture.recno))
        state.SkipWithError("the import and the hand pass leave other records");
    const db::Record record = *fixture.wt->get(fixture.recno);
    for (const auto& [field, value] : expected)
        if (record[field].decimal().rescaled(2).mantissa() != value) {
            state.SkipWithError(("the import and the hand pass differ in " + field).c_str());
            break;
        }
    // Counts employee-months, 2,200 × 12 = 26,400 per iteration; the repeated sheets are not
    // included.
    state.SetItemsProcessed(state.iterations() * (kEmployees + kFormer) * 12);
}
BENCHMARK(BM_TimesheetImportAgainstRawPass)->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
