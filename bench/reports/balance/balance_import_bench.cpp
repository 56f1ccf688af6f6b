// The balance import from the accounting product over 100,000 balances and 200,000 postings, as the
// window runs it: the account map and the sources read, the balances summed per row as they are read,
// the postings valued for the posting-formula rows and the report's rows written. The baseline is a
// lean pass over the raw record bytes that reads the same fields of the same files and sums them as
// integers in flat maps; "ratio" is the import's time over the baseline's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "bench/support/baseline_ratio.h"
#include "bench/support/raw_dbf.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/dbf/writer.h"
#include "reports/balance/balance_form.h"
#include "reports/balance/balance_import.h"
#include "reports/balance/demo_balance.h"
#include "schema/report_schema.h"
#include "support/temp_dir.h"

namespace {

using namespace pelt;

constexpr int kAccounts = 500;
constexpr int kRows = 100;  // balance rows of the book, each over five accounts
constexpr std::int64_t kBalances = 100'000;
constexpr std::int64_t kPostings = 200'000;

std::chrono::year_month_day day(int y, unsigned m, unsigned d) {
    return {std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
}

std::string account(int i) { return std::to_string(100 + i % 400); }
std::string sub(int i) { return i < 400 ? " 1" : " 2"; }

void write(const std::filesystem::path& file, std::vector<dbf::Field> fields,
           const std::function<void(dbf::Writer&)>& rows) {
    dbf::Writer writer(file, std::move(fields), dbf::WriteOptions(text::CodePage::Cp1251));
    rows(writer);
    writer.finish();
}

// The four files, a report of 31 December 2010 with a row per book row, and vuz.ini naming the files.
struct Fixture {
    Fixture() : reports(dir / "kazna.db", db::OpenMode::Create) {
        write(dir / "ssb.dbf",
              {{"BS", dbf::FieldType::Character, 3},
               {"SS", dbf::FieldType::Character, 2},
               {"NUSTRA", dbf::FieldType::Numeric, 3},
               {"NUSTRP", dbf::FieldType::Numeric, 3}},
              [](dbf::Writer& w) {
                  for (int i = 0; i < kAccounts; ++i) {
                      const int row = 5 * (1 + i % kRows);
                      const std::vector<dbf::Value> v = {account(i), sub(i), db::Decimal(i % 2 ? row : 0),
                                                         db::Decimal(i % 2 ? 0 : row)};
                      w.append(v);
                  }
              });
        write(dir / "ist.dbf", {{"KIST", dbf::FieldType::Character, 3}, {"KFK", dbf::FieldType::Numeric, 10}},
              [](dbf::Writer& w) {
                  for (int i = 0; i < 10; ++i) {
                      const std::vector<dbf::Value> v = {std::to_string(i),
                                                         db::Decimal(i < 8 ? 2201010 : 22010)};
                      w.append(v);
                  }
              });
        const std::chrono::year_month_day dates[] = {day(2010, 1, 1), day(2011, 1, 1), day(2010, 6, 1)};
        write(dir / "ostatok.dbf", reports::balance::ostatokFields(), [&](dbf::Writer& w) {
            for (std::int64_t i = 0; i < kBalances; ++i) {
                const int a = static_cast<int>(i % kAccounts);
                const std::vector<dbf::Value> v = {account(a),
                                                   sub(a),
                                                   dates[i % 3],
                                                   db::Decimal::fromMantissa(i % 10'000, 2),
                                                   db::Decimal::fromMantissa(i % 7'000, 2),
                                                   std::to_string(i % 10)};
                w.append(v);
            }
        });
        write(dir / "balans.dbf",
              {{"DATA", dbf::FieldType::Date},
               {"BSKRE", dbf::FieldType::Character, 3},
               {"SSKRE", dbf::FieldType::Character, 2},
               {"BSDEB", dbf::FieldType::Character, 3},
               {"SSDEB", dbf::FieldType::Character, 2},
               {"SUMME", dbf::FieldType::Numeric, 15, 2}},
              [](dbf::Writer& w) {
                  for (std::int64_t i = 0; i < kPostings; ++i) {
                      const std::vector<dbf::Value> v = {day(i % 2 ? 2010 : 2009, 1 + i % 12, 1),
                                                         std::string("90") + std::to_string(i % 5),
                                                         "01",
                                                         std::string("91") + std::to_string(i % 5),
                                                         "01",
                                                         db::Decimal::fromMantissa(i % 5'000, 2)};
                      w.append(v);
                  }
              });
        std::ofstream(dir / "vuz.ini") << "VORLEN_PATH_TO_OSTATOK=" << (dir / "ostatok.dbf").string() << "\n"
                                       << "VORLEN_PATH_TO_SSB=" << (dir / "ssb.dbf").string() << "\n"
                                       << "VORLEN_PATH_TO_BALANS=" << (dir / "balans.dbf").string() << "\n"
                                       << "VORLEN_PATH_TO_IST=" << (dir / "ist.dbf").string() << "\n";
        for (const char* name : {"balance", "bal_spr", "bal_type", "zachto"})
            db::ensureTable(reports, *schema::reportSchema().find(name));
        balance = std::make_unique<db::Table>(reports, *schema::reportSchema().find("balance"));
        book = std::make_unique<db::Table>(reports, *schema::reportSchema().find("bal_spr"));
        zachto = std::make_unique<db::Table>(reports, *schema::reportSchema().find("zachto"));
        for (int r = 1; r <= kRows + 5; ++r) {
            const std::string formula = r <= kRows ? "+DEB-KRE"
                                                   : "(90" + std::to_string(r - kRows - 1) + "/01:91" +
                                                         std::to_string(r - kRows - 1) + "/01)";
            const auto recno = book->insert({{"nstr", 5 * r}, {"formula", formula}, {"p_adi_tp", 1}});
            balance->insert({{"p_bal_spr", book->get(recno)->operator[]("pkey")},
                             {"datvz", db::DateText{"2010-12-31"}},
                             {"kpk", -1},
                             {"p_adi_tp", 1},
                             {"nord", 5 * r}});
        }
        form = std::make_unique<reports::balance::BalanceForm>(
            reports::balance::BalanceOpening{{2010, 12, 31}, "", 1},
            reports::balance::BalanceTables{
                .balance = *balance, .rowBook = *book, .groups = nullptr, .zachto = *zachto},
            framework::report::ReportEnv{}, false);
    }

    test::TempDir dir;
    db::Container reports;
    std::unique_ptr<db::Table> balance, book, zachto;
    std::unique_ptr<reports::balance::BalanceForm> form;
};

// The same fields read and summed by a lean pass over the raw record bytes: accounts as the number made
// of their five bytes, dates as YYYYMMDD, amounts as kopecks, flat maps.
std::int64_t accountOf(const char* record, const bench::RawTable::Field& bs,
                       const bench::RawTable::Field& ss) {
    std::int64_t key = 0;
    for (std::size_t i = 0; i < bs.size; ++i)
        key = key << 8 | static_cast<unsigned char>(record[bs.offset + i]);
    for (std::size_t i = 0; i < ss.size; ++i)
        key = key << 8 | static_cast<unsigned char>(record[ss.offset + i]);
    return key;
}

std::int64_t sumByHand(const std::filesystem::path& dir) {
    std::unordered_map<std::int64_t, std::pair<std::int64_t, std::int64_t>> rowsOf;
    {
        const bench::RawTable ssb(dir / "ssb.dbf");
        const auto &bs = ssb.field("BS"), &ss = ssb.field("SS"), &a = ssb.field("NUSTRA"),
                   &p = ssb.field("NUSTRP");
        for (std::size_t i = 0; i < ssb.records(); ++i) {
            const char* r = ssb.record(i);
            rowsOf[accountOf(r, bs, ss)] = {bench::mantissaAt(r, a, 0), bench::mantissaAt(r, p, 0)};
        }
    }
    std::unordered_map<std::string_view, bool> budget;
    const bench::RawTable ist(dir / "ist.dbf");
    {
        const auto &kist = ist.field("KIST"), &kfk = ist.field("KFK");
        for (std::size_t i = 0; i < ist.records(); ++i) {
            const char* r = ist.record(i);
            budget[bench::textAt(r, kist)] = bench::mantissaAt(r, kfk, 0) >= 1'000'000;
        }
    }
    std::unordered_map<std::int64_t, std::int64_t> sums;
    {
        const bench::RawTable ostatok(dir / "ostatok.dbf");
        const auto &bs = ostatok.field("BS"), &ss = ostatok.field("SS"), &date = ostatok.field("DATAREG"),
                   &deb = ostatok.field("SUMMEDEB"), &kre = ostatok.field("SUMMEKRE"),
                   &stat = ostatok.field("STAT");
        for (std::size_t i = 0; i < ostatok.records(); ++i) {
            const char* r = ostatok.record(i);
            const int d = bench::dateAt(r, date);
            if (d != 20100101 && d != 20110101) continue;
            const auto source = budget.find(bench::textAt(r, stat));
            if (source == budget.end() || !source->second) continue;
            const auto found = rowsOf.find(accountOf(r, bs, ss));
            if (found == rowsOf.end()) continue;
            const std::int64_t value = bench::mantissaAt(r, deb) - bench::mantissaAt(r, kre);
            if (found->second.first != 0) sums[found->second.first] += value;
            if (found->second.second != 0) sums[found->second.second] += value;
        }
    }
    std::int64_t postings = 0;
    {
        const bench::RawTable balans(dir / "balans.dbf", /*headerOnly=*/true);
        const auto &date = balans.field("DATA"), &summe = balans.field("SUMME");
        balans.eachRecord(dir / "balans.dbf", [&](const char* r) {
            if (bench::dateAt(r, date) / 10000 == 2010) postings += bench::mantissaAt(r, summe);
        });
    }
    for (const auto& [nstr, sum] : sums) postings += sum;
    return postings;
}

void BM_BalanceImportAgainstHandPass(benchmark::State& state) {
    Fixture fixture;
    bench::timeAgainstBaseline(
        state,
        [&] {
            const auto outcome = reports::balance::importBalance(*fixture.form, fixture.dir / "vuz.ini", 0);
            benchmark::DoNotOptimize(outcome);
        },
        [&] { benchmark::DoNotOptimize(sumByHand(fixture.dir.path())); });
    state.SetItemsProcessed(state.iterations() * (kBalances + kPostings));
}
BENCHMARK(BM_BalanceImportAgainstHandPass)->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
