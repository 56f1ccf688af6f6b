// Reading speed of a table of N rows (--rows=N, a million unless given) shaped like a report transfer table
// (213 bytes a row), every field decoded to values. The baseline reads the same file's bytes in blocks
// without decoding them; "ratio" is the reader's time over the baseline's. The table is written for each size
// in a temporary folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/baseline_ratio.h"
#include "bench/support/size_flag.h"
#include "platform/dbf/reader.h"
#include "platform/dbf/writer.h"
#include "support/temp_dir.h"

namespace {

using pelt::db::Decimal;
using pelt::dbf::FieldType;
using pelt::dbf::Value;

constexpr int kAmounts = 8;

struct TransferTable {
    explicit TransferTable(std::int64_t rows) {
        std::vector<pelt::dbf::Field> fields = {
            {"kpk", FieldType::Numeric, 7},  {"kekv", FieldType::Numeric, 4},
            {"nstr", FieldType::Numeric, 4}, {"cname", FieldType::Character, 60},
            {"datvz", FieldType::Date},      {"is_sum", FieldType::Logical}};
        for (int i = 1; i <= kAmounts; ++i)
            fields.push_back({"sum" + std::to_string(i), FieldType::Numeric, 16, 2});
        pelt::dbf::Writer writer(path(), fields, {pelt::text::CodePage::Cp1251});
        std::vector<Value> values(fields.size());
        for (std::int64_t r = 0; r < rows; ++r) {
            values[0] = static_cast<std::int32_t>(1000000 + r % 5000);
            values[1] = static_cast<std::int32_t>(2000 + r % 800);
            values[2] = static_cast<std::int32_t>(r % 700);
            values[3] = "Оплата праці працівників бюджетних установ " + std::to_string(r % 97);
            values[4] = std::chrono::year(2011) / static_cast<int>(1 + r % 12) / 28;
            values[5] = r % 3 == 0;
            for (int i = 0; i < kAmounts; ++i)
                values[static_cast<std::size_t>(6 + i)] =
                    Decimal::fromMantissa((r * 7919LL + i * 104729LL) % 10'000'000'000LL - 1'000'000, 2);
            writer.append(values, r % 100 == 0);
        }
        writer.finish();
    }

    std::filesystem::path path() const { return dir / "transfer.dbf"; }

    pelt::test::TempDir dir;
};

std::int64_t readEveryField(const std::filesystem::path& file) {
    pelt::dbf::Reader reader(file);
    pelt::dbf::Row row;
    std::int64_t rows = 0;
    while (reader.next(row)) ++rows;
    benchmark::DoNotOptimize(row);
    return rows;
}

void readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> block(std::size_t{1} << 20);
    while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0)
        benchmark::DoNotOptimize(block.data());
}

int gRows = 1'000'000;

void BM_ReadEveryField(benchmark::State& state) {
    const TransferTable table(gRows);
    std::int64_t rows = 0;
    pelt::bench::timeAgainstBaseline(
        state, [&] { rows = readEveryField(table.path()); }, [&] { readBytes(table.path()); });
    if (rows != gRows) state.SkipWithError("wrong row count");
    state.SetItemsProcessed(state.iterations() * gRows);
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(table.path())));
}

}  // namespace

int main(int argc, char** argv) {
    pelt::bench::takeSize(argc, argv, "rows", gRows);
    benchmark::RegisterBenchmark(("ReadEveryField/rows:" + std::to_string(gRows)).c_str(), BM_ReadEveryField)
        ->Apply(pelt::bench::manualMilliseconds);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
