// Consolidation at scale: adding the subordinates' reports into the parent's (do_sum_uorg) and
// carrying a subordinate's report up to the root (do_sum_org_all) by row number and as a list, each
// beside a lean hand-written pass over the same files doing the same work: one read-only connection
// per file, one plain scan of the needed columns, the amounts summed as integers into a flat array by
// row number (the list copied row by row, fresh keys left to the unique index), one write transaction.
// By row number each ancestor is its own part (a summed row less what its children brought, which is
// kept beside the report by record number; a typed row all of it) plus its children's sums, and what
// they brought is kept again. The ancestors' rows after each side are compared, by row number what is
// kept beside them too; a difference fails the benchmark. The passes by row number start from ancestors
// carried up to once (compared as well), so that what was kept is read back. Adding and the list
// are also set against their floors, the file work alone: opening and scanning each subordinate's file
// (adding), and that scan with a plain sequential insert of the same rows into copies of the parent's
// and the root's files, their table and its indexes as they are stored (the list); "floor_ratio" and
// "floor_cpu_ratio" are ours over them. The list's "bare_floor_ms" is the same insert into scratch files
// of a table without any index. Counters: "ratio" is ours over the baseline's time in the same run,
// "cpu_ratio" the same in processor time, "peak_rss_mb" the process's peak resident memory while ours ran
// (counted afresh for each carry-up, which leaves the benchmark's own data out of it), "start_rss_mb" what
// was resident when it started, "cpu_ms" and "baseline_cpu_ms" the processor time of each side,
// "cpu_spread" the spread of the processor times of ours over their median, "system_ms" and
// "baseline_system_ms" the kernel's part of each side's processor time, "faults" and "baseline_faults"
// the minor page faults of each side's pass.
//
// Every side runs once to warm up (the heap grown, the subordinates' files cached), then --passes times
// (5 unless given), and counts by its median pass. Each pass starts from the same bytes: the parent's and
// the root's files are put back as the benchmark found them, and what the pass before wrote is flushed to
// disk first, so that its write-back falls into no pass's time.
//
//   bench_consolidation [--subordinates=N] [--rows=N] [--passes=N] [benchmark flags]
//   e.g. bench_consolidation --subordinates=5000 --passes=7
//
// The tree (root, parent, N subordinates of the given rows each) is built once per run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "bench/support/size_flag.h"
#include "consolidation_tree.h"
#include "framework/consolidation/brought_in.h"
#include "framework/consolidation/consolidation.h"
#include "framework/consolidation/same_row_sum.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "schema/reference_books.h"

namespace {

using namespace pelt;
using Clock = std::chrono::steady_clock;
namespace consolidation = framework::consolidation;
namespace report = framework::report;

int gSubordinates = 1000;
int gRows = 300;
int gPasses = 5;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Processor time of the process, which a busy machine disturbs less than the time on the clock.
double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The clock and processor time of one pass, the kernel's part of that time and the minor page faults.
struct Took {
    double seconds = 0, cpu = 0, system = 0, faults = 0;
};

struct Kernel {
    double system = 0, faults = 0;
};

Kernel kernelSoFar() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {static_cast<double>(usage.ru_stime.tv_sec) + static_cast<double>(usage.ru_stime.tv_usec) / 1e6,
            static_cast<double>(usage.ru_minflt)};
}

template <class F>
Took timed(F&& pass) {
    const auto start = Clock::now();
    const Kernel kernel = kernelSoFar();
    const double cpu = cpuSeconds();
    pass();
    const double took = cpuSeconds() - cpu;
    const Kernel after = kernelSoFar();
    return {secondsSince(start), took, after.system - kernel.system, after.faults - kernel.faults};
}

// One pass timed once what the passes before it wrote is on disk.
template <class F>
Took settled(F&& pass) {
    sync();
    return timed(std::forward<F>(pass));
}

// The passes of one side. The first one, which grows the heap and warms the caches, is left out.
class Passes {
public:
    void add(const Took& took) {
        if (warmed_) took_.push_back(took);
        warmed_ = true;
    }
    // The median of each measure, each of its own.
    Took median() const {
        return {middle(&Took::seconds), middle(&Took::cpu), middle(&Took::system), middle(&Took::faults)};
    }
    // The spread of the processor times over their median.
    double cpuSpread() const {
        const auto [low, high] = std::minmax_element(
            took_.begin(), took_.end(), [](const Took& a, const Took& b) { return a.cpu < b.cpu; });
        return (high->cpu - low->cpu) / middle(&Took::cpu);
    }

private:
    double middle(double Took::*of) const {
        std::vector<double> values;
        for (const Took& took : took_) values.push_back(took.*of);
        std::sort(values.begin(), values.end());
        const std::size_t half = values.size() / 2;
        return values.size() % 2 != 0 ? values[half] : (values[half - 1] + values[half]) / 2;
    }
    std::vector<Took> took_;
    bool warmed_ = false;
};

