// The income-tax declaration's import over 5,000 employees with 20 accrual rows each (4,500 current,
// 500 dismissed), as the settings window runs it: the thirteen tables read and checked, both passes,
// the register, postings and balances summed and the declaration's rows written. The baseline is a lean
// pass written by hand over the raw record bytes of the same files: the fields used read at their
// offsets, the same employee runs in flat arrays of fixed-point numbers. The rows of both are compared;
// "ratio" is the import's time over the baseline's.
#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "bench/support/baseline_ratio.h"
#include "bench/support/payroll_folder.h"
#include "bench/support/raw_dbf.h"
#include "platform/db/schema_sync.h"
#include "reports/tax/ndsf_import.h"
#include "schema/reference_books.h"
#include "schema/report_schema.h"

namespace {

using namespace pelt;
using framework::imports::PayrollRow;

// These counts fix the load: 5,000 employees with 20 rows each make 100,000 accrual rows, the
// figure the benchmark later reports as items processed per iteration.
constexpr int kCurrent = 4'500, kDismissed = 500, kRowsEach = 20;
constexpr int kPostings = 20'000, kBalances = 2'000, kRegister = 5'000;

dbf::Value day(int y, int m, int d) {
    return std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                                       std::chrono::day(static_cast<unsigned>(d))};
}
// Takes the amount as a whole number of cents, so cents(10'000) is 100.00.
dbf::Value cents(std::int64_t c) { return db::Decimal::fromMantissa(c, 2); }
dbf::Value whole(std::int64_t v) { return db::Decimal(v); }
dbf::Value text(const char* s) { return std::string(s); }

// Codes: 6001 kind 101, 6002 kind 102 and 6003 kind 103 covered by the allowance, 6004 kind "01",
// 6005 of kind 104 not taxable; 700 and 681 tax codes; 800 the sick-leave code.
struct CodeDecl {
    // upod 1 makes the code taxable and korka 1 counts it towards the allowance; byHand reads both
    // back from SNU.dbf.
    int code;
    const char* kind;
    int upod, korka;
};
constexpr CodeDecl kCodes[] = {{6001, "101", 1, 0}, {6002, "102", 1, 1}, {6003, "103", 1, 1},
                               {6004, "01", 1, 0},  {6005, "104", 0, 0}, {700, "", 0, 0},
                               {681, "", 0, 0},     {800, "", 0, 0}};
// An employee's 20 rows go through this list twice, so the position in it also decides the month
// and day a code gets. Code 681, for example, falls on i = 6 (1 March) and i = 16 (April).
constexpr int kRowCodes[] = {6001, 6002, 6003, 6004, 6005, 700, 681, 6001, 6002, 700};

// The boxes are addressed by position, so the declaration must have at least 14 of them. The
// values have to agree with the constants in byHand: the dates with m1 and m2, 50 and 20 with its
// shares of 5'000 and 2'000, the code lists with its tax and sick sets. A change on one side alone
// makes the rows differ.
std::vector<std::string> settings() {
    std::vector<std::string> v(reports::tax::incomeTaxImportDecl().boxes.size());
    v[0] = "01/03/2026";
    v[1] = "50";
    v[2] = "01/02/2026";  // M2 at 20 %
    v[7] = "20";
    v[12] = "0700,0681,    ,";
    v[13] = "0800,    ,";
    return v;
}

struct Fixture : bench::PayrollFolder {
    // The comma expression runs ensureTable before the db::Table is constructed on the same
    // declaration. The reports database comes from the base class, which is built before these
    // members.
    db::Table heads{(db::ensureTable(reports, reports::tax::ndsfMainTable()),
                     db::Table(reports, reports::tax::ndsfMainTable()))};
    db::Table rows{(db::ensureTable(reports, reports::tax::ndsfAddTable()),
                    db::Table(reports, reports::tax::ndsfAddTable()))};
    db::Table book{(db::ensureTable(reports, *schema::reportSchema().find("ndsf_spr")),
                    db::Table(reports, *schema::reportSchema().find("ndsf_spr")))};
    db::Table nal{(db::ensureTable(reports, schema::nal()), db::Table(reports, schema::nal()))};
    std::int64_t recno = 0;

