/*
 * Turns short rows of literals into two DBF files in one folder and writes the ini file that
 * points at them. The balances and postings go through writeTable, which needs the values of a row
 * in the order of its fields. The file names are spelled both where the ini is written and where
 * the tables are, so the two must agree.
 */
#pragma once
// The accounting product's balances and postings files as free tables written by the platform writer,
// and the vuz.ini lines that name them.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/dbf/writer.h"

namespace pelt::test {

inline std::chrono::year_month_day day(int y, unsigned m, unsigned d) {
    return std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
}

// The amounts are text so that they reach the decimal parser exactly. They must be readable
// numbers: the parse result is dereferenced unchecked when the rows are written.
struct BalanceRow {
    const char* bs;
    std::chrono::year_month_day date;
    const char* debit;
    const char* credit = "0";
};

// Filled by position, with the date last so that a row can leave it out and fall on 1 May 2011.
struct PostingRow {
    const char *bskre, *bsdeb, *source;
    int op, vido;
    const char *what, *amount;
    std::chrono::year_month_day date = day(2011, 5, 1);
};

inline void writeTable(const std::filesystem::path& file, std::vector<dbf::Field> fields,
                       const std::vector<std::vector<dbf::Value>>& rows) {
    dbf::Writer writer(file, std::move(fields), dbf::WriteOptions(text::CodePage::Cp1251));
    for (const auto& row : rows) writer.append(row);
    writer.finish();
}

struct AccountingFiles {
    std::filesystem::path folder;

    // The keys of both files in a new vuz.ini.
    void name(const std::filesystem::path& vuzIni) const {
        // Opening the stream this way empties a file that is already there. The unnamed stream
        // ends with the statement, so the lines are on disk when name returns.
        std::ofstream(vuzIni) << "[CONF]\nVORLEN_PATH_TO_OSTATOK=" << (folder / "ostatok.dbf").string()
                              << "\nVORLEN_PATH_TO_BALANS=" << (folder / "balans.dbf").string() << "\n";
    }

    void balances(const std::vector<BalanceRow>& rows) const {
        std::vector<std::vector<dbf::Value>> values;
        for (const BalanceRow& b : rows)
            values.push_back(
                {std::string(b.bs), b.date, *db::Decimal::parse(b.debit), *db::Decimal::parse(b.credit)});
        writeTable(folder / "ostatok.dbf",
                   {{"BS", dbf::FieldType::Character, 3},
                    {"DATAREG", dbf::FieldType::Date},
                    {"SUMMEDEB", dbf::FieldType::Numeric, 15, 2},
                    {"SUMMEKRE", dbf::FieldType::Numeric, 15, 2}},
                   values);
    }

    void postings(const std::vector<PostingRow>& rows) const {
        std::vector<std::vector<dbf::Value>> values;
        // The values follow the field list below, not the order of PostingRow: the date comes
        // first, and the two empty strings fill SSKRE and SSDEB, which PostingRow has no member
        // for.
        for (const PostingRow& p : rows)
            values.push_back({p.date, std::string(p.bskre), std::string(), std::string(p.bsdeb),
                              std::string(), *db::Decimal::parse(p.amount), std::string(p.source),
                              db::Decimal(p.op), db::Decimal(p.vido), std::string(p.what)});
        writeTable(folder / "balans.dbf",
                   {{"DATA", dbf::FieldType::Date},
                    {"BSKRE", dbf::FieldType::Character, 3},
                    {"SSKRE", dbf::FieldType::Character, 2},
                    {"BSDEB", dbf::FieldType::Character, 3},
                    {"SSDEB", dbf::FieldType::Character, 2},
                    {"SUMME", dbf::FieldType::Numeric, 15, 2},
                    {"AUTO", dbf::FieldType::Character, 1},
                    {"OP", dbf::FieldType::Numeric, 3},
                    {"VIDO", dbf::FieldType::Numeric, 4},
                    {"WHAT", dbf::FieldType::Character, 60}},
                   values);
    }
};

}  // namespace pelt::test
