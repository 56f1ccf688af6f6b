// Filling a text template from a 100,000-row table, against a plain loop that reads the same table with
// the platform's reader and writes the same lines to a file; both run in each iteration, and "ratio" is
// the template's time over the loop's. The table and the template are made once in a temporary folder.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lotrix/engine/core/report_run.h"
#include "lotrix/engine/core/run_flags.h"
#include "platform/dbf/reader.h"
#include "platform/dbf/writer.h"
#include "platform/text/codepage.h"

namespace {

namespace fs = std::filesystem;
using pelt::db::Decimal;
using pelt::dbf::FieldType;

constexpr std::int32_t kRows = 100'000;
constexpr int kRowsPerKpk = 250;

fs::path folder() { return fs::temp_directory_path() / "pelt_bench_lotrix_fill"; }

void makeInputs() {
    fs::create_directories(folder());
    pelt::dbf::Writer writer(folder() / "rep.dbf",
                             {{"KPK", FieldType::Character, 7},
                              {"NAME", FieldType::Character, 40},
                              {"SUMA", FieldType::Numeric, 14, 2}},
                             {pelt::text::CodePage::Cp1251});
    std::vector<pelt::dbf::Value> values(3);
    for (std::int32_t r = 0; r < kRows; ++r) {
        values[0] = fmt::format("{:07}", 1000000 + r / kRowsPerKpk);
        values[1] = "Оплата праці працівників " + std::to_string(r % 97);
        values[2] = Decimal::fromMantissa((r * 7919LL) % 100'000'000LL, 2);
        writer.append(values);
    }
    writer.finish();
    std::ofstream(folder() / "rep.txs", std::ios::binary) << pelt::text::toCp1251(
        "[<rep.dbf][<kpk]КПК [kpk]\n[<Detal][CNTR:n]. [name] [%14.2f:suma]\n[Detal>]"
        "Разом [kpk]: [%.2f:SUM:suma]\n[kpk>]Усього: [%.2f:SUM:suma]\n[rep.dbf>]");
}

// What the template writes, by hand: the header of each programme, a line per record, the totals.
void writePlainLoop(const fs::path& out) {
    pelt::dbf::Reader reader(folder() / "rep.dbf");
    std::FILE* file = std::fopen(out.c_str(), "wb");
    pelt::dbf::Row row;
    std::string kpk;
    Decimal kpkSum;
    Decimal total;
    int counter = 0;
    const auto writeText = [file](const std::string& text) {
        const std::string bytes = pelt::text::toCp1251(text);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
    };
    while (reader.next(row)) {
        const auto& code = std::get<std::string>(row.values[0]);
        const auto& amount = std::get<Decimal>(row.values[2]);
        if (code != kpk) {
            if (!kpk.empty()) writeText(fmt::format("Разом {}: {}\n", kpk, kpkSum.toString(2)));
            kpk = code;
            kpkSum = Decimal();
            counter = 0;
            writeText(fmt::format("КПК {}\n", kpk));
        }
        kpkSum += amount;
        total += amount;
        writeText(fmt::format("{}. {} {:>14}\n", ++counter, std::get<std::string>(row.values[1]),
                              amount.toString(2)));
    }
    writeText(fmt::format("Разом {}: {}\nУсього: {}\n", kpk, kpkSum.toString(2), total.toString(2)));
    std::fclose(file);
}

double secondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FillTemplateAgainstPlainLoop(benchmark::State& state) {
    makeInputs();
    const std::string templatePath = (folder() / "rep.txs").string();
    double engine = 0;
    double loop = 0;
    for (auto _ : state) {
        const double seconds = secondsOf([&] {
            lotrix::GenerateFromTemplate(
                templatePath,
                lotrix::kWorkInTemplateFolder | lotrix::kNoProgressWindow | lotrix::kDoNotOpenOutput, {});
        });
        engine += seconds;
        loop += secondsOf([] { writePlainLoop(folder() / "plain.txt"); });
        state.SetIterationTime(seconds);
    }
    if (fs::file_size(folder() / "rep.TXT") < fs::file_size(folder() / "plain.txt") / 2)
        state.SkipWithError("the template wrote less than the loop");
    state.counters["rows"] = kRows;
    state.counters["loop_ms"] = 1000 * loop / static_cast<double>(state.iterations());
    state.counters["ratio"] = engine / loop;
    state.SetItemsProcessed(state.iterations() * kRows);
    fs::remove_all(folder());
}
BENCHMARK(BM_FillTemplateAgainstPlainLoop)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
