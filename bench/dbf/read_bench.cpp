// Reading speed of a 1,000,000-row table shaped like a report transfer table (about 213 MB),
// every field decoded to values. The table is generated once in the temporary folder and removed at exit.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dbf/reader.h"
#include "platform/dbf/writer.h"

namespace {

using pelt::db::Decimal;
using pelt::dbf::FieldType;
using pelt::dbf::Value;

constexpr std::int32_t kRows = 1'000'000;
constexpr int kAmounts = 8;

std::filesystem::path tablePath() {
    return std::filesystem::temp_directory_path() / "pelt_bench_dbf_read.dbf";
}

void writeTable() {
    std::vector<pelt::dbf::Field> fields = {
        {"kpk", FieldType::Numeric, 7},      {"kekv", FieldType::Numeric, 4}, {"nstr", FieldType::Numeric, 4},
        {"cname", FieldType::Character, 60}, {"datvz", FieldType::Date},      {"is_sum", FieldType::Logical}};
    for (int i = 1; i <= kAmounts; ++i)
        fields.push_back({"sum" + std::to_string(i), FieldType::Numeric, 16, 2});
    pelt::dbf::Writer writer(tablePath(), fields, {pelt::text::CodePage::Cp1251});
    std::vector<Value> values(fields.size());
    for (std::int32_t r = 0; r < kRows; ++r) {
        values[0] = 1000000 + r % 5000;
        values[1] = 2000 + r % 800;
        values[2] = r % 700;
        values[3] = "Оплата праці працівників бюджетних установ " + std::to_string(r % 97);
        values[4] = std::chrono::year(2011) / (1 + r % 12) / 28;
        values[5] = r % 3 == 0;
        for (int i = 0; i < kAmounts; ++i)
            values[static_cast<std::size_t>(6 + i)] =
                Decimal::fromMantissa((r * 7919LL + i * 104729LL) % 10'000'000'000LL - 1'000'000, 2);
        writer.append(values, r % 100 == 0);
    }
    writer.finish();
}

void BM_ReadEveryField(benchmark::State& state) {
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(tablePath()));
    for (auto _ : state) {
        pelt::dbf::Reader reader(tablePath());
        pelt::dbf::Row row;
        std::int32_t rows = 0;
        while (reader.next(row)) ++rows;
        benchmark::DoNotOptimize(row);
        if (rows != kRows) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_ReadEveryField)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    writeTable();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(tablePath());
    return 0;
}
