// Annex 5 as the J0215104 file, for an annex of N buyers' and N suppliers' rows (--rows=N, 20,000 by
// default) beside a smaller annex of another month in the same tables, against a lean writer of the same
// lines over plain SQLite in the same run; both files are compared byte for byte.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <vector>

#include "bench/support/baseline_ratio.h"
#include "bench/support/cp1251.h"
#include "bench/support/lean_text.h"
#include "bench/support/size_flag.h"
#include "bench/support/sqlite_statement.h"
#include "framework/tax_xml/declaration_file.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/transaction.h"
#include "reports/tax/annex5_tables.h"
#include "reports/tax/annex5_xml.h"
#include "support/temp_dir.h"

namespace {

using namespace pelt;
using bench::appendCents;
using bench::appendNumber;
using bench::blankless;
using reports::tax::Annex5Row;

// Rows in each section of the measured annex; the other annex gets a tenth of this. Main sets it
// before the benchmark runs, as the Annexes constructor reads it.
int gRows = 20'000;

// Year of the even rows' periods; odd rows fall in the year before. The head dates below carry the
// same year as text.
constexpr std::int64_t kAnnexYear = 2024;

// The order of the members matters: the database needs the directory, and the tables are made
// through the database. Destruction runs the other way, so the tables go before the database and
// the database before its directory.
struct Annexes {
    test::TempDir dir;
    db::Container db{dir / "kazna.db", db::OpenMode::OpenOrCreate};
    db::Table heads = make(reports::tax::nal5MainTable());
    db::Table buyers = make(reports::tax::nal5SectionTable(1));
    db::Table suppliers = make(reports::tax::nal5SectionTable(2));
    std::int64_t recno = 0;  // of the annex written
    std::string key;

    // The table has to exist in the database before a Table is opened on it, hence ensureTable
    // first.
    db::Table make(const db::TableDecl& d) {
        db::ensureTable(db, d);
        return db::Table(db, d);
    }

