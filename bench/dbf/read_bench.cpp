// Reading speed of a table of N rows (--rows=N, a million unless given) shaped like a report transfer table
// (213 bytes a row), every field decoded to values. The time is the wall time from opening the table to
// its last record decoded; bytes_per_second (its M standing for 2^20 bytes) and decimal_bytes_per_second
// (M for 10^6 bytes) are the file's size over that time. The baseline reads the same file's bytes in blocks
// without decoding them; "ratio" is the reader's time over the baseline's. The table is written for each size
// in a temporary folder; after the timed runs one more read compares every decoded value with the value
// written, and a difference fails the benchmark.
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

// The values of row `r`, as they are written and as they must read back.
void transferRow(std::int64_t r, std::vector<Value>& values) {
    values.resize(6 + kAmounts);
    values[0] = Decimal(1000000 + r % 5000);
    values[1] = Decimal(2000 + r % 800);
    values[2] = Decimal(r % 700);
    values[3] = "Оплата праці працівників бюджетних установ " + std::to_string(r % 97);
    values[4] = std::chrono::year(2011) / static_cast<int>(1 + r % 12) / 28;
    values[5] = r % 3 == 0;
    for (int i = 0; i < kAmounts; ++i)
        values[static_cast<std::size_t>(6 + i)] =
            Decimal::fromMantissa((r * 7919LL + i * 104729LL) % 10'000'000'000LL - 1'000'000, 2);
}

bool deletedRow(std::int64_t r) { return r % 100 == 0; }

struct TransferTable {
    explicit TransferTable(std::int64_t rows) {
        std::vector<pelt::dbf::Field> fields = {
            {"kpk", FieldType::Numeric, 7},  {"kekv", FieldType::Numeric, 4},
            {"nstr", FieldType::Numeric, 4}, {"cname", FieldType::Character, 60},
            {"datvz", FieldType::Date},      {"is_sum", FieldType::Logical}};
        for (int i = 1; i <= kAmounts; ++i)
            fields.push_back({"sum" + std::to_string(i), FieldType::Numeric, 16, 2});
        pelt::dbf::Writer writer(path(), fields, {pelt::text::CodePage::Cp1251});
        std::vector<Value> values;
        for (std::int64_t r = 0; r < rows; ++r) {
            transferRow(r, values);
            writer.append(values, deletedRow(r));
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

// Whether every record reads back as it was written.
bool readsAsWritten(const std::filesystem::path& file) {
    pelt::dbf::Reader reader(file);
    pelt::dbf::Row row;
    std::vector<Value> expected;
    std::int64_t r = 0;
    for (; reader.next(row); ++r) {
        transferRow(r, expected);
        if (row.deleted != deletedRow(r) || row.values != expected) return false;
    }
    return r == reader.recordCount();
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
    if (!readsAsWritten(table.path())) state.SkipWithError("a decoded value differs from the one written");
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(table.path()));
    state.SetItemsProcessed(state.iterations() * gRows);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["decimal_bytes_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * bytes), benchmark::Counter::kIsRate,
                           benchmark::Counter::OneK::kIs1000);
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