// Resident memory in MB by its line in /proc/self/status ("VmHWM" the peak, "VmRSS" now).
double residentMb(std::string_view line) {
    std::ifstream status("/proc/self/status");
    for (std::string text; std::getline(status, text);)
        if (text.starts_with(line) && text.size() > line.size() && text[line.size()] == ':')
            return std::stod(text.substr(line.size() + 1)) / 1024;
    return 0;
}

// Gives freed memory back and counts the peak resident memory afresh from here.
void restartPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// ---- the lean pass, straight on SQLite ----

class Sqlite {
public:
    Sqlite(const std::filesystem::path& file, bool readOnly, bool create = false) {
        // One thread uses the connection: no mutex around each call.
        const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX |
                          (create ? SQLITE_OPEN_CREATE : 0);
        if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) fail();
    }
    ~Sqlite() { sqlite3_close_v2(db_); }
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;
    sqlite3* get() const { return db_; }
    void exec(const std::string& sql) const {
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail();
    }
    [[noreturn]] void fail() const { throw std::runtime_error(sqlite3_errmsg(db_)); }

private:
    sqlite3* db_ = nullptr;
};

class Statement {
public:
    Statement(const Sqlite& db, const std::string& sql) : db_(db) {
        if (sqlite3_prepare_v3(db.get(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st_, nullptr) !=
            SQLITE_OK)
            db.fail();
    }
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return st_; }
    bool step() const {
        const int rc = sqlite3_step(st_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) db_.fail();
        return rc == SQLITE_ROW;
    }
    // Steps a statement that writes; false when it broke a unique index.
    bool stepUnique() const {
        const int rc = sqlite3_step(st_);
        sqlite3_reset(st_);
        if (rc == SQLITE_CONSTRAINT && sqlite3_extended_errcode(db_.get()) == SQLITE_CONSTRAINT_UNIQUE)
            return false;
        if (rc != SQLITE_DONE) db_.fail();
        return true;
    }
    void reset() const { sqlite3_reset(st_); }

private:
    const Sqlite& db_;
    sqlite3_stmt* st_ = nullptr;
};

constexpr std::string_view kOfReport =
    "datvz = '2026-10-01' AND kpk = 110170 AND p_adi_tp = 1 AND _pelt_deleted = 0";

// The report's fields a list copies.
constexpr std::string_view kCopied = "datvz, kpk, kekv, nstr, p_adi_tp, cname, s1, s2, s3";

struct Sums {
    std::int64_t s1 = 0, s2 = 0, s3 = 0;
    bool operator==(const Sums&) const = default;
    Sums operator+(const Sums& other) const { return {s1 + other.s1, s2 + other.s2, s3 + other.s3}; }
};
// Sums at the index of their row number.
using SumsByRow = std::vector<Sums>;

// Adds the amounts `st` gives (a row number, then three amounts) into `sums` by row number.
void addRows(const Statement& st, SumsByRow& sums) {
    while (st.step()) {
        const std::int64_t nstr = sqlite3_column_int64(st.get(), 0);
        if (nstr < 0) throw std::runtime_error("negative row number");
        if (static_cast<std::size_t>(nstr) >= sums.size()) sums.resize(static_cast<std::size_t>(nstr) + 1);
        Sums& row = sums[static_cast<std::size_t>(nstr)];
        row.s1 += sqlite3_column_int64(st.get(), 1);
        row.s2 += sqlite3_column_int64(st.get(), 2);
        row.s3 += sqlite3_column_int64(st.get(), 3);
    }
}

// Adds the report's amounts of `schema` in `db` into `sums` by row number, in one scan of the table.
void addSums(const Sqlite& db, std::string_view schema, SumsByRow& sums) {
    addRows(Statement(db, fmt::format("SELECT nstr, s1, s2, s3 FROM {}.form7 NOT INDEXED WHERE {}", schema,
                                      kOfReport)),
            sums);
}

void addSubordinateSums(const bench::ConsolidationTree& tree, int from, SumsByRow& sums) {
    for (int i = from; i < tree.subordinates(); ++i) {
        const Sqlite db(tree.subordinateDb(i), true);
        // Taken at once, the read lock serves the schema's reading and the scan (a deferred BEGIN or none
        // locks the file twice).
        db.exec("BEGIN IMMEDIATE");
        addSums(db, "main", sums);
        db.exec("COMMIT");
    }
}

// Keys of the generated form ("_" and nine capital letters or digits) rising from a random start, so
// that appends land side by side in the key's index; a key some row holds already breaks the unique
// index, and the next start is drawn.
class RisingKeys {
public:
    RisingKeys() { restart(); }
    std::string next() {
        std::uint64_t n = next_++;
        std::string key(10, '0');
        key[0] = '_';
        for (std::size_t i = 9; i > 0; --i, n /= 36) key[i] = kDigits[n % 36];
        return key;
    }
    void restart() { next_ = std::uniform_int_distribution<std::uint64_t>(0, kSpace / 2)(engine_); }

private:
    static constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::uint64_t kSpace = 101'559'956'668'416ULL;  // 36^9
    std::mt19937_64 engine_{std::random_device{}()};
    std::uint64_t next_ = 0;
};

