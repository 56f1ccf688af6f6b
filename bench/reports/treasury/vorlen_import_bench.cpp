// The Form 2 import from the accounting product over N postings, as the report window runs it: the
// chart of accounts read, the postings read record by record into the totals per code by the bank and
// expense accounts, and the report's rows written. The baseline is a hand-written pass over the
// postings' record bytes, read in blocks, that parses only the fields the sums use, amounts straight into
// cents, dates and account pairs compared as numbers made of their bytes, sums them in a flat table by
// code and writes them into a copy of the same report over plain SQLite, one prepared UPDATE in one
// transaction; "ratio" is the import's time over the baseline's, and the two sides' totals and the rows
// they leave must agree.
//
//   bench_treasury_vorlen_import [--postings=N] [benchmark flags]
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/support/baseline_ratio.h"
#include "bench/support/posting_tables.h"
#include "bench/support/raw_dbf.h"
#include "bench/support/size_flag.h"
#include "bench/support/sqlite_statement.h"
#include "framework/report/report_condition.h"
#include "platform/db/container.h"
#include "platform/db/inserter.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "reports/treasury/imports/vorlen_import.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"
#include "support/temp_dir.h"

namespace {

using namespace pelt;

constexpr text::Date kDate{2010, 3, 31};

// A Form 2 report of the KPK on the report date with a row for every code.
struct Report {
    Report() : db(dir / "kazna.db", db::OpenMode::Create) {
        db::ensureTable(db, reports::treasury::form2());
        table = std::make_unique<db::Table>(db, reports::treasury::form2());
        db::Inserter rows(*table, {"datvz", "kpk", "kekv", "nstr", "p_adi_tp", "d_m", "m_k"});
        std::int64_t nstr = 0;
        for (const auto code : bench::PostingTables::codes())
            rows.add({db::DateText{"2010-03-31"}, bench::PostingTables::kKpk, code, nstr += 10, 1, 1, 1});
        rows.finish();
        window.add("datvz", db::DateText{"2010-03-31"})
            .add("kpk", bench::PostingTables::kKpk)
            .add("p_adi_tp", 1);
    }

    test::TempDir dir;
    db::Container db;
    std::unique_ptr<db::Table> table;
    framework::report::ReportCondition window;
};

reports::treasury::imports::CodeTotals runImport(const bench::PostingTables& tables, Report& report) {
    namespace imports = reports::treasury::imports;
    const imports::VorlenValues values{.cBs = "363", .cBsZat = "801/  ,"};
    const imports::DbfColumns chart = imports::readColumns(tables.chart());
    auto totals = imports::vorlenCodeTotals(reports::treasury::form2Layout().vorlen, tables.postings(), chart,
                                            bench::PostingTables::kKpk, kDate, values);
    imports::writeVorlenTotals(*report.table, report.window, reports::treasury::form2Layout().vorlen, totals,
                               values);
    return totals;
}

// Cents received, paid and spent under one economic code; `posted` when a posting of the window has it.
struct HandTotal {
    std::int64_t received = 0, cash = 0, actual = 0;
    bool posted = false;
    bool operator==(const HandTotal& o) const {
        return received == o.received && cash == o.cash && actual == o.actual;
    }
};
// The KPK's totals at the index of their code.
using HandTotals = std::vector<HandTotal>;

bool same(const char* at, std::string_view text) { return std::memcmp(at, text.data(), text.size()) == 0; }

std::int64_t wholeOf(const char* at, std::size_t size) { return bench::mantissaOf(at, size, 0); }

// The bytes of an account and its sub-account as one number.
std::uint64_t sideOf(const char* r, const bench::RawTable::Field& bs, const bench::RawTable::Field& ss) {
    std::uint64_t side = 0;
    for (std::size_t i = 0; i < bs.size; ++i) side = side << 8 | static_cast<unsigned char>(r[bs.offset + i]);
    for (std::size_t i = 0; i < ss.size; ++i) side = side << 8 | static_cast<unsigned char>(r[ss.offset + i]);
    return side;
}

// A date's eight digits as a number that orders as the dates do.
std::uint64_t dayOf(const char* at) {
    std::uint64_t v;
    std::memcpy(&v, at, sizeof v);
    return __builtin_bswap64(v);
}

// The same sums by hand over the record bytes: bank debits received (returns paid back), bank credits
// paid (returns taken off what was received), expense debits spent (returns off expense credits). The
// bank accounts are the chart's pairs marked as banks under account 363.
HandTotals sumByHand(const bench::PostingTables& tables) {
    std::vector<std::uint64_t> banks;  // sideOf
    {
        const bench::RawTable chart(tables.chart());
        const auto &bs = chart.field("bs"), &ss = chart.field("ss"), &bank = chart.field("bank");
        for (std::size_t i = 0; i < chart.records(); ++i) {
            const char* r = chart.record(i);
            if (r[0] != '*' && same(r + bs.offset, "363") && wholeOf(r + bank.offset, bank.size) == 1)
                banks.push_back(sideOf(r, bs, ss));
        }
    }
    const bench::RawTable postings(tables.postings(), true);
    const auto at = [&](const char* name) { return postings.field(name); };
    const auto kfk = at("kfk"), spz = at("spz"), data = at("data"), bsdeb = at("bsdeb"), ssdeb = at("ssdeb"),
               bskre = at("bskre"), sskre = at("sskre"), summe = at("summe"), kateg = at("kateg1");
    const auto isBank = [&](std::uint64_t side) {
        return std::find(banks.begin(), banks.end(), side) != banks.end();
    };
    const std::uint64_t expense = sideOf("801  ", {"", 0, 3}, {"", 3, 2});
    const std::uint64_t from = dayOf("20100101"), to = dayOf("20100331");
    HandTotals totals;
    postings.eachRecord(tables.postings(), [&](const char* r) {
        const std::uint64_t day = dayOf(r + data.offset);
        if (r[0] == '*' || day < from || day > to ||
            wholeOf(r + kfk.offset, kfk.size) != bench::PostingTables::kKpk)
            return;
        const auto code = static_cast<std::size_t>(wholeOf(r + spz.offset, spz.size));
        if (code >= totals.size()) totals.resize(code + 1);
        HandTotal& t = totals[code];
        t.posted = true;
        const std::int64_t amount = bench::mantissaOf(r + summe.offset, summe.size);
        const bool isReturn = wholeOf(r + kateg.offset, kateg.size) == -1;
        const std::uint64_t debit = sideOf(r, bsdeb, ssdeb), credit = sideOf(r, bskre, sskre);
        if (isBank(debit)) (isReturn ? t.cash : t.received) += isReturn ? -amount : amount;
        if (isBank(credit)) (isReturn ? t.received : t.cash) += isReturn ? -amount : amount;
        if (!isReturn && debit == expense) t.actual += amount;
        if (isReturn && credit == expense) t.actual -= amount;
    });
    return totals;
}

// The totals written into the report's rows of the window by code, crossed cells kept, in one
// transaction.
void writeByHand(const std::filesystem::path& report, const HandTotals& totals) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(report.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("open");
    bench::exec(db, "BEGIN");
    {
        const bench::Statement update(
            db,
            "UPDATE form2 SET sum_fin = iif(sum_fin = -100, sum_fin, ?1), sum_kas = iif(sum_kas = -100, "
            "sum_kas, ?2), sum_fak = iif(sum_fak = -100, sum_fak, ?3) WHERE datvz = '2010-03-31' AND kpk = "
            "?4 "
            "AND p_adi_tp = 1 AND kekv = ?5 AND _pelt_deleted = 0");
        sqlite3_bind_int64(update.get(), 4, bench::PostingTables::kKpk);
        for (std::size_t code = 0; code < totals.size(); ++code) {
            const HandTotal& t = totals[code];
            if (!t.posted) continue;
            sqlite3_bind_int64(update.get(), 1, t.received);
            sqlite3_bind_int64(update.get(), 2, t.cash);
            sqlite3_bind_int64(update.get(), 3, t.actual);
            sqlite3_bind_int64(update.get(), 5, static_cast<std::int64_t>(code));
            update.step();
            update.reset();
        }
    }
    bench::exec(db, "COMMIT");
    sqlite3_close_v2(db);
}

// Every row of a report file with its three written cells, blanks told from zeros.
std::string storedRows(const std::filesystem::path& report) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(report.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string out;
    {
        const bench::Statement st(
            db,
            "SELECT kpk || ' ' || kekv || ' ' || quote(sum_fin) || ' ' || quote(sum_kas) "
            "|| ' ' || quote(sum_fak) FROM form2 ORDER BY _pelt_recno");
        while (st.step()) out.append(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0))) += '\n';
    }
    sqlite3_close_v2(db);
    return out;
}

