// The issued- and received-invoice imports' reading and grouping over N postings (--postings=N, 100,000
// by default: a base and a VAT posting per invoice, nine in ten of the side's operation) against a lean
// hand pass over the raw record bytes in the same run; both give the same invoices.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <unordered_map>

#include "bench/support/baseline_ratio.h"
#include "bench/support/cp1251.h"
#include "bench/support/raw_dbf.h"
#include "bench/support/size_flag.h"
#include "framework/imports/outside_table.h"
#include "reports/tax/invoice_import.h"
#include "reports/tax/invoice_register_sources.h"
#include "support/temp_dir.h"

namespace {

using namespace pelt;
using reports::tax::ImportedInvoice;

// main may replace this from the command line before the benchmarks run; Sources reads it when a
// benchmark starts.
int gPostings = 100'000;

using reports::tax::InvoiceSide;

// Used by both the generator and the hand pass, so the two agree on which postings belong to a
// side.
int operationOf(InvoiceSide side) { return side == InvoiceSide::Issued ? 40 : 20; }

struct Sources {
    test::TempDir dir;
    explicit Sources(InvoiceSide side) {
        const int own = operationOf(side), other = side == InvoiceSide::Issued ? 20 : 40;
        std::vector<reports::tax::PosRow> pos;
        // Counterparties are numbered from 1 to 500, and the postings stay in that range, so each
        // generated posting finds its name.
        for (int k = 1; k <= 500; ++k)
            pos.push_back({k, fmt::format("Покупець {}", k), fmt::format("{:012}", k)});
        reports::tax::writeCounterparties(dir / "pos.dbf", pos);
        std::vector<reports::tax::InvoicePosting> postings;
        for (int i = 0; i < gPostings; ++i) {
            reports::tax::InvoicePosting p;
            // i % 10 == 9 hits odd i only, so the postings given to the other side are VAT ones.
            // Invoice 5 (i = 8 and 9), for example, keeps its base and has no VAT.
            p.op = i % 10 == 9 ? other : own;
            p.datanch = {2024, 3, i / 2 % 28 + 1};
            // Two neighbouring postings share i / 2 and with it number, date and counterparty: i =
            // 0 and 1 make invoice 1 of 1 March with base 100.00 and VAT 100.01.
            p.nch = i / 2 + 1;
            p.kpos = i / 2 % 500 + 1;
            p.what = i % 2 ? "ПДВ 20%" : "Реалізація товарів";
            p.summe = db::Decimal::fromMantissa(10'000 + i, 2);
            p.razgraf = i / 2 % 3 == 0 ? 3 : 0;
            p.typen = i / 2 % 15;
            p.zuzu = i % 4 ? "ПНП" : "ЧК";
            p.bskre = "361";
            postings.push_back(std::move(p));
        }
        reports::tax::writeInvoicePostings(dir / "balans.dbf", postings);
    }
};

const reports::tax::ImportRange kMarch{{2024, 3, 1}, {2024, 3, 31}, "", ""};

// The hand pass: the same selection, sums and grouping straight from the record bytes read whole, with
// integer keys: dates as the number YYYYMMDD, numbers as their letters (a view of the record) and
// digits, amounts as kopecks, counterparties by their index.
struct Hand {
    int date = 0;
    std::string number, name;
    std::int64_t base = 0, vat = 0;
};

// "ПДВ" in Windows-1251, as the record bytes hold it.
constexpr std::string_view kVatMark = "\xCF\xC4\xC2";
// Marks a counterparty not found in pos.dbf. Such invoices are still grouped, under this one
// index, and their name stays empty.
constexpr std::uint32_t kNoName = UINT32_MAX;

// Expects eight ASCII digits and checks nothing; the caller skips blank dates beforehand.
int eightDigits(const char* at) {
    int v = 0;
    for (int i = 0; i < 8; ++i) v = v * 10 + (at[i] - '0');
    return v;
}

std::size_t mixed(std::size_t h, std::size_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

// The posting's date, number, text and (received invoices) counterparty, whose first posting takes the
// sums of all.
struct Match {
    int date;
    std::int64_t nch;
    // Views into the bytes of the posting table, which must outlive any key made from them. Since
    // the text is part of the key, an invoice's base and VAT postings first form separate work
    // rows.
    std::string_view letters, what;
    // Stays 0 for issued invoices, so there postings that differ only in counterparty fall
    // together under the name of the first.
    std::int64_t kpos;
    bool operator==(const Match&) const = default;
};
struct MatchHash {
    std::size_t operator()(const Match& m) const {
        const std::hash<std::string_view> text;
        return mixed(mixed(mixed(mixed(static_cast<std::size_t>(m.date), static_cast<std::size_t>(m.nch)),
                                 text(m.letters)),
                           text(m.what)),
                     static_cast<std::size_t>(m.kpos));
    }
};
// An invoice: its number and counterparty.
struct Group {
    std::int64_t nch;
    std::string_view letters;
    // The index of the name and not the counterparty's number, so numbers missing from pos.dbf
    // share kNoName and cannot be told apart here.
    std::uint32_t name;
    bool operator==(const Group&) const = default;
};
struct GroupHash {
    std::size_t operator()(const Group& g) const {
        return mixed(mixed(static_cast<std::size_t>(g.nch), std::hash<std::string_view>()(g.letters)),
                     g.name);
    }
};

// Works in four steps: index the names, sum the selected postings into work rows, join those into
// invoices, then build and sort the result. The attribute keeps the pass a separate call instead
// of merging it into the timing code.
[[gnu::noinline]] std::vector<Hand> handPass(InvoiceSide side, const std::filesystem::path& posFile,
                           const std::filesystem::path& balansFile) {
    const std::int64_t wanted = operationOf(side);
    const bool byCounterparty = side == InvoiceSide::Received;
    // Both tables live until the function returns, which the string views in the keys below depend
    // on; the returned Hand records own their text.
    const bench::RawTable pos(posFile), bal(balansFile);
    const auto& kp = pos.field("kpos");
    const auto& np = pos.field("napos");
    std::vector<std::string> names;
    std::unordered_map<std::int64_t, std::uint32_t> nameOf;
    names.reserve(pos.records());
    nameOf.reserve(pos.records());
    for (std::size_t i = 0; i < pos.records(); ++i) {
        const char* r = pos.record(i);
        if (r[0] == '*') continue;
        // names.size() is the place the next name will take, so the index is right only because
        // the name is appended straight afterwards. A repeated number is skipped and keeps its
        // first name.
        if (!nameOf.try_emplace(bench::mantissaAt(r, kp, 0), static_cast<std::uint32_t>(names.size())).second)
            continue;
        bench::appendUtf8(names.emplace_back(), bench::textAt(r, np));
    }
    const auto &op = bal.field("op"), &dat = bal.field("datanch"), &nch = bal.field("nch"),
               &kpos = bal.field("kpos"), &what = bal.field("what"), &summe = bal.field("summe"),
               &sim = bal.field("simvoli");
    // The work rows, one per first posting of its date, number and text, with the sums of all.
    struct Work {
        Match key;
        std::uint32_t name;
        std::int64_t base = 0, vat = 0;
    };
    std::vector<Work> work;
    std::unordered_map<Match, std::uint32_t, MatchHash> first;
    work.reserve(bal.records());
    first.reserve(bal.records());
    for (std::size_t i = 0; i < bal.records(); ++i) {
        const char* r = bal.record(i);
        if (r[0] == '*' || bench::mantissaAt(r, op, 0) != wanted || r[dat.offset] == ' ') continue;
        const int d = eightDigits(r + dat.offset);
        // The same inclusive range as kMarch, written as numbers; the two have to be changed
        // together.
        if (d < 20240301 || d > 20240331) continue;
        const std::int64_t counterparty = bench::mantissaAt(r, kpos, 0);
        const Match key{d, bench::mantissaAt(r, nch, 0), bench::textAt(r, sim), bench::textAt(r, what),
                        byCounterparty ? counterparty : 0};
        // The map stores an index into work, here the place a new row is about to take. On a
        // repeated key the stored index is returned and the posting only adds to that row.
        const auto [at, added] = first.try_emplace(key, static_cast<std::uint32_t>(work.size()));
        if (added) {
            const auto name = nameOf.find(counterparty);
            work.push_back({key, name == nameOf.end() ? kNoName : name->second});
        }
        Work& w = work[at->second];
        (key.what.find(kVatMark) != std::string_view::npos ? w.vat : w.base) += bench::mantissaAt(r, summe);
    }
    // The invoices: the work rows grouped by number and counterparty, in the order first met.
    struct Invoice {
        // Points into work, which no longer grows once the grouping starts; adding rows later
        // could leave the pointer dangling.
        Work* first;
        std::int64_t base = 0, vat = 0;
    };
    std::vector<Invoice> grouped;
    std::unordered_map<Group, std::uint32_t, GroupHash> group;
    grouped.reserve(work.size());
    group.reserve(work.size());
    for (Work& w : work) {
        // Work rows that differ only in text or date meet here. The base and VAT rows of invoice 1
        // become one invoice with 100.00 and 100.01, dated by the row met first.
        const auto [at, added] =
            group.try_emplace({w.key.nch, w.key.letters, w.name}, static_cast<std::uint32_t>(grouped.size()));
        if (added) grouped.push_back({&w});
        grouped[at->second].base += w.base;
        grouped[at->second].vat += w.vat;
    }
    std::vector<Hand> out(grouped.size());
    for (std::size_t i = 0; i < grouped.size(); ++i) {
        const Work& w = *grouped[i].first;
        Hand& h = out[i];
        h.date = w.key.date;
        h.number.reserve(w.key.letters.size() + 20);
        h.number.append(w.key.letters);
        char digits[24];
        // to_chars writes no terminator, so the returned end pointer bounds the append. A 64-bit
        // number takes at most 20 characters with its sign, which fits the buffer.
        h.number.append(digits, std::to_chars(digits, digits + sizeof digits, w.key.nch).ptr);
        if (w.name != kNoName) h.name = names[w.name];
        h.base = grouped[i].base;
        h.vat = grouped[i].vat;
    }
    // By date, then the number's leading digits, then its text and the name, as bytes.
    const auto leading = [](const std::string& number) {
        std::int64_t n = 0;
        // Stops at the first character that is no digit, so a number starting with letters gives 0
        // and sorts ahead of the positive ones of its date.
        for (std::size_t i = 0; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i)
            n = n * 10 + (number[i] - '0');
        return n;
    };
    // The leading digits are worked out once per invoice instead of in each comparison, and the
    // sort moves small indices rather than whole records.
    std::vector<std::int64_t> leadingOf(out.size());
    std::vector<std::uint32_t> order(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        leadingOf[i] = leading(out[i].number);
        order[i] = static_cast<std::uint32_t>(i);
    }
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        if (out[a].date != out[b].date) return out[a].date < out[b].date;
        // Comparing by value puts 9 before 10, which a comparison of the text alone would reverse.
        if (leadingOf[a] != leadingOf[b]) return leadingOf[a] < leadingOf[b];
        if (const int c = out[a].number.compare(out[b].number); c != 0) return c < 0;
        return out[a].name < out[b].name;
    });
    std::vector<Hand> sorted;
    sorted.reserve(out.size());
    // Moves the records out in sorted order; out must not be read after this loop.
    for (const std::uint32_t i : order) sorted.push_back(std::move(out[i]));
    return sorted;
}

void timeImport(benchmark::State& state, InvoiceSide side) {
    // The source files are written before the timing starts and stay in the temporary folder until
    // the function ends.
    const Sources s(side);
    std::vector<ImportedInvoice> invoices;
    std::vector<Hand> hand;
    bench::timeAgainstBaseline(
        state,
        [&] {
            invoices = reports::tax::invoicesOf(
                side, framework::imports::readColumnsOnDemand(s.dir / "pos.dbf"),
                framework::imports::readColumnsOnDemand(s.dir / "balans.dbf"), kMarch);
        },
        [&] { hand = handPass(side, s.dir / "pos.dbf", s.dir / "balans.dbf"); });
    // The sizes are compared first so that the indexing below stays in range. The lists are then
    // matched place by place, so a different order counts as a difference just as a wrong sum
    // does.
    bool same = invoices.size() == hand.size();
    for (std::size_t i = 0; same && i < hand.size(); ++i)
        same = invoices[i].date.year * 10000 + invoices[i].date.month * 100 + invoices[i].date.day ==
                   hand[i].date &&
               invoices[i].number == hand[i].number && invoices[i].name == hand[i].name &&
               invoices[i].base.rescaled(2).mantissa() == hand[i].base &&
               invoices[i].vat.rescaled(2).mantissa() == hand[i].vat;
    if (!same) state.SkipWithError("the two passes give different invoices");
    // With the default 100,000 postings this is 50,000, since each invoice keeps its base posting
    // even where its VAT posting went to the other side.
    state.counters["invoices"] = static_cast<double>(invoices.size());
}
void BM_IssuedImport(benchmark::State& state) { timeImport(state, InvoiceSide::Issued); }
void BM_ReceivedImport(benchmark::State& state) { timeImport(state, InvoiceSide::Received); }
BENCHMARK(BM_IssuedImport)->Apply(bench::manualMilliseconds);
BENCHMARK(BM_ReceivedImport)->Apply(bench::manualMilliseconds);

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the benchmarks run, because the number of postings is read when their
    // files are generated.
    bench::takeSize(argc, argv, "postings", gPostings);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