// Binds a fresh key as parameter 1 and steps `insert`, drawing again while the key is taken.
void insertWithKey(const Statement& insert, RisingKeys& keys) {
    for (;;) {
        const std::string key = keys.next();
        sqlite3_bind_text(insert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (insert.stepUnique()) return;
        keys.restart();
    }
}

void baselineAdd(const bench::ConsolidationTree& tree, int op) {
    SumsByRow sums;
    addSubordinateSums(tree, 0, sums);
    const Sqlite parent(tree.parentDb(), false);
    parent.exec("BEGIN");
    const int sign = op == 0 ? 1 : -1;
    const Statement update(parent,
                           fmt::format("UPDATE form7 SET s1 = s1 + ?1, s2 = s2 + ?2, s3 = s3 + ?3, is_sum = "
                                       "NOT is_sum WHERE nstr = ?4 AND {}",
                                       kOfReport));
    for (std::size_t nstr = 0; nstr < sums.size(); ++nstr) {
        const Sums& s = sums[nstr];
        if (s == Sums{}) continue;
        sqlite3_bind_int64(update.get(), 1, sign * s.s1);
        sqlite3_bind_int64(update.get(), 2, sign * s.s2);
        sqlite3_bind_int64(update.get(), 3, sign * s.s3);
        sqlite3_bind_int64(update.get(), 4, static_cast<std::int64_t>(nstr));
        update.step();
        update.reset();
    }
    parent.exec("COMMIT");
}

struct BookRow {
    std::int64_t nstr, kekv;
    std::string cname;
};

std::vector<BookRow> bookOf(const Sqlite& db) {
    std::vector<BookRow> book;
    const Statement st(db,
                       fmt::format("SELECT {0}, kekv, cname FROM zachto WHERE {0} <> 0 AND _pelt_deleted = 0 "
                                   "ORDER BY _pelt_recno",
                                   bench::kRowColumn));
    while (st.step())
        book.push_back({sqlite3_column_int64(st.get(), 0), sqlite3_column_int64(st.get(), 1),
                        reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 2))});
    return book;
}

// The table beside the report that keeps what the children brought into each row, by record number.
constexpr std::string_view kKept = "form7_uo";

// The own part of the ancestor's rows in `schema`, by row number, in one scan of the report joined to
// what is kept for its rows: a summed row's amounts less what its children brought (nothing at all when
// nothing is kept for it), a typed row's amounts all.
SumsByRow ownSums(const Sqlite& db, std::string_view schema) {
    std::string own;
    for (const char* s : {"s1", "s2", "s3"})
        own += fmt::format(", CASE WHEN f.is_sum THEN coalesce(f.{0} - u.{0}, 0) ELSE f.{0} END", s);
    SumsByRow sums;
    addRows(Statement(db, fmt::format("SELECT f.nstr{0} FROM (SELECT _pelt_recno, nstr, is_sum, s1, s2, s3 "
                                      "FROM {1}.form7 NOT INDEXED WHERE {2}) f LEFT JOIN {1}.{3} u ON "
                                      "u.uorg_rec = f._pelt_recno AND u._pelt_deleted = 0",
                                      own, schema, kOfReport, kKept)),
            sums);
    return sums;
}

Sums sumsAt(const SumsByRow& sums, std::int64_t nstr) {
    const auto at = static_cast<std::size_t>(nstr);
    return nstr >= 0 && at < sums.size() ? sums[at] : Sums{};
}

// The ancestor in `schema` rebuilt: its report's rows marked deleted, the book's rows with their own part
// and what `children` bring, which is kept beside each row. Gives the rows' amounts by row number.
SumsByRow rebuild(const Sqlite& db, std::string_view schema, const std::vector<BookRow>& book,
                  const SumsByRow& children, RisingKeys& keys) {
    const SumsByRow own = ownSums(db, schema);
    db.exec(fmt::format("UPDATE {}.form7 SET _pelt_deleted = 1 WHERE {}", schema, kOfReport));
    const Statement insert(
        db, fmt::format("INSERT INTO {}.form7 (pkey, datvz, kpk, kekv, nstr, p_adi_tp, is_sum, "
                        "cname, s1, s2, s3) VALUES (?1, '2026-10-01', 110170, ?2, ?3, 1, 1, ?4, "
                        "?5, ?6, ?7)",
                        schema));
    const Statement keep(
        db, fmt::format("INSERT INTO {}.{} (uorg_rec, s1, s2, s3) VALUES (?1, ?2, ?3, ?4)", schema, kKept));
    SumsByRow written;
    for (const BookRow& row : book) {
        const Sums brought = sumsAt(children, row.nstr), s = brought + sumsAt(own, row.nstr);
        sqlite3_bind_int64(insert.get(), 2, row.kekv);
        sqlite3_bind_int64(insert.get(), 3, row.nstr);
        sqlite3_bind_text(insert.get(), 4, row.cname.data(), static_cast<int>(row.cname.size()),
                          SQLITE_STATIC);
        sqlite3_bind_int64(insert.get(), 5, s.s1);
        sqlite3_bind_int64(insert.get(), 6, s.s2);
        sqlite3_bind_int64(insert.get(), 7, s.s3);
        insertWithKey(insert, keys);
        sqlite3_bind_int64(keep.get(), 1, sqlite3_last_insert_rowid(db.get()));
        sqlite3_bind_int64(keep.get(), 2, brought.s1);
        sqlite3_bind_int64(keep.get(), 3, brought.s2);
        sqlite3_bind_int64(keep.get(), 4, brought.s3);
        keep.step();
        keep.reset();
        if (row.nstr >= 0) {
            const auto at = static_cast<std::size_t>(row.nstr);
            if (at >= written.size()) written.resize(at + 1);
            written[at] = written[at] + s;
        }
    }
    return written;
}

