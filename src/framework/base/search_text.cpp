/*
 * Builds the text that searches and filters look through: a description picks the fields, and each
 * field's value becomes normalized text behind a "|".
 */
#include "framework/base/search_text.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/db/machine_order.h"
#include "platform/text/date.h"

namespace pelt::framework {
namespace {

bool searchable(db::FieldType type) {
    switch (type) {
        case db::FieldType::Character:
        case db::FieldType::Date:
        case db::FieldType::DateTime:
        case db::FieldType::Numeric:
        case db::FieldType::Float:
        case db::FieldType::Integer:
        case db::FieldType::Double:
            return true;
        default:
            return false;
    }
}

// The first ten characters are the date and are rewritten as day/month/year; whatever follows is
// appended unchanged. A shorter or unreadable value gives empty text.
std::string dateText(std::string_view stored) {
    if (stored.size() < 10) return {};
    const auto date = text::parseStorageDate(stored.substr(0, 10));
    if (!date) return {};
    std::string out = text::toDayMonthYear(*date);
    if (stored.size() > 10) out += std::string(stored.substr(10));
    return out;
}

}  // namespace

SearchDescription gen_search_str(const db::TableDecl& table) {
    SearchDescription description;
    for (const db::FieldDecl& field : table.fields)
        if (searchable(field.type)) description.fields.push_back(field);
    return description;
}

SearchDescription describeFields(const db::TableDecl& table, const std::vector<std::string_view>& names) {
    SearchDescription description;
    for (std::string_view name : names) description.fields.push_back(table.field(name));
    return description;
}

std::string fieldSearchText(const db::FieldDecl& field, const db::Value& value) {
    if (value.isEmpty()) return {};
    switch (field.type) {
        case db::FieldType::Date:
        case db::FieldType::DateTime:
            return dateText(value.date());
        case db::FieldType::Numeric:
        case db::FieldType::Float:
        case db::FieldType::Integer:
            return value.decimal().rounded(0).toString();
        case db::FieldType::Double:
            // Rounded before formatting because the two differ on halves: std::round takes 2.5 to
            // 3, while the format alone would round to even and print 2.
            return fmt::format("{:.0f}", std::round(value.real()));
        default:
            return db::keyText(value.text());
    }
}

// The bar keeps a match from running across two fields: "AB" and "C" give "|AB|C", which does not
// contain "ABC". An empty value still leaves its bar.
std::string rowSearchText(const SearchDescription& description, const db::Record& row) {
    std::string out;
    for (const db::FieldDecl& field : description.fields) {
        out += '|';
        out += fieldSearchText(field, row[field.name]);
    }
    return out;
}

}  // namespace pelt::framework
