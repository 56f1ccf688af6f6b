// The balance import from the accounting product over 100,000 balances and 200,000 postings, as the
// window runs it: the account map and the sources read, the balances summed per row as they are read,
// the postings valued for the posting-formula rows and the report's rows written. The baseline is a
// lean pass over the raw record bytes that reads the same fields of the same files, sums them as
// integers in flat maps and writes the same rows over plain SQLite; "ratio" is the import's time over the
// baseline's, and the report's cells both leave are compared.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "bench/support/attached_baseline.h"
#include "bench/support/baseline_ratio.h"
#include "bench/support/raw_dbf.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/dbf/writer.h"
#include "reports/balance/balance_form.h"
#include "reports/balance/balance_import.h"
#include "reports/balance/demo_balance.h"
#include "schema/report_schema.h"
#include "support/temp_dir.h"

namespace {

using namespace pelt;

// Accounts map to rows by index modulo kRows, so 500 accounts over 100 rows give five each. kRows
// also separates the balance rows, numbered 5 to 500, from the posting rows after them.
constexpr int kAccounts = 500;
constexpr int kRows = 100;  // balance rows of the book, each over five accounts
constexpr std::int64_t kBalances = 100'000;
constexpr std::int64_t kPostings = 200'000;

std::chrono::year_month_day day(int y, unsigned m, unsigned d) {
    return {std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
}

// Only 400 account numbers exist, so indexes 400 to 499 repeat numbers 100 to 199 and sub() sets
// them apart. Index 0 is "100" with " 1" and index 400 is "100" with " 2". The pair is unique, the
// number alone is not, so a lookup has to use both.
std::string account(int i) { return std::to_string(100 + i % 400); }
std::string sub(int i) { return i < 400 ? " 1" : " 2"; }

// Values passed to append go by position, so each row the callback builds must list them in the
// order of the fields given here. The file is finished before the call returns, and later steps
// can open it at once.
void write(const std::filesystem::path& file, std::vector<dbf::Field> fields,
           const std::function<void(dbf::Writer&)>& rows) {
    dbf::Writer writer(file, std::move(fields), dbf::WriteOptions(text::CodePage::Cp1251));
    rows(writer);
    writer.finish();
}

// The four files, a report of 31 December 2010 with a row per book row, and vuz.ini naming the files.
struct Fixture {
    // dir is declared before reports, so the directory exists when the container creates its file
    // in it.
    Fixture() : reports(dir / "kazna.db", db::OpenMode::Create) {
        write(dir / "ssb.dbf",
              {{"BS", dbf::FieldType::Character, 3},
               {"SS", dbf::FieldType::Character, 2},
               {"NUSTRA", dbf::FieldType::Numeric, 3},
               {"NUSTRP", dbf::FieldType::Numeric, 3}},
              [](dbf::Writer& w) {
                  for (int i = 0; i < kAccounts; ++i) {
                      // Odd indexes name an asset row and even ones a liability row, with 0 for
                      // the side that is not used. Account 0 gives liability row 5, accounts 1 and
                      // 401 both give asset row 10. Since kRows is even, the five accounts of a
                      // row share one side.
                      const int row = 5 * (1 + i % kRows);
                      const std::vector<dbf::Value> v = {account(i), sub(i), db::Decimal(i % 2 ? row : 0),
                                                         db::Decimal(i % 2 ? 0 : row)};
                      w.append(v);
                  }
              });
        write(dir / "ist.dbf", {{"KIST", dbf::FieldType::Character, 3}, {"KFK", dbf::FieldType::Numeric, 10}},
              [](dbf::Writer& w) {
                  // Sources 0 to 7 carry a seven-digit code and pass the filter. Sources 8 and 9
                  // carry a five-digit one, so their balances must be left out of the sums.
                  for (int i = 0; i < 10; ++i) {
                      const std::vector<dbf::Value> v = {std::to_string(i),
                                                         db::Decimal(i < 8 ? 2201010 : 22010)};
                      w.append(v);
                  }
              });
        // Only the first two dates count for a report of 31 December 2010: the start and the day
        // after the close. The June balances, a third of the file, have to be read and passed
        // over.
        const std::chrono::year_month_day dates[] = {day(2010, 1, 1), day(2011, 1, 1), day(2010, 6, 1)};
        write(dir / "ostatok.dbf", reports::balance::ostatokFields(), [&](dbf::Writer& w) {
            for (std::int64_t i = 0; i < kBalances; ++i) {
                // The source digit i % 10 follows from the account index, so accounts ending in 8
                // or 9 only meet the sources that are filtered out. Their twenty rows, 45 and 50
                // among them, receive no balance at all.
                const int a = static_cast<int>(i % kAccounts);
                const std::vector<dbf::Value> v = {account(a),
                                                   sub(a),
                                                   dates[i % 3],
                                                   db::Decimal::fromMantissa(i % 10'000, 2),
                                                   db::Decimal::fromMantissa(i % 7'000, 2),
                                                   std::to_string(i % 10)};
                w.append(v);
            }
        });
        write(dir / "balans.dbf",
              {{"DATA", dbf::FieldType::Date},
               {"BSKRE", dbf::FieldType::Character, 3},
               {"SSKRE", dbf::FieldType::Character, 2},
               {"BSDEB", dbf::FieldType::Character, 3},
               {"SSDEB", dbf::FieldType::Character, 2},
               {"SUMME", dbf::FieldType::Numeric, 15, 2}},
              [](dbf::Writer& w) {
                  for (std::int64_t i = 0; i < kPostings; ++i) {
                      // Odd records fall in 2010 and even ones in 2009, so half of the postings
                      // count. Credit and debit accounts end in the same digit, which pairs 900
                      // with 910 up to 904 with 914, as the posting formulas ask.
                      const std::vector<dbf::Value> v = {day(i % 2 ? 2010 : 2009, 1 + i % 12, 1),
                                                         std::string("90") + std::to_string(i % 5),
                                                         "01",
                                                         std::string("91") + std::to_string(i % 5),
                                                         "01",
                                                         db::Decimal::fromMantissa(i % 5'000, 2)};
                      w.append(v);
                  }
              });
        // The stream is a temporary, so it is closed and its text written out at the end of this
        // statement, before anything reads the settings.
        std::ofstream(dir / "vuz.ini") << "VORLEN_PATH_TO_OSTATOK=" << (dir / "ostatok.dbf").string() << "\n"
                                       << "VORLEN_PATH_TO_SSB=" << (dir / "ssb.dbf").string() << "\n"
                                       << "VORLEN_PATH_TO_BALANS=" << (dir / "balans.dbf").string() << "\n"
                                       << "VORLEN_PATH_TO_IST=" << (dir / "ist.dbf").string() << "\n";
        for (const char* name : {"balance", "bal_spr", "bal_type", "zachto"})
            db::ensureTable(reports, *schema::reportSchema().find(name));
        balance = std::make_unique<db::Table>(reports, *schema::reportSchema().find("balance"));
        book = std::make_unique<db::Table>(reports, *schema::reportSchema().find("bal_spr"));
        zachto = std::make_unique<db::Table>(reports, *schema::reportSchema().find("zachto"));
        // The five rows past kRows hold posting formulas. Row 101 gets number 505 and
        // "(900/01:910/01)", row 105 gets 525 and "(904/01:914/01)". importByHand relies on this
        // numbering to tell them from balance rows.
        for (int r = 1; r <= kRows + 5; ++r) {
            const std::string formula = r <= kRows ? "+DEB-KRE"
                                                   : "(90" + std::to_string(r - kRows - 1) + "/01:91" +
                                                         std::to_string(r - kRows - 1) + "/01)";
            // The insert names no pkey, so the row is read back by its record number to obtain the
            // key the report row links to.
            const auto recno = book->insert({{"nstr", 5 * r}, {"formula", formula}, {"p_adi_tp", 1}});
            balance->insert({{"p_bal_spr", book->get(recno)->operator[]("pkey")},
                             {"datvz", db::DateText{"2010-12-31"}},
                             {"kpk", -1},
                             {"p_adi_tp", 1},
                             {"nord", 5 * r}});
        }
        form = std::make_unique<reports::balance::BalanceForm>(
            reports::balance::BalanceOpening{{2010, 12, 31}, "", 1},
            reports::balance::BalanceTables{
                .balance = *balance, .rowBook = *book, .groups = nullptr, .zachto = *zachto},
            framework::report::ReportEnv{}, false);
    }

    // Members are destroyed in reverse order: the form, then the tables it was built over, then
    // the container, and the directory last. Keep this order when adding members. The container's
    // name does not hide the namespace reports, because a name before :: is looked up among
    // namespaces and types only.
    test::TempDir dir;
    db::Container reports;
    std::unique_ptr<db::Table> balance, book, zachto;
    std::unique_ptr<reports::balance::BalanceForm> form;
};

// The same import by a lean pass over the raw record bytes in blocks, written without the program's
// code: accounts as the number made of their five bytes, dates as YYYYMMDD, amounts as kopecks, flat maps;
// the report's rows read and written over plain SQLite.
std::int64_t accountOf(const char* record, const bench::RawTable::Field& bs,
                       const bench::RawTable::Field& ss) {
    // Each byte moves the key up by eight bits, so "100" with " 1" becomes 0x3130302031. Padding
    // blanks are part of the key, so two files match only if both fields have the same widths in
    // each. Eight bytes is the most the integer can hold. The cast to unsigned char keeps a byte
    // above 127 from turning negative and overwriting the higher bits.
    std::int64_t key = 0;
    for (std::size_t i = 0; i < bs.size; ++i)
        key = key << 8 | static_cast<unsigned char>(record[bs.offset + i]);
    for (std::size_t i = 0; i < ss.size; ++i)
        key = key << 8 | static_cast<unsigned char>(record[ss.offset + i]);
    return key;
}

// A DBF record starts with a one-byte deletion flag, and an asterisk there marks the record as
// deleted.
bool live(const char* record) { return record[0] != '*'; }

// The report's row number and the balance it takes on each side at the start and the close.
struct RowSums {
    std::int64_t start = 0, close = 0;
    // These flags tell a sum that came to zero from a side with no balances. The first is written
    // to the report, the second leaves the cell as it was.
    bool atStart = false, atClose = false;
};

// The account map and the sources are loaded first because every balance is looked up in both. The
// database is touched only after all four files have been read, so the transaction covers just the
// reading and writing of report rows.
void importByHand(sqlite3* db, const std::filesystem::path& dir) {
    std::unordered_map<std::int64_t, std::pair<std::int64_t, std::int64_t>> rowsOf;  // asset, liability row
    {
        const bench::RawTable ssb(dir / "ssb.dbf");
        const auto &bs = ssb.field("BS"), &ss = ssb.field("SS"), &a = ssb.field("NUSTRA"),
                   &p = ssb.field("NUSTRP");
        for (std::size_t i = 0; i < ssb.records(); ++i) {
            const char* r = ssb.record(i);
            // try_emplace keeps the first record of an account and ignores later ones with the
            // same key.
            if (live(r))
                rowsOf.try_emplace(accountOf(r, bs, ss), bench::mantissaAt(r, a, 0),
                                   bench::mantissaAt(r, p, 0));
        }
    }
    // The sources of programmes of seven digits.
    std::unordered_map<std::string_view, bool> budget;
    // The keys of budget are views into this table's records, so the table is declared outside the
    // block that fills the map and stays alive for the lookups below.
    const bench::RawTable ist(dir / "ist.dbf");
    {
        const auto &kist = ist.field("KIST"), &kfk = ist.field("KFK");
        for (std::size_t i = 0; i < ist.records(); ++i) {
            const char* r = ist.record(i);
            // 2201010 lies within the bounds and is accepted, 22010 falls below them. A rejected
            // source is still stored, with false.
            const std::int64_t code = bench::mantissaAt(r, kfk, 0);
            if (live(r)) budget.try_emplace(bench::textAt(r, kist), code >= 1'000'000 && code < 10'000'000);
        }
    }
    // Each row's balance as +DEB-KRE of its accounts on the year's first day and the day after the report's.
    std::unordered_map<std::int64_t, std::array<RowSums, 2>> sums;  // the asset side, the liability side
    {
        const std::filesystem::path file = dir / "ostatok.dbf";
        const bench::RawTable ostatok(file, /*headerOnly=*/true);
        const auto &bs = ostatok.field("BS"), &ss = ostatok.field("SS"), &date = ostatok.field("DATAREG"),
                   &deb = ostatok.field("SUMMEDEB"), &kre = ostatok.field("SUMMEKRE"),
                   &stat = ostatok.field("STAT");
        // Record 7000, for example, has 70.00 debit and 0.00 credit, is dated 1 January 2011 and
        // belongs to account 0 with source 0. It adds 7000 kopecks to the closing sum on the
        // liability side of row 5.
        ostatok.eachRecord(file, [&](const char* r) {
            const int d = bench::dateAt(r, date);
            if (!live(r) || (d != 20100101 && d != 20110101)) return;
            const auto source = budget.find(bench::textAt(r, stat));
            // A source missing from the map is treated like one with the wrong code: the balance
            // is skipped.
            if (source == budget.end() || !source->second) return;
            const auto found = rowsOf.find(accountOf(r, bs, ss));
            if (found == rowsOf.end()) return;
            const std::int64_t value = bench::mantissaAt(r, deb) - bench::mantissaAt(r, kre);
            for (const std::size_t side : {0, 1}) {
                const std::int64_t row = side == 0 ? found->second.first : found->second.second;
                // Zero means that the account has no row on this side. Without the test, such
                // balances would gather under a row 0.
                if (row == 0) continue;
                RowSums& s = sums[row][side];
                (d == 20100101 ? s.start : s.close) += value;
                (d == 20100101 ? s.atStart : s.atClose) = true;
            }
        });
    }
    // The posting rows' (90k/01:91k/01): the year's postings from 90k/01 to 91k/01.
    std::array<std::int64_t, 5> postings{};
    {
        const std::filesystem::path file = dir / "balans.dbf";
        const bench::RawTable balans(file, /*headerOnly=*/true);
        const auto &date = balans.field("DATA"), &summe = balans.field("SUMME"), &bsk = balans.field("BSKRE"),
                   &ssk = balans.field("SSKRE"), &bsd = balans.field("BSDEB"), &ssd = balans.field("SSDEB");
        balans.eachRecord(file, [&](const char* r) {
            // Dividing a YYYYMMDD number by 10000 leaves the year.
            if (!live(r) || bench::dateAt(r, date) / 10000 != 2010) return;
            const char* credit = r + bsk.offset;
            const char* debit = r + bsd.offset;
            // The check that the third credit character lies between '0' and '4' also keeps the
            // index into postings within its five elements. The debit account must end in the same
            // digit.
            if (credit[0] != '9' || credit[1] != '0' || credit[2] < '0' || credit[2] > '4' ||
                debit[0] != '9' || debit[1] != '1' || debit[2] != credit[2] ||
                std::memcmp(r + ssk.offset, "01", 2) != 0 || std::memcmp(r + ssd.offset, "01", 2) != 0)
                return;
            postings[static_cast<std::size_t>(credit[2] - '0')] += bench::mantissaAt(r, summe);
        });
    }
    bench::exec(db, "BEGIN");
    {
        const bench::Statement rows(
            db,
            "SELECT b._pelt_recno, s.nstr, b.beg, b.endr FROM balance b JOIN bal_spr s ON "
            "s.pkey = b.p_bal_spr AND s._pelt_deleted = 0 WHERE b._pelt_deleted = 0 AND "
            "b.datvz = '2010-12-31' AND b.kpk = -1 AND b.p_adi_tp = 1");
        const bench::Statement update(db, "UPDATE balance SET beg = ?1, endr = ?2 WHERE _pelt_recno = ?3");
        // A value that is not given is replaced by the cell's current one, taken from the row
        // being read, so a single UPDATE serves every case and an untouched cell, even a NULL, is
        // written back unchanged.
        const auto bind = [&](int at, sqlite3_stmt* from, int column, bool given, std::int64_t value) {
            if (given)
                sqlite3_bind_int64(update.get(), at, value);
            else
                sqlite3_bind_value(update.get(), at, sqlite3_column_value(from, column));
        };
        while (rows.step()) {
            const std::int64_t nstr = sqlite3_column_int64(rows.get(), 1);
            // A liability side's balance stands over an asset side's.
            const auto found = sums.find(nstr);
            RowSums s;
            if (found != sums.end()) {
                const auto& [asset, liability] = found->second;
                // Start and close are chosen separately: a row with liability balances only at the
                // start takes its start from the liability side and its close from the asset side.
                s = {liability.atStart ? liability.start : asset.start,
                     liability.atClose ? liability.close : asset.close, asset.atStart || liability.atStart,
                     asset.atClose || liability.atClose};
            }
            // Posting rows begin at 505. Their index is 505 / 5 - 100 - 1 = 0 up to 525 / 5 - 100
            // - 1 = 4. They always receive a closing value, even a zero, while their start cell
            // keeps what it had.
            const bool posting = nstr > 5 * kRows;
            bind(1, rows.get(), 2, s.atStart, s.start);
            bind(2, rows.get(), 3, posting || s.atClose,
                 posting ? postings[static_cast<std::size_t>(nstr / 5 - kRows - 1)] : s.close);
            sqlite3_bind_int64(update.get(), 3, sqlite3_column_int64(rows.get(), 0));
            update.step();
            // The statement must be reset before it can be bound and run again for the next row.
            update.reset();
        }
    }
    bench::exec(db, "COMMIT");
}

// The report's cells, blanks told from zeros.
std::vector<std::string> reportCells(sqlite3* db) {
    // quote() turns a NULL into the text NULL. Without it the concatenation would make the whole
    // line NULL and the row's number would be lost.
    const bench::Statement st(
        db, "SELECT nord || ' ' || quote(beg) || ' ' || quote(endr) FROM balance ORDER BY nord");
    std::vector<std::string> out;
    while (st.step()) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
    return out;
}

void BM_BalanceImportAgainstHandPass(benchmark::State& state) {
    Fixture fixture;
    // This second connection opens the file the fixture has just created. Being declared later, it
    // closes before the fixture removes the directory.
    const bench::Connection lean(fixture.dir / "kazna.db");
    // Both passes must start from equal cells. Rows without balances keep their old contents in
    // the lean pass, so results left by an earlier run could hide a difference.
    const auto blank = [&] { bench::exec(lean.db, "UPDATE balance SET beg = 0, endr = 0"); };
    const auto ours = [&] {
        const auto outcome = reports::balance::importBalance(*fixture.form, fixture.dir / "vuz.ini", 0);
        // A stopped import throws, so that a run that did not finish its work is not timed as a
        // fast one.
        if (const auto* stop = std::get_if<framework::imports::ImportStop>(&outcome))
            throw std::runtime_error(stop->text);
    };
    bench::timeAgainstBaseline(state, blank, ours, [&] { importByHand(lean.db, fixture.dir.path()); });
    // The results are compared in a separate run of each side after the timing, with the cells
    // blanked before both.
    blank();
    ours();
    const auto byImport = reportCells(lean.db);
    blank();
    importByHand(lean.db, fixture.dir.path());
    if (reportCells(lean.db) != byImport) state.SkipWithError("the lean pass writes other amounts");
    // An item is a record of the two large files, 300,000 per iteration. The account map and the
    // sources are not counted.
    state.SetItemsProcessed(state.iterations() * (kBalances + kPostings));
}
BENCHMARK(BM_BalanceImportAgainstHandPass)->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
