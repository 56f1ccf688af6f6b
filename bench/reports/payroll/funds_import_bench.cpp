// The unemployment-insurance import over 300,000 postings, 5,000 staff cards and 200,000 payroll rows, as
// the settings window runs it: the ten tables read and checked, every cell of the quarter computed and
// written into the report record. The baseline is a lean pass written by hand over the raw record bytes
// of the same files: only the fields used, read at their offsets, summed in flat tables, the cells written
// into the same record of a copy of the report file over plain SQLite. The results and the two records are
// compared; "ratio" is the import's time over the baseline's.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/support/baseline_ratio.h"
#include "bench/support/payroll_folder.h"
#include "bench/support/record_cells.h"
#include "framework/imports/payroll_files.h"
#include "framework/record_set/record_set.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "reports/payroll/funds/fund_tables.h"
#include "reports/payroll/funds/straxx_import.h"
#include "support/temp_dir.h"

namespace {

using namespace pelt;
using framework::imports::PayrollRow;
using framework::imports::PayrollTableWriter;

constexpr int kPostings = 300'000;
constexpr int kCards = 5'000;
// Split over three tables by the fixture: 100,000 rows in nak, 50,000 in promzar and 50,000 in
// bacnak.
constexpr int kPayRows = 200'000;

dbf::Value day(int y, int m, int d) {
    return std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                                       std::chrono::day(static_cast<unsigned>(d))};
}
dbf::Value cents(std::int64_t c) { return db::Decimal::fromMantissa(c, 2); }
dbf::Value whole(std::int64_t v) { return db::Decimal(v); }

// Settings: tBs, tSs, ndoc2, ndoc3, nFaki, kekv2, kekv3.
const std::vector<std::string> kSettings = {"652", "01", "21", "22", "", "", ""};

// Builds the ten source tables and one report record before the timing. The cards and the payroll
// rows have to agree on department and number, since byHand joins them on that pair; both take the
// department as 1 + number % 40.
struct Fixture : bench::PayrollFolder {
    std::unique_ptr<db::Table> straxx;
    std::int64_t recno = 0;

