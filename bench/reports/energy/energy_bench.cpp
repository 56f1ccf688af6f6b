// The energy report's formulas: a report of 300 rows, every one of the 38 value columns of a row
// computed by a formula (sums over its own row and the row before, one conditional quotient a row), five
// passes over the work cursor; and the all-KPK report built from 50 programme reports of 30 rows. The
// baselines are lean passes written without the program's code: the same arithmetic on integers
// (mantissas at twelve decimals, a quotient rounded half away from zero), over plain SQLite where the
// stored report is read and written; the results of both are compared in the run. "ratio" is ours over
// the baseline.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "bench/reports/energy/lean_formulas.h"
#include "bench/support/baseline_ratio.h"
#include "bench/support/sqlite_statement.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/transaction.h"
#include "reports/energy/energy_sums.h"
#include "schema/owned_tables.h"

namespace {

using namespace pelt;
using namespace pelt::reports::energy;

constexpr int kRows = 300;

__extension__ typedef __int128 Wide;
constexpr Wide kUnit = 1'000'000'000'000LL;    // one at twelve decimals
constexpr Wide kThousandth = 1'000'000'000LL;  // 10^-3 at twelve decimals

// num / den rounded half away from zero.
Wide roundedQuotient(Wide num, Wide den) {
    Wide q = num / den, r = num % den;
    if (r < 0) r = -r;
    if (2 * r >= (den < 0 ? -den : den)) q += (num < 0) != (den < 0) ? -1 : 1;
    return q;
}

// The five passes of the formulas written out over `cells` (row after row, `n` a row, at three
// decimals), on integers at twelve decimals; the results rounded back to three decimals into `cells`.
// False when a result does not fit its field of 17 characters.
bool leanPasses(std::vector<std::int64_t>& cells, std::size_t n) {
    std::vector<Wide> v(cells.size());
    for (std::size_t k = 0; k < cells.size(); ++k) v[k] = Wide(cells[k]) * kThousandth;
    const std::size_t rows = cells.size() / n;
    for (int pass = 1; pass <= 5; ++pass)
        for (std::size_t i = 0; i < rows; ++i) {
            Wide* row = &v[i * n];
            const Wide* before = &v[(i == 0 ? 0 : i - 1) * n];
            for (std::size_t c = 0; c + 1 < n; ++c) row[c] = row[c + 1] + before[c] - before[c] + kUnit;
            row[n - 1] = row[0] == 0 ? kUnit : roundedQuotient(row[1] * kUnit, row[0]);
        }
    // 17 characters at three decimals: 13 digits before the point, 12 for a negative amount.
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const Wide m = roundedQuotient(v[k], kThousandth);
        if (m >= Wide(10'000'000'000'000'000LL) || m <= -Wide(1'000'000'000'000'000LL)) return false;
        cells[k] = static_cast<std::int64_t>(m);
    }
    return true;
}

// A plain SQLite connection to the report's file.
struct Lean {
    explicit Lean(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("open");
    }
    ~Lean() { sqlite3_close_v2(db); }
    void exec(const std::string& sql) const { bench::exec(db, sql); }
    std::vector<std::int64_t> integers(const std::string& sql) const { return bench::integers(db, sql); }
    sqlite3* db = nullptr;
};

std::string joinedColumns(const std::vector<std::string>& fields, std::string_view prefix = "") {
    std::string out;
    for (const std::string& f : fields) out += fmt::format("{}{}{}", out.empty() ? "" : ", ", prefix, f);
    return out;
}

db::TableDecl declOf(const std::string& name) {
    for (db::TableDecl& d : schema::ownedTables())
        if (d.name == name) return d;
    throw std::runtime_error(name);
}