void baselineCarryUp(const bench::ConsolidationTree& tree) {
    const Sqlite current(tree.subordinateDb(0), true);
    const std::vector<BookRow> book = bookOf(current);
    SumsByRow children;
    addSums(current, "main", children);
    addSubordinateSums(tree, 1, children);
    const Sqlite parent(tree.parentDb(), false);
    parent.exec(fmt::format("ATTACH DATABASE '{}' AS root", tree.rootDb().string()));
    parent.exec("BEGIN");
    RisingKeys keys;
    const SumsByRow up = rebuild(parent, "main", book, children, keys);
    rebuild(parent, "root", book, up, keys);
    parent.exec("COMMIT");
    parent.exec("DETACH DATABASE root");
}

// Appends the report's rows of `from` (schema `fromSchema`) to `to`'s ancestor in `toSchema`.
void appendRows(const Sqlite& from, std::string_view fromSchema, const Sqlite& to, std::string_view toSchema,
                RisingKeys& keys) {
    const Statement read(
        from, fmt::format("SELECT {} FROM {}.form7 NOT INDEXED WHERE {}", kCopied, fromSchema, kOfReport));
    const Statement insert(
        to, fmt::format("INSERT INTO {}.form7 (pkey, is_sum, {}) VALUES (?1, 1, ?2, ?3, ?4, ?5, "
                        "?6, ?7, ?8, ?9, ?10)",
                        toSchema, kCopied));
    while (read.step()) {
        for (int c = 0; c < 9; ++c)
            sqlite3_bind_value(insert.get(), c + 2, sqlite3_column_value(read.get(), c));
        insertWithKey(insert, keys);
    }
}

void baselineCarryUpList(const bench::ConsolidationTree& tree) {
    const Sqlite parent(tree.parentDb(), false);
    parent.exec(fmt::format("ATTACH DATABASE '{}' AS root", tree.rootDb().string()));
    // The page cache the program gives each ancestor it appends to.
    for (const char* schema : {"main", "root"})
        parent.exec(fmt::format("PRAGMA {}.cache_size = -8192", schema));
    parent.exec("BEGIN");
    parent.exec(fmt::format("UPDATE main.form7 SET _pelt_deleted = 1 WHERE {}", kOfReport));
    RisingKeys keys;
    for (int i = tree.subordinates() - 1; i >= 0; --i)
        appendRows(Sqlite(tree.subordinateDb(i), true), "main", parent, "main", keys);
    parent.exec(fmt::format("UPDATE root.form7 SET _pelt_deleted = 1 WHERE {}", kOfReport));
    appendRows(parent, "main", parent, "root", keys);
    parent.exec("COMMIT");
    parent.exec("DETACH DATABASE root");
}

// ---- the floors: the file work no consolidation can go below ----

// Opening and scanning each subordinate's file with nothing else: the amounts summed by row number, so
// that what ours added can be compared.
SumsByRow floorScan(const bench::ConsolidationTree& tree) {
    SumsByRow sums;
    addSubordinateSums(tree, 0, sums);
    return sums;
}

// The scratch files of the list's bare floor, beside the parent's and the root's.
std::filesystem::path bareFile(const bench::ConsolidationTree& tree, std::string_view name) {
    return tree.parentDb().parent_path() / fmt::format("bare_{}.db", name);
}

// Empty scratch files, each with a table of the copied columns and no index.
void makeBareFiles(const bench::ConsolidationTree& tree) {
    for (const char* name : {"parent", "root"}) {
        std::filesystem::remove(bareFile(tree, name));
        const Sqlite db(bareFile(tree, name), false, true);
        db.exec(fmt::format("CREATE TABLE form7 (is_sum, {})", kCopied));
    }
}