    Fixture() {
        {
            auto w = table("balans");
            for (int i = 0; i < kPostings; ++i) {
                // Month and kind both follow i and share the factor 3, so each month of the
                // quarter meets only two kinds: April has 0 and 3, May 1 and 4, June 2 and 5. The
                // accrual document 6001, kind 5, thus falls in the quarter only in June.
                const int month = 1 + i % 9;
                const int kind = i % 6;
                static const std::int64_t kDocs[] = {99994, 699994, 333, 901, 902, 6001};
                static const char* const kWhat[] = {"", "", "", "внески 50040100", "внески 50040200", ""};
                // The rates are 0.0220 for every fourth posting and 0.0160 for the others. Kind 1
                // sits on odd i and so carries only 0.0160, which leaves May without any sum at
                // the higher rate.
                w->append({{"ndoc", whole(kDocs[kind])},
                           {"data", day(2026, month, 1 + i % 28)},
                           {"datareg", day(2026, month, 1)},
                           {"kol", cents(100'000 + i % 50'000)},
                           {"cena", i % 4 == 0 ? db::Decimal::fromMantissa(220, 4)
                                               : db::Decimal::fromMantissa(160, 4)},
                           {"summe", cents(1'000 + i % 9'000)},
                           {"bsdeb", std::string(kind >= 3 ? "652" : "801")},
                           {"ssdeb", std::string("01")},
                           {"bskre", std::string(kind >= 3 ? "311" : "652")},
                           {"sskre", std::string("01")},
                           {"kdodeb", whole(1 + i % 40)},
                           {"kdokre", whole(1 + i % 40)},
                           {"what", std::string(kWhat[kind])}});
            }
            w->finish();
        }
        {
            auto w = table("ostatok");
            // Account 652 stands on odd rows and 6521 on even ones, and byHand takes both by their
            // first three characters. Every fifth row is dated 2025 and every third has
            // sub-account 02; these are skipped. Debit exceeds credit by 2 * i cents, so the
            // balance ends on the debit side.
            for (int i = 0; i < 2'000; ++i)
                w->append({{"bs", std::string(i % 2 ? "652" : "6521")},
                           {"ss", std::string(i % 3 ? "01" : "02")},
                           {"kdo", whole(1 + i % 40)},
                           {"datareg", day(i % 5 ? 2026 : 2025, 1, 1)},
                           {"summedeb", cents(i * 7)},
                           {"summekre", cents(i * 5)}});
            w->finish();
        }
        {
            auto w = table("oper");
            // Operation 21 is a multiple of 3 and gets the pair 801/311, while 22 gets 652/311,
            // the pair that postings of kinds 3 to 5 carry.
            for (int op = 1; op <= 30; ++op)
                w->append({{"op", whole(op)},
                           {"bsdeb", std::string(op % 3 ? "652" : "801")},
                           {"bskre", std::string("311")}});
            w->finish();
        }
        {
            auto w = table("sotd");
            for (int kdo = 1; kdo <= 40; ++kdo) w->append({{"kdo", whole(kdo)}, {"faki", whole(kdo % 4)}});
            w->finish();
        }
        {
            auto w = table("snu");
            // Codes run from 5990 to 6009 and odd k sets prum to 1. byHand wants a code above 6000
            // as well, which leaves 6001, 6003, 6005, 6007 and 6009.
            for (int k = 0; k < 20; ++k)
                w->append({{"kdnu", whole(5990 + k)}, {"prum", whole(k % 2)}, {"p12", db::Decimal(1)}});
            w->finish();
        }
        // Shared by current and former cards, so both get the same mix of flags. Only cards with
        // nadosoc 1 have a datasoce, from 2000 to 2019, which lies on both sides of the 2007 and
        // 2009 limits in byHand.
        const auto card = [](int i) {
            return PayrollRow{{"kdo", whole(1 + i % 40)},
                              {"tbn", whole(i)},
                              {"nadosoc", whole(i % 3 == 0 ? 1 : 0)},
                              {"petna", whole(i % 17 == 0 ? 2 : 0)},
                              {"vidr", whole(i % 11 == 0 ? 9 : 1)},
                              {"ktsz", std::string(i % 7 == 0 ? "2" : "1")},
                              {"datasoce", i % 3 == 0 ? day(2000 + i % 20, 1, 1) : dbf::Value()},
                              {"datap", day(2010 + i % 17, 1 + i % 12, 1)}};
        };
        {
            auto w = table("stabn");
            for (int i = 0; i < kCards; ++i) w->append(card(i));
            w->finish();
        }
        {
            auto w = table("backup");
            // Former staff take the numbers 5000 to 5499, straight after the current ones, so no
            // number belongs to both. datay spreads the leaving dates over the twelve months, and
            // only April to June count for the quarter.
            for (int i = kCards; i < kCards + 500; ++i) {
                PayrollRow row = card(i);
                row.emplace_back("datay", day(2026, 1 + i % 12, 10));
                w->append(row);
            }
            w->finish();
        }
        // The third value is the first staff number of the table. It also picks the cycle: 5,000
        // current people for nak and promzar, the 500 former ones for bacnak, so that each payroll
        // row finds its card.
        for (auto [alias, count, first] : {std::tuple{"nak", kPayRows / 2, 0},
                                           {"promzar", kPayRows / 4, 0},
                                           {"bacnak", kPayRows / 4, kCards}}) {
            auto w = table(alias);
            for (int i = 0; i < count; ++i) {
                const int person = first + i % (first ? 500 : kCards);
                w->append({{"kdo", whole(1 + person % 40)},
                           {"tbn", whole(person)},
                           {"kdnu", whole(5990 + i % 20)},
                           {"smp", cents(50'000 + i % 10'000)},
                           {"datvz", day(2026, 1 + i % 9, 1)}});
            }
            w->finish();
        }
        db::ensureTable(reports, reports::payroll::funds::straxxTable());
        straxx = std::make_unique<db::Table>(reports, reports::payroll::funds::straxxTable());
        // The record is for the second quarter of 2026, which byHand has as its own bounds S and
        // E. The number is kept because both passes write into this record.
        recno = *framework::record_set::RecordSet(*straxx).create(2026, 2);
    }
};

// ---- The hand pass over the raw bytes ----

struct RawTable {
    std::string bytes;
    std::uint32_t count = 0;
    std::uint16_t header = 0, length = 0;
    std::map<std::string, std::pair<int, int>> fields;  // offset and width

