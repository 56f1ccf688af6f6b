// The issued-invoice import's reading and grouping over N postings (--postings=N, 100,000 by default: a
// base and a VAT posting per invoice) against a lean hand pass over the raw record bytes in the same run;
// both give the same invoices.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "bench/support/baseline_ratio.h"
#include "bench/support/raw_dbf.h"
#include "bench/support/size_flag.h"
#include "framework/imports/outside_table.h"
#include "platform/text/codepage.h"
#include "reports/tax/invoice_import.h"
#include "reports/tax/invoice_register_sources.h"
#include "support/temp_dir.h"

namespace {

using namespace pelt;
using reports::tax::ImportedInvoice;

// Set by main before the benchmark runs, because the Sources constructor reads it to decide how
// many postings to write.
int gPostings = 100'000;

struct Sources {
    test::TempDir dir;
    // Postings come in pairs: an even i and the odd one after it share i / 2, and so the number,
    // date and buyer of one invoice. For i = 8 and 9 that is invoice 5, whose second posting has
    // op 20, so the hand pass drops it and the invoice keeps a base and a zero VAT.
    Sources() {
        std::vector<reports::tax::PosRow> pos;
        for (int k = 1; k <= 500; ++k)
            pos.push_back({k, fmt::format("Покупець {}", k), fmt::format("{:012}", k)});
        reports::tax::writeCounterparties(dir / "pos.dbf", pos);
        std::vector<reports::tax::InvoicePosting> postings;
        for (int i = 0; i < gPostings; ++i) {
            reports::tax::InvoicePosting p;
            p.op = i % 10 == 9 ? 20 : 40;
            p.datanch = {2024, 3, i / 2 % 28 + 1};
            p.nch = i / 2 + 1;
            // Stays within 1 to 500, the codes written to pos.dbf above, so each posting finds its
            // buyer's name.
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

// The same month stands as text in handPass, so a change of dates here needs the same change
// there.
const reports::tax::ImportRange kMarch{{2024, 3, 1}, {2024, 3, 31}, "", ""};

// The hand pass: the same selection, sums and grouping straight from the record bytes (dates as their
// eight digits, amounts as kopecks).
struct Hand {
    std::string date, number, name;
    std::int64_t base = 0, vat = 0;
};

// "ПДВ" in Windows-1251, as the record bytes hold it.
constexpr std::string_view kVatMark = "\xCF\xC4\xC2";

// Works in three steps: one entry in work per selected posting, then the sums by key, then the
// merge by number and name. Postings 0 and 1 give work[0] with base 10,000 and work[1] with VAT
// 10,001, which merge into invoice 1 with both amounts.
std::vector<Hand> handPass(const std::filesystem::path& posFile, const std::filesystem::path& balansFile) {
    const bench::RawTable pos(posFile), bal(balansFile);
    const auto& kp = pos.field("kpos");
    const auto& np = pos.field("napos");
    std::unordered_map<std::int64_t, std::string> names;
    for (std::size_t i = 0; i < pos.records(); ++i) {
        const char* r = pos.record(i);
        // A code met twice keeps its first name, since emplace leaves an existing entry alone.
        names.emplace(bench::mantissaOf(r + kp.offset, kp.size, 0),
                      text::fromCp1251(bench::trimmed(r + np.offset, np.size)));
    }
    const auto &op = bal.field("op"), &dat = bal.field("datanch"), &nch = bal.field("nch"),
               &kpos = bal.field("kpos"), &what = bal.field("what"), &summe = bal.field("summe"),
               &sim = bal.field("simvoli");
    std::vector<Hand> work;
    std::unordered_map<std::string, std::size_t> first;
    struct P {
        std::string key;
        std::int64_t summe;
        bool vat;
    };
    std::vector<P> sums;
    for (std::size_t i = 0; i < bal.records(); ++i) {
        const char* r = bal.record(i);
        // An asterisk in the first byte of a DBF record marks it as deleted.
        if (r[0] == '*' || bench::mantissaOf(r + op.offset, op.size, 0) != 40) continue;
        // Year, month and day stand in that order with fixed widths, so comparing the text
        // compares the dates, and both ends of March are included.
        const std::string d(r + dat.offset, 8);
        if (d < "20240301" || d > "20240331") continue;
        const std::string n = std::string(bench::trimmed(r + sim.offset, sim.size)) +
                              std::to_string(bench::mantissaOf(r + nch.offset, nch.size, 0));
        const std::string w(bench::trimmed(r + what.offset, what.size));
        // The separator keeps neighbouring fields from running together into the key of another
        // posting. The text of the posting is part of the key, so the base and the VAT of one
        // invoice are summed apart.
        const std::string key = d + '\x1f' + n + '\x1f' + w;
        const auto name = names.find(bench::mantissaOf(r + kpos.offset, kpos.size, 0));
        // The index is taken before the entry is pushed, so it points at this posting. A repeated
        // key keeps the index of its first posting.
        first.try_emplace(key, work.size());
        work.push_back({d, n, name == names.end() ? std::string() : name->second});
        sums.push_back(
            {key, bench::mantissaOf(r + summe.offset, summe.size), w.find(kVatMark) != std::string::npos});
    }
    // Each key's whole sum goes to its first entry and the repeats stay at zero, so the merge
    // below counts no amount twice.
    for (const P& p : sums) {
        Hand& h = work[first.at(p.key)];
        (p.vat ? h.vat : h.base) += p.summe;
    }
    std::vector<Hand> out;
    std::map<std::pair<std::string, std::string>, std::size_t> group;
    for (Hand& h : work) {
        // The key is copied before the entry is moved into out, and out.size() is the place that
        // entry will take.
        const auto [it, added] = group.try_emplace({h.number, h.name}, out.size());
        if (added)
            out.push_back(std::move(h));
        else {
            out[it->second].base += h.base;
            out[it->second].vat += h.vat;
        }
    }
    // Numbers compare as integers, so 9 comes before 10. Equal dates and numbers keep the order in
    // which they were first met.
    std::stable_sort(out.begin(), out.end(), [](const Hand& a, const Hand& b) {
        if (a.date != b.date) return a.date < b.date;
        return std::stoll(a.number) < std::stoll(b.number);
    });
    return out;
}

void BM_IssuedImport(benchmark::State& state) {
    // Built once, outside both timed passes, while reading the two tables is part of each.
    Sources s;
    std::vector<ImportedInvoice> invoices;
    std::vector<Hand> hand;
    bench::timeAgainstBaseline(
        state,
        [&] {
            invoices = reports::tax::invoicesOf(
                reports::tax::InvoiceSide::Issued, framework::imports::readColumns(s.dir / "pos.dbf"),
                framework::imports::readColumns(s.dir / "balans.dbf"), kMarch);
        },
        [&] { hand = handPass(s.dir / "pos.dbf", s.dir / "balans.dbf"); });
    // The sizes are compared first so that one index is valid in both lists. The order counts as
    // well, since invoices are compared place by place.
    bool same = invoices.size() == hand.size();
    for (std::size_t i = 0; same && i < hand.size(); ++i)
        same = invoices[i].number == hand[i].number && invoices[i].name == hand[i].name &&
               invoices[i].base.rescaled(2).mantissa() == hand[i].base &&
               invoices[i].vat.rescaled(2).mantissa() == hand[i].vat;
    if (!same) state.SkipWithError("the two passes give different invoices");
    state.counters["invoices"] = static_cast<double>(invoices.size());
}
BENCHMARK(BM_IssuedImport)->Apply(bench::manualMilliseconds);

}  // namespace

int main(int argc, char** argv) {
    bench::takeSize(argc, argv, "postings", gPostings);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
