// The J12 declaration of a register with N issued and N received invoices in one period (--invoices=N,
// 10,000 by default), against a lean writer of the same lines over plain SQLite in the same run; both
// files are compared byte for byte.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <sqlite3.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string_view>

#include "bench/support/baseline_ratio.h"
#include "bench/support/cp1251.h"
#include "bench/support/lean_text.h"
#include "bench/support/size_flag.h"
#include "bench/support/sqlite_statement.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/transaction.h"
#include "reports/tax/invoice_register_tables.h"
#include "reports/tax/j12_export.h"
#include "support/temp_dir.h"

namespace {

using namespace pelt;
using bench::appendCents;
using bench::appendNumber;
using bench::blankless;
using reports::tax::J12Inputs;

// Counts each side separately, so the register holds twice as many invoices. Main sets it before
// the Register constructor reads it.
int gInvoices = 10'000;

// The members are declared in the order they depend on each other: directory, database, tables.
// They are destroyed in reverse, so the tables go while the database is still there.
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
        // The lean writer reads h20 from this row and has the year and month as literals, so a
        // change of h7 or h9 has to be made there as well.
        nal1_main.insert(db::FieldValues{{"h11", "X"},
                                         {"h4", "1"},
                                         {"h7", "2024"},
                                         {"h9", "3"},
                                         {"h8", "1"},
                                         {"h20", db::DateText{"2024-04-10"}}});
        // Days run from 1 to 28 of March, so every row lies in the exported period. The remainders
        // below leave fields empty at different intervals to reach the branches for missing
        // values.
        for (int i = 0; i < gInvoices; ++i) {
            const std::string day = fmt::format("2024-03-{:02}", i % 28 + 1);
            const db::Decimal base = db::Decimal::fromMantissa(100'000 + i * 37, 2);
            // Row 0 has no f8 but does have f9, the case in which the lean writer leaves out the
            // code because the name is missing. The other names carry quotes and an ampersand,
            // which test conversion and escaping.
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
            // Each sixth row has a NULL f17, written as an empty date, and each seventh a zero f6,
            // which suppresses seven further columns of that row.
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
        // Has to come before the lean writer opens its own connection, which sees committed rows
        // alone.
        tx.commit();
        in.from = {2024, 3, 1};
        in.to = {2024, 3, 31};
        in.edrpou = "12345678";
        in.rName = "Ліс & Ко";
        in.boss = "Петренко";
        in.buh = "Іваненко";
        // The lean writer holds these values, and those set just above, as literals, so both
        // places change together.
        in.card = {.found = true,
                   .identif = "123456789012",
                   .codnalog = "100200300",
                   .kodDpi = "0401",
                   .bossIdkod = "1",
                   .buhIdkod = "2"};
        in.software = "Pelt";
    }
};

// The lean writer: plain SQLite, the rows of each section read by column once into integers and one
// arena of text, the lines appended to one reserved buffer in Windows-1251 with the text escaped in
// place, written at once.

// A stored date "YYYY-MM-DD" as DDMMYYYY; nothing for none.
void appendDate(std::string& out, std::string_view d) {
    // 2024-04-10 becomes 10042024. A text too short to be a date adds nothing, so the caller's
    // element stays empty.
    if (d.size() < 10) return;
    out.append(d.substr(8, 2)).append(d.substr(5, 2)).append(d.substr(0, 4));
}

// The selected rows of a table by column: texts as views into one arena, amounts as kopecks.
struct Columns {
    std::size_t rows = 0;
    // Indexed by column and then by row, each entry being a place in the arena and a length.
    // Places stay valid when the arena moves as it grows, where views would not.
    std::vector<std::vector<std::pair<std::size_t, std::size_t>>> texts;
    std::vector<std::vector<std::int64_t>> amounts;
    std::string arena;
    // The view points into the arena, so it is for use once readColumns has finished.
    std::string_view text(std::size_t column, std::size_t row) const {
        const auto [at, size] = texts[column][row];
        return std::string_view(arena).substr(at, size);
    }
};

// SELECT `texts` and `amounts` of the live rows of `table` whose `dateField` lies in March 2024, in the
// order they were added.
Columns readColumns(sqlite3* db, const std::string& table, const char* dateField,
                    std::vector<std::string> texts, std::vector<std::string> amounts) {
    // Each field is added with a comma after it and the last comma is removed, so the two lists
    // together must name at least one field. The names go into the query as they are, so they have
    // to be column names from the code.
    std::string sql = "SELECT ";
    for (const auto& f : texts) sql += f + ',';
    for (const auto& f : amounts) sql += f + ',';
    sql.pop_back();
    // Dates stored as year, month and day compare correctly as text, and both ends of the month
    // are included.
    sql += " FROM " + table + " WHERE _pelt_deleted = 0 AND " + dateField + " >= '2024-03-01' AND " +
           dateField + " <= '2024-03-31' ORDER BY _pelt_recno";
    const bench::Statement st(db, sql);
    Columns c;
    c.texts.resize(texts.size());
    c.amounts.resize(amounts.size());
    while (st.step()) {
        for (std::size_t k = 0; k < texts.size(); ++k) {
            // The text is fetched before its length, so the byte count is that of the UTF-8 form;
            // NULL gives an empty view.
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), static_cast<int>(k)));
            const std::string_view v = blankless(
                t ? std::string_view(
                        t, static_cast<std::size_t>(sqlite3_column_bytes(st.get(), static_cast<int>(k))))
                  : std::string_view());
            // The place is noted before the text is appended, while the arena's size is still
            // where the text will begin.
            c.texts[k].emplace_back(c.arena.size(), v.size());
            c.arena.append(v);
        }
        // The amounts follow the texts in the query, so their column numbers start at
        // texts.size(). SQLite reads NULL as 0, so a missing amount is treated like a zero one.
        for (std::size_t k = 0; k < amounts.size(); ++k)
            c.amounts[k].push_back(sqlite3_column_int64(st.get(), static_cast<int>(texts.size() + k)));
        ++c.rows;
    }
    return c;
}

