// The labour report window's computations over 2,000 employees, 300,000 accruals and 24,000 time sheets:
// the quarterly report No. 62 as its dialog's button runs it (fifteen tables read and checked, the report
// computed and trud rewritten) and ">>" of the monthly dialog for December (the full-time equivalents of
// January to November into spr_koef, with the warnings). Each baseline is a lean pass written by hand over
// the raw record bytes of the same files (texts compared as their code-page 866 bytes) for the same
// settings; the ">>" pass also writes its months into spr_koef of a copy of the report file, and the two
// files' rows are compared. The quarterly pass computes the figures it checks but does not rewrite trud.
// The results of both are compared; "ratio" is the computation's time over the baseline's.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "bench/support/attached_baseline.h"
#include "bench/support/baseline_ratio.h"
#include "bench/support/payroll_folder.h"
#include "bench/support/raw_dbf.h"
#include "bench/support/sqlite_statement.h"
#include "framework/imports/payroll_files.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "reports/payroll/labour/earlier_months.h"
#include "reports/payroll/labour/labour_books.h"
#include "reports/payroll/labour/labour_tables.h"
#include "reports/payroll/labour/quarterly_report.h"

namespace {

using namespace pelt;
using bench::RawTable;
using framework::imports::PayrollRow;

// Staff get tbn 0 to 1899 and archived employees 1900 to 1999, so the two lists share only the
// twenty keys that the constructor repeats in backup.
constexpr int kEmployees = 1'900;
constexpr int kArchived = 100;  // and 20 archived records of employees on staff
// A schedule number, not a headcount. It goes into the report's options and into the hand pass, so
// both must use the same one. Schedule 5 is the last one for which graf gets rows.
constexpr int kMaternity = 5;

// Builds the date without checking that it exists in the calendar, so callers must pass real days.
dbf::Value day(int y, int m, int d) {
    return std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                                       std::chrono::day(static_cast<unsigned>(d))};
}
dbf::Value whole(std::int64_t v) { return db::Decimal(v); }
dbf::Value text(const char* v) { return std::string(v); }

// One row of snu. strotru lists the report rows an accrual code feeds, strotru2 the row for the
// women's pay fund, and fo 1 marks a code that the hand pass treats as paid by the hour.
struct Code {
    int kdnu;
    const char* strotru;
    const char* strotru2;
    int fo;
};
// The order matters. The accrual loop picks one of the first two entries for each employee and
// then takes the others by position, but never the last one: code 5000 is in snu without an
// accrual. "5080 7020" feeds two rows, and the hand pass reads them at offsets 0 and 5.
constexpr Code kCodes[] = {{6100, "5020", "1020", 0}, {6101, "5020", "1020", 1},  {6200, "5040", "1020", 0},
                           {6300, "5050", "1020", 0}, {6400, "5030", "1020", 0},  {6500, "5060", "1020", 0},
                           {6600, "5070", "", 0},     {6700, "5080 7020", "", 0}, {6800, "5090", "", 0},
                           {6900, "5010", "", 0},     {7100, "7030", "", 0},      {7200, "7040", "", 0},
                           {8001, "5100", "", 0},     {8002, "5110", "", 0},      {5000, "5020", "1020", 0}};

// Each property follows from a remainder of i, so every run gets the same data and the groups
// overlap. The department runs from 1 to 40 while sotd stops at 39, so employees with i % 40 == 39
// have no department; the schedule runs to 6 while graf stops at 5.
PayrollRow card(int i) {
    // The first matching test wins: 9 gives vidr 9, 68 gives 1 although 17 divides it, 17 gives 2.
    // The hand pass counts 0 as main staff, 1 as external and 9 as civil; 2 enters none of the
    // headcounts.
    const int vidr = i % 10 == 9 ? 9 : i % 10 == 8 ? 1 : i % 17 == 0 ? 2 : 0;
    PayrollRow r = {{"kdo", whole(1 + i % 40)},
                    {"tbn", whole(i)},
                    {"vidr", whole(vidr)},
                    {"ngraf", whole(1 + i % 6)},
                    {"procent", whole(i % 7 == 0 ? 50 : 100)},
                    {"bso", whole(i % 3 == 0 ? 6101 : 6100)},
                    {"pol", text(i % 2 ? "Ж" : "М")},
                    {"datap", i % 13 == 0 ? day(2026, 2, 15) : day(2015, 9, 1)}};
    // The tenth of March falls inside the quarter. The first of April is the first day after it,
    // so an employee with that date still counts at the quarter's end.
    if (i % 19 == 0) r.emplace_back("datay", day(2026, 3, 10));
    if (i % 23 == 0) r.emplace_back("datay", day(2026, 4, 1));
    return r;
}

// Eleven values repeat over the days, so each sheet mixes whole hours, both decimal marks and
// letters. О, У and К are the letters the hand pass treats as absences; Б is not one of them and
// yields no hours.
const char* dayValue(int i, int d) {
    static const char* const kValues[] = {"8", "8", "7,5", "О", "8", "Б", "8", "У", "8.5", "К", "8"};
    return kValues[(i + d) % 11];
}

// The salt tells apart two sheets of the same employee and month: it shifts the day values and is
// stored in clor, so taking the wrong sheet changes the hours.
PayrollRow sheet(int i, int month, int salt, bool archive) {
    PayrollRow r = {{"kdo", whole(1 + i % 40)},     {"tbn", whole(i)},
                    {"datar", day(2026, month, 1)}, {"dejur", whole(i % 3)},
                    {"clockis", whole(i % 2)},      {"clor", whole(salt)},
                    {"clock", whole(150 + i % 40)}, {"fakt_otr", whole(12 + i % 12)}};
    // The hand pass reads otpusk from archived sheets alone and adds it to fakt_otr for employees
    // measured in days.
    if (archive) {
        r.emplace_back("otpusk", whole(i % 3));
        r.emplace_back("num_ka", whole(salt));
    }
    // All 31 cells are filled in every month, February too. The quarterly hours add all of them,
    // while the pass for the earlier months stops at the month's last day.
    for (int d = 1; d <= 31; ++d) r.emplace_back("daty" + std::to_string(d), text(dayValue(i + salt, d)));
    return r;
}

// Writes all the input tables once, before anything is timed, so that the report and the hand pass
// read the same files. The options repeat values that the hand pass has as constants (the quarter,
// schedule 5, codes 8001 and 8002); change them together.
struct Fixture : bench::PayrollFolder {
    reports::payroll::labour::QuarterlyOptions options;
    reports::payroll::labour::PredBounds bounds;