    explicit RawTable(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The record count and the two lengths are stored little-endian and are copied as they
        // stand, so this reading expects a little-endian machine.
        std::memcpy(&count, bytes.data() + 4, 4);
        std::memcpy(&header, bytes.data() + 8, 2);
        std::memcpy(&length, bytes.data() + 10, 2);
        // Offsets begin at 1 because byte 0 of each record is the deletion flag. Fields follow one
        // another without gaps, so each offset is the sum of the widths before it.
        int offset = 1;
        // Field descriptors take 32 bytes each from byte 32, and a 0x0D byte closes the list.
        for (std::size_t p = 32; bytes[p] != 0x0D; p += 32) {
            std::string name(bytes.data() + p, strnlen(bytes.data() + p, 11));
            // Names are lowered so that at() can be asked in lower case whatever the file holds.
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const int width = static_cast<unsigned char>(bytes[p + 16]);
            fields[name] = {offset, width};
            offset += width;
        }
    }
    // Points into `bytes`, so the pointer, and any view textAt makes from it, is good only while
    // the table lives.
    const char* record(std::uint32_t i) const {
        return bytes.data() + header + static_cast<std::size_t>(i) * length;
    }
    // Throws std::out_of_range when the table has no such field, so a missing column stops the
    // pass instead of reading as zero.
    std::pair<int, int> at(const char* name) const { return fields.at(name); }
};

// A number field as a whole count of 10^-scale.
std::int64_t fixed(const char* r, std::pair<int, int> f, int scale) {
    std::int64_t v = 0;
    // -1 until a decimal point is met, then the number of digits after it. Without a point the
    // whole scale is added at the end.
    int decimals = -1;
    bool negative = false;
    for (const char* p = r + f.first; p < r + f.first + f.second; ++p) {
        if (*p == '-')
            negative = true;
        else if (*p == '.')
            decimals = 0;
        else if (*p >= '0' && *p <= '9') {
            v = v * 10 + (*p - '0');
            if (decimals >= 0) ++decimals;
        }
    }
    // Only adds missing decimals and never cuts any, so the scale must not be smaller than the
    // number of decimals in the field. At scale 2 the text "12.5" becomes 125 with one decimal,
    // then 1250. A blank field gives 0.
    for (int d = decimals < 0 ? 0 : decimals; d < scale; ++d) v *= 10;
    return negative ? -v : v;
}
// Returns the date as a number such as 20260430, which compares in calendar order. A blank date
// gives 0, below every bound used here; what the loop made of its spaces is thrown away.
int date(const char* r, std::pair<int, int> f) {
    int v = 0;
    for (int i = 0; i < 8; ++i) v = v * 10 + (r[f.first + i] - '0');
    return r[f.first] == ' ' ? 0 : v;
}
std::string_view textAt(const char* r, std::pair<int, int> f) {
    std::string_view s(r + f.first, static_cast<std::size_t>(f.second));
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

using Cells = std::map<std::string, std::int64_t>;  // field -> cents

// The months of the quarter's positions, as the report names them.
constexpr std::array<const char*, 4> kQuarterMonths = {"", "Квітень", "Травень", "Червень"};

// `texts` gets the month names of the positions with an employer's or a transfer's sum.
Cells byHand(const std::filesystem::path& folder, bench::RecordTexts& texts) {
    constexpr int S = 20260401, E = 20260630;
    Cells cells;
    // Indexed by month for the rate 0.0160 and by month + 12 for 0.0220, so December at the higher
    // rate would need index 24. The arrays of four below are indexed by the position in the
    // quarter, 1 to 3.
    std::array<std::int64_t, 25> rsum{}, ssum{};
    // The flags tell a month without postings from one whose sum is zero: the first gets no cell
    // at all, the second a cell of 0.
    std::array<bool, 25> lowSeen{}, highSeen{};
    std::array<std::int64_t, 4> rn{}, sn{}, rp{}, sp{};
    std::array<bool, 4> rnSeen{}, snSeen{}, rpSeen{};
    std::int64_t srn = 0, ssn = 0;
    std::set<std::int64_t> accruals;
    {
        const RawTable snu(folder / "SNU.dbf");
        const auto kdnu = snu.at("kdnu"), prum = snu.at("prum");
        for (std::uint32_t i = 0; i < snu.count; ++i) {
            const char* r = snu.record(i);
            if (*r != '*' && fixed(r, kdnu, 0) > 6000 && fixed(r, prum, 0) == 1)
                accruals.insert(fixed(r, kdnu, 0));
        }
    }
    std::set<std::pair<std::string, std::string>> employerOps, personOps;
    {
        const RawTable oper(folder / "oper.dbf");
        const auto op = oper.at("op"), deb = oper.at("bsdeb"), kre = oper.at("bskre");
        for (std::uint32_t i = 0; i < oper.count; ++i) {
            const char* r = oper.record(i);
            if (*r == '*') continue;
            const std::int64_t code = fixed(r, op, 0);
            // Copied into strings because the set outlives the table whose bytes the views point
            // into.
            const std::pair accounts{std::string(textAt(r, deb)), std::string(textAt(r, kre))};
            // 21 and 22 are the third and fourth values of kSettings, written out again here; the
            // two places have to change together.
            if (code == 21) employerOps.insert(accounts);
            if (code == 22) personOps.insert(accounts);
        }
    }
    // Marks the months that have a posting of an accrual document. It has to be filled from the
    // postings before the payroll tables are read, since pay() skips the months not marked.
    std::array<bool, 13> taken{};
    {
        const RawTable t(folder / "balans.dbf");
        const auto ndoc = t.at("ndoc"), data = t.at("data"), datareg = t.at("datareg"), kol = t.at("kol"),
                   cena = t.at("cena"), summe = t.at("summe"), deb = t.at("bsdeb"), kre = t.at("bskre"),
                   what = t.at("what");
        for (std::uint32_t i = 0; i < t.count; ++i) {
            const char* r = t.record(i);
            if (*r == '*') continue;
            const std::int64_t doc = fixed(r, ndoc, 0);
            const int reg = date(r, datareg);
            const bool employer = doc == 99994 || doc == 699994, person = doc == 333 || doc == 334;
            // The months of the year before the quarter go only into srn and ssn. The chain of
            // checks uses datareg here, while the payments further down go by data, so one posting
            // may count under one date and not under the other.
            if (reg >= 20260101 && reg < S) {
                if (employer) srn += fixed(r, summe, 2);
                if (person) ssn += fixed(r, summe, 2);
            }
            if (reg >= S && reg <= E) {
                // May gives month 5 and position (5 - 1) % 3 + 1 = 2. The sums by rate use the
                // month, the other sums the position.
                const int month = reg / 100 % 100, position = (month - 1) % 3 + 1;
                // Read at scale 4, so 0.0160 is 160 and 0.0220 is 220, and the rates compare
                // exactly as whole numbers.
                const std::int64_t rate = fixed(r, cena, 4);
                if (employer && rate == 160) {
                    rsum[month] += fixed(r, kol, 2);
                    ssum[month] += fixed(r, kol, 2);
                    lowSeen[month] = true;
                }
                if (employer && rate == 220) {
                    rsum[month + 12] += fixed(r, kol, 2);
                    highSeen[month] = true;
                }
                if (employer) rn[position] += fixed(r, summe, 2), rnSeen[position] = true;
                if (person) sn[position] += fixed(r, summe, 2), snSeen[position] = true;
                if (accruals.contains(doc)) taken[month] = true;
            }
            const int posted = date(r, data);
            // Leaves the posting only now, after the sums by datareg, which must not depend on
            // this date.
            if (posted < S || posted > E) continue;
            const std::string_view purpose = textAt(r, what);
            const std::pair accounts{std::string(textAt(r, deb)), std::string(textAt(r, kre))};
            const int position = (posted / 100 % 100 - 1) % 3 + 1;
            // A payment needs both the code in its purpose and an account pair of the operation.
            // The code is plain digits, so it can be searched for without decoding the Cyrillic
            // words next to it.
            if (purpose.find("50040100") != std::string_view::npos && employerOps.contains(accounts))
                rp[position] += fixed(r, summe, 2), rpSeen[position] = true;
            if (purpose.find("50040200") != std::string_view::npos && personOps.contains(accounts))
                sp[position] += fixed(r, summe, 2);
        }
    }
    for (int m = 4; m <= 6; ++m) {
        if (lowSeen[m])
            cells["rsum" + std::to_string(m)] = rsum[m], cells["ssum" + std::to_string(m)] = ssum[m];
        if (highSeen[m]) cells["rsum" + std::to_string(m + 12)] = rsum[m + 12];
    }
    // These two, like rp and sp below, are written even when zero, unlike the cells guarded by a
    // flag.
    cells["srn"] = srn;
    cells["ssn"] = ssn;
    for (int p = 1; p <= 3; ++p) {
        if (rnSeen[p]) cells["rn" + std::to_string(p)] = rn[p];
        if (snSeen[p]) cells["sn" + std::to_string(p)] = sn[p];
        cells["rp" + std::to_string(p)] = rp[p];
        cells["sp" + std::to_string(p)] = sp[p];
        if (rnSeen[p]) texts["mon" + std::to_string(p)] = kQuarterMonths[std::size_t(p)];
        // mon_ is filled for a position with either an employer's sum or a transfer, mon only for
        // one with an employer's sum.
        if (rnSeen[p] || rpSeen[p]) texts["mon_" + std::to_string(p)] = kQuarterMonths[std::size_t(p)];
    }
    // Cards: the flags of each person, and the counts of the quarter.
    struct Flags {
        bool pensioner, disabled, serviceman;
    };
    std::array<std::int64_t, 4> counts{};
    // Fills the flags for pay() and adds to the same four counts for both files. `left` chooses
    // the date test: former staff count when they left within the quarter, current staff when they
    // joined by its end.
    const auto cards = [&](const char* file, bool left, std::unordered_map<std::int64_t, Flags>& flags) {
        const RawTable t(folder / file);
        const auto kdo = t.at("kdo"), tbn = t.at("tbn"), nadosoc = t.at("nadosoc"), petna = t.at("petna"),
                   vidr = t.at("vidr"), ktsz = t.at("ktsz"), datasoce = t.at("datasoce"),
                   datap = t.at("datap");
        for (std::uint32_t i = 0; i < t.count; ++i) {
            const char* r = t.record(i);
            if (*r == '*') continue;
            const std::int64_t n = fixed(r, nadosoc, 0);
            const int since = date(r, datasoce);
            const bool disabled = textAt(r, ktsz) == "2";
            // Department and number in one key, which stays unique while numbers are below
            // 1,000,000: department 5 with number 4 gives 5000004.
            const std::int64_t key = fixed(r, kdo, 0) * 1'000'000 + fixed(r, tbn, 0);
            // Stored before the date test, so a person left out of the counts can still have
            // payroll rows summed. Here the first flag needs nadosoc 1 and the second anything but
            // 1, so they exclude each other; the third may join either.
            flags[key] = {n == 1 && since < 20090101, n != 1 && disabled, fixed(r, petna, 0) == 2};
            const bool counted = left ? [&] {
                const int leaving = date(r, t.at("datay"));
                return leaving >= S && leaving <= E;
            }()
                                      : date(r, datap) <= E;
            if (!counted) continue;
            // The counts have conditions of their own: this one wants a date from 2007 on, whereas
            // the pensioner flag wants one before 2009. A card dated 2008 with nadosoc 1 meets
            // both.
            if (n == 1 && since >= 20070101) ++counts[0];
            if (disabled && n == 0) ++counts[1];
            if (fixed(r, vidr, 0) == 9) ++counts[2];
            if (fixed(r, petna, 0) == 2) ++counts[3];
        }
    };
    std::unordered_map<std::int64_t, Flags> current, former;
    cards("stabn.dbf", false, current);
    cards("backup.dbf", true, former);
    std::array<std::int64_t, 3> groups{};
    // Sums the rows whose month is marked in `taken` and whose code is an accrual, joined to the
    // cards by key. With these tables only June is marked: row 131 is dated 1 June with code 6001
    // and passes.
    const auto pay = [&](const char* file, const std::unordered_map<std::int64_t, Flags>& flags) {
        const RawTable t(folder / file);
        const auto kdo = t.at("kdo"), tbn = t.at("tbn"), kdnu = t.at("kdnu"), smp = t.at("smp"),
                   datvz = t.at("datvz");
        for (std::uint32_t i = 0; i < t.count; ++i) {
            const char* r = t.record(i);
            if (*r == '*') continue;
            const int month = date(r, datvz);
            if (month < S || month > E || !taken[month / 100 % 100] || !accruals.contains(fixed(r, kdnu, 0)))
                continue;
            const auto found = flags.find(fixed(r, kdo, 0) * 1'000'000 + fixed(r, tbn, 0));
            if (found == flags.end()) continue;
            // Separate tests, as one amount may belong to two groups: number 119 is divisible by 7
            // and by 17 but not by 3, so it goes into groups 1 and 2.
            if (found->second.pensioner) groups[0] += fixed(r, smp, 2);
            if (found->second.disabled) groups[1] += fixed(r, smp, 2);
            if (found->second.serviceman) groups[2] += fixed(r, smp, 2);
        }
    };
    // Needs `taken`, `accruals` and both card maps complete. Former staff's rows are matched only
    // against the former cards.
    pay("promzar.dbf", current);
    pay("nak.dbf", current);
    pay("bacnak.dbf", former);
    cells["rtd4"] = groups[0];
    cells["rtd5"] = groups[1];
    cells["srtd2"] = groups[2];
    const char* const kCounts[][4] = {{"f11", "f22", "f33", "f44"},
                                      {"f111", "f222", "f333", "f444"},
                                      {"s1", "s2", "s3", "s4"},
                                      {"d1", "d2", "d3", "d4"}};
    // Row g holds one count and column q the quarter, so only the second column gets a number.
    // Cells are in hundredths, hence a count of 12 is stored as 1200, and the other quarters are
    // set to 0.
    for (int g = 0; g < 4; ++g)
        for (int q = 0; q < 4; ++q) cells[kCounts[g][q]] = q == 1 ? counts[g] * 100 : 0;
    {
        const RawTable t(folder / "ostatok.dbf");
        const auto bs = t.at("bs"), ss = t.at("ss"), datareg = t.at("datareg"), deb = t.at("summedeb"),
                   kre = t.at("summekre");
        std::int64_t debit = 0, credit = 0;
        for (std::uint32_t i = 0; i < t.count; ++i) {
            const char* r = t.record(i);
            if (*r == '*' || date(r, datareg) != 20260101 || textAt(r, ss) != "01") continue;
            const std::string_view account = textAt(r, bs);
            if (account.substr(0, 3) != "652" && account != "65" && account != "6") continue;
            debit += fixed(r, deb, 2);
            credit += fixed(r, kre, 2);
        }
        // The net balance lands on one side and the other cell gets 0; equal totals make both 0.
        cells["rad1"] = credit > debit ? credit - debit : 0;
        cells["rad9"] = credit > debit ? 0 : debit - credit;
    }
    return cells;
}

void BM_UnemploymentImportAgainstRawPass(benchmark::State& state) {
    Fixture fixture;
    // The hand pass writes its cells into a copy of the report file.
    const std::filesystem::path leanFile = fixture.dir / "lean.db";
    // Copied after the fixture has created the record, so the same record number exists in both
    // files.
    std::filesystem::copy_file(fixture.dir / "kazna.db", leanFile);
    const std::string table = fixture.straxx->decl().name;
    Cells expected;
    bench::timeAgainstBaseline(
        state,
        [&] {
            const auto result =
                reports::payroll::funds::importStraxx(*fixture.straxx, fixture.recno, kSettings, fixture.ini);
            if (result.stop) state.SkipWithError(result.stop->text.c_str());
        },
        [&] {
            bench::RecordTexts months;
            expected = byHand(fixture.folder, months);
            bench::writeRecordCells(leanFile, table, fixture.recno, expected, months);
        });
    // Compares the records as a whole, so a cell that only one of the passes filled can show up
    // here. The loop below goes only through the hand pass's cells and names the first field that
    // differs.
    if (bench::recordText(fixture.dir / "kazna.db", table, fixture.recno) !=
        bench::recordText(leanFile, table, fixture.recno))
        state.SkipWithError("the import and the hand pass leave other records");
    const db::Record record = *fixture.straxx->get(fixture.recno);
    for (const auto& [field, value] : expected)
        if (record[field].decimal().rescaled(2).mantissa() != value) {
            state.SkipWithError(("the import and the hand pass differ in " + field).c_str());
            break;
        }
    state.SetItemsProcessed(state.iterations() * (kPostings + kCards + kPayRows));
}
BENCHMARK(BM_UnemploymentImportAgainstRawPass)->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
