#pragma once
// Named fields of an outside table read whole, with the readings the imports need.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/dbf/reader.h"
#include "platform/dbf/row.h"
#include "platform/text/date.h"

namespace pelt::reports::treasury::imports {

class DbfColumns {
public:
    DbfColumns(const std::filesystem::path& file, dbf::Table table);

    const std::filesystem::path& file() const { return file_; }
    const dbf::Table& table() const { return table_; }
    // Position of a field; an error naming the file and the field when the table lacks it.
    std::size_t at(std::string_view field) const { return fieldAt(file_, table_.fields, field); }
    static std::size_t fieldAt(const std::filesystem::path& file, const std::vector<dbf::Field>& fields,
                               std::string_view field);

    // Readings of a field of any row of such a table, read whole or record by record.
    static std::int64_t whole(const dbf::Row& row, std::size_t field);
    static db::Decimal amount(const dbf::Row& row, std::size_t field);
    // Text as stored, trailing blanks kept as the reader gives them.
    static std::string text(const dbf::Row& row, std::size_t field) {
        return std::string(textView(row, field));
    }
    // The same without a copy; empty for a field of another type.
    static std::string_view textView(const dbf::Row& row, std::size_t field);
    static std::optional<std::chrono::year_month_day> date(const dbf::Row& row, std::size_t field);
    static bool flag(const dbf::Row& row, std::size_t field);

private:
    std::filesystem::path file_;
    dbf::Table table_;
};

// How the outside tables are read: shared, read-only; unmarked tables in code page 866.
dbf::ReadOptions outsideReadOptions();

// Reads the table.
DbfColumns readColumns(const std::filesystem::path& file);

std::string trim(std::string_view s);
// The leading digits of a trimmed text; 0 when it does not begin with a digit.
std::int64_t leadingNumber(std::string_view text);

std::chrono::year_month_day ymd(text::Date d);

}  // namespace pelt::reports::treasury::imports
