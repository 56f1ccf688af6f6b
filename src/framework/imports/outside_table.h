#pragma once
// An outside table (the accounting product's, the treasury client's) read whole, shared and read-only
// through the DBF reader, with its named fields and the readings the imports need.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/dbf/reader.h"
#include "platform/dbf/row.h"
#include "platform/text/codepage.h"
#include "platform/text/date.h"

namespace pelt::framework::imports {

// The readings of the imports over a record, whether its fields were decoded when the table was read
// (dbf::Row) or are decoded as they are read (dbf::Record).
class DbfColumns {
public:
    // The fields of a table without its records.
    DbfColumns(const std::filesystem::path& file, std::vector<dbf::Field> fields, text::CodePage page);
    // The records of the block; with `decodeAll` the values table() gives are decoded (and checked) now:
    // those of the fields named (in any letter case), none named: every one; the others read as empty.
    DbfColumns(dbf::Records records, bool decodeAll, const std::vector<std::string>& decoded = {});
    ~DbfColumns();
    DbfColumns(DbfColumns&&) noexcept;
    DbfColumns& operator=(DbfColumns&&) noexcept;

    const std::filesystem::path& file() const { return file_; }
    const std::vector<dbf::Field>& fields() const { return fields_; }
    text::CodePage codePage() const { return page_; }
    // Every record with its values (decoded at the first call when the table was read on demand).
    const dbf::Table& table() const;
    // The records as stored; empty for the fields of a table without its records.
    const dbf::Records& records() const;
    // Decodes the named fields the table holds (none named: none) in every record, deleted ones too: a
    // DbfError naming the file, the record and the field for the first value that cannot be read.
    void check(const std::vector<std::string>& fields) const;
    // Position of a field; an error naming the file and the field when the table lacks it.
    std::size_t at(std::string_view field) const;

    // A number; a field of another type gives the number its text holds (a blank text 0), and anything
    // else is a DbfError naming the file, the record and the field.
    std::int64_t whole(const dbf::Row& row, std::size_t field) const;
    std::int64_t whole(const dbf::Record& record, std::size_t field) const;
    db::Decimal amount(const dbf::Row& row, std::size_t field) const;
    db::Decimal amount(const dbf::Record& record, std::size_t field) const;
    // Text as stored, trailing blanks kept as the reader gives them.
    std::string text(const dbf::Row& row, std::size_t field) const;
    std::string text(const dbf::Record& record, std::size_t field) const;
    // The stored bytes of a character field (the table's code page) without the blanks around them and
    // what follows a zero byte: codes compared as bytes.
    std::string_view storedText(const dbf::Record& record, std::size_t field) const;
    // The text as its stored bytes read in `page` (the table's own page gives text()).
    std::string textIn(const dbf::Row& row, std::size_t field, text::CodePage page) const;
    std::string textIn(const dbf::Record& record, std::size_t field, text::CodePage page) const;
    std::optional<std::chrono::year_month_day> date(const dbf::Row& row, std::size_t field) const;
    std::optional<std::chrono::year_month_day> date(const dbf::Record& record, std::size_t field) const;
    bool flag(const dbf::Row& row, std::size_t field) const;
    bool flag(const dbf::Record& record, std::size_t field) const;

    // The field's value, valid until the next reading of a record.
    const dbf::Value& value(const dbf::Record& record, std::size_t field) const;

private:
    std::filesystem::path file_;
    std::vector<dbf::Field> fields_;
    text::CodePage page_;
    std::unique_ptr<dbf::Records> records_;
    std::vector<std::size_t> decoded_;  // the fields table() decodes
    mutable std::unique_ptr<dbf::Table> table_;
    mutable dbf::Value scratch_;

    friend class OutsideRows;
    // The value as a number, as amount() reads it.
    db::Decimal numberOf(const dbf::Value& value, std::size_t record, std::size_t field) const;
    std::int64_t wholeNumberOf(const dbf::Value& value, std::size_t record, std::size_t field) const;
    // The record's number, mark and the values of the fields in `decoded_` into `row`.
    void fill(const dbf::Record& record, dbf::Row& row) const;
};

// A numeric value as a whole number (0 for a blank or a value of another kind).
std::int64_t wholeOf(const dbf::Value& value);

// The code page of a table without a code-page mark: the one the installation names for the accounting
// product (VORLEN_CODEPAGE=1251 or 866 in vuz.ini), 866 when it names none.
text::CodePage unmarkedPage(const std::filesystem::path& vuzIni);
// The vuz.ini whose unmarkedPage the readings below use; none set: 866.
void useUnmarkedPageOf(const std::filesystem::path& vuzIni);

// Reads the table (shared, read-only; its name in any letter case; texts in its marked code page, an
// unmarked table in the page of useUnmarkedPageOf), every value decoded and checked.
DbfColumns readColumns(const std::filesystem::path& file);
// The same with only the named fields decoded; the others read as empty.
DbfColumns readColumns(const std::filesystem::path& file, const std::vector<std::string>& fields);
// The same with each field decoded only when a reading asks for it: a value that cannot be read fails
// there, with a DbfError naming the file, the record and the field.
DbfColumns readColumnsOnDemand(const std::filesystem::path& file);
// The same record by record, for a table too large to hold: the table without rows (its fields and
// page, for the readings), then each record in turn.
class OutsideRows {
public:
    explicit OutsideRows(const std::filesystem::path& file, const std::vector<std::string>& fields = {});
    ~OutsideRows();
    OutsideRows(const OutsideRows&) = delete;
    OutsideRows& operator=(const OutsideRows&) = delete;

    const DbfColumns& header() const { return header_; }
    // The next record into `row`, the fields named decoded; false after the last one.
    bool next(dbf::Row& row);
    // The same without decoding its fields, which the readings of header() decode when asked.
    bool next(dbf::Record& record);
    // How many records the table holds.
    std::size_t stored() const;
    // The records not read yet, as a table read whole.
    DbfColumns rest();

private:
    std::unique_ptr<dbf::Reader> reader_;
    DbfColumns header_;
    std::vector<std::string> fields_;
};

std::string trim(std::string_view s);
// The leading digits of a trimmed text, as many as 64 bits hold; 0 when it does not begin with a digit.
std::int64_t leadingNumber(std::string_view text);

std::chrono::year_month_day ymd(text::Date d);

}  // namespace pelt::framework::imports
