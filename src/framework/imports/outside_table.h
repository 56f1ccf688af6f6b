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
#include "platform/dbf/row.h"
#include "platform/text/codepage.h"
#include "platform/text/date.h"

namespace pelt::dbf {
class Reader;
}

namespace pelt::framework::imports {

class DbfColumns {
public:
    DbfColumns(const std::filesystem::path& file, dbf::Table table, text::CodePage page);

    const dbf::Table& table() const { return table_; }
    // Position of a field; an error naming the file and the field when the table lacks it.
    std::size_t at(std::string_view field) const;

    std::int64_t whole(const dbf::Row& row, std::size_t field) const;
    db::Decimal amount(const dbf::Row& row, std::size_t field) const;
    // Text as stored, trailing blanks kept as the reader gives them.
    std::string text(const dbf::Row& row, std::size_t field) const;
    // The text as its stored bytes read in `page` (the table's own page gives text()).
    std::string textIn(const dbf::Row& row, std::size_t field, text::CodePage page) const;
    std::optional<std::chrono::year_month_day> date(const dbf::Row& row, std::size_t field) const;
    bool flag(const dbf::Row& row, std::size_t field) const;

private:
    std::filesystem::path file_;
    dbf::Table table_;
    text::CodePage page_;
};

// Reads the table (shared, read-only; its name in any letter case; texts in its marked code page, an
// unmarked table in 866).
DbfColumns readColumns(const std::filesystem::path& file);
// The same with only the named fields decoded; the others read as empty.
DbfColumns readColumns(const std::filesystem::path& file, const std::vector<std::string>& fields);
// The same record by record, for a table too large to hold: the table without rows (its fields and
// page, for the readings), then each record in turn.
class OutsideRows {
public:
    explicit OutsideRows(const std::filesystem::path& file, const std::vector<std::string>& fields = {});
    ~OutsideRows();
    OutsideRows(const OutsideRows&) = delete;
    OutsideRows& operator=(const OutsideRows&) = delete;

    const DbfColumns& header() const { return header_; }
    // The next record into `row`; false after the last one.
    bool next(dbf::Row& row);
    // The records not read yet, as a table read whole.
    DbfColumns rest();

private:
    std::unique_ptr<dbf::Reader> reader_;
    DbfColumns header_;
};

std::string trim(std::string_view s);
// The leading digits of a trimmed text, as many as 64 bits hold; 0 when it does not begin with a digit.
std::int64_t leadingNumber(std::string_view text);

std::chrono::year_month_day ymd(text::Date d);

}  // namespace pelt::framework::imports
