// Filling a text template from a table of N rows, against a plain loop over the same table's record
// bytes that writes the same lines with integer formatting; "ratio" is the template's time over the
// loop's, and the two outputs must be the same bytes. The table and the template are made in a
// temporary folder.
//
//   bench_lotrix_fill [--rows=N] [benchmark flags]
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/baseline_ratio.h"
#include "bench/support/raw_dbf.h"
#include "bench/support/size_flag.h"
#include "lotrix/engine/core/report_run.h"
#include "lotrix/engine/core/run_flags.h"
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

// Appends the amount with two decimals, right-aligned in `width`.
void appendCents(std::string& out, std::int64_t cents, std::size_t width = 0) {
    char digits[32];
    char* end = digits;
    const std::uint64_t magnitude =
        cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    if (cents < 0) *end++ = '-';
    end = std::to_chars(end, digits + sizeof digits, magnitude / 100).ptr;
    *end++ = '.';
    *end++ = static_cast<char>('0' + magnitude % 100 / 10);
    *end++ = static_cast<char>('0' + magnitude % 10);
    const auto size = static_cast<std::size_t>(end - digits);
    if (size < width) out.append(width - size, ' ');
    out.append(digits, size);
}

void appendNumber(std::string& out, std::int64_t n) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

// What the template writes, by hand over the record bytes read in blocks: the header of each
// programme, a line per record, the totals, appended to one 1 MB buffer that is written out and reused
// whenever it fills; the cp1251 text is copied as it stands.
[[gnu::noinline]] void writePlainLoop(const fs::path& table, const fs::path& out) {
    const pelt::bench::RawTable raw(table, /*headerOnly=*/true);
    const pelt::bench::RawTable::Field& kpkField = raw.field("KPK");
    const pelt::bench::RawTable::Field& nameField = raw.field("NAME");
    const pelt::bench::RawTable::Field& sumField = raw.field("SUMA");
    constexpr std::string_view kKpk = "\xCA\xCF\xCA ", kSubtotal = "\xD0\xE0\xE7\xEE\xEC ",
                               kTotal = "\xD3\xF1\xFC\xEE\xE3\xEE: ";
    constexpr std::size_t kBlock = 1 << 20;
    // A record adds at most its bytes, its punctuation and a programme's two lines.
    const std::size_t most = 3 * (kpkField.size + nameField.size + sumField.size + 32);
    std::FILE* file = std::fopen(out.c_str(), "wb");
    std::string text;
    text.reserve(kBlock + most);
    std::string kpk;
    std::int64_t kpkSum = 0, total = 0, counter = 0;
    bool first = true;
    const auto subtotal = [&] {
        text += kSubtotal;
        text += kpk;
        text += ": ";
        appendCents(text, kpkSum);
        text += '\n';
    };
    raw.eachRecord(table, [&](const char* record) {
        if (record[0] == '*') return;
        const std::string_view code = pelt::bench::trimmed(record + kpkField.offset, kpkField.size);
        if (first || code != kpk) {
            if (!first) subtotal();
            first = false;
            kpk = code;
            kpkSum = 0;
            counter = 0;
            text += kKpk;
            text += kpk;
            text += '\n';
        }
        const std::int64_t amount = pelt::bench::mantissaOf(record + sumField.offset, sumField.size);
        kpkSum += amount;
        total += amount;
        appendNumber(text, ++counter);
        text += ". ";
        text += pelt::bench::trimmed(record + nameField.offset, nameField.size);
        text += ' ';
        appendCents(text, amount, 14);
        text += '\n';
        if (text.size() >= kBlock) {
            std::fwrite(text.data(), 1, text.size(), file);
            text.clear();
        }
    });
    if (!first) subtotal();
    text += kTotal;
    appendCents(text, total);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

std::string bytesOf(const fs::path& file) {
    std::string bytes(fs::file_size(file), '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

std::int64_t gRows = 100'000;

void BM_FillTemplateAgainstPlainLoop(benchmark::State& state) {
    const Inputs inputs(gRows);
    const std::string templatePath = (inputs.dir / "rep.txs").string();
    pelt::bench::timeAgainstBaseline(
        state,
        [&] {
            lotrix::GenerateFromTemplate(
                templatePath,
                lotrix::kWorkInTemplateFolder | lotrix::kNoProgressWindow | lotrix::kDoNotOpenOutput, {});
        },
        [&] { writePlainLoop(inputs.dir / "rep.dbf", inputs.dir / "plain.txt"); });
    if (bytesOf(inputs.dir / "rep.TXT") != bytesOf(inputs.dir / "plain.txt"))
        state.SkipWithError("the template and the loop wrote different bytes");
    state.SetItemsProcessed(state.iterations() * gRows);
}

}  // namespace

int main(int argc, char** argv) {
    int rows = static_cast<int>(gRows);
    pelt::bench::takeSize(argc, argv, "rows", rows);
    gRows = rows;
    benchmark::RegisterBenchmark(("FillTemplateAgainstPlainLoop/rows:" + std::to_string(rows)).c_str(),
                                 BM_FillTemplateAgainstPlainLoop)
        ->Apply(pelt::bench::manualMilliseconds);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