    Fixture() {
        {
            auto w = table("snu");
            // Only code 800 gets an account, 651 with 01. byHand joins the two into "65101" and
            // looks for postings credited to it.
            for (const CodeDecl& c : kCodes)
                w->append({{"kdnu", whole(c.code)},
                           {"oznaka", text(c.kind)},
                           {"upod", whole(c.upod)},
                           {"korka", whole(c.korka)},
                           {"bs", text(c.code == 800 ? "651" : "")},
                           {"ss", text(c.code == 800 ? "01" : "")}});
            w->finish();
        }
        {
            auto w = table("oznaka");
            for (int k = 101; k <= 105; ++k)
                w->append({{"oznaka", text(std::to_string(k).c_str())}, {"proc_pod", whole(15)}});
            w->finish();
        }
        // Current employees are numbered 0 to 4,499 and dismissed ones 4,500 to 4,999, so no
        // number occurs in both staff tables.
        for (auto [staff, pay, first, count] : {std::tuple{"stabn", "nak", 0, kCurrent},
                                                std::tuple{"backup", "bacnak", kCurrent, kDismissed}}) {
            auto cards = table(staff);
            auto accruals = table(pay);
            for (int p = first; p < first + count; ++p) {
                // Every seventh employee has vidr 2 and every fifth has bso 6002; either gives
                // main kind 102. Employee 1 has neither and gets 101, while employee 5 gets 102
                // through the kind of code 6002.
                cards->append({{"kdo", whole(1 + p % 40)},
                               {"tbn", whole(p)},
                               {"vidr", whole(p % 7 == 0 ? 2 : 0)},
                               {"bso", whole(p % 5 == 0 ? 6002 : 0)}});
                // An employee's rows are written one after another. byHand depends on this,
                // because it closes an employee as soon as the key changes.
                for (int i = 0; i < kRowsEach; ++i) {
                    const int code = kRowCodes[i % 10];
                    // Rows 0-7 fall in March, 8-15 in February and 16-19 in April, and every third
                    // one is dated the 15th. That leaves rows which count in the accrued pass but
                    // not in the paid one, such as i = 2 on 15 March.
                    const int month = i < 8 ? 3 : i < 16 ? 2 : 4;
                    accruals->append({{"kdo", whole(1 + p % 40)},
                                      {"tbn", whole(p)},
                                      {"kdnu", whole(code)},
                                      {"datvz", day(2026, month, i % 3 == 2 ? 15 : 1)},
                                      {"smp", cents(10'000 + (p * 37 + i * 101) % 90'000)},
                                      {"sfonda", cents(code == 700 ? 5'000 * (p % 3) : 0)}});
                }
            }
            cards->finish();
            accruals->finish();
        }
        {
            auto w = table("balans");
            // The remainders spread the postings over the cases of rows 02, 05 and 06. i = 1 is a
            // March posting 661/311 of 10.01 for row 02; i = 19 is March with credit 651 01, 10.19
            // for row 05; i = 11 is the same account in April, 10.11 for row 06.
            for (int i = 0; i < kPostings; ++i)
                w->append({{"data", day(2026, 2 + i % 3, 1)},
                           {"datareg", day(2026, 2 + i % 3, 1)},
                           {"summe", cents(1'000 + i % 9'000)},
                           {"bsdeb", text(i % 2 ? "661" : "801")},
                           {"bskre", text(i % 4 == 1   ? "311"
                                          : i % 4 == 3 ? "651"
                                                       : "664")},
                           {"sskre", text(i % 8 == 3 ? "01" : "02")}});
            w->finish();
        }
        {
            auto w = table("ostatok");
            // Row 14 takes April balances of code 800. i = 1 counts with 5.01, i = 2 is dated
            // March and i = 5 has code 0, so neither of those does.
            for (int i = 0; i < kBalances; ++i)
                w->append({{"bs", text(i % 2 ? "661" : "651")},
                           {"kdo", whole(1 + i % 40)},
                           {"datareg", day(2026, 3 + i % 2, 1)},
                           {"summekre", cents(500 + i)},
                           {"auto", text(i % 3 ? "Z" : "")},
                           {"kdnu", whole(i % 5 ? 800 : 0)}});
            w->finish();
        }
        {
            auto w = table("uchet");
            // byHand keeps period 1 with a non-zero stat: i = 4 passes with 1,000.04 of income, i
            // = 0 has stat 0 and i = 1 has period 2.
            for (int i = 0; i < kRegister; ++i)
                w->append({{"rik", whole(2026)},
                           {"period", whole(1 + i % 4)},
                           {"stat", whole(i % 3)},
                           {"kdo", whole(1 + i % 40)},
                           {"tbn", whole(i)},
                           {"s_dox", cents(100'000 + i)},
                           {"v_tax", cents(15'000 + i)},
                           {"s_tax", cents(16'000 + i)}});
            w->finish();
        }
        // These four tables are finished without a record, so they exist in the folder but are
        // empty.
        for (const char* alias : {"sotd", "svp", "pos", "orgi"}) table(alias)->finish();
        // The nine codes are the same nine keys that byHand returns. The comparison looks codes up
        // with at(), which throws for a code missing there, so a new row is needed in both places.
        for (const char* c : {"01", "02", "03", "04", "05", "06", "07", "08", "14"})
            book.insert(db::FieldValues{{"nstr", c}, {"gr", db::Decimal(1)}, {"cname", std::string(c)}});
        recno = reports::tax::createIncomeTax({heads, rows, book}, {2026, 3, 1}, {2026, 3, 31}, 0, {});
    }
};

// ---- The hand pass over the raw bytes ----

using bench::dateAt;
using bench::mantissaAt;
using bench::RawTable;
using bench::textAt;
using Rows = std::map<std::string, std::int64_t>;  // code -> cents

// Amounts at 10^-8.
constexpr std::int64_t kUnit = 100'000'000;

struct Code {
    // True for a code with a kind of its own and also for the tax codes 700 and 681, whose kind is
    // blank. Rows of codes without it are left out of the sums by employee.
    bool hasKind = false;
    // 0 stands for a kind below 101, such as "01" of code 6004; its amounts then go to the
    // employee's main kind.
    int kind = 0;
    bool taxable = false, allowance = false;
};

Rows byHand(const std::filesystem::path& folder) {
    // Dates are compared as YYYYMMDD numbers, whose numeric order is the calendar order. The last
    // day of March is included in the range.
    constexpr int m1 = 20260301, m2 = 20260201, next = 20260401, last = 20260331;
    const std::unordered_set<std::int64_t> tax{700, 681}, sick{800};
    std::unordered_map<std::int64_t, Code> codes;
    std::vector<std::string> sickAccounts;
    {
        const RawTable t(folder / "SNU.dbf");
        const auto& kdnu = t.field("kdnu");
        const auto &oz = t.field("oznaka"), &upod = t.field("upod"), &korka = t.field("korka");
        const auto &bs = t.field("bs"), &ss = t.field("ss");
        for (std::size_t i = 0; i < t.records(); ++i) {
            const char* r = t.record(i);
            // An asterisk in the first byte of a DBF record marks it as deleted.
            if (*r == '*') continue;
            const std::int64_t c = mantissaAt(r, kdnu, 0);
            const std::string_view k = textAt(r, oz);
            const int kind = k.empty() ? 0 : static_cast<int>(bench::mantissaOf(k.data(), k.size(), 0));
            // try_emplace keeps the first record of a repeated code. Code 800 has no kind and is
            // no tax code, so its hasKind stays false.
            codes.try_emplace(c, Code{!k.empty() || tax.contains(c), kind >= 101 ? kind : 0,
                                      mantissaAt(r, upod, 0) == 1, mantissaAt(r, korka, 0) == 1});
            if (sick.contains(c))
                sickAccounts.push_back(std::string(textAt(r, bs)) + std::string(textAt(r, ss)));
        }
    }
    // Indexed by the kind itself, hence 181 places for kinds up to 180. A rate of 15 % is held as
    // 1'500, and the first non-zero rate of a kind is kept.
    std::array<std::int64_t, 181> percent{};  // at 10^-2
    {
        const RawTable t(folder / "oznaka.dbf");
        const auto &oz = t.field("oznaka"), &p = t.field("proc_pod");
        for (std::size_t i = 0; i < t.records(); ++i) {
            const char* r = t.record(i);
            const std::int64_t k = mantissaAt(r, oz, 0);
            if (*r != '*' && k > 0 && k <= 180 && percent[static_cast<std::size_t>(k)] == 0)
                percent[static_cast<std::size_t>(k)] = mantissaAt(r, p, 2);
        }
    }
    // The first three are sums at 10^-8 that toCents rounds once at the end; r08 is already in
    // cents and goes into the result as it is.
    std::int64_t income = 0, accruedTax = 0, paidTax = 0, r08 = 0;
    // Loads the staff cards of one pair of files and then reads its accruals twice, first for the
    // paid tax and then for the accrued tax and income. The outer sums are shared by both calls.
    const auto pass = [&](const char* staffFile, const char* payFile, bool current) {
        std::unordered_map<std::int64_t, std::pair<std::int64_t, std::int64_t>> staff;  // vidr, bso
        {
            const RawTable t(folder / staffFile);
            const auto &kdo = t.field("kdo"), &tbn = t.field("tbn"), &vidr = t.field("vidr"),
                       &bso = t.field("bso");
            for (std::size_t i = 0; i < t.records(); ++i) {
                const char* r = t.record(i);
                // Department and number are packed into one key: department 2 with number 41 gives
                // 2'000'041. The keys stay distinct while the number is below 1'000'000. The first
                // card of a repeated key wins.
                if (*r != '*')
                    staff.try_emplace(mantissaAt(r, kdo, 0) * 1'000'000 + mantissaAt(r, tbn, 0),
                                      std::pair{mantissaAt(r, vidr, 0), mantissaAt(r, bso, 0)});
            }
        }
        const RawTable t(folder / payFile);
        const auto &kdo = t.field("kdo"), &tbn = t.field("tbn"), &kdnu = t.field("kdnu"),
                   &datvz = t.field("datvz"), &smp = t.field("smp"), &sfonda = t.field("sfonda");
        for (const bool paid : {true, false}) {
            // -1 means that no employee is open yet, so the first flush, or the one after a table
            // without matching rows, does nothing.
            std::int64_t key = -1;
            // Per kind, T holds the taxable share, N the non-taxable share and A the full amounts
            // under the allowance. W is the share of the tax codes, F the sum of sfonda, C the
            // full amounts of code 681 and K the full taxable amounts under the allowance.
            std::array<std::int64_t, 181> T{}, N{}, A{};
            std::int64_t W = 0, F = 0, C = 0, K = 0;
            const auto flush = [&] {
                if (key < 0) return;
                const auto found = staff.find(key);
                // An employee without a card is treated as vidr 0 and bso 0, which gives main kind
                // 101.
                const auto [vidr, bso] =
                    found == staff.end() ? std::pair<std::int64_t, std::int64_t>{0, 0} : found->second;
                // vidr gives the main kind, but a known bso code with hasKind overrides it. If
                // that code's kind lies outside 101-180, the result is 101 whatever vidr says.
                int m = vidr == 0 ? 101 : 102;
                if (const auto b = codes.find(bso); bso != 0 && b != codes.end() && b->second.hasKind)
                    m = b->second.kind >= 101 && b->second.kind <= 180 ? b->second.kind : 101;
                // Without code 681, K takes the place of F. In the accrued pass that happens only
                // if F is zero; in the paid pass it replaces whatever F held.
                if (C == 0 && (paid || F == 0)) F = K;
                std::int64_t V = 0;
                // The other kinds are worked out first, because the main kind gets what they leave
                // of W. The order upwards matters too: F is used up along the way, so kind 102
                // draws on it before 103.
                for (int k = 101; k <= 180; ++k) {
                    if (k == m) continue;
                    const std::int64_t base = T[k], p = percent[k];
                    std::int64_t kindTax = 0;
                    if (A[k] != 0) {
                        // F covers the base wholly or in part. With a base of 300.00, F of 100.00
                        // and 15 %, the tax is (300.00 - 100.00) * 1'500 / 10'000 = 30.00 and F
                        // drops to 0. At a zero rate a partly covered base leaves F for the later
                        // kinds.
                        if (F >= base)
                            F -= base;
                        else if (p != 0)
                            kindTax = (base - F) * p / 10'000, F = 0;
                    } else {
                        kindTax = base * p / 10'000;
                    }
                    V += kindTax;
                    // The comma keeps both additions under the if. Income is added in the accrued
                    // pass only; the paid pass would otherwise add its shares of the same rows
                    // again.
                    if (T[k] + N[k] != 0)
                        (paid ? paidTax : accruedTax) += kindTax, income += paid ? 0 : T[k] + N[k];
                }
                // The main kind takes the remainder instead of a computed tax: with W at 120.00
                // and V at 30.00 it gets 90.00. It also takes part without income of its own when
                // a remainder is left.
                if (T[m] + N[m] != 0 || W - V != 0)
                    (paid ? paidTax : accruedTax) += W - V, income += paid ? 0 : T[m] + N[m];
                T = {}, N = {}, A = {};
                W = F = C = K = 0;
            };
            for (std::size_t i = 0; i < t.records(); ++i) {
                const char* r = t.record(i);
                if (*r == '*') continue;
                const int date = dateAt(r, datvz);
                std::int64_t share = 0;  // percent at 10^-2
                // The paid pass matches the exact dates, 50 % for 1 March and 20 % for 1 February;
                // the accrued pass takes any day of March in full. A row of 15 March thus has
                // share 0 in the first and 10'000 in the second.
                if (paid)
                    share = date == m1 ? 5'000 : date == m2 ? 2'000 : 0;
                else
                    share = date >= m1 && date <= last ? 10'000 : 0;
                if (share == 0) continue;
                const std::int64_t k = mantissaAt(r, kdo, 0) * 1'000'000 + mantissaAt(r, tbn, 0);
                // flush must run before key changes, as it looks up the card of the employee being
                // closed.
                if (k != key) flush(), key = k;
                const std::int64_t c = mantissaAt(r, kdnu, 0);
                // Row 08: the current employees' code-681 accruals of M1, met in the accrued pass.
                if (current && !paid && c == 681 && date == m1) r08 += mantissaAt(r, smp);
                const auto code = codes.find(c);
                if (code == codes.end() || !code->second.hasKind) continue;
                const std::int64_t s = mantissaAt(r, smp, 2) * (kUnit / 100);
                // Dividing first loses nothing, since s is a multiple of 1'000'000, and it keeps
                // the product small. 123.45 is 12'345'000'000; at 50 % it becomes 6'172'500'000,
                // or 61.725, with the half cent kept.
                const std::int64_t a = s / 10'000 * share;
                // The tax codes 700 and 681 lie below this limit, so they never enter T, N or A.
                if (c > 6000) {
                    const auto& info = code->second;
                    std::size_t kind =
                        info.kind >= 101 && info.kind <= 180 ? static_cast<std::size_t>(info.kind) : 0;
                    // Resolves the main kind by the same rule as flush, with key already set to
                    // this employee. The two must stay alike, or the amount would land in a kind
                    // taxed by its rate instead of by the remainder of W.
                    if (kind == 0) {
                        const auto found = staff.find(key);
                        const auto [vidr, bso] = found == staff.end()
                                                     ? std::pair<std::int64_t, std::int64_t>{0, 0}
                                                     : found->second;
                        int m = vidr == 0 ? 101 : 102;
                        if (const auto b = codes.find(bso); bso != 0 && b != codes.end() && b->second.hasKind)
                            m = b->second.kind >= 101 && b->second.kind <= 180 ? b->second.kind : 101;
                        kind = static_cast<std::size_t>(m);
                    }
                    if (info.taxable) {
                        T[kind] += a;
                        if (info.allowance) K += s;
                    } else {
                        N[kind] += a;
                    }
                    // A, like K, C and F, takes the full amount, while T, N and W take the share
                    // of the pass.
                    if (info.allowance) A[kind] += s;
                }
                if (tax.contains(c)) {
                    W += a;
                    F += mantissaAt(r, sfonda, 2) * (kUnit / 100);
                    if (c == 681) C += s;
                }
            }
            // No key change follows the last row, so the last employee is closed here.
            flush();
        }
    };
    // Only the first call may add to row 08, which counts current employees alone.
    pass("stabn.dbf", "nak.dbf", true);
    pass("backup.dbf", "bacnak.dbf", false);

    std::int64_t dox = 0, vtax = 0, stax = 0;
    {
        const RawTable t(folder / "uchet.dbf");
        const auto &rik = t.field("rik"), &period = t.field("period"), &stat = t.field("stat");
        const auto &a = t.field("s_dox"), &b = t.field("v_tax"), &c = t.field("s_tax");
        for (std::size_t i = 0; i < t.records(); ++i) {
            const char* r = t.record(i);
            if (*r == '*' || mantissaAt(r, rik, 0) != 2026 || mantissaAt(r, period, 0) != 1 ||
                mantissaAt(r, stat, 0) == 0)
                continue;
            dox += mantissaAt(r, a), vtax += mantissaAt(r, b), stax += mantissaAt(r, c);
        }
    }
    std::int64_t r02 = 0, r05 = 0, r06 = 0;
    {
        const RawTable t(folder / "balans.dbf");
        const auto &data = t.field("data"), &datareg = t.field("datareg"), &summe = t.field("summe");
        const auto &deb = t.field("bsdeb"), &kre = t.field("bskre"), &skre = t.field("sskre");
        for (std::size_t i = 0; i < t.records(); ++i) {
            const char* r = t.record(i);
            if (*r == '*') continue;
            const std::string_view credit = textAt(r, kre);
            if (dateAt(r, data) == m1 && textAt(r, deb) == "661" &&
                (credit == "301" || credit == "664" || credit == "321" || credit == "311"))
                r02 += mantissaAt(r, summe);
            const int reg = dateAt(r, datareg);
            if (reg != m1 && reg != next) continue;
            const std::string account = std::string(credit) + std::string(textAt(r, skre));
            for (const std::string& s : sickAccounts) {
                // Compares as many characters as the shorter side has: "65101" matches "65101" and
                // also a bare "651", but not "65102". Requiring n > 0 keeps an empty account from
                // matching everything.
                const std::size_t n = std::min(s.size(), account.size());
                if (n > 0 && account.compare(0, n, s, 0, n) == 0) {
                    (reg == m1 ? r05 : r06) += mantissaAt(r, summe);
                    // A posting is counted once even if several sick-leave accounts match it.
                    break;
                }
            }
        }
    }
    std::int64_t r14 = 0;
    {
        const RawTable t(folder / "ostatok.dbf");
        const auto &datareg = t.field("datareg"), &kdnu = t.field("kdnu"), &kre = t.field("summekre");
        for (std::size_t i = 0; i < t.records(); ++i) {
            const char* r = t.record(i);
            if (*r != '*' && dateAt(r, datareg) == next && sick.contains(mantissaAt(r, kdnu, 0)))
                r14 += mantissaAt(r, kre);
        }
    }
    const auto toCents = [](std::int64_t units) {
        const std::int64_t half = kUnit / 200;
        // Rounds halves away from zero, relying on integer division cutting towards zero:
        // 6'172'500'000 plus 500'000 gives 6'173 cents, and the negative amount gives -6'173.
        return (units >= 0 ? units + half : units - half) / (kUnit / 100);
    };
    // Row 03 is rounded before the register's cents are added, and row 07 is derived from that
    // rounded figure, so the printed rows add up exactly.
    const std::int64_t r03 = toCents(paidTax) + vtax;
    return {{"01", toCents(income) + dox},
            {"02", r02},
            {"03", r03},
            {"04", toCents(accruedTax) + stax},
            {"05", r05},
            {"06", r06},
            {"07", r03 + r05 - r06},
            {"08", r08},
            {"14", r14}};
}

void BM_IncomeTaxImportAgainstRawPass(benchmark::State& state) {
    // The tables are written once here, before the timing call, and both passes read the same
    // files.
    Fixture fixture;
    const std::vector<std::string> values = settings();
    Rows expected;
    bench::timeAgainstBaseline(
        state,
        [&] {
            const auto outcome = reports::tax::importIncomeTax(
                {fixture.heads, fixture.rows, fixture.book}, fixture.nal, fixture.recno, values,
                {.vuzIni = fixture.ini, .headGroup = 0, .sickLeavePaid = [] { return true; }});
            if (!outcome.done()) state.SkipWithError(outcome.text.c_str());
        },
        [&] { expected = byHand(fixture.folder); });
    // The rows are read back from the database after the timed runs and checked against the last
    // result of the hand pass. Both sides are compared as whole cents.
    const std::string key((*fixture.heads.get(fixture.recno))["pkey"].text());
    for (const db::Record& r : reports::tax::incomeTaxRows(fixture.rows, key)) {
        const std::string code = reports::tax::rowCode(r);
        if (r["summe"].decimal().rescaled(2).mantissa() != expected.at(code)) {
            state.SkipWithError(("the import and the hand pass differ in row " + code).c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * (kCurrent + kDismissed) * kRowsEach);
}
BENCHMARK(BM_IncomeTaxImportAgainstRawPass)->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
