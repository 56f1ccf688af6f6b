// The energy report's formulas: a report of 300 rows, every one of the 38 value columns of a row
// computed by a formula (sums over its own row and the row before, one conditional quotient a row), five
// passes over the work cursor; and the all-KPK report built from 50 programme reports of 30 rows. The
// baselines are the same arithmetic hand-coded over the same rows in the same run. "ratio" is ours
// over the baseline.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <memory>

#include "bench/support/baseline_ratio.h"
#include "framework/formula/exact.h"
#include "framework/formula/stored_amount.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/transaction.h"
#include "reports/energy/energy_sums.h"
#include "reports/energy/kpk_tariff.h"
#include "schema/owned_tables.h"

namespace {

using namespace pelt;
using namespace pelt::reports::energy;
using framework::formula::Exact;

constexpr int kRows = 300;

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
    // The same five passes written out: the cells as exact numbers, the results stored in the last pass.
    void handCoded(std::vector<db::Record>& records) const {
        const std::size_t n = layout.formulaOrder.size();
        std::vector<std::size_t> index;
        for (const std::string& f : layout.formulaOrder) index.push_back(records.front().layout().at(f));
        std::vector<Exact> v(records.size() * n);
        for (std::size_t i = 0; i < records.size(); ++i)
            for (std::size_t c = 0; c < n; ++c)
                v[i * n + c] = Exact::fromDecimal(records[i].at(index[c]).decimal());
        const Exact one = Exact::fromInteger(1);
        for (int pass = 1; pass <= 5; ++pass)
            for (std::size_t i = 0; i < records.size(); ++i) {
                const std::size_t p = i == 0 ? i : i - 1;
                for (std::size_t c = 0; c < n; ++c) {
                    Exact& cell = v[i * n + c];
                    if (c + 1 == n)
                        cell = v[i * n].isZero() ? one : Exact::divide(v[i * n + 1], v[i * n]);
                    else
                        cell = v[i * n + c + 1] + v[p * n + c] - v[p * n + c] + one;
                    if (pass == 5)
                        records[i].at(index[c]) =
                            framework::formula::storedAmount(cell, 3, 17, layout.formulaOrder[c]);
                }
            }
    }

    const EnergyLayout& layout = currentLayout();
    Folder folder;
    db::Container db;
    std::unique_ptr<db::Table> table;
    std::vector<db::Record> rows;
};

// `parsedOnce`: the texts parsed by the first run are kept, as a window keeps them between computations.
void BM_ComputeReport(benchmark::State& state, bool parsedOnce) {
    Report report;
    const framework::formula::RowPlan plan = report.layout.plan();
    std::vector<db::Record> ours, theirs;
    framework::formula::ParsedFormulas kept;
    bench::timeAgainstBaseline(
        state, [&] { ours = theirs = report.rows; },
        [&] {
            framework::formula::ParsedFormulas fresh;
            const auto result =
                framework::formula::computePlan(plan, *report.table, ours, parsedOnce ? &kept : &fresh);
            if (!result.failures.empty()) throw std::runtime_error(result.message());
        },
        [&] { report.handCoded(theirs); });
    // The last run of ours was undone by the baseline's preparation: both again, untimed.
    ours = theirs = report.rows;
    framework::formula::computePlan(plan, *report.table, ours);
    report.handCoded(theirs);
    for (std::size_t r = 0; r < ours.size(); ++r)
        for (std::size_t c = 2; c < 2 + report.layout.formulaOrder.size(); ++c)
            if (!(ours[r].at(c) == theirs[r].at(c))) state.SkipWithError("results differ");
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
    const auto handCoded = [&] {
        const std::vector<db::Record> before = workCursor(t, id);
        std::vector<db::Record> after = before;
        report.handCoded(after);
        db::Transaction tx(report.db);
        for (std::size_t r = 0; r < after.size(); ++r) {
            db::FieldValues changed;
            for (const std::string& f : report.layout.formulaOrder)
                if (!(after[r][f] == before[r][f])) changed.emplace_back(f, after[r][f]);
            if (changed.empty()) continue;
            for (const db::Record& row : report.table->fetch({.where = "pkey = :key",
                                         .params = {{.name = "key", .value = before[r]["pkey"]}},
                                         .fields = {"pkey"}}))
                report.table->update(row.recno(), changed);
        }
        tx.commit();
    };
    framework::formula::ParsedFormulas kept;
    bench::timeAgainstBaseline(
        state, reset, [&] { computeReport(t, id, &kept); }, handCoded);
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
                    for (const std::string& f : currentLayout().summedForAllKpk)
                        values.emplace_back(f, db::Decimal((r + k) % 11 + 1));
                report.insert(values);
            }
        }
        tx.commit();
    }
    const ReportTables t{currentLayout(), report, book};
    // The same sums and tariff means written out over the same rows, written in one transaction.
    const auto handCoded = [&] {
        const auto sources = report.fetch({.where = "datvz = :datvz AND kpk_kod > 0",
                                           .params = {{.name = "datvz", .value = dateValue(date)}}});
        std::map<std::int64_t, std::vector<const db::Record*>> byRow;
        for (const db::Record& s : sources) byRow[s["nstr"].decimal().rescaled(0).mantissa()].push_back(&s);
        db::Transaction tx(db);
        for (const db::Record& target : report.fetch(reportQuery({date, -1}))) {
            const auto& rows = byRow[target["nstr"].decimal().rescaled(0).mantissa()];
            db::FieldValues values;
            for (const std::string& f : currentLayout().summedForAllKpk) {
                if (f == "n6") {
                    std::vector<ProgrammeTariff> tariffs;
                    for (const db::Record* s : rows)
                        tariffs.push_back(
                            {(*s)["kpk_kod"].decimal().rescaled(0).mantissa(), (*s)[f].decimal()});
                    values.emplace_back(f, tariffMean(tariffs, 3));
                    continue;
                }
                db::Decimal sum = db::Decimal(0).rescaled(3);
                for (const db::Record* s : rows) sum = (sum + (*s)[f].decimal()).rescaled(3);
                values.emplace_back(f, sum);
            }
            report.update(target.recno(), values);
        }
        tx.commit();
    };
    bench::timeAgainstBaseline(
        state, [&] { buildAllKpk(t, date); }, handCoded);
}
BENCHMARK(BM_AllKpk)->Apply(bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