    // A buyer's or supplier's code: mostly twelve digits, some with a letter, a few empty or with a
    // character to escape; `i` runs over about half as many codes as rows, out of order.
    static std::string code(int i, int rows) {
        // With 20,000 rows, i = 1 gives 7919, i = 2 gives 5838 and i = 10,001 gives 7919 again, so
        // rows half the count apart share a code. The product is taken in 64 bits because it would
        // pass the int range near i = 271,000, and the maximum keeps the divisor above zero for
        // fewer than two rows.
        const int n = static_cast<int>((static_cast<std::int64_t>(i) * 7919) % std::max(1, rows / 2));
        // The order of the tests decides for a number that several of them match: 0 divides by all
        // three and gives the empty code. 97 gives the code with a letter and 503 the one to
        // escape.
        if (n % 211 == 0) return "";
        if (n % 97 == 0) return fmt::format("Н{:09}", n);
        if (n % 503 == 0) return fmt::format("A&B<{}>", n);
        return fmt::format("{:012}", 100'000'000'000LL + n * 37LL);
    }

    // Fills either section, as they differ in one mark: lInshi on each thirteenth buyer row, lnet
    // on each seventh supplier row. The value in main ties the rows to their head.
    void rows(db::Table& table, const std::string& main, int count, bool section1) {
        for (int i = 0; i < count; ++i) {
            // Amounts rise by 37 kopecks a row and the second is a fifth cut to whole kopecks: row
            // 1 has 100,037 and 20,007.
            const std::int64_t kopecks = 100'000 + i * 37LL;
            const int month = i % 12 + 1;
            db::FieldValues v{{"main", main},
                              {"cname", code(i, count)},
                              {"cname1", fmt::format("ТОВ «Контрагент {}»", i)},
                              {"col1", db::Decimal::fromMantissa(kopecks, 2)},
                              {"col2", db::Decimal::fromMantissa(kopecks / 5, 2)},
                              {"lOsn", i % 3 == 0},
                              {section1 ? "lInshi" : "lnet", i % (section1 ? 13 : 7) == 0}};
            // Each eleventh supplier row has no period, which exercises the fallback to the
            // annex's own year. Row 13 gets 2023-02-14; the day stays at 28 or below, so it exists
            // in every month.
            if (!section1 && i % 11 != 0)
                v.emplace_back("period", db::DateText{fmt::format("{}-{:02}-{:02}", kAnnexYear - (i % 2),
                                                                  month, i % 28 + 1)});
            table.insert(v);
        }
    }

    // Everything goes in under one transaction, and the commit has to come before the lean writer
    // runs, because that reads the file through a connection of its own.
    Annexes() {
        db::Transaction tx(db);
        // This head must be the first one inserted, as its key is fetched below by record number
        // 1.
        heads.insert(db::FieldValues{{"ddate", db::DateText{"2024-02-29"}}, {"h1", true}});
        recno = heads.insert(db::FieldValues{{"ddate", db::DateText{"2024-03-31"}},
                                             {"h1", true},
                                             {"h14", "01/02/2023"},
                                             {"h15", "5"},
                                             {"h17", "123456789012"},
                                             {"h18", "100200300"},
                                             {"h23", "1/2/2023"}});
        // The key is read back from the stored head, since the insert above does not give one. It
        // is copied within the statement because the row it comes from is a temporary.
        key = std::string((*heads.get(recno))["pkey"].text());
        const std::string other((*heads.get(1))["pkey"].text());
        // The smaller annex is stored first in the same tables, so both writers have to select by
        // key, and the rows of the measured annex do not start at the first record.
        rows(buyers, other, gRows / 10, true);
        rows(suppliers, other, gRows / 10, false);
        rows(buyers, key, gRows, true);
        rows(suppliers, key, gRows, false);
        tx.commit();
    }
};

// What the export window takes besides the tables.
reports::tax::Annex5Xml annexOf(const Annexes& a) {
    // Called inside the timed pass, so reading the head and both sections counts towards the
    // measured time. The head is dereferenced unchecked, so recno must name an existing record.
    return {.head = *a.heads.get(a.recno),
            .buyers = reports::tax::annexRows(a.buyers, a.key, reports::tax::Names::Skipped),
            .suppliers = reports::tax::annexRows(a.suppliers, a.key, reports::tax::Names::Skipped),
            .kodDpi = "0401",
            .edrpou = "12345678",
            .rName = "Ліс & Ко",
            .boss = "Петренко",
            .buh = "Іваненко",
            .filled = {2024, 4, 10},
            .software = "Pelt"};
}

// The lean writer: plain SQLite, the rows of each section read by column into integers and views of one
// arena, grouped by sorting their indexes, the lines appended to one reserved buffer in Windows-1251 with
// the text escaped in place, written at once.

// Kopecks rounded to whole hryvnias, halves away from zero.
void appendWhole(std::string& out, std::int64_t cents) {
    // Integer division cuts towards zero, so a negative amount is rounded as a positive one and
    // then negated. 149 gives 1, 150 gives 2 and -150 gives -2.
    const std::int64_t whole = cents < 0 ? -((-cents + 50) / 100) : (cents + 50) / 100;
    appendNumber(out, whole);
}

// NULL becomes an empty view. The text is asked for before its length, so the byte count belongs
// to the UTF-8 form. The view lasts until the statement steps on or ends, so callers copy what
// they keep.
std::string_view columnText(sqlite3_stmt* st, int column) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    return t ? std::string_view(t, static_cast<std::size_t>(sqlite3_column_bytes(st, column)))
             : std::string_view();
}

// A section's rows by column: codes as places in one arena.
struct Section {
    // Places are stored instead of views because the arena may move while it grows. They are 32
    // bits wide, which limits the arena to 4 GiB. All the vectors are filled together, so one
    // index means the same row in each.
    std::vector<std::uint32_t> codeAt, codeSize;
    std::vector<std::int64_t> col1, col2;
    // Zero in both stands for a row without a period.
    std::vector<int> year, month;
    std::vector<char> osn, other;
    std::string arena;
    std::size_t rows() const { return col1.size(); }
    // The view points into the arena, so it is for use after readSection has finished appending.
    std::string_view code(std::size_t i) const {
        return std::string_view(arena).substr(codeAt[i], codeSize[i]);
    }
};

// Table and field names cannot be bound as parameters and so are put into the text of the query,
// while the key is bound. The order by record number makes a row's index its stored order, on
// which groups relies.
Section readSection(sqlite3* db, const char* table, const char* otherField, const std::string& key) {
    const bench::Statement st(db, fmt::format("SELECT cname, col1, col2, period, lOsn, {} FROM {} WHERE "
                                              "_pelt_deleted = 0 AND main = ?1 ORDER BY _pelt_recno",
                                              otherField, table));
    // SQLITE_STATIC means that SQLite takes no copy, so the key has to outlive the statement; here
    // it belongs to the caller.
    sqlite3_bind_text(st.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    Section s;
    while (st.step()) {
        const std::string_view code = blankless(columnText(st.get(), 0));
        // The place is the arena's size before the code is appended.
        s.codeAt.push_back(static_cast<std::uint32_t>(s.arena.size()));
        s.codeSize.push_back(static_cast<std::uint32_t>(code.size()));
        s.arena.append(code);
        s.col1.push_back(sqlite3_column_int64(st.get(), 1));
        s.col2.push_back(sqlite3_column_int64(st.get(), 2));
        const std::string_view period = columnText(st.get(), 3);
        int y = 0, m = 0;
        // A stored date is at least ten characters long: 2023-02-14 gives year 2023 and month 2. A
        // NULL or shorter text leaves both at zero.
        if (period.size() >= 10) {
            std::from_chars(period.data(), period.data() + 4, y);
            std::from_chars(period.data() + 5, period.data() + 7, m);
        }
        s.year.push_back(y);
        s.month.push_back(m);
        s.osn.push_back(static_cast<char>(sqlite3_column_int64(st.get(), 4) != 0));
        s.other.push_back(static_cast<char>(sqlite3_column_int64(st.get(), 5) != 0));
    }
    return s;
}

// A group of rows with one code (and month): its sums and its last row in stored order.
struct Group {
    // The group's code, month, year and lOsn mark are read through this index, so the group needs
    // no copies of them.
    std::size_t last;
    std::int64_t col1 = 0, col2 = 0;
};

// The groups of the rows whose `other` mark is `other`, in ascending order of code (then year and month).
std::vector<Group> groups(const Section& s, bool other, bool byMonth) {
    // Sorts row indexes and leaves the rows in place, then makes one pass in which equal keys
    // stand side by side.
    std::vector<std::uint32_t> order;
    order.reserve(s.rows());
    for (std::size_t i = 0; i < s.rows(); ++i)
        if ((s.other[i] != 0) == other) order.push_back(static_cast<std::uint32_t>(i));
    // Codes compare byte by byte in UTF-8, so an empty code comes first and a Cyrillic letter
    // after the digits. The row index settles ties, which fixes the order and puts the last stored
    // row of a group at its end.
    std::sort(order.begin(), order.end(), [&s, byMonth](std::uint32_t a, std::uint32_t b) {
        if (const int c = s.code(a).compare(s.code(b)); c != 0) return c < 0;
        if (byMonth && s.year[a] != s.year[b]) return s.year[a] < s.year[b];
        if (byMonth && s.month[a] != s.month[b]) return s.month[a] < s.month[b];
        return a < b;
    });
    std::vector<Group> out;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::uint32_t i = order[k];
        // A row starts a group when its key differs from that of the row before it, which is the
        // last of the current group. The test for k = 0 must come first, as there is no group to
        // look at yet.
        if (k == 0 || s.code(i) != s.code(out.back().last) ||
            (byMonth && (s.year[i] != s.year[out.back().last] || s.month[i] != s.month[out.back().last])))
            out.push_back({i});
        // Overwritten by each row of the group, so the last stored one remains. With the default
        // size, buyer rows 1 and 10,001 form one group with last = 10,001 and col1 = 100,037 +
        // 470,037 = 570,074.
        out.back().last = i;
        out.back().col1 += s.col1[i];
        out.back().col2 += s.col2[i];
    }
    return out;
}

// Reads the head and both sections, closes the database, and then builds the whole file in memory.
// A table is written column by column, so each column's loop runs over the same groups to keep the
// row numbers in step.
void handWritten(const Annexes& a, const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // A second connection to the file that the Annexes object holds open, so it sees committed
    // rows.
    if (sqlite3_open_v2((a.dir / "kazna.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("open");
    // ddate h2 h3, then the texts h14 h15 h19 h20 h23 h24 h17 h18.
    std::string date, head[8];
    bool h2 = false, h3 = false;
    {
        // The block ends the statement before the connection is closed below.
        const bench::Statement st(
            db,
            "SELECT ddate, h2, h3, h14, h15, h19, h20, h23, h24, h17, h18 FROM nal5_main "
            "WHERE _pelt_recno = ?1");
        sqlite3_bind_int64(st.get(), 1, a.recno);
        if (!st.step()) throw std::runtime_error("no head");
        // Copied into a string, since the view would not outlive the statement.
        date = columnText(st.get(), 0);
        h2 = sqlite3_column_int64(st.get(), 1) != 0;
        h3 = sqlite3_column_int64(st.get(), 2) != 0;
        // The texts start at the fourth selected column, so head[0] is h14 and head[7] is h18.
        for (int k = 0; k < 8; ++k) head[k] = blankless(columnText(st.get(), 3 + k));
    }
    const Section one = readSection(db, "nal5_1", "lInshi", a.key);
    const Section two = readSection(db, "nal5_2", "lnet", a.key);
    // Both sections own their data by now, so nothing below needs the connection.
    sqlite3_close_v2(db);
    int year = 0, month = 0;
    if (date.size() >= 10) {
        std::from_chars(date.data(), date.data() + 4, year);
        std::from_chars(date.data() + 5, date.data() + 7, month);
    }
    // These are h14 and h19: 01/02/2023 becomes 01022023. The slashes in h23 stay, so its 1/2/2023
    // is written as stored.
    for (const int k : {0, 2}) std::erase_if(head[k], [](char c) { return c == '/' || c == '\\'; });

    std::string t;
    // An estimate that spares most of the copying as the text grows; a longer text still fits, as
    // the string can grow past it.
    t.reserve(160 * (one.rows() + two.rows()) + 4096);
    // Tag names and indents are appended as they are, so they must be plain ASCII that needs no
    // escaping; the value is converted and escaped.
    const auto el = [&t](std::string_view indent, std::string_view n, std::string_view utf8) {
        t.append(indent).append("<").append(n).append(">");
        bench::appendCp1251(t, utf8, true);
        t.append("</").append(n).append(">\n");
    };
    const auto nil = [&t](std::string_view n) { t.append("<").append(n).append(" xsi:nil=\"true\" />\n"); };
    // A zero is written as an empty element marked nil, unlike in sumColumn, which writes it as a
    // number.
    const auto amount = [&t, &nil](std::string_view n, std::int64_t cents, bool whole) {
        if (cents == 0) return nil(n);
        t.append("<").append(n).append(">");
        whole ? appendWhole(t, cents) : appendCents(t, cents);
        t.append("</").append(n).append(">\n");
    };
    // Row numbers in the file start at 1, the indexes at 0.
    const auto open = [&t](std::string_view n, std::size_t i) {
        t.append("<").append(n).append(" ROWNUM=\"");
        appendNumber(t, static_cast<std::int64_t>(i + 1));
        t.append("\">");
    };
    const auto close = [&t](std::string_view n) { t.append("</").append(n).append(">\n"); };
    const auto codes = [&](const Section& s, const std::vector<Group>& g, std::string_view n) {
        for (std::size_t i = 0; i < g.size(); ++i) {
            open(n, i);
            bench::appendCp1251(t, s.code(g[i].last), true);
            close(n);
        }
    };
    const auto sumColumn = [&](const std::vector<Group>& g, std::string_view n, bool second) {
        for (std::size_t i = 0; i < g.size(); ++i) {
            open(n, i);
            appendCents(t, second ? g[i].col2 : g[i].col1);
            close(n);
        }
    };
    // Sections II and III: code, month, year, volume and VAT; gives the totals.
    const auto supplierTable = [&](const std::vector<Group>& g, const std::string& p) {
        // Takes the section from two and the fallback year from the head, so it serves for
        // supplier groups alone. The prefix p tells the two tables apart.
        codes(two, g, p + "G2");
        for (std::size_t i = 0; i < g.size(); ++i) {
            open(p + "G3A", i);
            // A month below ten is padded with a blank to two places, so March is " 3" and a row
            // without a period gives " 0".
            if (two.month[g[i].last] < 10) t.push_back(' ');
            appendNumber(t, two.month[g[i].last]);
            close(p + "G3A");
        }
        for (std::size_t i = 0; i < g.size(); ++i) {
            open(p + "G3B", i);
            // A group without a period takes the year of the annex's date.
            appendNumber(t, two.year[g[i].last] ? two.year[g[i].last] : year);
            close(p + "G3B");
        }
        sumColumn(g, p + "G4", false);
        sumColumn(g, p + "G5", true);
        std::pair<std::int64_t, std::int64_t> total;
        // Adds kopecks exactly; any rounding happens later, on the total.
        for (const Group& x : g) total.first += x.col1, total.second += x.col2;
        return total;
    };

    t.append(
        "<?xml version=\"1.0\" encoding=\"windows-1251\" ?> \n<DECLAR xmlns:xsi=\"http://www.w3.org/2001/"
        "XMLSchema-instance\" xsi:noNamespaceSchemaLocation=\"J0215104.xsd\">\n\t<DECLARHEAD>\n");
    // h2 wins when both marks are set, and 1 stands for neither.
    const int state = h2 ? 2 : h3 ? 3 : 1;
    // Named strings, because the list below holds views of them, and a view of a temporary would
    // dangle inside the loop.
    const std::string stateText = std::to_string(state), monthText = std::to_string(month),
                      yearText = std::to_string(year);
    // The literal values repeat those given in annexOf and have to change with them. C_DOC_CNT is
    // indented by five blanks where the others have two tabs, which matters for the comparison of
    // bytes.
    for (const auto& [n, v] : {std::pair<const char*, std::string_view>{"TIN", "12345678"},
                               {"C_DOC", "J02"},
                               {"C_DOC_SUB", "151"},
                               {"C_DOC_VER", "4"},
                               {"C_DOC_TYPE", "0"},
                               {"C_DOC_CNT", "1"},
                               {"C_REG", "4"},
                               {"C_RAJ", "1"},
                               {"PERIOD_MONTH", monthText},
                               {"PERIOD_TYPE", "1"},
                               {"PERIOD_YEAR", yearText},
                               {"C_STI_ORIG", "0401"},
                               {"C_DOC_STAN", stateText}})
        el(std::string_view(n) == "C_DOC_CNT" ? "     " : "\t\t", n, v);
    t.append("\t\t<LINKED_DOCS xsi:nil=\"true\" />\n");
    el("\t\t", "D_FILL", "10042024");
    el("\t\t", "SOFTWARE", "Pelt");
    t.append("\t</DECLARHEAD>\n\t<DECLARBODY>\n");
    el("\t\t", h2 ? "HZN" : "HZ", "1");
    el("\t\t", "HZY", yearText);
    // Always two digits, 03 for March, where PERIOD_MONTH above has no leading zero.
    char mm[3] = {static_cast<char>('0' + month / 10), static_cast<char>('0' + month % 10), 0};
    el("\t\t", "HZM", mm);
    t.append("\t\t<HZYP xsi:nil=\"true\" />\n");
    el("\t\t", "HNAME", "Ліс & Ко");
    el("\t\t", "HTIN", "12345678");
    // In the order of head: the name at k goes with the text at k.
    static constexpr const char* kLead[] = {"HDDGVSD", "HNDGVSD", "HDDGVUM", "HNDGVUM",
                                            "HDDGVIN", "HNDGVIN", "HNPDV",   "HNSPDV"};
    // An empty text gives a nil element with a separate closing tag, a different form from the one
    // that nil writes.
    for (int k = 0; k < 8; ++k)
        if (head[k].empty())
            t.append("\t\t<").append(kLead[k]).append(" xsi:nil=\"true\"></").append(kLead[k]).append(">\n");
        else
            el("\t\t", kLead[k], head[k]);

    // Buyers with the lInshi mark are left out of the table, and the months are not told apart, so
    // a code has one row here.
    const std::vector<Group> buyers = groups(one, false, false);
    codes(one, buyers, "T1RXXXXG2");
    sumColumn(buyers, "T1RXXXXG3", false);
    sumColumn(buyers, "T1RXXXXG4", true);
    std::pair<std::int64_t, std::int64_t> others, listed, main;
    // The marked rows have no group, so their amounts are added up straight from the section.
    for (std::size_t i = 0; i < one.rows(); ++i)
        if (one.other[i]) others.first += one.col1[i], others.second += one.col2[i];
    for (const Group& g : buyers) {
        listed.first += g.col1, listed.second += g.col2;
        // The mark of the group's last row decides for all its amounts: if it is set, earlier rows
        // without it count too.
        if (one.osn[g.last]) main.first += g.col1, main.second += g.col2;
    }
    amount("R001G3", others.first, false);
    amount("R001G4", others.second, false);
    // Kopecks are added first and the sum is rounded once; rounding each part could give another
    // hryvnia.
    amount("R010G3", listed.first + others.first, true);
    amount("R010G4", listed.second + others.second, true);
    amount("R011G3", main.first, false);
    amount("R011G4", main.second, false);

    // Suppliers without the lnet mark, one row for each code and period; those with it go into the
    // table further down.
    const auto credit = supplierTable(groups(two, false, true), "T2RXXXX");
    // Written directly because amount would turn a zero total into a nil element, while here a
    // zero is written as a number.
    t.append("<R020G4>");
    appendWhole(t, credit.first);
    t.append("</R020G4>\n<R020G5>");
    appendWhole(t, credit.second);
    t.append("</R020G5>\n");
    std::pair<std::int64_t, std::int64_t> mainCredit;
    // Here the mark is taken row by row, not from the last row of a group, and rows of both
    // supplier tables count.
    for (std::size_t i = 0; i < two.rows(); ++i)
        if (two.osn[i]) mainCredit.first += two.col1[i], mainCredit.second += two.col2[i];
    amount("R021G4", mainCredit.first, false);
    amount("R021G5", mainCredit.second, false);
    const auto noCredit = supplierTable(groups(two, true, true), "T3RXXXX");
    amount("R030G4", noCredit.first, true);
    amount("R030G5", noCredit.second, true);

    el("", "HFILL", "10042024");
    el("", "HBOS", "Петренко");
    el("", "HBUH", "Іваненко");
    t.append("\t</DECLARBODY>\n</DECLAR>\n");
    // Binary mode keeps each line end as the single byte in the buffer on every platform, which
    // the comparison needs.
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) throw std::runtime_error("the lean file does not open");
    std::fwrite(t.data(), 1, t.size(), out);
    std::fclose(out);
}

void BM_J0215104(benchmark::State& state) {
    // The tables are filled before the timing starts, and both passes read the same ones.
    Annexes a;
    // Separate names, so that neither pass overwrites the file the other is compared with.
    const auto work = a.dir / "j0215104.xml", hand = a.dir / "hand.xml";
    bench::timeAgainstBaseline(
        state,
        [&] { framework::tax_xml::writeDeclarationFile(work, reports::tax::annex5Declaration(annexOf(a))); },
        [&] { handWritten(a, hand); });
    if (test::readBytes(work) != test::readBytes(hand)) state.SkipWithError("the two files differ");
    // Buyers and suppliers of the measured annex; the smaller annex beside it is not counted.
    state.counters["rows"] = 2.0 * gRows;
}
BENCHMARK(BM_J0215104)->Apply(bench::manualMilliseconds);

}  // namespace

int main(int argc, char** argv) {
    bench::takeSize(argc, argv, "rows", gRows);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
