#pragma once
// What a take does to a receiving table: marks the slice that transfer rows bring back (their computer and
// the values they hold in the slice's fields), then appends the rows, a header's lines under its new key.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/db/value.h"
#include "platform/dbf/field.h"
#include "platform/dbf/row.h"

namespace pelt::db {
class Table;
}

namespace pelt::exchange::transfer {

// Some rows of a transfer table.
struct TransferRows {
    const std::vector<dbf::Field>* fields;
    std::vector<const dbf::Row*> rows;
};

TransferRows allRows(const dbf::Table& table);

// A text value trimmed of blanks; "" for any other value.
std::string textOf(const dbf::Value& value);

// The field's values over the rows, as the receiving table stores them, each once; none when the rows
// lack the field.
std::vector<db::Value> distinctValues(const TransferRows& rows, std::string_view field);

// Marks deleted the rows of `table` stamped `computer` that hold one of the given values in each field;
// a field given no values marks nothing.
void markSlice(db::Table& table, const db::Decimal& computer,
               const std::vector<std::pair<std::string, std::vector<db::Value>>>& fields);

// Appends each header row under a new key with the lines whose pkey is that row's old key, all stamped
// `computer`. Gives the rows appended.
int appendHeadersAndLines(db::Table& headers, db::Table& lines, const TransferRows& head,
                          const TransferRows& body, const db::Decimal& computer);

}  // namespace pelt::exchange::transfer
