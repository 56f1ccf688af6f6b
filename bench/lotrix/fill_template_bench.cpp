// Filling a text template from a table of N rows (the argument), against a plain loop that reads the same
// table with the platform's reader and writes the same lines to a file; "ratio" is the template's time
// over the loop's. The table and the template are made in a temporary folder for each size.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/baseline_ratio.h"
#include "lotrix/engine/core/report_run.h"
#include "lotrix/engine/core/run_flags.h"
#include "platform/dbf/reader.h"
#include "platform/dbf/writer.h"
#include "platform/text/codepage.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using pelt::db::Decimal;
using pelt::dbf::FieldType;

constexpr int kRowsPerKpk = 250;

struct Inputs {
    explicit Inputs(std::int64_t rows) {
        pelt::dbf::Writer writer(dir / "rep.dbf",
                                 {{"KPK", FieldType::Character, 7},
                                  {"NAME", FieldType::Character, 40},
                                  {"SUMA", FieldType::Numeric, 14, 2}},
                                 {pelt::text::CodePage::Cp1251});
        std::vector<pelt::dbf::Value> values(3);
        for (std::int64_t r = 0; r < rows; ++r) {
            values[0] = fmt::format("{:07}", 1000000 + r / kRowsPerKpk);
            values[1] = "Оплата праці працівників " + std::to_string(r % 97);
            values[2] = Decimal::fromMantissa((r * 7919LL) % 100'000'000LL, 2);
            writer.append(values);
        }
        writer.finish();
        std::ofstream(dir / "rep.txs", std::ios::binary) << pelt::text::toCp1251(
            "[<rep.dbf][<kpk]КПК [kpk]\n[<Detal][CNTR:n]. [name] [%14.2f:suma]\n[Detal>]"
            "Разом [kpk]: [%.2f:SUM:suma]\n[kpk>]Усього: [%.2f:SUM:suma]\n[rep.dbf>]");
    }

    pelt::test::TempDir dir;
};

// What the template writes, by hand: the header of each programme, a line per record, the totals.
void writePlainLoop(const fs::path& table, const fs::path& out) {
    pelt::dbf::Reader reader(table);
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

void BM_FillTemplateAgainstPlainLoop(benchmark::State& state) {
    const Inputs inputs(state.range(0));
    const std::string templatePath = (inputs.dir / "rep.txs").string();
    pelt::bench::timeAgainstBaseline(
        state,
        [&] {
            lotrix::GenerateFromTemplate(
                templatePath,
                lotrix::kWorkInTemplateFolder | lotrix::kNoProgressWindow | lotrix::kDoNotOpenOutput, {});
        },
        [&] { writePlainLoop(inputs.dir / "rep.dbf", inputs.dir / "plain.txt"); });
    if (fs::file_size(inputs.dir / "rep.TXT") < fs::file_size(inputs.dir / "plain.txt") / 2)
        state.SkipWithError("the template wrote less than the loop");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FillTemplateAgainstPlainLoop)
    ->ArgName("rows")
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