// The largest row id of the report's table in `db`'s `schema`, 0 when it has no rows.
std::int64_t lastRowid(const Sqlite& db, std::string_view schema) {
    const Statement st(db, fmt::format("SELECT coalesce(max(rowid), 0) FROM {}.form7", schema));
    st.step();
    return sqlite3_column_int64(st.get(), 0);
}

std::int64_t lastRowid(const std::filesystem::path& file) { return lastRowid(Sqlite(file, true), "main"); }

// Copies the rows `read` gives into `insert` as parameters 2 to 10, a key drawn from `keys` for
// parameter 1 when the table has one.
void copyAll(const Statement& read, const Statement& insert, RisingKeys* keys) {
    while (read.step()) {
        for (int c = 0; c < 9; ++c)
            sqlite3_bind_value(insert.get(), c + 2, sqlite3_column_value(read.get(), c));
        if (keys != nullptr) {
            insertWithKey(insert, *keys);
        } else {
            insert.step();
            insert.reset();
        }
    }
}

// The list's floor: each subordinate's report scanned and its rows inserted in one plain sequence into
// the table of `parentFile`, then those rows into that of `rootFile`, in one transaction; `keyed` when
// the table keeps the report's key (with its unique index), which each row is given.
void floorCopy(const bench::ConsolidationTree& tree, const std::filesystem::path& parentFile,
               const std::filesystem::path& rootFile, bool keyed) {
    Sqlite parent(parentFile, false);
    parent.exec(fmt::format("ATTACH DATABASE '{}' AS root", rootFile.string()));
    for (const char* schema : {"main", "root"})
        parent.exec(fmt::format("PRAGMA {}.cache_size = -8192", schema));
    parent.exec("BEGIN");
    {
        // The parent's rows before the copy, which the root's does not take.
        const std::int64_t before = lastRowid(parent, "main");
        const auto insert = [&](std::string_view schema) {
            return fmt::format(
                "INSERT INTO {}.form7 ({}is_sum, {}) VALUES ({}1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
                schema, keyed ? "pkey, " : "", kCopied, keyed ? "?1, " : "");
        };
        RisingKeys keys;
        RisingKeys* const drawn = keyed ? &keys : nullptr;
        const Statement toParent(parent, insert("main"));
        for (int i = tree.subordinates() - 1; i >= 0; --i) {
            const Sqlite db(tree.subordinateDb(i), true);
            db.exec("BEGIN IMMEDIATE");
            copyAll(
                Statement(db, fmt::format("SELECT {} FROM form7 NOT INDEXED WHERE {}", kCopied, kOfReport)),
                toParent, drawn);
            db.exec("COMMIT");
        }
        const Statement fromParent(parent,
                                   fmt::format("SELECT {} FROM main.form7 WHERE rowid > ?1", kCopied));
        sqlite3_bind_int64(fromParent.get(), 1, before);
        copyAll(fromParent, Statement(parent, insert("root")), drawn);
    }
    parent.exec("COMMIT");
    parent.exec("DETACH DATABASE root");
}

// The parent's and the root's files as a benchmark found them, kept beside them to put back before each
// pass, and removed with this.
class SavedAncestors {
public:
    explicit SavedAncestors(const bench::ConsolidationTree& tree) : files_{tree.parentDb(), tree.rootDb()} {
        for (const auto& file : files_)
            std::filesystem::copy_file(file, savedOf(file),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    ~SavedAncestors() {
        restore();
        for (const auto& file : files_) std::filesystem::remove(savedOf(file));
    }
    SavedAncestors(const SavedAncestors&) = delete;
    SavedAncestors& operator=(const SavedAncestors&) = delete;

    void restore() const { copyTo(files_[0], files_[1]); }
    // The saved files copied to `parent` and `root`.
    void copyTo(const std::filesystem::path& parent, const std::filesystem::path& root) const {
        for (const auto& [file, to] : {std::pair{files_[0], parent}, std::pair{files_[1], root}})
            std::filesystem::copy_file(savedOf(file), to, std::filesystem::copy_options::overwrite_existing);
    }

private:
    static std::filesystem::path savedOf(const std::filesystem::path& file) {
        return std::filesystem::path(file).concat(".saved");
    }
    std::array<std::filesystem::path, 2> files_;
};

// ---- the comparison of the two sides' results ----

// A report row as the comparison sees it; the key is left out, which each side draws as it likes.
struct ReportRow {
    std::int64_t nstr, kekv;
    std::string cname;
    Sums sums;
    auto operator<=>(const ReportRow& other) const {
        return std::tie(nstr, kekv, cname, sums.s1, sums.s2, sums.s3) <=>
               std::tie(other.nstr, other.kekv, other.cname, other.sums.s1, other.sums.s2, other.sums.s3);
    }
    bool operator==(const ReportRow&) const = default;
};

// Adds the rows of `from` in `file` to `rows` in order, then a row numbered -1 that ends them.
void addRowsOf(const std::filesystem::path& file, const std::string& from, std::vector<ReportRow>& rows) {
    const Sqlite db(file, true);
    const Statement st(db, "SELECT nstr, kekv, cname, s1, s2, s3 FROM " + from);
    std::vector<ReportRow> of;
    while (st.step())
        of.push_back({sqlite3_column_int64(st.get(), 0),
                      sqlite3_column_int64(st.get(), 1),
                      reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 2)),
                      {sqlite3_column_int64(st.get(), 3), sqlite3_column_int64(st.get(), 4),
                       sqlite3_column_int64(st.get(), 5)}});
    std::sort(of.begin(), of.end());
    rows.insert(rows.end(), of.begin(), of.end());
    rows.push_back({-1, -1, "", {}});
}

