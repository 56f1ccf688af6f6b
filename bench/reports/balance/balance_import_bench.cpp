// The balance import from the accounting product over 100,000 balances and 200,000 postings, as the
// window runs it: the account map and the sources read, the balances summed per row as they are read,
// the postings valued for the posting-formula rows and the report's rows written. The baseline is a
// hand-written pass that reads the same fields of the same files with the platform's reader and sums
// them in maps; "ratio" is the import's time over the baseline's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

#include "bench/support/baseline_ratio.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/dbf/reader.h"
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

std::string text(const dbf::Value& v) {
    const auto* s = std::get_if<std::string>(&v);
    return s ? *s : std::string();
}

std::int64_t whole(const dbf::Value& v) { return std::get<db::Decimal>(v).rescaled(0).mantissa(); }

// The same fields read and summed by hand.
db::Decimal sumByHand(const std::filesystem::path& dir) {
    std::unordered_map<std::string, std::pair<std::int64_t, std::int64_t>> map;
    {
        dbf::Reader ssb(dir / "ssb.dbf");
        dbf::Row row;
        while (ssb.next(row))
            map[text(row.values[0]) + text(row.values[1])] = {whole(row.values[2]), whole(row.values[3])};
    }
    std::unordered_map<std::string, bool> sources;
    {
        dbf::Reader ist(dir / "ist.dbf");
        dbf::Row row;
        while (ist.next(row)) sources[text(row.values[0])] = whole(row.values[1]) >= 1'000'000;
    }
    std::map<std::int64_t, db::Decimal> sums;
    {
        dbf::Reader ostatok(dir / "ostatok.dbf");
        dbf::Row row;
        const auto start = day(2010, 1, 1), close = day(2011, 1, 1);
        while (ostatok.next(row)) {
            const auto d = std::get<std::chrono::year_month_day>(row.values[2]);
            if (d != start && d != close) continue;
            if (!sources[text(row.values[5])]) continue;
            const auto found = map.find(text(row.values[0]) + text(row.values[1]));
            if (found == map.end()) continue;
            const db::Decimal value =
                std::get<db::Decimal>(row.values[3]) - std::get<db::Decimal>(row.values[4]);
            if (found->second.first != 0) sums[found->second.first] += value;
            if (found->second.second != 0) sums[found->second.second] += value;
        }
    }
    db::Decimal postings;
    {
        dbf::Reader balans(dir / "balans.dbf");
        dbf::Row row;
        while (balans.next(row))
            if (std::get<std::chrono::year_month_day>(row.values[0]).year() == std::chrono::year(2010))
                postings += std::get<db::Decimal>(row.values[5]);
    }
    for (const auto& [nstr, s] : sums) postings += s;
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
