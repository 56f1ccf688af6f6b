#pragma once
// A Form 2 report of N rows in a database of its own, for the benchmarks of the form and its window,
// and the lean totalling the form's "+" is timed against: the remainders and the roll-up computed over
// the rows' mantissas and the changed rows written by one UPDATE each in one transaction.
#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench/reports/treasury/lean_treasury.h"
#include "bench/support/attached_baseline.h"
#include "bench/support/sqlite_statement.h"
#include "framework/report/report_condition.h"
#include "platform/db/container.h"
#include "platform/db/inserter.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"
#include "schema/reference_books.h"
#include "bench/support/scratch_path.h"

namespace pelt::bench::form2 {

constexpr std::int64_t kKpk = 1011010;
constexpr text::Date kDate{2010, 3, 31};
// A KEKV chain that repeats down the report, so every roll-up level has work.
constexpr std::array<std::int64_t, 9> kCodes = {2000, 2100, 2110, 2111, 2112, 2120, 2200, 2210, 2240};
constexpr std::array<const char*, 9> kNames = {
    "Поточні видатки", "Оплата праці і нарахування на заробітну плату", "Оплата праці", "Заробітна плата",
    "Грошове забезпечення військовослужбовців", "Нарахування на оплату праці",
    "Використання товарів і послуг", "Предмети, матеріали, обладнання та інвентар", "Оплата послуг"};

struct Report {
    // With `named` every row has a name of its code, of one to six words.
    explicit Report(std::int64_t count, bool named = false)
        : file(bench::scratchPath("pelt_bench_treasury_form2.db")) {
        std::filesystem::remove(file);
        db = std::make_unique<db::Container>(file, db::OpenMode::Create);
        db::TableDecl book = schema::zachto();
        book.fields.push_back(db::fields::N("rad2k", 6, 0));
        for (const db::TableDecl& d : {reports::treasury::form2(), book, schema::adi_tp()})
            db::ensureTable(*db, d);
        form2 = std::make_unique<db::Table>(*db, reports::treasury::form2());
        zachto = std::make_unique<db::Table>(*db, book);
        adiTp = std::make_unique<db::Table>(*db, schema::adi_tp());
        adiTp->insert({{"uid", 1}, {"tp", 1}});
        db::Inserter rows(*form2, {"datvz", "kpk", "kekv", "nstr", "p_adi_tp", "d_m", "m_k", "oderg",
                                   "sum_ostn", "sum_fin", "sum_kas", "sum_lim", "cname"});
        const db::Value date = db::DateText{text::toStorageText(kDate)};
        for (std::int64_t i = 0; i < count; ++i) {
            const std::size_t k = static_cast<std::size_t>(i) % kCodes.size();
            const std::int64_t code = i == 0 ? 0 : kCodes[k];
            const db::Decimal amount = db::Decimal::fromMantissa(1000 + i * 37, 2);
            const db::Value name = named ? db::Value(std::string(kNames[k])) : db::Value();
            rows.add({date, kKpk, code, 10 * (i + 1), 1, 1, 1, false, amount, amount, amount, amount, name});
        }
        rows.finish();
        exec("CREATE TABLE form2_start AS SELECT * FROM form2");
        lean = std::make_unique<bench::Connection>(file);
    }
    ~Report() {
        lean.reset();
        form2.reset();
        zachto.reset();
        adiTp.reset();
        db.reset();
        std::filesystem::remove(file);
    }

    std::unique_ptr<reports::treasury::TreasuryForm> open() {
        auto form = std::make_unique<reports::treasury::TreasuryForm>(
            reports::treasury::form2Layout(),
            framework::report::ReportTables{.report = *form2, .zachto = *zachto},
            framework::report::ReportEnv{});
        form->identity() = {.ddate = kDate, .nkpk = kKpk, .naditp = 1, .dm = 1, .mk = 1};
        form->setReportTypes(adiTp.get());
        form->setUp();
        return form;
    }