// The report's rows in the parent's and the root's files.
std::vector<ReportRow> ancestorRows(const bench::ConsolidationTree& tree) {
    std::vector<ReportRow> rows;
    for (const auto& file : {tree.parentDb(), tree.rootDb()})
        addRowsOf(file, fmt::format("form7 NOT INDEXED WHERE {}", kOfReport), rows);
    return rows;
}

// The ancestors' rows, then what is kept beside their rows as brought in by their children, each kept
// row shown by its report row's number, KEKV and name.
std::vector<ReportRow> carriedRows(const bench::ConsolidationTree& tree) {
    std::vector<ReportRow> rows = ancestorRows(tree);
    for (const auto& file : {tree.parentDb(), tree.rootDb()})
        addRowsOf(file,
                  fmt::format("(SELECT f.nstr, f.kekv, f.cname, u.s1, u.s2, u.s3 FROM {} u JOIN (SELECT * FROM "
                              "form7 WHERE {}) f ON f._pelt_recno = u.uorg_rec WHERE u._pelt_deleted = 0)",
                              kKept, kOfReport),
                  rows);
    return rows;
}

// The rows a list's floor wrote into `parent` and `root` after the first `before` of each.
std::vector<ReportRow> floorRows(const std::filesystem::path& parent, const std::filesystem::path& root,
                                 std::array<std::int64_t, 2> before) {
    std::vector<ReportRow> rows;
    addRowsOf(parent, fmt::format("form7 WHERE rowid > {}", before[0]), rows);
    addRowsOf(root, fmt::format("form7 WHERE rowid > {}", before[1]), rows);
    return rows;
}

// Whether `change`, the parent's rows then the root's, adds `sums` (taken `sign` times) to the parent's
// rows by their number and nothing to the root's.
bool addsSums(const std::vector<ReportRow>& change, const SumsByRow& sums, int sign) {
    bool parent = true;
    for (const ReportRow& row : change) {
        if (row.nstr < 0) {
            parent = false;
            continue;
        }
        const auto at = static_cast<std::size_t>(row.nstr);
        const Sums s = parent && at < sums.size() ? sums[at] : Sums{};
        if (row.sums != Sums{sign * s.s1, sign * s.s2, sign * s.s3}) return false;
    }
    return true;
}

// The rows as one number, for a comparison that keeps nothing in memory while a pass runs.
std::size_t digestOf(const std::vector<ReportRow>& rows) {
    std::size_t digest = rows.size();
    const auto mix = [&](std::size_t h) {
        digest ^= h + 0x9e3779b97f4a7c15ULL + (digest << 6) + (digest >> 2);
    };
    for (const ReportRow& row : rows) {
        for (const std::int64_t n : {row.nstr, row.kekv, row.sums.s1, row.sums.s2, row.sums.s3})
            mix(std::hash<std::int64_t>{}(n));
        mix(std::hash<std::string>{}(row.cname));
    }
    return digest;
}

// What one pass added to the parent's amounts: `after` less `before`, row by row.
std::vector<ReportRow> added(const std::vector<ReportRow>& before, const std::vector<ReportRow>& after) {
    std::vector<ReportRow> change = after;
    if (before.size() != after.size()) return change;
    for (std::size_t i = 0; i < change.size(); ++i) {
        change[i].sums.s1 -= before[i].sums.s1;
        change[i].sums.s2 -= before[i].sums.s2;
        change[i].sums.s3 -= before[i].sums.s3;
    }
    return change;
}

// Removes the rows the carry-ups marked deleted, so that every run starts from the same files.
void packAncestors(const bench::ConsolidationTree& tree) {
    for (const auto& file : {tree.parentDb(), tree.rootDb()}) {
        db::Container c(file);
        db::Table(c, bench::consolidationReport()).pack();
    }
}

// ---- ours ----

