#pragma once
// The search text of a row: "|" before the text of each described field, trimmed and upper-case.
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/record.h"
#include "platform/db/table_decl.h"

namespace pelt::framework {

// The fields whose texts make up a row's search or filter text, in order.
struct SearchDescription {
    std::vector<db::FieldDecl> fields;
    bool empty() const { return fields.empty(); }
};

// Every character, date, date-time and number field of the table in field order; logical, memo and
// currency fields are left out.
SearchDescription gen_search_str(const db::TableDecl& table);
// A chosen list of the table's fields; DbError for a field the table does not have.
SearchDescription describeFields(const db::TableDecl& table, const std::vector<std::string_view>& names);

// Text of one field value: text as it is, dates day/month/year, numbers rounded to a whole number.
std::string fieldSearchText(const db::FieldDecl& field, const db::Value& value);
std::string rowSearchText(const SearchDescription& description, const db::Record& row);

}  // namespace pelt::framework