    Fixture() {
        options.start = {2026, 1, 1};
        options.startValid = true;
        options.months = 3;
        options.maternity = kMaternity;
        options.decimals = 2;
        options.sickCodes = {8001};
        options.sickFirstDays = 8002;
        // Bounds are numbered from 1. The hand pass takes them as a vector and finds bound k at [k
        // - 1].
        for (int k = 1; k <= 34; ++k) bounds[k] = reports::payroll::labour::defaultPredAmount(k) * 10;
        {
            auto w = table("stabn");
            for (int i = 0; i < kEmployees; ++i) w->append(card(i));
            w->finish();
        }
        {
            auto w = table("backup");
            // Every fifth archived record has just a key and a sex. Its dates stay blank, which
            // the hand pass treats as "no date", so such an employee counts as hired earlier and
            // not yet gone.
            for (int i = kEmployees; i < kEmployees + kArchived; ++i) {
                PayrollRow r = card(i);
                if (i % 5 == 0)
                    r = {{"kdo", whole(1 + i % 40)}, {"tbn", whole(i)}, {"pol", text("Ж")}};
                else
                    r.emplace_back("datay", day(2026, 1 + i % 6, 20));
                w->append(r);
            }
            // These records have the department and number of employees 0, 7, 14 up to 133, who
            // are on staff. The hand pass must leave them out, or those people would count twice.
            for (int i = 0; i < 20; ++i) w->append(card(i * 7));
            w->finish();
        }
        {
            // Six names for 39 departments: 1, 7, 13 up to 37 are all "Отдел 2". The women's pay
            // fund keeps one department per name, which these repeats exercise.
            auto w = table("sotd");
            const char* names[] = {"Отдел 1", "Отдел 2", "Отдел 3", "Отдел 4", "Отдел 5", "Отдел 6"};
            for (int kdo = 1; kdo <= 39; ++kdo)
                w->append({{"kdo", whole(kdo)}, {"faki", whole(kdo % 3)}, {"no", text(names[kdo % 6])}});
            w->finish();
        }
        {
            auto w = table("snu");
            for (const Code& c : kCodes)
                w->append({{"kdnu", whole(c.kdnu)},
                           {"strotru", text(c.strotru)},
                           {"strotru2", text(c.strotru2)},
                           {"fo", whole(c.fo)}});
            w->finish();
        }
        {
            auto nak = table("nak");
            auto promzar = table("promzar");
            auto bacnak = table("bacnak");
            // Thirteen accruals per employee and month: 2,000 * 12 * 13 = 312,000 rows before the
            // repeated and the unowned ones.
            for (int i = 0; i < kEmployees + kArchived; ++i)
                for (int m = 1; m <= 12; ++m)
                    for (std::size_t c = 0; c < std::size(kCodes) - 2; ++c) {
                        // Position 0 gives code 6100, or 6101 when 3 divides i, which matches the
                        // bso that card() writes. Later positions skip one entry: 1 gives index 2
                        // and 12 gives index 13. The "- 2" in the loop keeps the index off the
                        // last code.
                        const Code& code = kCodes[c + (c == 0 && i % 3 == 0 ? 1 : 0) + (c > 0 ? 1 : 0)];
                        // One row in nine is booked a month after the month it is for. With i = 0
                        // and c = 0, March is booked in April: the row stays in the sums by datar
                        // but leaves those by the later of the two dates. December has no next
                        // month here and keeps its own.
                        const int booked = (i + c) % 9 == 0 && m < 12 ? m + 1 : m;
                        // The amount depends on employee, month and position: i = 1, m = 1, c = 0
                        // gives 100,138 kopecks, or 1001.38.
                        PayrollRow r = {
                            {"kdo", whole(1 + i % 40)},
                            {"tbn", whole(i)},
                            {"kdnu", whole(code.kdnu)},
                            {"smp", db::Decimal::fromMantissa(100'000 + 37 * i + 101 * m + 7 * int(c), 2)},
                            {"datar", day(2026, m, 1)},
                            {"datvz", day(2026, booked, 1)}};
                        // The archive test comes first, so archived employees' December rows go to
                        // bacnak too. promzar receives the staff rows booked in December,
                        // including November's late ones, so all its rows have the same datvz.
                        if (i >= kEmployees)
                            bacnak->append(r);
                        else if (booked == 12)
                            promzar->append(r);
                        else
                            nak->append(r);
                        // The copy goes to nak whichever table got the first one. A December copy
                        // therefore lies in nak with promzar's booking date, and an archived
                        // employee's copy lies outside the archive.
                        if (i % 10 == 0 && c == 0) nak->append(r);  // the same row twice
                    }
            // Numbers 5000 to 5049 produce the warnings of the ">>" pass. The four rows dated
            // December fall after its last month, so 46 of the 50 are reported.
            for (int i = 0; i < 50; ++i)  // accruals of employees in neither staff list
                nak->append({{"kdo", whole(1 + i % 40)},
                             {"tbn", whole(5000 + i)},
                             {"kdnu", whole(6100)},
                             {"smp", whole(500)},
                             {"datar", day(2026, 1 + i % 12, 1)},
                             {"datvz", day(2026, 1 + i % 12, 1)}});
            nak->finish();
            promzar->finish();
            bacnak->finish();
        }
        {
            // Each of these employees has 50 percent on the card, since 14 is a multiple of 7. The
            // 60 percent here is what lifts them over the half that the pay intervals require. No
            // dates are written.
            auto w = table("spnu");
            for (int i = 0; i < kEmployees; i += 14)
                w->append({{"kdo", whole(1 + i % 40)},
                           {"tbn", whole(i)},
                           {"kdnu", whole(6100)},
                           {"procent", whole(60)}});
            w->finish();
        }
        {
            auto w = table("graf");
            // Schedule 6 gets no rows, so employees with i % 6 == 5 find no norm and drop out of
            // the norm counts and the full-time equivalents.
            for (int g = 1; g <= 5; ++g)
                for (int m = 1; m <= 12; ++m) {
                    PayrollRow r = {{"ngraf", whole(g)},
                                    {"datar", day(2026, m, 1)},
                                    {"clock", whole(168)},
                                    {"fakt_otr", whole(21)}};
                    for (int d = 1; d <= 31; ++d)
                        r.emplace_back("daty" + std::to_string(d),
                                       text(d % 7 == 0 || d % 7 == 6 ? "В" : "8"));
                    w->append(r);
                }
            w->finish();
        }
        {
            auto tabel = table("tabel");
            auto atabel = table("atabel");
            for (int i = 0; i < kEmployees + kArchived; ++i)
                for (int m = 1; m <= 12; ++m) {
                    // One staff member in four has no current sheets, only archived ones, which
                    // exercises the fallback from tabel to atabel.
                    const bool archive = i % 4 == 0 || i >= kEmployees;
                    (archive ? atabel : tabel)->append(sheet(i, m, 1, archive));
                    // On staff this adds an archived sheet beside a current one, and the current
                    // one must win. For an archived employee such as 1901 it is a second atabel
                    // row for the same month, and the later row, salt 2, must win.
                    if (i % 10 == 1) atabel->append(sheet(i, m, 2, true));
                }
            tabel->finish();
            atabel->finish();
        }
        // These four stay empty but must exist as files, since the report reads them; with the
        // eleven tables above they make up the fifteen.
        for (const char* alias : {"balans", "ostatok", "oper", "holiday"}) table(alias)->finish();
    }
};

// ---- The hand pass over the raw bytes ----

using Key = std::pair<std::int64_t, std::int64_t>;
// Dates are integers of the form yyyymmdd, so plain comparison orders them and adding 100 moves
// one month ahead within a year. The quarter is the half-open range from P to A; L is the first
// day of its last month and kWorking the date the report is run for.
constexpr int P = 20260101, A = 20260401, L = 20260301, kLast = 20260331, kWorking = 20261228;
constexpr std::string_view kWomanUpper = "\x86", kWomanLower = "\xA6";  // Ж, ж

// procent and pfuf are in hundredths, so 5000 means 50 percent; the other numbers are whole. A
// date of 0 means that none is stored.
struct Person {
    std::int64_t kdo, tbn, vidr, ngraf, procent, pfuf, bso;
    bool woman;
    int datap, datay;
};

// smp is in kopecks. datar is the month an accrual is for and datvz the month it is booked in;
// different sums below go by one or by the later of both.
struct Pay {
    std::int64_t kdo, tbn, kdnu, smp;
    int datar, datvz;
};

// Hundredths of the number a day value begins with; a comma is a point.
std::int64_t dayHours(std::string_view v) {
    // "8" gives 800, "7,5" and "8.5" give 750 and 850, and a cell starting with a letter gives 0
    // because the loop stops at its first byte.
    std::int64_t n = 0;
    int decimals = -1;
    for (char c : v) {
        if (c == ',' || c == '.') {
            // A second decimal mark ends the number.
            if (decimals >= 0) break;
            decimals = 0;
        } else if (c >= '0' && c <= '9') {
            // Digits after the second decimal are dropped without rounding: "7,256" gives 725.
            if (decimals >= 2) continue;
            n = n * 10 + (c - '0');
            if (decimals >= 0) ++decimals;
        } else {
            break;
        }
    }
    // Pads to two decimals. The max turns the "no mark seen" value -1 into 0; without it a whole
    // number would be multiplied three times instead of twice.
    for (decimals = std::max(decimals, 0); decimals < 2; ++decimals) n *= 10;
    return n;
}

// Holds a time sheet or a schedule row, with numbers in hundredths. The day texts are views into
// the table's bytes, so the RawTable must outlive each Sheet made from it.
struct Sheet {
    std::array<std::string_view, 31> days;
    std::int64_t fixed, clockis, clock, fakt, otpusk;  // fixed: dejur + cloz + clor
    // Adds all 31 cells whatever the month's length. The women's hours call it without overtime,
    // which leaves clockis out.
    std::int64_t hours(bool overtime) const {
        std::int64_t h = fixed + (overtime ? clockis : 0);
        for (std::string_view d : days) h += dayHours(d);
        return h;
    }
};

// Keeps the file's order, which matters later: where a key is stored twice, the maps built from
// this list keep the first record.
std::vector<Person> people(const RawTable& t) {
    const auto kdo = t.field("kdo"), tbn = t.field("tbn"), vidr = t.field("vidr"), ngraf = t.field("ngraf"),
               procent = t.field("procent"), pfuf = t.field("pfuf"), bso = t.field("bso"),
               pol = t.field("pol"), datap = t.field("datap"), datay = t.field("datay");
    std::vector<Person> out;
    for (std::size_t i = 0; i < t.records(); ++i) {
        const char* r = t.record(i);
        // An asterisk in a record's first byte is the dBase deletion mark. The record is still in
        // the file and must be skipped by hand.
        if (*r == '*') continue;
        const std::string_view p = bench::textAt(r, pol);
        out.push_back({bench::mantissaAt(r, kdo, 0), bench::mantissaAt(r, tbn, 0),
                       bench::mantissaAt(r, vidr, 0), bench::mantissaAt(r, ngraf, 0),
                       bench::mantissaAt(r, procent), bench::mantissaAt(r, pfuf),
                       bench::mantissaAt(r, bso, 0), p == kWomanUpper || p == kWomanLower,
                       bench::dateAt(r, datap), bench::dateAt(r, datay)});
    }
    return out;
}

// Returns repeated rows as they are and in file order. The sums need the repeats, and the callers
// take promzar's booking month from the first row.
std::vector<Pay> payRows(const RawTable& t) {
    const auto kdo = t.field("kdo"), tbn = t.field("tbn"), kdnu = t.field("kdnu"), smp = t.field("smp"),
               datar = t.field("datar"), datvz = t.field("datvz");
    std::vector<Pay> out;
    out.reserve(t.records());
    for (std::size_t i = 0; i < t.records(); ++i) {
        const char* r = t.record(i);
        if (*r == '*') continue;
        out.push_back({bench::mantissaAt(r, kdo, 0), bench::mantissaAt(r, tbn, 0),
                       bench::mantissaAt(r, kdnu, 0), bench::mantissaAt(r, smp), bench::dateAt(r, datar),
                       bench::dateAt(r, datvz)});
    }
    return out;
}

// The row stored last per employee and month.
std::map<std::tuple<std::int64_t, std::int64_t, int>, Sheet> sheets(const RawTable& t, bool archive) {
    const auto kdo = t.field("kdo"), tbn = t.field("tbn"), datar = t.field("datar"), dejur = t.field("dejur"),
               clockis = t.field("clockis"), cloz = t.field("cloz"), clor = t.field("clor"),
               clock = t.field("clock"), fakt = t.field("fakt_otr");
    std::array<RawTable::Field, 31> dayFields;
    for (int d = 0; d < 31; ++d) dayFields[std::size_t(d)] = t.field("daty" + std::to_string(d + 1));
    std::map<std::tuple<std::int64_t, std::int64_t, int>, Sheet> out;
    for (std::size_t i = 0; i < t.records(); ++i) {
        const char* r = t.record(i);
        if (*r == '*') continue;
        Sheet s{};
        for (int d = 0; d < 31; ++d) s.days[std::size_t(d)] = bench::textAt(r, dayFields[std::size_t(d)]);
        s.fixed = bench::mantissaAt(r, dejur) + bench::mantissaAt(r, cloz) + bench::mantissaAt(r, clor);
        s.clockis = bench::mantissaAt(r, clockis);
        s.clock = bench::mantissaAt(r, clock);
        s.fakt = bench::mantissaAt(r, fakt);
        // Only the archive's field is looked up; for tabel the value stays 0.
        s.otpusk = archive ? bench::mantissaAt(r, t.field("otpusk")) : 0;
        // Overwrites, so the last stored row wins, unlike the staff maps, where emplace keeps the
        // first.
        out.insert_or_assign(
            std::tuple{bench::mantissaAt(r, kdo, 0), bench::mantissaAt(r, tbn, 0), bench::dateAt(r, datar)},
            s);
    }
    return out;
}

// The row of each schedule and month.
std::map<std::pair<std::int64_t, int>, Sheet> schedules(const RawTable& t) {
    // Fills a Sheet with the day cells, hours and days of the schedule; the fields that only time
    // sheets use stay 0. As with the sheets, a later row for the same key replaces an earlier one.
    const auto ngraf = t.field("ngraf"), datar = t.field("datar"), clock = t.field("clock"),
               fakt = t.field("fakt_otr");
    std::array<RawTable::Field, 31> dayFields;
    for (int d = 0; d < 31; ++d) dayFields[std::size_t(d)] = t.field("daty" + std::to_string(d + 1));
    std::map<std::pair<std::int64_t, int>, Sheet> out;
    for (std::size_t i = 0; i < t.records(); ++i) {
        const char* r = t.record(i);
        if (*r == '*') continue;
        Sheet s{};
        for (int d = 0; d < 31; ++d) s.days[std::size_t(d)] = bench::textAt(r, dayFields[std::size_t(d)]);
        s.clock = bench::mantissaAt(r, clock);
        s.fakt = bench::mantissaAt(r, fakt);
        out.insert_or_assign({bench::mantissaAt(r, ngraf, 0), bench::dateAt(r, datar)}, s);
    }
    return out;
}

RawTable raw(const std::filesystem::path& folder, const char* alias) {
    return RawTable(bench::payrollTableFile(folder, alias));
}

// Looks for the number anywhere in the text, so "5080 7020" names both rows.
bool names(std::string_view strotru, std::string_view row) {
    return strotru.find(row) != std::string_view::npos;
}

// Cents divided by 10^digits, halves away from zero.
std::int64_t scaled(std::int64_t cents, std::int64_t by) {
    // Half the divisor is added before the division cuts off, and negatives are mirrored: by 1000,
    // 1,234,567 gives 1235 and -1500 gives -2. For kopecks that result is hundredths of a
    // thousand, 12.35.
    return cents >= 0 ? (cents + by / 2) / by : -((-cents + by / 2) / by);
}

using Figures = std::map<std::string, std::map<std::string, std::int64_t>>;  // rad -> field -> hundredths

// `predBounds`: the pay interval bounds 1 to 34 in kopecks, at [k - 1].
Figures byHand(const std::filesystem::path& folder, const std::vector<std::int64_t>& predBounds) {
    // Everything below points into these tables: names, day cells and row numbers are views of
    // their bytes. They must live until the figures are complete.
    const RawTable stabnT = raw(folder, "stabn"), backupT = raw(folder, "backup"),
                   sotdT = raw(folder, "sotd"), snuT = raw(folder, "snu"), nakT = raw(folder, "nak"),
                   promzarT = raw(folder, "promzar"), bacnakT = raw(folder, "bacnak"),
                   spnuT = raw(folder, "spnu"), tabelT = raw(folder, "tabel"),
                   atabelT = raw(folder, "atabel"), grafT = raw(folder, "graf");
    // The maps below hold pointers into these two vectors, so nothing may be added to them later.
    const std::vector<Person> stabn = people(stabnT), backup = people(backupT);
    std::map<std::int64_t, std::string_view> departments;  // kdo -> name
    {
        const auto kdo = sotdT.field("kdo"), no = sotdT.field("no");
        for (std::size_t i = 0; i < sotdT.records(); ++i)
            if (*sotdT.record(i) != '*')
                departments.emplace(bench::mantissaAt(sotdT.record(i), kdo, 0),
                                    bench::textAt(sotdT.record(i), no));
    }
    // strotru is searched for row numbers by content, while stored keeps the field's full width,
    // because one sum reads the numbers at fixed positions.
    struct Kind {
        std::string_view strotru, strotru2;
        std::string_view stored;
        std::int64_t fo;
    };
    std::map<std::int64_t, Kind> codes;
    {
        const auto kdnu = snuT.field("kdnu"), strotru = snuT.field("strotru"),
                   strotru2 = snuT.field("strotru2"), fo = snuT.field("fo");
        for (std::size_t i = 0; i < snuT.records(); ++i) {
            const char* r = snuT.record(i);
            if (*r != '*')
                codes.emplace(
                    bench::mantissaAt(r, kdnu, 0),
                    Kind{bench::textAt(r, strotru), bench::textAt(r, strotru2),
                         std::string_view(r + strotru.offset, strotru.size), bench::mantissaAt(r, fo, 0)});
        }
    }
    const std::vector<Pay> nak = payRows(nakT), promzar = payRows(promzarT), bacnak = payRows(bacnakT);
    // The booking date of the first promzar row stands for the whole table; an empty table gives
    // 0.
    const int promzarMonth = promzar.empty() ? 0 : promzar.front().datvz;
    const auto tabel = sheets(tabelT, false), atabel = sheets(atabelT, true);
    const auto graf = schedules(grafT);
    std::map<Key, const Person*> onStaff, archived;
    // Staff go in first, because the archive is then filtered against them: an archived record
    // gets in only if its department and number are not on staff.
    for (const Person& p : stabn) onStaff.emplace(Key{p.kdo, p.tbn}, &p);
    for (const Person& p : backup)
        if (!onStaff.contains({p.kdo, p.tbn})) archived.emplace(Key{p.kdo, p.tbn}, &p);
    // Tells whether a record stands for its person. A staff record always does, an archived one
    // only when the key is off the staff, so nobody with both is counted twice.
    auto counts = [&](const Person& p, bool isArchived) {
        return !isArchived || !onStaff.contains({p.kdo, p.tbn});
    };

    Figures f;
    // Headcounts at the end.
    std::int64_t main = 0, women = 0, maternity = 0, external = 0, civil = 0;
    for (const auto* list : {&stabn, &backup})
        for (const Person& p : *list) {
            const bool isArchived = list == &backup;
            if (!counts(p, isArchived) || !departments.contains(p.kdo)) continue;
            // Employed on the last day: hired by 31 March and not gone before 1 April. A datay of
            // 20260401 still counts, 20260310 does not.
            if ((p.datap != 0 && p.datap > kLast) || (p.datay != 0 && p.datay < A)) continue;
            // Taken from current staff alone; row 7010 later subtracts it from the number of
            // women.
            if (!isArchived && p.vidr == 0 && p.ngraf == kMaternity) ++maternity;
            if (p.vidr == 0) main += 1, women += p.woman;
            if (p.vidr == 1) ++external;
            if (p.vidr == 9) ++civil;
        }
    // The period's employee list.
    std::map<Key, const Person*> list;
    // A person drops out only if hired after the first day and gone before the quarter's end.
    // Employee 247 has 20260215 and 20260310 and is left out; either date alone would keep him in.
    for (const auto* people : {&stabn, &backup})
        for (const Person& p : *people)
            if (counts(p, people == &backup) && departments.contains(p.kdo) &&
                (p.datap == 0 || p.datap <= P || p.datay == 0 || p.datay >= A))
                list.emplace(Key{p.kdo, p.tbn}, &p);
    // Women's pay fund; every accrual row counts, a repeated one too.
    std::map<Key, std::int64_t> fundOf;
    // strotru2 must equal 1020 exactly here, while strotru is searched for parts. The limit of
    // 6000 shuts out code 5000, which has 1020 as well.
    for (const auto* rows : {&nak, &promzar, &bacnak})
        for (const Pay& a : *rows) {
            const auto c = codes.find(a.kdnu);
            if (a.kdnu <= 6000 || c == codes.end() || c->second.strotru2 != "1020" || a.datar < P ||
                a.datar >= A)
                continue;
            fundOf[{a.kdo, a.tbn}] += a.smp;
        }
    // Of departments with the same name only the lowest number stays: "Отдел 2" keeps 1 and loses
    // 7, 13 and the others. The women's fund then skips everyone in a department that was not
    // kept.
    std::map<std::string_view, std::int64_t> keptDepartment;
    for (const auto& [key, p] : list) {
        const auto [it, added] = keptDepartment.emplace(departments.at(p->kdo), p->kdo);
        if (!added) it->second = std::min(it->second, p->kdo);
    }
    std::int64_t womenFund = 0;
    for (const auto& [key, p] : list)
        if (p->vidr == 0 && !(p->pfuf < 0 && p->procent < 0) && p->woman &&
            keptDepartment.at(departments.at(p->kdo)) == p->kdo)
            womenFund += fundOf.contains(key) ? fundOf.at(key) : 0;

    // Pay sums.
    std::int64_t basic = 0, allowance = 0, bonus = 0, r5030 = 0, incentive = 0, aid = 0, sick = 0, first5 = 0,
                 ext = 0, civ = 0;
    // The staff record of the key for every source (a re-hired employee's archived pay included), the
    // archived one for archived pay of a key off the staff.
    auto ownerOf = [&](const Pay& a, bool fromArchive) -> const Person* {
        if (const auto it = onStaff.find({a.kdo, a.tbn}); it != onStaff.end()) return it->second;
        const auto it = fromArchive ? archived.find({a.kdo, a.tbn}) : archived.end();
        // No owner, as for numbers from 5000 up; the callers skip such an accrual.
        return it == archived.end() ? nullptr : it->second;
    };
    for (const auto* rows : {&nak, &promzar, &bacnak})
        for (const Pay& a : *rows) {
            if (rows == &nak && a.datvz == kWorking) continue;
            // Only bacnak rows may fall back on the archived record. The nak copy of employee
            // 1900's accrual therefore finds no owner and adds nothing here, although the women's
            // fund above sums it by key.
            const Person* p = ownerOf(a, rows == &bacnak);
            const auto c = codes.find(a.kdnu);
            if (p == nullptr || c == codes.end() || !departments.contains(p->kdo) || a.datar < P ||
                a.datar >= A)
                continue;
            const std::string_view s = c->second.strotru;
            // The tests are independent, so one accrual can enter several sums: code 6600 names
            // 5070 and goes into both aid and incentive. Sick pay goes by the accrual code, not by
            // the row text.
            if (p->vidr == 0) {
                if (a.kdnu == 8001) sick += a.smp;
                if (a.kdnu == 8002) first5 += a.smp;
                if (names(s, "5070")) aid += a.smp;
                if (names(s, "5060") || names(s, "5070")) incentive += a.smp;
                if (names(s, "5050")) bonus += a.smp;
                if (names(s, "5040")) allowance += a.smp;
                if (names(s, "5020")) basic += a.smp;
                if (names(s, "5030")) r5030 += a.smp;
            } else if (p->vidr == 1 || p->vidr == 9) {
                // The flag makes an accrual count once even if its text names several of the rows.
                // Each kind also accepts its own row, 7030 or 7040.
                bool hit = false;
                for (std::string_view row : {"5020", "5030", "5040", "5050", "5060", "5070", "5080"})
                    hit = hit || names(s, row);
                hit = hit || names(s, p->vidr == 1 ? "7030" : "7040");
                if (hit) (p->vidr == 1 ? ext : civ) += a.smp;
            }
        }

    // Pay intervals of March.
    auto wageRow = [](std::string_view s) {
        // Rows 7020 to 7040 are absent, so codes 7100 and 7200 are no part of the March wage; 6700
        // still is, through 5080.
        for (std::string_view row :
             {"5010", "5020", "5030", "5040", "5050", "5060", "5070", "5080", "5090", "5100", "5110"})
            if (names(s, row)) return true;
        return false;
    };
    // Summed by the month the pay is for, whatever month it was booked in, and by key without
    // asking for a staff record.
    std::map<Key, std::int64_t> wages;
    for (const auto* rows : {&nak, &promzar, &bacnak})
        for (const Pay& a : *rows) {
            const auto c = codes.find(a.kdnu);
            if (a.datar != L || a.kdnu <= 6000 || c == codes.end() || !wageRow(c->second.strotru)) continue;
            wages[{a.kdo, a.tbn}] += a.smp;
        }
    // Keys with a percentage above 50 on a wage code in spnu. Employee 14 has 50 on the card and
    // 60 here, so he passes the "more than half" test through this set.
    std::set<Key> overHalf;
    {
        const auto kdo = spnuT.field("kdo"), tbn = spnuT.field("tbn"), kdnu = spnuT.field("kdnu"),
                   procent = spnuT.field("procent"), datnu = spnuT.field("datnu"),
                   datku = spnuT.field("datku");
        for (std::size_t i = 0; i < spnuT.records(); ++i) {
            const char* r = spnuT.record(i);
            const auto c = codes.find(bench::mantissaAt(r, kdnu, 0));
            if (*r == '*' || c == codes.end() || c->first <= 6000 || !wageRow(c->second.strotru) ||
                bench::mantissaAt(r, procent) <= 5000)
                continue;
            // A row without a start date is accepted whatever its end date, and the fixture's rows
            // have none.
            const int from = bench::dateAt(r, datnu), to = bench::dateAt(r, datku);
            if (from == 0 || from <= A || to >= P)
                overHalf.insert({bench::mantissaAt(r, kdo, 0), bench::mantissaAt(r, tbn, 0)});
        }
    }
    // March pay of main staff from the period's list who had not left by 1 March and have more
    // than half a post by card, pfuf or spnu. The interval loop looks it up; a person missing here
    // can still count towards the full norm.
    std::map<Key, std::int64_t> lastPay;
    for (const auto& [key, p] : list)
        if (p->vidr == 0 && (p->datay == 0 || p->datay > L) && wages.contains(key) &&
            (p->procent > 5000 || p->pfuf > 5000 || overHalf.contains(key)))
            lastPay.emplace(key, wages.at(key));
    // Slots 21 to 34 are used, each by its own number, so the array has 35 places.
    std::array<std::int64_t, 35> interval{};
    std::int64_t fullNorm = 0;
    // In code page 866 these bytes are О, У and К. Only the first letter of the cell is tested.
    auto away = [](std::string_view v) {
        return v.starts_with("\x8E") || v.starts_with("\x93") || v.starts_with("\x8A");
    };
    for (const auto* people : {&stabn, &backup})
        for (const Person& p : *people) {
            const Key key{p.kdo, p.tbn};
            if (!counts(p, people == &backup) || p.vidr != 0 || (p.datay != 0 && p.datay <= P)) continue;
            if (p.procent <= 5000 && p.pfuf <= 5000 && !overHalf.contains(key)) continue;
            // Without a March row for the schedule there is no norm to compare with, so the
            // employee is left out.
            const auto g = graf.find({p.ngraf, L});
            if (g == graf.end()) continue;
            const auto c = codes.find(p.bso);
            // The pay code on the card decides the unit. Hourly staff are measured in hours, 168
            // stored as 16,800, the others in days, 21 stored as 2,100.
            const bool hourly = c != codes.end() && c->second.fo == 1;
            std::int64_t done = 0, norm = hourly ? g->second.clock : g->second.fakt;
            // For days, each cell with hours or an absence letter adds one day, 100 in hundredths.
            // For hours, an absence takes the schedule's hours of that day. In the fixture only
            // the two or three Б cells add nothing, so a daily employee gets 28 or 29 days.
            if (const auto s = tabel.find({p.kdo, p.tbn, L}); s != tabel.end()) {
                for (int d = 0; d < 31; ++d) {
                    const std::string_view v = s->second.days[std::size_t(d)];
                    if (hourly)
                        done += dayHours(away(v) ? g->second.days[std::size_t(d)] : v);
                    else if (dayHours(v) > 0 || away(v))
                        done += 100;
                }
            } else if (const auto s = atabel.find({p.kdo, p.tbn, L}); s != atabel.end()) {
                // An archived sheet is judged by its stored totals, not by its day cells.
                done = hourly ? s->second.clock : s->second.fakt + s->second.otpusk;
            } else {
                continue;
            }
            // At least half the norm is needed, and exactly half is enough: with 16,800
            // hundredths, 8,400 passes. Doubling done avoids a division that would round.
            if (norm <= 0 || 2 * done < norm) continue;
            // Counted before the pay is looked up, so row 6130 does not depend on a March wage.
            if (done == norm) ++fullNorm;
            if (const auto pay = lastPay.find(key); pay != lastPay.end()) {
                // Bounds are inclusive: pay equal to bound 22 stops at k = 22 and goes to slot 21.
                // Pay above bound 34 ends with k = 35 and goes to slot 34. The limit on k is
                // tested first, which keeps the index inside the vector.
                int k = 22;
                while (k <= 34 && pay->second > predBounds[static_cast<std::size_t>(k - 1)]) ++k;
                ++interval[std::size_t(k <= 34 ? k - 1 : 34)];
            }
        }

    // Women's hours.
    std::int64_t hours = 0;
    // Covers every woman on staff, with no test of vidr or department. The choice between current
    // and archived sheet is made month by month; the archived employees after this have atabel
    // alone.
    for (const Person& p : stabn) {
        if (!p.woman) continue;
        // Adding 100 steps through 20260101, 20260201 and 20260301.
        for (int m = P; m <= L; m += 100) {
            const auto s = tabel.find({p.kdo, p.tbn, m});
            if (s != tabel.end())
                hours += s->second.hours(false);
            else if (const auto a = atabel.find({p.kdo, p.tbn, m}); a != atabel.end())
                hours += a->second.hours(false);
        }
    }
    for (const Person& p : backup)
        if (p.woman && counts(p, true))
            for (int m = P; m <= L; m += 100)
                if (const auto a = atabel.find({p.kdo, p.tbn, m}); a != atabel.end())
                    hours += a->second.hours(false);

    // Effective-date sums of 5080, 5090 and 7020.
    std::map<std::string_view, std::int64_t> effective;
    for (const auto* rows : {&nak, &promzar, &bacnak})
        for (const Pay& a : *rows) {
            // Accruals in nak with promzar's booking date are left out, while promzar's own rows
            // go on to the date test.
            if (rows == &nak && a.datvz == promzarMonth) continue;
            const Person* p = ownerOf(a, rows == &bacnak);
            const auto c = codes.find(a.kdnu);
            // The later date decides. A March accrual booked in April gets 20260401, which is past
            // L, so it is not in these sums although the sums by datar include it.
            const int when = std::max(a.datar, a.datvz);
            if (p == nullptr || p->vidr != 0 || a.kdnu <= 6000 || c == codes.end() || when < P || when > L ||
                when % 100 != 1)
                continue;
            const std::string_view s = c->second.stored;
            // Two slots of four digits are read at offsets 0 and 5; a blank slot fails the digit
            // test. "5080 7020" adds the whole amount to both rows.
            for (std::size_t at : {std::size_t(0), std::size_t(5)})
                if (s.size() >= at + 4 && std::all_of(s.begin() + at, s.begin() + at + 4,
                                                      [](char x) { return x >= '0' && x <= '9'; }))
                    effective[s.substr(at, 4)] += a.smp;
        }

    // Staff movement.
    std::int64_t hired = 0, hiredW = 0, left = 0, leftW = 0, reg = 0, regW = 0;
    // Main staff only. Hired and left are moves within the quarter, while reg is who remains at
    // its end, so someone hired in February and still employed counts in both hired and reg.
    for (const auto* people : {&stabn, &backup})
        for (const Person& p : *people) {
            if (!counts(p, people == &backup) || p.vidr != 0 || !departments.contains(p.kdo)) continue;
            if (p.datap >= P && p.datap < A) hired += 1, hiredW += p.woman;
            if (p.datay >= P && p.datay < A) left += 1, leftW += p.woman;
            if ((p.datap == 0 || p.datap < A) && (p.datay == 0 || p.datay >= A)) reg += 1, regW += p.woman;
        }

    // Row 5030 is the total of its own codes plus those of 5040 and 5050, and row 5010 adds basic
    // and incentive pay to it.
    const std::int64_t additional = allowance + bonus + r5030;
    // Counts are multiplied by 100 because every figure in the map is in hundredths; the kopeck
    // sums and the hours already are.
    f["3020"] = {{"kol", 100 * hired}, {"sumall", 100 * hiredW}};
    f["3040"] = {{"kol", 100 * left}, {"sumall", 100 * leftW}};
    f["3070"] = {{"kol", 100 * reg}, {"sumall", 100 * regW}};
    const std::pair<const char*, std::int64_t> section3[] = {{"5010", incentive + basic + additional},
                                                             {"5020", basic},
                                                             {"5030", additional},
                                                             {"5040", allowance},
                                                             {"5050", bonus},
                                                             {"5060", incentive},
                                                             {"5070", aid},
                                                             {"5080", effective["5080"]},
                                                             {"5090", effective["5090"]},
                                                             {"5100", sick},
                                                             {"5110", first5}};
    for (const auto& [rad, v] : section3) f[rad]["summe"] = v;
    // The total of all the slots, so row 6010 equals rows 6020 to 6120 together.
    std::int64_t half = 0;
    for (int k = 21; k <= 34; ++k) half += interval[std::size_t(k)];
    f["6010"]["kol"] = 100 * half;
    // Slot 21 goes to row 6020 and slot 30 to 6110; the top four slots share row 6120.
    for (int k = 21; k <= 30; ++k)
        f[std::to_string(6020 + (k - 21) * 10)]["kol"] = 100 * interval[std::size_t(k)];
    f["6120"]["kol"] = 100 * (interval[31] + interval[32] + interval[33] + interval[34]);
    f["6130"]["kol"] = 100 * fullNorm;
    // Pay funds are divided by 1000, which turns kopecks into hundredths of a thousand.
    f["7010"] = {{"fot", scaled(womenFund, 1000)}, {"sr_kol", 100 * (women - maternity)}, {"chas", hours}};
    f["7020"] = {{"fot", scaled(effective["7020"], 1000)}, {"sr_kol", 100 * main}};
    f["7030"] = {{"fot", scaled(ext, 1000)}, {"sr_kol", 100 * external}};
    f["7040"] = {{"fot", scaled(civ, 1000)}, {"sr_kol", 100 * civil}};
    return f;
}

void BM_QuarterlyReportAgainstRawPass(benchmark::State& state) {
    Fixture fixture;
    Figures expected;
    std::vector<std::int64_t> bounds;
    // Relies on the bounds coming in order from 1 without gaps, since the hand pass finds bound k
    // by position.
    for (const auto& [k, bound] : fixture.bounds) bounds.push_back(bound.rescaled(2).mantissa());
    bench::timeAgainstBaseline(
        state, [] {},
        [&] {
            auto result = reports::payroll::labour::runQuarterly(fixture.reports, fixture.ini,
                                                                 fixture.options, {2026, 12, 28});
            if (auto* stop = std::get_if<framework::imports::ImportStop>(&result))
                state.SkipWithError(stop->text.c_str());
        },
        [&] { expected = byHand(fixture.folder, bounds); });
    // The check runs after the timing, on what the report left in trud. Each figure of the hand
    // pass is looked up by row and field and compared in hundredths; a row missing from trud makes
    // at() throw.
    db::Table trud(fixture.reports, reports::payroll::labour::trudTable(fixture.reports));
    std::map<std::string, db::Record> rows;
    for (const db::Record& r : trud.fetch()) rows.emplace(std::string(r["rad"].text()), r);
    for (const auto& [rad, fields] : expected)
        for (const auto& [field, value] : fields)
            if (rows.at(rad)[field].decimal().rescaled(2).mantissa() != value) {
                state.SkipWithError(("the report and the hand pass differ in " + rad + " " + field + ": " +
                                     rows.at(rad)[field].decimal().toString() + " against " +
                                     std::to_string(value))
                                        .c_str());
                return;
            }
    state.SetItemsProcessed(state.iterations() * (kEmployees + kArchived));
}
BENCHMARK(BM_QuarterlyReportAgainstRawPass)->Apply(pelt::bench::manualMilliseconds);

// ">>" for December by hand: per employee and month of January to November the sheet (current, else
// archived), its hours against the schedule's, and the employees whose accruals find no staff record.
struct Earlier {
    // The index is the month number, so 1 to 11 are filled and slot 0 stays 0. Millionths keep
    // each person's rounding small; the sums are cut to hundredths only at the end.
    std::array<std::int64_t, 12> all{}, staff{};  // millionths
    std::vector<std::string> warnings;
};

Earlier earlierByHand(const std::filesystem::path& folder) {
    const RawTable stabnT = raw(folder, "stabn"), backupT = raw(folder, "backup"),
                   sotdT = raw(folder, "sotd"), snuT = raw(folder, "snu"), nakT = raw(folder, "nak"),
                   promzarT = raw(folder, "promzar"), bacnakT = raw(folder, "bacnak"),
                   tabelT = raw(folder, "tabel"), atabelT = raw(folder, "atabel"),
                   grafT = raw(folder, "graf");
    const std::vector<Person> stabn = people(stabnT), backup = people(backupT);
    std::set<std::int64_t> departments;
    for (std::size_t i = 0; i < sotdT.records(); ++i)
        if (*sotdT.record(i) != '*')
            departments.insert(bench::mantissaAt(sotdT.record(i), sotdT.field("kdo"), 0));
    std::set<std::int64_t> codes;
    for (std::size_t i = 0; i < snuT.records(); ++i)
        if (*snuT.record(i) != '*') codes.insert(bench::mantissaAt(snuT.record(i), snuT.field("kdnu"), 0));
    const auto tabel = sheets(tabelT, false), atabel = sheets(atabelT, true);
    const auto graf = schedules(grafT);
    std::set<Key> onStaff;
    for (const Person& p : stabn) onStaff.insert({p.kdo, p.tbn});
    // Staff first, then archived people whose key is not on staff. The pointers refer to the two
    // vectors above, which must stay unchanged.
    std::vector<const Person*> employees;
    for (const Person& p : stabn) employees.push_back(&p);
    for (const Person& p : backup)
        if (!onStaff.contains({p.kdo, p.tbn})) employees.push_back(&p);
    auto away = [](std::string_view v) {
        return v.starts_with("\x8E") || v.starts_with("\x93") || v.starts_with("\x8A");
    };
    Earlier out;
    for (int m = 1; m <= 11; ++m) {
        // Month 1 gives 20260101 and month 11 gives 20261101, the form in which the sheets and
        // schedules are keyed.
        const int month = 20260001 + 100 * m;
        const int days =
            std::chrono::year_month_day_last(std::chrono::year(2026),
                                             std::chrono::month_day_last(std::chrono::month(unsigned(m))))
                .day()
                .
                operator unsigned();
        for (const Person* p : employees) {
            if (!departments.contains(p->kdo)) continue;
            // The current sheet comes first; the archived one is looked up only when there is
            // none.
            auto s = tabel.find({p->kdo, p->tbn, month});
            if (s == tabel.end()) s = atabel.find({p->kdo, p->tbn, month});
            if (s == atabel.end()) continue;
            const auto g = graf.find({p->ngraf, month});
            // The schedule's hours are the divisor below, so a missing schedule or one without
            // hours leaves the person out.
            if (g == graf.end() || g->second.clock <= 0) continue;
            std::int64_t h = s->second.fixed;
            // Stops at the month's last day: the fixture's February sheets have values in cells 29
            // to 31, which must not count.
            for (int d = 0; d < days; ++d) {
                const std::string_view v = s->second.days[std::size_t(d)];
                h += dayHours(away(v) ? g->second.days[std::size_t(d)] : v);
            }
            // A pfuf other than 0 takes precedence over procent. Percentages are in hundredths, so
            // 100 percent gives h * 10,000 * 100, the same as the branch for 0: no percentage
            // counts as a full post.
            const std::int64_t percent = p->pfuf != 0 ? p->pfuf : p->procent;
            const std::int64_t num = percent == 0 ? h * 1'000'000 : h * percent * 100;
            // Rounded to the nearest millionth. Someone who works the schedule's 168 hours at 50
            // percent gets 16,800 * 5,000 * 100 / 16,800 = 500,000, half a post.
            const std::int64_t share = (num + g->second.clock / 2) / g->second.clock;
            out.all[std::size_t(m)] += share;
            if (p->vidr == 0) out.staff[std::size_t(m)] += share;
        }
    }
    // known includes people whose department is not in sotd: they add no headcount above but cause
    // no warning either. warned limits each key to one message.
    std::set<Key> known, warned;
    for (const Person* p : employees) known.insert({p->kdo, p->tbn});
    const int promzarMonth = [&] {
        const std::vector<Pay> rows = payRows(promzarT);
        return rows.empty() ? 0 : rows.front().datvz;
    }();
    // The order of tables and rows sets the order of the warnings, and the benchmark compares the
    // two lists item by item.
    for (const auto* table : {&nakT, &promzarT, &bacnakT}) {
        for (const Pay& a : payRows(*table)) {
            // The later date must lie in January to November, the same range as the headcounts.
            const int when = std::max(a.datar, a.datvz);
            if (!codes.contains(a.kdnu) || (table == &nakT && a.datvz == promzarMonth)) continue;
            if (when < 20260101 || when > 20261101 || known.contains({a.kdo, a.tbn})) continue;
            if (!warned.insert({a.kdo, a.tbn}).second) continue;
            out.warnings.push_back(
                fmt::format("Вiдсутнiй в {}: код вiдд. - {:>6}, таб. № - {:>6}",
                            table == &bacnakT ? "архiвi звiльнених" : "довiднику працiвникiв", a.kdo, a.tbn));
        }
    }
    return out;
}

// The months' headcounts written into group 0 of spr_koef of a copy of the report file, in one transaction.
void writeEarlierByHand(const std::filesystem::path& file, const Earlier& earlier) {
    const bench::Connection c(file);
    bench::exec(c.db, "BEGIN");
    {
        // The inner block ends the prepared statement before COMMIT runs. The statement only
        // changes existing rows, so group 0 must already have its months in the file.
        const bench::Statement update(
            c.db,
            "UPDATE spr_koef SET summe1 = ?1, summe2 = ?2 WHERE ngrp = 0 AND nmonth = ?3 "
            "AND _pelt_deleted = 0");
        for (int m = 1; m <= 11; ++m) {
            // From millionths to hundredths: 1,234,567 is stored as 123.
            sqlite3_bind_int64(update.get(), 1, scaled(earlier.all[std::size_t(m)], 10'000));
            sqlite3_bind_int64(update.get(), 2, scaled(earlier.staff[std::size_t(m)], 10'000));
            sqlite3_bind_int64(update.get(), 3, m);
            update.step();
            // SQLite refuses new bindings on a statement that has been stepped until it is reset.
            update.reset();
        }
    }
    bench::exec(c.db, "COMMIT");
}

std::vector<std::int64_t> koefRows(const std::filesystem::path& file) {
    const bench::Connection c(file);
    // The fifth column tells an unset summe1 from a stored 0, and the fixed order makes the two
    // files' lists comparable.
    return bench::integers(
        c.db,
        "SELECT ngrp, nmonth, summe1, summe2, summe1 IS NULL FROM spr_koef WHERE _pelt_deleted = 0 "
        "ORDER BY ngrp, nmonth");
}

void BM_EarlierMonthsAgainstRawPass(benchmark::State& state) {
    Fixture fixture;
    reports::payroll::labour::MonthlyOptions options;
    options.headcountDecimals = 2;
    reports::payroll::labour::EarlierMonths67 result;
    Earlier expected;
    db::ensureTable(fixture.reports, reports::payroll::labour::sprKoefTable());
    db::Table koef(fixture.reports, reports::payroll::labour::sprKoefTable());
    // Group 0 is created before the file is copied, so both files start with the same rows and the
    // hand pass has rows to update.
    reports::payroll::labour::ensureKoefGroup(koef, 0);
    const std::filesystem::path leanFile = fixture.dir / "lean.db";
    std::filesystem::copy_file(fixture.dir / "kazna.db", leanFile);
    bench::timeAgainstBaseline(
        state, [] {},
        [&] {
            auto run = reports::payroll::labour::runEarlierMonths(fixture.reports, fixture.ini, options,
                                                                  {2026, 12, 1});
            if (auto* stop = std::get_if<framework::imports::ImportStop>(&run))
                state.SkipWithError(stop->text.c_str());
            else
                result = std::get<reports::payroll::labour::EarlierMonths67>(run);
        },
        [&] {
            // Reading the tables and writing the months are both part of the baseline's time, as
            // the report does both as well.
            expected = earlierByHand(fixture.folder);
            writeEarlierByHand(leanFile, expected);
        });
    // Compares every group and month that is not deleted, so a change outside group 0 would show
    // up too.
    if (koefRows(fixture.dir / "kazna.db") != koefRows(leanFile))
        return state.SkipWithError("the months written into spr_koef differ");
    if (result.warnings != expected.warnings) return state.SkipWithError("the warnings differ");
    for (const auto& m : result.months) {
        const std::size_t i = std::size_t(m.month);
        // The hand pass's millionths are rounded the same way as when they were written to its
        // file, then compared with the report's figures in hundredths.
        if (m.all.rescaled(2).mantissa() != scaled(expected.all[i], 10'000) ||
            m.staff.rescaled(2).mantissa() != scaled(expected.staff[i], 10'000))
            return state.SkipWithError(("the headcounts of month " + std::to_string(m.month) + " differ: " +
                                        m.all.toString() + " against " + std::to_string(expected.all[i]))
                                           .c_str());
    }
    state.SetItemsProcessed(state.iterations() * (kEmployees + kArchived));
}
BENCHMARK(BM_EarlierMonthsAgainstRawPass)->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
