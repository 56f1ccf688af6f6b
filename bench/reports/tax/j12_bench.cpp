// The J12 declaration of a register with N issued and N received invoices in one period (--invoices=N,
// 10,000 by default), against the same lines written by a plain stream in the same run; both files are
// compared byte for byte.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <fstream>

#include "bench/support/baseline_ratio.h"
#include "bench/support/size_flag.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/transaction.h"
#include "platform/text/codepage.h"
#include "reports/tax/invoice_register_tables.h"
#include "reports/tax/j12_export.h"
#include "support/temp_dir.h"

namespace {

using namespace pelt;
using reports::tax::J12Inputs;

int gInvoices = 10'000;

struct Register {
    test::TempDir dir;
    db::Container db{dir / "kazna.db", db::OpenMode::OpenOrCreate};
    db::Table nal2_1 = make(reports::tax::nal2_1Table());
    db::Table nal1_1 = make(reports::tax::nal1_1Table());
    db::Table nal1_main = make(reports::tax::nal1_mainTable());
    J12Inputs in;

    db::Table make(const db::TableDecl& d) {
        db::ensureTable(db, d);
        return db::Table(db, d);
    }
    Register() {
        db::Transaction tx(db);
        nal1_main.insert(db::FieldValues{{"h11", "X"},
                                         {"h4", "1"},
                                         {"h7", "2024"},
                                         {"h9", "3"},
                                         {"h8", "1"},
                                         {"h20", db::DateText{"2024-04-10"}}});
        for (int i = 0; i < gInvoices; ++i) {
            const std::string day = fmt::format("2024-03-{:02}", i % 28 + 1);
            const db::Decimal base = db::Decimal::fromMantissa(100'000 + i * 37, 2);
            nal2_1.insert(
                db::FieldValues{{"f1", db::DateText{day}},
                                {"f3", std::to_string(i + 1)},
                                {"f33", i % 5 ? "ПНП" : ""},
                                {"f36", i % 3 ? "" : "07"},
                                {"f37", i % 4 ? "" : "У"},
                                {"f8", i % 9 ? fmt::format("ТОВ «Покупець {}» & Ко", i) : std::string()},
                                {"f9", fmt::format("{:012}", i)},
                                {"f30", base + db::Decimal::fromMantissa(20'000, 2)},
                                {"f17", base},
                                {"f28", db::Decimal::fromMantissa(20'000, 2)},
                                {"f35", i % 4 ? db::Decimal() : db::Decimal(5)}});
            nal1_1.insert(db::FieldValues{{"f2", db::DateText{day}},
                                          {"f17", i % 6 ? db::Value(db::DateText{day}) : db::Value()},
                                          {"f3", std::to_string(i + 1)},
                                          {"f16", "ПНЕ"},
                                          {"f19", i % 4 ? "" : "У"},
                                          {"f4", fmt::format("ПП Постачальник {}", i)},
                                          {"f5", fmt::format("{:012}", i + 7)},
                                          {"f6", i % 7 ? base : db::Decimal()},
                                          {"f7", base},
                                          {"f8", db::Decimal(3)}});
        }
        tx.commit();
        in.from = {2024, 3, 1};
        in.to = {2024, 3, 31};
        in.edrpou = "12345678";
        in.rName = "Ліс & Ко";
        in.boss = "Петренко";
        in.buh = "Іваненко";
        in.card = {.found = true,
                   .identif = "123456789012",
                   .codnalog = "100200300",
                   .kodDpi = "0401",
                   .bossIdkod = "1",
                   .buhIdkod = "2"};
        in.software = "Pelt";
    }
};

// The same declaration by hand: the lines appended to one text, encoded once and written.
std::string amount(const db::Decimal& d) { return d.toString(2); }
std::string date(const db::Value& v) {
    const std::string_view s = v.date();
    if (s.empty()) return {};
    return std::string(s.substr(8, 2)) + std::string(s.substr(5, 2)) + std::string(s.substr(0, 4));
}
std::string esc(std::string_view s) {
    std::string o;
    for (char c : s) o += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return o;
}

void handWritten(Register& r, const std::filesystem::path& file) {
    std::string t;
    auto el = [&t](std::string_view n, std::string_view v) {
        t.append(fmt::format("<{0}>{1}</{0}>\n", n, esc(v)));
    };
    auto nil = [&t](std::string_view n) { t.append(fmt::format("<{} xsi:nil=\"true\" />\n", n)); };
    auto rowEl = [&t](std::string_view n, int i, std::string_view v) {
        t.append(fmt::format("<{0} ROWNUM=\"{1}\">{2}</{0}>\n", n, i, esc(v)));
    };
    auto rowNil = [&t](std::string_view n, int i) {
        t.append(fmt::format("<{} ROWNUM=\"{}\" xsi:nil=\"true\" />\n", n, i));
    };
    auto text = [](const db::Record& x, const char* f) { return std::string(x[f].text()); };
    const db::Record head = r.nal1_main.fetch().front();
    t = "<?xml version=\"1.0\" encoding=\"windows-1251\" ?> \n<DECLAR xmlns:xsi=\"http://www.w3.org/2001/"
        "XMLSchema-instance\" xsi:noNamespaceSchemaLocation=\"J1201507.xsd\">\n<DECLARHEAD>\n";
    for (auto [n, v] : std::initializer_list<std::pair<const char*, std::string>>{{"TIN", r.in.edrpou},
                                                                                  {"C_DOC", "J12"},
                                                                                  {"C_DOC_SUB", "015"},
                                                                                  {"C_DOC_VER", "7"},
                                                                                  {"C_DOC_TYPE", "0"},
                                                                                  {"C_DOC_CNT", "1"},
                                                                                  {"C_REG", "4"},
                                                                                  {"C_RAJ", "1"},
                                                                                  {"PERIOD_MONTH", "3"},
                                                                                  {"PERIOD_TYPE", "1"},
                                                                                  {"PERIOD_YEAR", "2024"},
                                                                                  {"C_STI_ORIG", "0401"},
                                                                                  {"C_DOC_STAN", "1"}})
        el(n, v);
    nil("LINKED_DOCS");
    el("D_FILL", date(head["h20"]));
    el("SOFTWARE", r.in.software);
    t += "</DECLARHEAD>\n<DECLARBODY>\n";
    for (auto [n, v] :
         std::initializer_list<std::pair<const char*, std::string>>{{"HZ", "1"},
                                                                    {"HNP", "1"},
                                                                    {"HZY", "2024"},
                                                                    {"HZM", "3"},
                                                                    {"HZKV", "1"},
                                                                    {"HNAME", r.in.rName},
                                                                    {"HNPDV", r.in.card.identif},
                                                                    {"HNSPDV", r.in.card.codnalog}})
        el(n, v);
    const std::string where = "f1 >= :a AND f1 <= :b";
    const auto one = r.nal2_1.fetch(
        {.where = where,
         .params = {{"a", db::DateText{"2024-03-01"}, "f1"}, {"b", db::DateText{"2024-03-31"}, "f1"}}});
    const int n1 = static_cast<int>(one.size());
    for (int i = 0; i < n1; ++i) rowEl("T1RXXXXG1", i + 1, std::to_string(i + 1));
    for (int i = 0; i < n1; ++i) rowEl("T1RXXXXG2D", i + 1, date(one[i]["f1"]));
    for (int i = 0; i < n1; ++i)
        if (!one[i]["f3"].text().empty()) rowEl("T1RXXXXG3S", i + 1, text(one[i], "f3"));
    for (const char* f : {"f33", "f36"})
        for (int i = 0; i < n1; ++i) {
            const char* name = f[2] == '3' ? "T1RXXXXG41S" : "T1RXXXXG42S";
            if (one[i][f].text().empty())
                rowNil(name, i + 1);
            else
                rowEl(name, i + 1, text(one[i], f));
        }
    for (int i = 0; i < n1; ++i)
        if (!one[i]["f37"].text().empty()) rowEl("T1RXXXXG43S", i + 1, text(one[i], "f37"));
    for (int i = 0; i < n1; ++i)
        if (one[i]["f8"].text().empty())
            rowNil("T1RXXXXG5S", i + 1);
        else
            rowEl("T1RXXXXG5S", i + 1, text(one[i], "f8"));
    for (int i = 0; i < n1; ++i)
        if (one[i]["f8"].text().empty())
            rowNil("T1RXXXXG6", i + 1);
        else
            rowEl("T1RXXXXG6", i + 1, text(one[i], "f9"));
    const char* amounts1[] = {"f30", "f17", "f28", "f14", "f16", "f15"};
    for (int c = 0; c < 6; ++c)
        for (int i = 0; i < n1; ++i)
            if (!one[i][amounts1[c]].decimal().isZero())
                rowEl("T1RXXXXG" + std::to_string(7 + c), i + 1, amount(one[i][amounts1[c]].decimal()));
    auto totals = [&](const std::vector<db::Record>& rows, std::vector<const char*> fields,
                      const std::string& prefix, int first, const char* mark) {
        for (std::size_t c = 0; c < fields.size(); ++c) {
            db::Decimal s;
            for (const db::Record& x : rows)
                if (!mark || x[mark].text().find("У") != std::string_view::npos) s += x[fields[c]].decimal();
            const std::string n = prefix + std::to_string(first + static_cast<int>(c));
            if (s.isZero())
                nil(n);
            else
                el(n, amount(s));
        }
    };
    totals(one, {"f30", "f17", "f28", "f14", "f16", "f15"}, "R011G", 7, nullptr);
    totals(one, {"f30", "f17", "f28", "f14", "f16", "f15", "f35"}, "R012G", 7, "f37");
    const auto two = r.nal1_1.fetch(
        {.where = "f2 >= :a AND f2 <= :b",
         .params = {{"a", db::DateText{"2024-03-01"}, "f2"}, {"b", db::DateText{"2024-03-31"}, "f2"}}});
    const int n2 = static_cast<int>(two.size());
    for (int i = 0; i < n2; ++i) rowEl("T2RXXXXG1", i + 1, std::to_string(i + 1));
    for (int i = 0; i < n2; ++i) rowEl("T2RXXXXG2D", i + 1, date(two[i]["f2"]));
    for (int i = 0; i < n2; ++i) rowEl("T2RXXXXG3D", i + 1, date(two[i]["f17"]));
    auto nilOr = [&](const char* name, const char* f) {
        for (int i = 0; i < n2; ++i)
            if (two[i][f].text().empty())
                rowNil(name, i + 1);
            else
                rowEl(name, i + 1, text(two[i], f));
    };
    auto leftOut = [&](const char* name, const char* f) {
        for (int i = 0; i < n2; ++i)
            if (!two[i][f].text().empty()) rowEl(name, i + 1, text(two[i], f));
    };
    nilOr("T2RXXXXG4S", "f3");
    nilOr("T2RXXXXG51S", "f16");
    leftOut("T2RXXXXG52S", "f18");
    leftOut("T2RXXXXG53S", "f19");
    nilOr("T2RXXXXG6S", "f4");
    nilOr("T2RXXXXG7", "f5");
    for (const char* f : {"f6", "f7"})
        for (int i = 0; i < n2; ++i)
            if (!two[i][f].decimal().isZero())
                rowEl(f[1] == '6' ? "T2RXXXXG8" : "T2RXXXXG9", i + 1, amount(two[i][f].decimal()));
    for (int c = 8; c <= 14; ++c)
        for (int i = 0; i < n2; ++i)
            if (!two[i]["f6"].decimal().isZero())
                rowEl("T2RXXXXG" + std::to_string(c + 2), i + 1,
                      amount(two[i]["f" + std::to_string(c)].decimal()));
    const std::vector<const char*> f2 = {"f6", "f7", "f8", "f9", "f10", "f11", "f12", "f13", "f14"};
    totals(two, f2, "R021G", 8, nullptr);
    totals(two, f2, "R022G", 8, "f19");
    el("HFILL", date(head["h20"]));
    el("HBOS", r.in.boss);
    el("HKBOS", r.in.card.bossIdkod);
    el("HBUH", r.in.buh);
    el("HKBUH", r.in.card.buhIdkod);
    t += "</DECLARBODY>\n</DECLAR>\n";
    std::ofstream(file, std::ios::binary) << text::toCp1251(t);
}

void BM_J12(benchmark::State& state) {
    Register r;
    const auto work = r.dir / "j12.xml", hand = r.dir / "hand.xml";
    bench::timeAgainstBaseline(
        state,
        [&] {
            if (!reports::tax::exportJ12(r.nal2_1, r.nal1_1, r.nal1_main, r.in, work.string()).written)
                state.SkipWithError("not written");
        },
        [&] { handWritten(r, hand); });
    if (test::readBytes(work) != test::readBytes(hand)) state.SkipWithError("the two files differ");
    state.counters["invoices"] = 2.0 * gInvoices;
}
BENCHMARK(BM_J12)->Apply(bench::manualMilliseconds);

}  // namespace

int main(int argc, char** argv) {
    bench::takeSize(argc, argv, "invoices", gInvoices);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