// "У" in UTF-8, the correction mark.
constexpr std::string_view kMark = "\xD0\xA3";

// Loads what it needs from three tables, closes the database and builds the file in one string.
// The form lists a whole column before the next, so most of the steps below are one loop over the
// rows for one column.
void handWritten(const Register& r, const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((r.dir / "kazna.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("open");
    // Stays empty when there is no live head row or its h20 is NULL; both elements with the fill
    // date are then empty.
    std::string filled;
    {
        const bench::Statement head(db,
                                    "SELECT h20 FROM nal1_main WHERE _pelt_deleted = 0 ORDER BY _pelt_recno");
        // Steps once, so the first live row in stored order gives the date.
        if (head.step()) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(head.get(), 0));
            if (t) appendDate(filled, t);
        }
    }
    // Section I: texts f1 f3 f33 f36 f37 f8 f9, amounts f30 f17 f28 f14 f16 f15 f35.
    const Columns one = readColumns(db, "nal2_1", "f1", {"f1", "f3", "f33", "f36", "f37", "f8", "f9"},
                                    {"f30", "f17", "f28", "f14", "f16", "f15", "f35"});
    // Section II: texts f2 f17 f3 f16 f18 f19 f4 f5, amounts f6 ... f14.
    const Columns two = readColumns(db, "nal1_1", "f2", {"f2", "f17", "f3", "f16", "f18", "f19", "f4", "f5"},
                                    {"f6", "f7", "f8", "f9", "f10", "f11", "f12", "f13", "f14"});
    // The texts and amounts are in memory by now, and the statements that read them have ended.
    sqlite3_close_v2(db);

    std::string t;
    // An estimate to avoid repeated copying as the text grows, not a limit.
    t.reserve(512 * (one.rows + two.rows) + 4096);
    // The name goes in unescaped and must be plain ASCII; the value is converted to Windows-1251
    // and escaped.
    const auto el = [&t](std::string_view n, std::string_view utf8) {
        t.append("<").append(n).append(">");
        bench::appendCp1251(t, utf8, true);
        t.append("</").append(n).append(">\n");
    };
    const auto nil = [&t](std::string_view n) { t.append("<").append(n).append(" xsi:nil=\"true\" />\n"); };
    const auto open = [&t](std::string_view n, std::size_t i) {
        t.append("<").append(n).append(" ROWNUM=\"");
        appendNumber(t, static_cast<std::int64_t>(i + 1));
        t.append("\">");
    };
    const auto close = [&t](std::string_view n) { t.append("</").append(n).append(">\n"); };
    const auto rowText = [&](std::string_view n, std::size_t i, std::string_view v) {
        open(n, i);
        bench::appendCp1251(t, v, true);
        close(n);
    };
    // An empty cell that still keeps its row number, unlike nil, which is for elements outside the
    // tables.
    const auto rowNil = [&t](std::string_view n, std::size_t i) {
        t.append("<").append(n).append(" ROWNUM=\"");
        appendNumber(t, static_cast<std::int64_t>(i + 1));
        t.append("\" xsi:nil=\"true\" />\n");
    };
    const auto rowCents = [&](std::string_view n, std::size_t i, std::int64_t v) {
        open(n, i);
        appendCents(t, v);
        close(n);
    };
    // Writes an element for each row, empty or not, so the column has no gaps in its numbers.
    const auto textsOrNil = [&](const Columns& c, std::string_view n, std::size_t column) {
        for (std::size_t i = 0; i < c.rows; ++i)
            if (c.text(column, i).empty())
                rowNil(n, i);
            else
                rowText(n, i, c.text(column, i));
    };
    // An empty cell is left out altogether, but the others keep the numbers of their rows: the
    // mark in f37, set on each fourth row, appears under ROWNUM 1, 5 and 9.
    const auto textsOrNothing = [&](const Columns& c, std::string_view n, std::size_t column) {
        for (std::size_t i = 0; i < c.rows; ++i)
            if (!c.text(column, i).empty()) rowText(n, i, c.text(column, i));
    };
    const auto numbers = [&](const Columns& c, std::string_view n) {
        for (std::size_t i = 0; i < c.rows; ++i) {
            open(n, i);
            appendNumber(t, static_cast<std::int64_t>(i + 1));
            close(n);
        }
    };
    // A missing date still gives an element with a row number and nothing inside, as for the first
    // received invoice, whose f17 is NULL.
    const auto dates = [&](const Columns& c, std::string_view n, std::size_t column) {
        for (std::size_t i = 0; i < c.rows; ++i) {
            open(n, i);
            appendDate(t, c.text(column, i));
            close(n);
        }
    };
    // A zero amount is left out, and the rows after it keep their own numbers.
    const auto centsOrNothing = [&](const Columns& c, std::string_view n, std::size_t column) {
        for (std::size_t i = 0; i < c.rows; ++i)
            if (c.amounts[column][i] != 0) rowCents(n, i, c.amounts[column][i]);
    };
    // The sums of `count` amount columns from the first, of the rows marked in text column `mark` (all
    // with -1), each under `prefix` and its number from `first`.
    const auto totals = [&](const Columns& c, std::size_t count, const char* prefix, int first, int mark) {
        // Room for a prefix of five characters, two digits and the closing zero. The name must
        // fit, because the view below takes its length from what snprintf returns.
        char name[16];
        for (std::size_t k = 0; k < count; ++k) {
            std::int64_t sum = 0;
            // The mark counts wherever it stands in the text, not just when it is the whole text.
            // Without a mark column the test ends at mark < 0, before the index is converted to an
            // unsigned one.
            for (std::size_t i = 0; i < c.rows; ++i)
                if (mark < 0 ||
                    c.text(static_cast<std::size_t>(mark), i).find(kMark) != std::string_view::npos)
                    sum += c.amounts[k][i];
            // The number goes up with the column: R011G with a first number of 7 gives R011G7,
            // then R011G8.
            const int length = std::snprintf(name, sizeof name, "%s%d", prefix, first + static_cast<int>(k));
            const std::string_view n(name, static_cast<std::size_t>(length));
            // A total of zero is written as nil, including the case where no row has the mark.
            if (sum == 0) {
                nil(n);
            } else {
                t.append("<").append(n).append(">");
                appendCents(t, sum);
                t.append("</").append(n).append(">\n");
            }
        }
    };

    t.append(
        "<?xml version=\"1.0\" encoding=\"windows-1251\" ?> \n<DECLAR xmlns:xsi=\"http://www.w3.org/2001/"
        "XMLSchema-instance\" xsi:noNamespaceSchemaLocation=\"J1201507.xsd\">\n<DECLARHEAD>\n");
    // These repeat the company, period and office set up in Register; the fill date alone is taken
    // from the database.
    for (const auto& [n, v] : {std::pair<const char*, const char*>{"TIN", "12345678"},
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
    el("D_FILL", filled);
    el("SOFTWARE", "Pelt");
    t.append("</DECLARHEAD>\n<DECLARBODY>\n");
    for (const auto& [n, v] : {std::pair<const char*, const char*>{"HZ", "1"},
                               {"HNP", "1"},
                               {"HZY", "2024"},
                               {"HZM", "3"},
                               {"HZKV", "1"},
                               {"HNAME", "Ліс & Ко"},
                               {"HNPDV", "123456789012"},
                               {"HNSPDV", "100200300"}})
        el(n, v);

    // The calls follow the order of the elements in the form, and the files are compared byte by
    // byte, so the order must stay. The last argument is a place in the list of fields read above.
    numbers(one, "T1RXXXXG1");
    dates(one, "T1RXXXXG2D", 0);
    textsOrNothing(one, "T1RXXXXG3S", 1);
    textsOrNil(one, "T1RXXXXG41S", 2);
    textsOrNil(one, "T1RXXXXG42S", 3);
    textsOrNothing(one, "T1RXXXXG43S", 4);
    textsOrNil(one, "T1RXXXXG5S", 5);
    // The name in column 5 decides whether the code in column 6 is written: without a name the
    // element is nil even though the code is there.
    for (std::size_t i = 0; i < one.rows; ++i)
        if (one.text(5, i).empty())
            rowNil("T1RXXXXG6", i);
        else
            rowText("T1RXXXXG6", i, one.text(6, i));
    static constexpr const char* kOneAmounts[] = {"T1RXXXXG7",  "T1RXXXXG8",  "T1RXXXXG9",
                                                  "T1RXXXXG10", "T1RXXXXG11", "T1RXXXXG12"};
    // Six of the seven amounts have a column of their own; the last, f35, appears in the totals of
    // marked rows alone.
    for (std::size_t k = 0; k < 6; ++k) centsOrNothing(one, kOneAmounts[k], k);
    // All rows over six amounts, giving R011G7 to R011G12. The next call takes the rows marked in
    // f37 over all seven, giving R012G7 to R012G13.
    totals(one, 6, "R011G", 7, -1);
    totals(one, 7, "R012G", 7, 4);

    numbers(two, "T2RXXXXG1");
    dates(two, "T2RXXXXG2D", 0);
    dates(two, "T2RXXXXG3D", 1);
    textsOrNil(two, "T2RXXXXG4S", 2);
    textsOrNil(two, "T2RXXXXG51S", 3);
    textsOrNothing(two, "T2RXXXXG52S", 4);
    textsOrNothing(two, "T2RXXXXG53S", 5);
    textsOrNil(two, "T2RXXXXG6S", 6);
    textsOrNil(two, "T2RXXXXG7", 7);
    // f6 and f7 are each tested by their own value, unlike the seven amounts after them.
    centsOrNothing(two, "T2RXXXXG8", 0);
    centsOrNothing(two, "T2RXXXXG9", 1);
    static constexpr const char* kTwoWithTotal[] = {"T2RXXXXG10", "T2RXXXXG11", "T2RXXXXG12", "T2RXXXXG13",
                                                    "T2RXXXXG14", "T2RXXXXG15", "T2RXXXXG16"};
    // f6 decides for all seven columns. When it is not zero, f8 to f14 are written even if they
    // are zero; when it is zero, none is. Row 8 has a zero f6, so it is missing here but still has
    // its f7 in T2RXXXXG9.
    for (std::size_t k = 0; k < 7; ++k)
        for (std::size_t i = 0; i < two.rows; ++i)
            if (two.amounts[0][i] != 0) rowCents(kTwoWithTotal[k], i, two.amounts[2 + k][i]);
    // All nine amounts, numbered from 8 to 16: first over all rows, then over those marked in f19,
    // which is text column 5 of this section.
    totals(two, 9, "R021G", 8, -1);
    totals(two, 9, "R022G", 8, 5);

    // The same text as D_FILL in the head of the file.
    el("HFILL", filled);
    el("HBOS", "Петренко");
    el("HKBOS", "1");
    el("HBUH", "Іваненко");
    el("HKBUH", "2");
    t.append("</DECLARBODY>\n</DECLAR>\n");
    // Opened in binary mode so that line ends are not translated, which would make the files
    // differ on some platforms.
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) throw std::runtime_error("the lean file does not open");
    std::fwrite(t.data(), 1, t.size(), out);
    std::fclose(out);
}

void BM_J12(benchmark::State& state) {
    // Filled once, outside the timing; both passes read the same tables.
    Register r;
    const auto work = r.dir / "j12.xml", hand = r.dir / "hand.xml";
    bench::timeAgainstBaseline(
        state,
        [&] {
            // The export reports failure in its result, so it is checked in each run and a failed
            // one marks the benchmark as an error.
            if (!reports::tax::exportJ12(r.nal2_1, r.nal1_1, r.nal1_main, r.in, work.string()).written)
                state.SkipWithError("not written");
        },
        [&] { handWritten(r, hand); });
    // Compares the files left by the last run of each pass; a difference in a single byte fails
    // the benchmark.
    if (test::readBytes(work) != test::readBytes(hand)) state.SkipWithError("the two files differ");
    state.counters["invoices"] = 2.0 * gInvoices;
}
BENCHMARK(BM_J12)->Apply(bench::manualMilliseconds);

}  // namespace

int main(int argc, char** argv) {
    // Comes first because the Register constructor reads the size when the benchmark runs.
    bench::takeSize(argc, argv, "invoices", gInvoices);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