// True when the import's totals are those of the hand pass, code by code.
bool sameTotals(const reports::treasury::imports::CodeTotals& ours, const HandTotals& hand) {
    std::size_t nonZero = 0;
    for (const HandTotal& t : hand) nonZero += t != HandTotal{};
    std::size_t matched = 0;
    const auto cents = [](const db::Decimal& d) { return d.rescaled(2).mantissa(); };
    for (const auto& [key, t] : ours) {
        const auto code = static_cast<std::size_t>(key.second);
        const HandTotal mine{cents(t.received), cents(t.cash), cents(t.actual)};
        const HandTotal theirs =
            key.first == bench::PostingTables::kKpk && code < hand.size() ? hand[code] : HandTotal{};
        if (mine != theirs) return false;
        matched += mine != HandTotal{};
    }
    return matched == nonZero;
}

const bench::PostingTables& tablesOf(std::int64_t postings) {
    static std::map<std::int64_t, std::unique_ptr<bench::PostingTables>> built;
    auto& slot = built[postings];
    if (!slot) slot = std::make_unique<bench::PostingTables>(postings);
    return *slot;
}

int gPostings = 100'000;

void BM_VorlenImportAgainstHandPass(benchmark::State& state) {
    const auto& tables = tablesOf(gPostings);
    Report report, leanReport;
    const std::filesystem::path leanFile = leanReport.dir / "kazna.db";
    reports::treasury::imports::CodeTotals ours;
    HandTotals hand;
    bench::timeAgainstBaseline(
        state, [&] { ours = runImport(tables, report); },
        [&] {
            hand = sumByHand(tables);
            writeByHand(leanFile, hand);
        });
    if (!sameTotals(ours, hand)) state.SkipWithError("the import and the hand pass gave different totals");
    if (storedRows(report.dir / "kazna.db") != storedRows(leanFile))
        state.SkipWithError("the import and the hand pass leave other rows");
    state.SetItemsProcessed(state.iterations() * gPostings);
}

}  // namespace

int main(int argc, char** argv) {
    bench::takeSize(argc, argv, "postings", gPostings);
    benchmark::RegisterBenchmark(
        ("VorlenImportAgainstHandPass/postings:" + std::to_string(gPostings)).c_str(),
        BM_VorlenImportAgainstHandPass)
        ->Apply(bench::manualMilliseconds);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