struct Folder {
    Folder() : path(std::filesystem::temp_directory_path() / fmt::format("energy_bench_{}", ::getpid())) {
        std::filesystem::create_directories(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// The formula of column c of row i: the next column of the row plus and less the column of the row
// before, plus 1; the last column a guarded quotient.
std::string formulaOf(const EnergyLayout& l, int i, std::size_t c) {
    const auto& order = l.formulaOrder;
    const auto letters = [&](std::size_t k) { return l.column(order[k % order.size()]).letters; };
    const int r = 10 * (i + 1), p = i == 0 ? r : r - 10;
    if (c + 1 == order.size())
        return fmt::format("iif({0}{1}==0,1,{2}{1}/{0}{1})", letters(0), r, letters(1));
    return fmt::format("{}{}+{}{}-{}{}+1", letters(c + 1), r, letters(c), p, letters(c), p);
}

struct Report {
    Report() : db(folder.path / "r.db", db::OpenMode::Create) {
        db::ensureTable(db, declOf("energo_zvit_new"));
        table = std::make_unique<db::Table>(db::Table::stored(db, "energo_zvit_new"));
        std::vector<std::string> fields = {"nstr", "pkey"};
        for (const std::string& f : layout.formulaOrder) fields.push_back(f);
        for (const std::string& f : layout.formulaOrder) fields.push_back("f_" + f);
        const auto shape = std::make_shared<const db::Layout>("work", fields);
        for (int i = 0; i < kRows; ++i) {
            db::Record r(shape);
            r["nstr"] = db::Decimal(10 * (i + 1));
            r["pkey"] = fmt::format("K{:09}", i);
            for (std::size_t c = 0; c < layout.formulaOrder.size(); ++c) {
                r[layout.formulaOrder[c]] = db::Decimal(static_cast<std::int64_t>((i + c) % 9)).rescaled(3);
                r["f_" + layout.formulaOrder[c]] = formulaOf(layout, i, c);
            }
            rows.push_back(std::move(r));
        }
    }
    // The cells of `records` as mantissas at three decimals, row after row.
    std::vector<std::int64_t> cellsOf(const std::vector<db::Record>& records) const {
        std::vector<std::int64_t> cells;
        for (const db::Record& r : records)
            for (const std::string& f : layout.formulaOrder)
                cells.push_back(r[f].decimal().rescaled(3).mantissa());
        return cells;
    }

    const EnergyLayout& layout = currentLayout();
    Folder folder;
    db::Container db;
    std::unique_ptr<db::Table> table;
    std::vector<db::Record> rows;
};

// `parsedOnce`: the texts parsed by the first run are kept, as a window keeps them between computations;
// the baseline is the lean evaluator of the same texts, parsed once before the runs or in each run alike.
// "floor" is the passes written out, the formulas compiled in.
void BM_ComputeReport(benchmark::State& state, bool parsedOnce) {
    Report report;
    const framework::formula::RowPlan plan = report.layout.plan();
    const std::size_t n = report.layout.formulaOrder.size();
    const std::vector<std::int64_t> start = report.cellsOf(report.rows);
    std::vector<std::string_view> texts;
    std::vector<std::string> letters;
    std::vector<std::int64_t> numbers;
    for (const std::string& f : report.layout.formulaOrder)
        letters.push_back(report.layout.column(f).letters);
    for (const db::Record& r : report.rows) {
        numbers.push_back(r["nstr"].decimal().rescaled(0).mantissa());
        for (const std::string& f : report.layout.formulaOrder) texts.push_back(r["f_" + f].text());
    }
    const bench::energy::LeanPlan keptLean = bench::energy::leanPlan(texts, letters, numbers);
    std::vector<db::Record> ours;
    std::vector<std::int64_t> lean, floor;
    framework::formula::ParsedFormulas kept;
    const auto runOurs = [&] {
        framework::formula::ParsedFormulas fresh;
        const auto result =
            framework::formula::computePlan(plan, *report.table, ours, parsedOnce ? &kept : &fresh);
        if (!result.failures.empty()) throw std::runtime_error(result.message());
    };
    const auto runLean = [&] {
        const bool fits = parsedOnce ? bench::energy::leanEvaluate(keptLean, lean, 5)
                                     : bench::energy::leanEvaluate(
                                           bench::energy::leanPlan(texts, letters, numbers), lean, 5);
        if (!fits) throw std::runtime_error("a result does not fit");
    };
    bench::Spent spentOurs, spentLean, spentFloor;
    for (auto _ : state) {
        ours = report.rows;
        const bench::Spent spent = bench::spentOn(runOurs);
        spentOurs += spent;
        lean = start;
        spentLean += bench::spentOn(runLean);
        floor = start;
        spentFloor += bench::spentOn([&] {
            if (!leanPasses(floor, n)) throw std::runtime_error("a result does not fit");
        });
        state.SetIterationTime(spent.wall);
    }
    bench::reportAgainstBaseline(state, spentOurs, spentLean);
    state.counters["floor_ms"] = 1000 * spentFloor.wall / static_cast<double>(state.iterations());
    state.counters["floor_ratio"] = spentOurs.wall / spentFloor.wall;
    if (report.cellsOf(ours) != lean || lean != floor) state.SkipWithError("results differ");
}
BENCHMARK_CAPTURE(BM_ComputeReport, parsedEachRun, false)->Apply(bench::manualMilliseconds);
BENCHMARK_CAPTURE(BM_ComputeReport, parsedOnce, true)->Apply(bench::manualMilliseconds);

// The compute button's whole work: the work cursor read, the passes, the changed cells written back by
// key in one transaction; the baseline reads the same cursor, computes by hand and writes the same way.
void BM_ComputeStoredReport(benchmark::State& state) {
    Report report;
    db::Table book = [&] {
        db::ensureTable(report.db, declOf("energo_spr"));
        return db::Table::stored(report.db, "energo_spr");
    }();
    const ReportTables t{report.layout, *report.table, book};
    const ReportId id{{2011, 3, 31}, 2201160};
    {
        db::Transaction tx(report.db);
        for (const db::Record& r : report.rows) {
            db::FieldValues formulas = {{"pkey", r["pkey"]}, {"nstr", r["nstr"]}};
            db::FieldValues values = {{"energo_spr", r["pkey"]},
                                      {"datvz", dateValue(id.date)},
                                      {"kpk_kod", db::Decimal(id.kpk)},
                                      {"nstr", r["nstr"]}};
            for (const std::string& f : report.layout.formulaOrder) {
                formulas.emplace_back("f_" + f, r["f_" + f]);
                values.emplace_back(f, r[f]);
            }
            book.insert(formulas);
            report.table->insert(values);
        }
        tx.commit();
    }
    const auto reset = [&] {
        db::Transaction tx(report.db);
        const auto stored = report.table->fetch({.order = "pkey"});
        for (std::size_t i = 0; i < stored.size(); ++i) {
            db::FieldValues values;
            for (const std::string& f : report.layout.formulaOrder) values.emplace_back(f, report.rows[i][f]);
            report.table->update(stored[i].recno(), values);
        }
        tx.commit();
    };
    // The lean pass: the rows of the report with their book's formulas read in one SELECT by row number,
    // the passes, the changed rows written back by their record number in one transaction.
    const std::size_t n = report.layout.formulaOrder.size();
    const std::string values = joinedColumns(report.layout.formulaOrder, "z.");
    const std::string read = fmt::format(
        "SELECT z._pelt_recno, {}, {} FROM energo_zvit_new z JOIN energo_spr s ON s.pkey = z.energo_spr "
        "WHERE z._pelt_deleted = 0 AND s._pelt_deleted = 0 AND z.datvz = '2011-03-31' AND z.kpk_kod = "
        "2201160 "
        "ORDER BY z.nstr",
        values, joinedColumns(report.layout.formulaFields, "s."));
    std::string write = "UPDATE energo_zvit_new SET ";
    for (std::size_t c = 0; c < n; ++c)
        write += fmt::format("{}{} = ?{}", c ? ", " : "", report.layout.formulaOrder[c], c + 1);
    write += fmt::format(" WHERE _pelt_recno = ?{}", n + 1);
    const Lean lean(report.folder.path / "r.db");
    const auto handCoded = [&] {
        std::vector<std::int64_t> recnos, cells;
        std::size_t formulaBytes = 0;
        {
            const bench::Statement st(lean.db, read);
            while (st.step()) {
                recnos.push_back(sqlite3_column_int64(st.get(), 0));
                for (std::size_t c = 0; c < n; ++c)
                    cells.push_back(sqlite3_column_int64(st.get(), static_cast<int>(c + 1)));
                for (int c = static_cast<int>(n + 1); c < sqlite3_column_count(st.get()); ++c)
                    formulaBytes += static_cast<std::size_t>(sqlite3_column_bytes(st.get(), c));
            }
        }
        benchmark::DoNotOptimize(formulaBytes);
        const std::vector<std::int64_t> before = cells;
        if (!leanPasses(cells, n)) throw std::runtime_error("a result does not fit");
        lean.exec("BEGIN");
        const bench::Statement update(lean.db, write);
        for (std::size_t r = 0; r < recnos.size(); ++r) {
            if (std::equal(cells.begin() + static_cast<std::ptrdiff_t>(r * n),
                           cells.begin() + static_cast<std::ptrdiff_t>((r + 1) * n),
                           before.begin() + static_cast<std::ptrdiff_t>(r * n)))
                continue;
            for (std::size_t c = 0; c < n; ++c)
                sqlite3_bind_int64(update.get(), static_cast<int>(c + 1), cells[r * n + c]);
            sqlite3_bind_int64(update.get(), static_cast<int>(n + 1), recnos[r]);
            update.step();
            update.reset();
        }
        lean.exec("COMMIT");
    };
    const std::string stored = fmt::format("SELECT {} FROM energo_zvit_new ORDER BY pkey",
                                           joinedColumns(report.layout.formulaOrder));
    framework::formula::ParsedFormulas kept;
    bench::timeAgainstBaseline(
        state, reset, [&] { computeReport(t, id, &kept); }, handCoded);
    reset();
    computeReport(t, id, &kept);
    const std::vector<std::int64_t> ours = lean.integers(stored);
    reset();
    handCoded();
    if (lean.integers(stored) != ours) state.SkipWithError("the stored results differ");
}
BENCHMARK(BM_ComputeStoredReport)->Apply(bench::manualMilliseconds);

constexpr int kProgrammes = 50, kBookRows = 30;

void BM_AllKpk(benchmark::State& state) {
    Folder folder;
    db::Container db(folder.path / "r.db", db::OpenMode::Create);
    db::ensureTable(db, declOf("energo_zvit_new"));
    db::ensureTable(db, declOf("energo_spr"));
    db::Table report = db::Table::stored(db, "energo_zvit_new");
    db::Table book = db::Table::stored(db, "energo_spr");
    const text::Date date{2011, 3, 31};
    {
        db::Transaction tx(db);
        for (int r = 0; r < kBookRows; ++r) {
            const std::string key = fmt::format("K{:09}", r);
            for (int k = -1; k < kProgrammes; ++k) {
                db::FieldValues values = {{"energo_spr", key},
                                          {"datvz", dateValue(date)},
                                          {"kpk_kod", db::Decimal(k < 0 ? -1 : 2201010 + 10 * k + k % 3)},
                                          {"nstr", db::Decimal(10 * (r + 1))}};
                if (k >= 0)
                    for (const std::string& f : currentLayout().combined)
                        values.emplace_back(f, db::Decimal((r + k) % 11 + 1));
                report.insert(values);
            }
        }
        tx.commit();
    }
    const ReportTables t{currentLayout(), report, book};
    // The lean pass: the programmes' rows read in one SELECT and grouped by row number, the all-KPK rows
    // read, their sums and tariff means on integers, written by record number in one transaction.
    const std::vector<std::string>& fields = currentLayout().combined;
    const std::size_t n = fields.size();
    const std::size_t tariff = static_cast<std::size_t>(
        std::find(fields.begin(), fields.end(), currentLayout().tariff()) - fields.begin());
    const std::string sources = fmt::format(
        "SELECT nstr, kpk_kod, {} FROM energo_zvit_new WHERE _pelt_deleted = 0 AND datvz = '2011-03-31' "
        "AND kpk_kod > 0",
        joinedColumns(fields));
    const std::string targets = fmt::format(
        "SELECT _pelt_recno, nstr, {} FROM energo_zvit_new WHERE _pelt_deleted = 0 AND datvz = '2011-03-31' "
        "AND kpk_kod = -1 ORDER BY pkey",
        joinedColumns(fields));
    std::string write = "UPDATE energo_zvit_new SET ";
    for (std::size_t c = 0; c < n; ++c) write += fmt::format("{}{} = ?{}", c ? ", " : "", fields[c], c + 1);
    write += fmt::format(" WHERE _pelt_recno = ?{}", n + 1);
    const Lean lean(folder.path / "r.db");
    constexpr std::int64_t kCross = -1000;  // -1 at three decimals
    const auto handCoded = [&] {
        // Per row number, its programmes' codes and cells.
        std::unordered_map<std::int64_t, std::vector<std::int64_t>> byRow;
        {
            const bench::Statement st(lean.db, sources);
            while (st.step()) {
                auto& row = byRow[sqlite3_column_int64(st.get(), 0)];
                for (std::size_t c = 0; c <= n; ++c)
                    row.push_back(sqlite3_column_int64(st.get(), static_cast<int>(c + 1)));
            }
        }
        const std::size_t width = n + 1;
        std::vector<std::int64_t> kpk, tariffs, g1, g4;
        lean.exec("BEGIN");
        const bench::Statement update(lean.db, write);
        const bench::Statement st(lean.db, targets);
        while (st.step()) {
            const auto found = byRow.find(sqlite3_column_int64(st.get(), 1));
            const std::vector<std::int64_t> none;
            const std::vector<std::int64_t>& rows = found == byRow.end() ? none : found->second;
            const std::size_t programmes = rows.size() / width;
            for (std::size_t c = 0; c < n; ++c) {
                const std::int64_t own = sqlite3_column_int64(st.get(), static_cast<int>(c + 2));
                std::int64_t value = own;
                if (own == kCross) {
                } else if (c == tariff) {
                    // The mean over the four-digit groups of the means over their last-digit groups of
                    // the means over their programmes.
                    kpk.clear(), tariffs.clear(), g1.clear(), g4.clear();
                    for (std::size_t p = 0; p < programmes; ++p) {
                        const std::int64_t v = rows[p * width + 1 + c], code = rows[p * width];
                        if (v == 0 || v == kCross) continue;
                        tariffs.push_back(v);
                        g1.push_back(code < 10 ? 0 : code - code % 10);
                        g4.push_back(code < 10000 ? 0 : code - code % 10000);
                    }
                    std::vector<std::int64_t> groups4 = g4;
                    std::sort(groups4.begin(), groups4.end());
                    const auto fourDigitGroups =
                        std::unique(groups4.begin(), groups4.end()) - groups4.begin();
                    Wide sum = 0;
                    for (std::size_t k = 0; k < tariffs.size(); ++k) {
                        std::int64_t inGroup1 = 0;
                        std::vector<std::int64_t> lastDigitGroups;
                        for (std::size_t o = 0; o < tariffs.size(); ++o) {
                            inGroup1 += g1[o] == g1[k];
                            if (g4[o] == g4[k]) lastDigitGroups.push_back(g1[o]);
                        }
                        std::sort(lastDigitGroups.begin(), lastDigitGroups.end());
                        const auto lastDigits = std::unique(lastDigitGroups.begin(), lastDigitGroups.end()) -
                                                lastDigitGroups.begin();
                        sum += roundedQuotient(Wide(tariffs[k]) * kThousandth,
                                               Wide(fourDigitGroups) * inGroup1 * lastDigits);
                    }
                    value = static_cast<std::int64_t>(roundedQuotient(sum, kThousandth));
                } else {
                    value = 0;
                    for (std::size_t p = 0; p < programmes; ++p)
                        if (rows[p * width + 1 + c] != kCross) value += rows[p * width + 1 + c];
                }
                sqlite3_bind_int64(update.get(), static_cast<int>(c + 1), value);
            }
            sqlite3_bind_int64(update.get(), static_cast<int>(n + 1), sqlite3_column_int64(st.get(), 0));
            update.step();
            update.reset();
        }
        lean.exec("COMMIT");
    };
    const std::string stored =
        fmt::format("SELECT {} FROM energo_zvit_new ORDER BY pkey, kpk_kod", joinedColumns(fields));
    // The targets are seeded with other values, so that each build is seen to write them.
    const auto reseed = [&] {
        lean.exec(fmt::format("UPDATE energo_zvit_new SET {} = 7 WHERE kpk_kod = -1", fields[0]).c_str());
    };
    bench::timeAgainstBaseline(
        state, [&] { buildAllKpk(t, date); }, handCoded);
    reseed();
    buildAllKpk(t, date);
    const std::vector<std::int64_t> ours = lean.integers(stored);
    reseed();
    handCoded();
    if (lean.integers(stored) != ours) state.SkipWithError("the all-KPK rows differ");
}
BENCHMARK(BM_AllKpk)->Apply(bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
