// Reading speed of a table of N rows (--rows=N, a million unless given) shaped like a report transfer table
// (213 bytes a row), every field decoded to values. The time is the wall time from opening the table to
// its last record decoded; bytes_per_second (its M standing for 2^20 bytes) and decimal_bytes_per_second
// (M for 10^6 bytes) are the file's size over that time; "ratio" is the reader's time over the baseline's.
// The table is written for each size in a temporary folder; after the timed runs one more read compares
// every decoded value with the value written, and a difference fails the benchmark. The baseline decodes
// the same fields of the same file by hand (records read in blocks of about 1 MB, numbers as integer
// mantissas, dates as YYYYMMDD, texts trimmed and recoded to UTF-8 into one reused buffer); the digest of
// every value it decoded must equal that of the reader's values.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bench/support/baseline_ratio.h"
#include "bench/support/cp1251.h"
#include "bench/support/raw_dbf.h"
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

// Every value of a table folded in field order: numbers as mantissas at their decimals, dates as
// YYYYMMDD, logicals as 0 or 1, texts by their UTF-8 bytes.
struct Digest {
    std::uint64_t hash = 14695981039346656037ULL;
    std::int64_t rows = 0, deleted = 0;
    void add(std::uint64_t v) { hash = (hash ^ v) * 1099511628211ULL; }
    void add(std::string_view text) {
        for (const char c : text) add(static_cast<unsigned char>(c));
        add(0xFFFF);
    }
    bool operator==(const Digest&) const = default;
};

Digest digestOfReader(const std::filesystem::path& file) {
    pelt::dbf::Reader reader(file);
    pelt::dbf::Row row;
    Digest d;
    while (reader.next(row)) {
        ++d.rows;
        d.deleted += row.deleted;
        for (const Value& v : row.values) {
            if (const auto* n = std::get_if<Decimal>(&v)) {
                d.add(static_cast<std::uint64_t>(n->mantissa()));
            } else if (const auto* t = std::get_if<std::string>(&v)) {
                d.add(*t);
            } else if (const auto* day = std::get_if<std::chrono::year_month_day>(&v)) {
                d.add(static_cast<std::uint64_t>(static_cast<int>(day->year()) * 10000 +
                                                 static_cast<int>(static_cast<unsigned>(day->month())) * 100 +
                                                 static_cast<int>(static_cast<unsigned>(day->day()))));
            } else if (const auto* b = std::get_if<bool>(&v)) {
                d.add(*b ? 1 : 0);
            }
        }
    }
    return d;
}

// One record as the hand pass decodes it.
struct HandRow {
    bool deleted = false;
    std::int64_t kpk = 0, kekv = 0, nstr = 0;
    std::string cname;  // UTF-8
    int datvz = 0;      // YYYYMMDD, 0 when blank
    bool isSum = false;
    std::array<std::int64_t, kAmounts> amounts{};
};

// The UTF-8 bytes of the Windows-1251 bytes 0x80 ... 0xFF: the length, then up to three bytes.
const std::array<std::array<char, 4>, 128>& utf8OfHigh() {
    static const auto table = [] {
        std::array<std::array<char, 4>, 128> t{};
        for (int b = 0x80; b <= 0xFF; ++b) {
            std::string u;
            pelt::bench::appendUtf8(u, std::string(1, static_cast<char>(b)));
            auto& e = t[static_cast<std::size_t>(b - 0x80)];
            e[0] = static_cast<char>(u.size());
            u.copy(e.data() + 1, u.size());
        }
        return t;
    }();
    return table;
}

// A numeric field's mantissa at `scale` decimals: blanks, a sign, digits, a point and more digits.
std::int64_t mantissa(const char* at, std::size_t size, int scale) {
    std::int64_t n = 0;
    bool negative = false;
    int decimals = -1;
    for (const char* end = at + size; at < end; ++at) {
        const char c = *at;
        if (c >= '0' && c <= '9') {
            n = n * 10 + (c - '0');
            decimals += decimals >= 0;
        } else if (c == '.') {
            decimals = 0;
        } else if (c == '-') {
            negative = true;
        }
    }
    for (decimals = decimals < 0 ? 0 : decimals; decimals < scale; ++decimals) n *= 10;
    return negative ? -n : n;
}

// The same fields decoded by hand from the record bytes, each record handed to `each`.
template <class Each>
void decodeByHand(const std::filesystem::path& file, Each&& each) {
    const pelt::bench::RawTable table(file, /*headerOnly=*/true);
    const auto &kpk = table.field("kpk"), &kekv = table.field("kekv"), &nstr = table.field("nstr"),
               &cname = table.field("cname"), &datvz = table.field("datvz"), &isSum = table.field("is_sum");
    std::array<std::size_t, kAmounts> amountAt{}, amountSize{};
    for (int i = 0; i < kAmounts; ++i) {
        const auto& f = table.field("sum" + std::to_string(i + 1));
        amountAt[static_cast<std::size_t>(i)] = f.offset;
        amountSize[static_cast<std::size_t>(i)] = f.size;
    }
    const auto& high = utf8OfHigh();
    HandRow row;
    row.cname.reserve(3 * cname.size);
    table.eachRecord(file, [&](const char* r) {
        row.deleted = r[0] == '*';
        row.kpk = mantissa(r + kpk.offset, kpk.size, 0);
        row.kekv = mantissa(r + kekv.offset, kekv.size, 0);
        row.nstr = mantissa(r + nstr.offset, nstr.size, 0);
        std::size_t size = cname.size;
        const char* text = r + cname.offset;
        while (size > 0 && text[size - 1] == ' ') --size;
        row.cname.resize(3 * size);
        char* out = row.cname.data();
        for (std::size_t i = 0; i < size; ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c < 0x80) {
                *out++ = static_cast<char>(c);
            } else {
                const auto& u = high[c - 0x80];
                std::memcpy(out, u.data() + 1, 3);
                out += u[0];
            }
        }
        row.cname.resize(static_cast<std::size_t>(out - row.cname.data()));
        row.datvz = pelt::bench::dateAt(r, datvz);
        const char logical = r[isSum.offset];
        row.isSum = logical == 'T' || logical == 't' || logical == 'Y' || logical == 'y';
        for (std::size_t i = 0; i < kAmounts; ++i)
            row.amounts[i] = mantissa(r + amountAt[i], amountSize[i], 2);
        each(row);
    });
}

Digest digestByHand(const std::filesystem::path& file) {
    Digest d;
    decodeByHand(file, [&](const HandRow& r) {
        ++d.rows;
        d.deleted += r.deleted;
        for (const std::int64_t v : {r.kpk, r.kekv, r.nstr}) d.add(static_cast<std::uint64_t>(v));
        d.add(r.cname);
        d.add(static_cast<std::uint64_t>(r.datvz));
        d.add(r.isSum ? 1 : 0);
        for (const std::int64_t v : r.amounts) d.add(static_cast<std::uint64_t>(v));
    });
    return d;
}

int gRows = 1'000'000;

void BM_ReadEveryField(benchmark::State& state) {
    const TransferTable table(gRows);
    std::int64_t rows = 0;
    pelt::bench::timeAgainstBaseline(
        state, [&] { rows = readEveryField(table.path()); },
        [&] { decodeByHand(table.path(), [](const HandRow& r) { benchmark::DoNotOptimize(&r); }); });
    if (rows != gRows) state.SkipWithError("wrong row count");
    if (!readsAsWritten(table.path())) state.SkipWithError("a decoded value differs from the one written");
    if (!(digestOfReader(table.path()) == digestByHand(table.path())))
        state.SkipWithError("the hand decoding gives other values");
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
