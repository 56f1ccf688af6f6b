/*
 * Turns short literal rows into DBF files on disk. Each table method of AccountingFiles converts
 * its rows into cell values, in the order of that table's field list, and passes them to
 * writeTable, which creates the file, appends the rows and finishes it. What the methods share is
 * the folder, created by the constructor under the test's temporary directory. ini() only writes
 * paths into that folder and does not look at the tables, so it may be called before or after
 * them, and a test may leave a table out.
 */
#pragma once
// The accounting product's balances, account map, sources and postings as free tables written by the
// platform writer, and the vuz.ini lines that name them.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dbf/writer.h"
#include "reports/balance/demo_balance.h"
#include "support/temp_dir.h"

namespace pelt::test {

// The chrono type holds impossible dates such as 31 February without complaint, so the caller must
// pass a real one.
inline std::chrono::year_month_day day(int y, unsigned m, unsigned d) {
    return std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
}

// The parse result is dereferenced unchecked: text must be a well-formed number, never empty.
// Passing amounts as text keeps kopecks exact, with no binary fraction in between.
inline db::Decimal amt(const char* text) { return *db::Decimal::parse(text); }

struct Balance {
    const char *bs, *ss;
    std::chrono::year_month_day date;
    const char *debit, *credit;
    const char* stat;
};

struct MapLine {
    const char *bs, *ss;
    int asset, liability;
};

// A ten-digit code can exceed the range of a 32-bit integer, hence the wider type.
struct Source {
    const char* kist;
    long long kfk;
};

// The kre pair comes before the deb pair, as in the columns of balans.dbf. All four are plain
// strings, so swapped pairs would compile and simply write the wrong accounts.
struct Posting {
    std::chrono::year_month_day date;
    const char *bskre, *sskre, *bsdeb, *ssdeb;
    const char* amount;
};

// Cells are matched to fields by position alone, so each row must follow the order of fields.
// finish() comes after the last append.
inline void writeTable(const std::filesystem::path& file, std::vector<dbf::Field> fields,
                       const std::vector<std::vector<dbf::Value>>& rows) {
    dbf::Writer writer(file, std::move(fields), dbf::WriteOptions(text::CodePage::Cp1251));
    for (const auto& row : rows) writer.append(row);
    writer.finish();
}

struct AccountingFiles {
    explicit AccountingFiles(const TempDir& dir) : folder(dir / "vorlen") {
        std::filesystem::create_directories(folder);
    }

    void balances(const std::vector<Balance>& rows) const {
        std::vector<std::vector<dbf::Value>> values;
        for (const Balance& b : rows)
            values.push_back({std::string(b.bs), std::string(b.ss), b.date, amt(b.debit), amt(b.credit),
                              std::string(b.stat)});
        // The columns come from the report's own declaration, not from a list here, so a change in
        // ostatokFields() has to be followed in the cell order above.
        writeTable(folder / "ostatok.dbf", reports::balance::ostatokFields(), values);
    }
    void map(const std::vector<MapLine>& rows) const {
        std::vector<std::vector<dbf::Value>> values;
        for (const MapLine& m : rows)
            values.push_back(
                {std::string(m.bs), std::string(m.ss), db::Decimal(m.asset), db::Decimal(m.liability)});
        writeTable(folder / "ssb.dbf",
                   {{"BS", dbf::FieldType::Character, 3},
                    {"SS", dbf::FieldType::Character, 2},
                    {"NUSTRA", dbf::FieldType::Numeric, 3},
                    {"NUSTRP", dbf::FieldType::Numeric, 3}},
                   values);
    }
    void sources(const std::vector<Source>& rows) const {
        std::vector<std::vector<dbf::Value>> values;
        for (const Source& s : rows) values.push_back({std::string(s.kist), db::Decimal(s.kfk)});
        writeTable(folder / "ist.dbf",
                   {{"KIST", dbf::FieldType::Character, 3}, {"KFK", dbf::FieldType::Numeric, 10}}, values);
    }
    void postings(const std::vector<Posting>& rows) const {
        std::vector<std::vector<dbf::Value>> values;
        for (const Posting& p : rows)
            values.push_back({p.date, std::string(p.bskre), std::string(p.sskre), std::string(p.bsdeb),
                              std::string(p.ssdeb), amt(p.amount)});
        writeTable(folder / "balans.dbf",
                   {{"DATA", dbf::FieldType::Date},
                    {"BSKRE", dbf::FieldType::Character, 3},
                    {"SSKRE", dbf::FieldType::Character, 2},
                    {"BSDEB", dbf::FieldType::Character, 3},
                    {"SSDEB", dbf::FieldType::Character, 2},
                    {"SUMME", dbf::FieldType::Numeric, 15, 2}},
                   values);
    }

    // vuz.ini naming the four files.
    std::filesystem::path ini(const TempDir& dir) const {
        // The first three lines spell the file name in capitals, OSTATOK.dbf for instance, while
        // the table methods write ostatok.dbf. On a case-sensitive file system a reader must
        // therefore match names without regard to case. The line for balans.dbf uses the spelling
        // on disk.
        const std::filesystem::path file = dir / "vuz.ini";
        std::ofstream out(file);
        out << "[VORLEN]\n";
        for (const char* name : {"OSTATOK", "SSB", "IST"})
            out << "VORLEN_PATH_TO_" << name << "=" << (folder / (std::string(name) + ".dbf")).string()
                << "\n";
        out << "VORLEN_PATH_TO_BALANS=" << (folder / "balans.dbf").string() << "\n";
        return file;
    }

    std::filesystem::path folder;
};

}  // namespace pelt::test