    void exec(const char* sql) const {
        if (sqlite3_exec(db->handle(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db->handle()));
    }
    // The amounts back as they were made, before each totalling.
    void restart() const {
        exec("BEGIN; DELETE FROM form2; INSERT INTO form2 SELECT * FROM form2_start; COMMIT");
    }

    std::filesystem::path file;
    std::unique_ptr<db::Container> db;
    std::unique_ptr<db::Table> form2, zachto, adiTp;
    std::unique_ptr<bench::Connection> lean;  // the lean passes' own
};

using bench::Statement;

using bench::treasury::kShown;

// The totalled columns in the order the lean pass reads them; the remainder is the last but one.
constexpr std::array<const char*, 9> kSummed = {"sum_zat", "sum_lim", "sum_ostn",  "sum_fin", "sum_plan",
                                                "sum_kas", "sum_fak", "sum_ostkr", "sum_ostk"};
constexpr std::size_t kLim = 1, kOstn = 2, kFin = 3, kKas = 5, kOstkr = 7;

struct LeanRow {
    std::int64_t recno, kekv, nstr;
    std::array<std::int64_t, kSummed.size()> cells;
    bool changed = false;
};

// Row 10's limit as the total of the other rows' limits, the remainders (opening + received - spent),
// then the four KEKV levels rolled up from the last row to the first, the limits left out: a code
// ending in a zero at the level closes the codes after it that end in none.
inline void totalByHand(const Report& report) {
    std::string columns;
    for (const char* c : kSummed) columns += fmt::format(", coalesce({}, 0)", c);
    const Statement read(
        report.lean->db,
        fmt::format("SELECT _pelt_recno, kekv, nstr{} FROM form2 WHERE {} ORDER BY nstr", columns, kShown));
    std::vector<LeanRow> rows;
    std::int64_t limits = 0;
    while (read.step()) {
        LeanRow& r = rows.emplace_back(LeanRow{sqlite3_column_int64(read.get(), 0),
                                               sqlite3_column_int64(read.get(), 1),
                                               sqlite3_column_int64(read.get(), 2),
                                               {}});
        for (std::size_t c = 0; c < kSummed.size(); ++c)
            r.cells[c] = sqlite3_column_int64(read.get(), static_cast<int>(c) + 3);
        const std::int64_t remainder = r.cells[kOstn] + r.cells[kFin] - r.cells[kKas];
        r.changed = remainder != r.cells[kOstkr];
        r.cells[kOstkr] = remainder;
        if (r.nstr != 10) limits += r.cells[kLim];
    }
    for (LeanRow& r : rows) {
        if (r.nstr != 10) continue;
        r.changed = r.changed || r.cells[kLim] != limits;
        r.cells[kLim] = limits;
    }
    std::int64_t unit = 1;
    for (int level = 0; level < 4; ++level, unit *= 10) {
        std::array<std::int64_t, kSummed.size()> acc{};
        bool touched = false;
        for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
            if (r->kekv % (unit * 10) != 0) {
                if (r->kekv % unit != 0) continue;
                for (std::size_t c = 0; c < kSummed.size(); ++c) acc[c] += r->cells[c];
                touched = true;
                continue;
            }
            for (std::size_t c = 0; touched && c < kSummed.size(); ++c) {
                if (c == kLim) continue;
                r->changed = r->changed || r->cells[c] != acc[c];
                r->cells[c] = acc[c];
            }
            acc = {};
            touched = false;
        }
    }
    std::string sets;
    for (std::size_t c = 0; c < kSummed.size(); ++c)
        sets += fmt::format("{}{} = ?{}", c ? ", " : "", kSummed[c], c + 1);
    const Statement update(report.lean->db, fmt::format("UPDATE form2 SET {} WHERE _pelt_recno = ?{}", sets,
                                                        kSummed.size() + 1));
    bench::exec(report.lean->db, "BEGIN");
    for (const LeanRow& r : rows) {
        if (!r.changed) continue;
        for (std::size_t c = 0; c < kSummed.size(); ++c)
            sqlite3_bind_int64(update.get(), static_cast<int>(c) + 1, r.cells[c]);
        sqlite3_bind_int64(update.get(), static_cast<int>(kSummed.size()) + 1, r.recno);
        update.step();
        update.reset();
    }
    bench::exec(report.lean->db, "COMMIT");
}

// The totalled cells of every row, to check that both passes leave the same table.
inline std::string totalledCells(const Report& report) {
    std::string columns;
    for (const char* c : kSummed) columns += fmt::format(" || ' ' || coalesce({}, 0)", c);
    const Statement st(report.lean->db, fmt::format("SELECT nstr{} FROM form2 ORDER BY nstr", columns));
    std::string cells;
    while (st.step())
        cells += fmt::format("{}\n", reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
    return cells;
}

}  // namespace pelt::bench::form2
