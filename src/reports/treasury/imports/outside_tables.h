#pragma once
// Table files as the accounting product and the treasury client keep them (free tables, in code page
// 866 unless told otherwise), with the fields the imports read: the postings and the treasury client's
// documents, and the field and value builders for the other tables.
#include <chrono>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dbf/field.h"
#include "platform/dbf/value.h"
#include "platform/text/codepage.h"

namespace pelt::dbf {
class Writer;
}

namespace pelt::reports::treasury::imports {

namespace outside {

inline dbf::Field C(const char* name, int width) { return {name, dbf::FieldType::Character, width, 0}; }
inline dbf::Field N(const char* name, int width, int decimals = 0) {
    return {name, dbf::FieldType::Numeric, width, decimals};
}
inline dbf::Field D(const char* name) { return {name, dbf::FieldType::Date, 8, 0}; }
inline dbf::Field L(const char* name) { return {name, dbf::FieldType::Logical, 1, 0}; }

// A number written as text ("-12.50"); an error for a text that is none.
dbf::Value num(std::string_view text);
inline dbf::Value day(int y, unsigned m, unsigned d) {
    return std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
}

}  // namespace outside

// Writes the table with one record per row, the values in the order of the fields, marked with its code
// page.
void writeOutsideTable(const std::filesystem::path& file, std::vector<dbf::Field> fields,
                       const std::vector<std::vector<dbf::Value>>& rows,
                       text::CodePage codePage = text::CodePage::Cp866);

// A posting of the accounting product: programme and economic code, date, debit and credit account and
// sub-account (two characters, digits right-aligned), amount and category (-1: a return).
struct Posting {
    std::string kfk;
    std::string spz;
    dbf::Value data;
    std::string bsdeb, ssdeb, bskre, sskre;
    std::string summe;
    std::string kateg1 = "0";
};
void writePostings(const std::filesystem::path& file, std::span<const Posting> postings);

// The same one posting at a time, for tables too large to hold as rows.
class PostingWriter {
public:
    explicit PostingWriter(const std::filesystem::path& file);
    ~PostingWriter();
    PostingWriter(const PostingWriter&) = delete;
    PostingWriter& operator=(const PostingWriter&) = delete;

    void append(const Posting& posting);
    // Puts the table in place; without it the file stays as it was.
    void finish();

private:
    std::unique_ptr<dbf::Writer> writer_;
    std::vector<dbf::Value> values_;
};

// A financing or write-off document of the treasury client on one statement, with up to four lines of
// an amount and the key of a KEKV line.
struct TreasuryDocument {
    std::string statement;
    int type = 0;
    bool storno = false;
    std::vector<std::pair<std::string, std::string>> lines;  // amount, reference
};
void writeDocuments(const std::filesystem::path& file, std::span<const TreasuryDocument> documents);

}  // namespace pelt::reports::treasury::imports