bench::ConsolidationTree& treeOfRun() {
    static bench::ConsolidationTree& tree = []() -> bench::ConsolidationTree& {
        const auto start = Clock::now();
        static bench::ConsolidationTree built(
            // One folder per process, so that runs side by side leave each other's trees alone.
            std::filesystem::temp_directory_path() / fmt::format("pelt_bench_consolidation_{}", getpid()),
            gSubordinates, gRows);
        // The ancestors' table of what their children bring, made as the program makes it, which the lean
        // carry-up then writes to. The root's even rows were summed before that was kept, and so hold
        // nothing of their own; all other rows were typed.
        for (const auto& file : {built.parentDb(), built.rootDb()}) {
            db::Container c(file);
            db::Table report(c, bench::consolidationReport());
            const consolidation::BroughtIn kept(report);
        }
        Sqlite(built.rootDb(), false).exec("UPDATE form7 SET is_sum = 1 WHERE nstr % 2 = 0");
        fmt::print(stderr, "The tree of {} subordinates of {} rows was built in {:.1f} s.\n", gSubordinates,
                   gRows, secondsSince(start));
        return built;
    }();
    return tree;
}

const consolidation::RowHook& sumHook() {
    static const consolidation::RowHook hook = consolidation::SameRowSum({"s1", "s2", "s3"});
    return hook;
}

// The report as the window of `file` has it open.
struct OpenWindow {
    OpenWindow(const std::filesystem::path& file, std::optional<report::CarryUp> carry)
        : db(file),
          report(db, bench::consolidationReport()),
          zachto(db::Table::stored(db, "zachto")),
          open{.report = report,
               .selection = {.condition = bench::reportCondition()},
               .m = report::RowMode::NumberedKekv,
               .carryUp = std::move(carry),
               .identity = {.ddate = {2026, 10, 1}, .nkpk = bench::kKpk, .naditp = 1},
               .books = {.zachto = &zachto, .c_str_name = bench::kRowColumn},
               .hookReads = {"s1", "s2", "s3"}} {}
    db::Container db;
    db::Table report;
    db::Table zachto;
    consolidation::OpenReport open;
};

// The counters of ours against the baseline, each by its median pass; `peakMb` the peak resident memory.
void record(benchmark::State& state, const Passes& oursPasses, const Passes& baselinePasses, double peakMb) {
    const Took ours = oursPasses.median(), baseline = baselinePasses.median();
    state.SetIterationTime(ours.seconds);
    state.counters["baseline_ms"] = baseline.seconds * 1000;
    state.counters["ratio"] = ours.seconds / baseline.seconds;
    state.counters["cpu_ratio"] = ours.cpu / baseline.cpu;
    state.counters["cpu_ms"] = ours.cpu * 1000;
    state.counters["baseline_cpu_ms"] = baseline.cpu * 1000;
    state.counters["cpu_spread"] = oursPasses.cpuSpread();
    state.counters["system_ms"] = ours.system * 1000;
    state.counters["baseline_system_ms"] = baseline.system * 1000;
    state.counters["faults"] = ours.faults;
    state.counters["baseline_faults"] = baseline.faults;
    state.counters["rows"] = static_cast<double>(gSubordinates) * gRows;
    state.counters["peak_rss_mb"] = peakMb;
}

// The counters of ours against the floor of the same run.
void recordFloor(benchmark::State& state, const Passes& oursPasses, const Passes& floorPasses) {
    const Took ours = oursPasses.median(), floor = floorPasses.median();
    state.counters["floor_ms"] = floor.seconds * 1000;
    state.counters["floor_cpu_ms"] = floor.cpu * 1000;
    state.counters["floor_ratio"] = ours.seconds / floor.seconds;
    state.counters["floor_cpu_ratio"] = ours.cpu / floor.cpu;
}

void BM_AddSubordinates(benchmark::State& state) {
    bench::ConsolidationTree& tree = treeOfRun();
    for (auto _ : state) {
        const SavedAncestors saved(tree);
        const auto before = ancestorRows(tree);
        SumsByRow scanned;
        Passes floor, baseline, ours;
        for (int pass = 0; pass <= gPasses; ++pass) {
            floor.add(settled([&] { scanned = floorScan(tree); }));
            saved.restore();
            baseline.add(settled([&] { baselineAdd(tree, 0); }));
            const auto byBaseline = ancestorRows(tree);
            saved.restore();
            {
                OpenWindow window(tree.parentDb(), std::nullopt);
                ours.add(settled([&] {
                    benchmark::DoNotOptimize(
                        consolidation::do_sum_uorg(tree.treeAt(tree.parentKey()), window.open, sumHook(), 0));
                }));
            }
            const auto byOurs = ancestorRows(tree);
            if (byOurs != byBaseline) state.SkipWithError("the two passes added different sums");
            if (!addsSums(added(before, byOurs), scanned, 1))
                state.SkipWithError("ours added other sums than the floor's scan read");
        }
        record(state, ours, baseline, residentMb("VmHWM"));
        recordFloor(state, ours, floor);
    }
}

