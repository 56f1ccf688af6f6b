#pragma once
// The live rows of a register table dated in a period, in record order, read by column: the texts of
// the text fields without their blanks and the stored texts of the date fields, in one arena; the amounts
// of the other fields.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::reports::tax {

class PeriodColumns {
public:
    PeriodColumns(const db::Table& table, std::string_view dateField, pelt::text::Date from,
                  pelt::text::Date to, std::vector<std::string> fields);

    std::size_t rows() const { return rows_; }
    // The column of a field read; a DbError for one that is not.
    std::size_t column(std::string_view field) const;
    std::string_view text(std::size_t column, std::size_t row) const;
    const db::Decimal& amount(std::size_t column, std::size_t row) const {
        return columns_[column].amounts[row];
    }

private:
    enum class Kind { Text, Date, Amount };
    struct Column {
        std::string field;
        Kind kind = Kind::Amount;
        int decimals = 0;  // of an amount's stored mantissa
        std::vector<db::Decimal> amounts;
        std::vector<std::uint32_t> begins, sizes;  // of the texts in the arena
    };
    std::vector<Column> columns_;
    std::string arena_;
    std::size_t rows_ = 0;
};

}  // namespace pelt::reports::tax