// Ours carrying the first subordinate's report up by `policy`, `run` given the call alone to run.
template <class Run>
void oursCarryUp(const bench::ConsolidationTree& tree, report::CarryPolicy policy, Run&& run) {
    OpenWindow window(tree.subordinateDb(0), report::CarryUp{.policy = policy, .key = {"nstr"}});
    run([&] {
        benchmark::DoNotOptimize(
            consolidation::do_sum_org_all(tree.treeAt(tree.subordinateKey(0)), window.open, sumHook()));
    });
}

// Whether the lean carry-up by row number and ours leave the same rows, and keep the same, from the
// ancestors as the tree was built, nothing kept yet. The rows ours leaves stay, those it marked removed.
bool carriedUpAlike(const bench::ConsolidationTree& tree) {
    std::size_t byBaseline = 0;
    {
        const SavedAncestors saved(tree);
        baselineCarryUp(tree);
        byBaseline = digestOf(carriedRows(tree));
    }
    oursCarryUp(tree, report::CarryPolicy::Rebuild, [](auto&& pass) { pass(); });
    packAncestors(tree);
    return digestOf(carriedRows(tree)) == byBaseline;
}

template <report::CarryPolicy policy>
void BM_CarryUp(benchmark::State& state) {
    bench::ConsolidationTree& tree = treeOfRun();
    constexpr bool list = policy == report::CarryPolicy::Append;
    // Each pass of a list takes out the rows the pass before it appended, the first one too. The passes by
    // row number start from ancestors built once already, their rows summed and what was brought kept.
    static const bool primed =
        list ? (baselineCarryUpList(tree), packAncestors(tree), true) : carriedUpAlike(tree);
    if (!primed) state.SkipWithError("the two passes from the built tree left different rows");
    const auto rowsOf = [&] { return list ? ancestorRows(tree) : carriedRows(tree); };
    const std::filesystem::path floorParent = tree.parentDb().parent_path() / "floor_parent.db",
                                floorRoot = tree.parentDb().parent_path() / "floor_root.db";
    for (auto _ : state) {
        const SavedAncestors saved(tree);
        const std::array<std::int64_t, 2> before = {lastRowid(tree.parentDb()), lastRowid(tree.rootDb())};
        Passes floor, bare, baseline, ours;
        double peakMb = 0, startMb = 0;
        for (int pass = 0; pass <= gPasses; ++pass) {
            std::optional<std::size_t> byFloor;
            if (list) {
                saved.copyTo(floorParent, floorRoot);
                floor.add(settled([&] { floorCopy(tree, floorParent, floorRoot, true); }));
                byFloor = digestOf(floorRows(floorParent, floorRoot, before));
                makeBareFiles(tree);
                bare.add(settled(
                    [&] { floorCopy(tree, bareFile(tree, "parent"), bareFile(tree, "root"), false); }));
            }
            saved.restore();
            baseline.add(settled([&] {
                if (list) {
                    baselineCarryUpList(tree);
                } else {
                    baselineCarryUp(tree);
                }
            }));
            const std::size_t byBaseline = digestOf(rowsOf());
            saved.restore();
            restartPeakMemory();
            startMb = residentMb("VmRSS");
            oursCarryUp(tree, policy, [&](auto&& pass) { ours.add(settled(pass)); });
            peakMb = std::max(peakMb, residentMb("VmHWM"));
            const std::size_t byOurs = digestOf(rowsOf());
            if (byOurs != byBaseline) state.SkipWithError("the two passes left different rows");
            if (byFloor && *byFloor != byOurs) state.SkipWithError("the floor copied other rows");
        }
        record(state, ours, baseline, peakMb);
        state.counters["start_rss_mb"] = startMb;
        const Took median = ours.median();
        state.counters["per_subordinate_ms"] = median.seconds * 1000 / tree.subordinates();
        state.counters["per_subordinate_cpu_ms"] = median.cpu * 1000 / tree.subordinates();
        if (list) {
            recordFloor(state, ours, floor);
            state.counters["bare_floor_ms"] = bare.median().seconds * 1000;
            state.counters["bare_floor_cpu_ms"] = bare.median().cpu * 1000;
        }
    }
    for (const auto& file : {floorParent, floorRoot, bareFile(tree, "parent"), bareFile(tree, "root")})
        std::filesystem::remove(file);
}

}  // namespace

int main(int argc, char** argv) {
    bench::takeSize(argc, argv, "subordinates", gSubordinates);
    bench::takeSize(argc, argv, "rows", gRows);
    bench::takeSize(argc, argv, "passes", gPasses);
    gPasses = std::max(gPasses, 1);
    const std::string size = fmt::format("/{}x{}", gSubordinates, gRows);
    for (auto* b : {benchmark::RegisterBenchmark(("AddSubordinates" + size).c_str(), BM_AddSubordinates),
                    benchmark::RegisterBenchmark(("CarryUpByRowNumber" + size).c_str(),
                                                 BM_CarryUp<report::CarryPolicy::Rebuild>),
                    benchmark::RegisterBenchmark(("CarryUpList" + size).c_str(),
                                                 BM_CarryUp<report::CarryPolicy::Append>)})
        b->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
