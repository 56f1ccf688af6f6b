/*
 * Finds the fields of a table by name and turns stored values into the types the imports compute
 * with. A position comes from at(), which ends in fieldAt, and goes with a row of the same table
 * to the readings, which index by it unchecked. A missing field throws, while a value of another
 * type reads as 0, empty text, no date or false.
 */
#include "reports/treasury/imports/dbf_columns.h"

#include <cctype>
#include <variant>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/reader.h"
#include "platform/text/trim.h"

namespace pelt::reports::treasury::imports {

DbfColumns::DbfColumns(const std::filesystem::path& file, dbf::Table table)
    : file_(file), table_(std::move(table)) {}

std::size_t DbfColumns::fieldAt(const std::filesystem::path& file, const std::vector<dbf::Field>& fields,
                                std::string_view field) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string& name = fields[i].name;
        // Sizes are compared first because std::equal takes only the start of the second text and
        // would read past its end if the field's name were longer.
        if (name.size() == field.size() &&
            std::equal(name.begin(), name.end(), field.begin(), [](char a, char b) {
                // tolower is defined only for unsigned char values and EOF, so letters above 127
                // need the cast.
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return i;
    }
    throw dbf::DbfError(file, "у таблиці немає поля " + std::string(field));
}

// A double loses its fraction here, so 12.9 gives 12; amounts with kopecks belong in amount().
std::int64_t DbfColumns::whole(const dbf::Row& row, std::size_t field) {
    const dbf::Value& v = row.values[field];
    if (const auto* d = std::get_if<db::Decimal>(&v)) return d->rescaled(0).mantissa();
    if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
    if (const auto* r = std::get_if<double>(&v)) return static_cast<std::int64_t>(*r);
    return 0;
}

db::Decimal DbfColumns::amount(const dbf::Row& row, std::size_t field) {
    const dbf::Value& v = row.values[field];
    if (const auto* d = std::get_if<db::Decimal>(&v)) return *d;
    if (const auto* i = std::get_if<std::int32_t>(&v)) return db::Decimal(*i);
    // A binary double is brought to two decimals, the precision of money, before it enters any
    // sum.
    if (const auto* r = std::get_if<double>(&v)) return db::Decimal::fromDouble(*r, 2);
    return {};
}

std::string_view DbfColumns::textView(const dbf::Row& row, std::size_t field) {
    const auto* s = std::get_if<std::string>(&row.values[field]);
    return s ? std::string_view(*s) : std::string_view();
}

std::optional<std::chrono::year_month_day> DbfColumns::date(const dbf::Row& row, std::size_t field) {
    const auto* d = std::get_if<std::chrono::year_month_day>(&row.values[field]);
    return d ? std::optional(*d) : std::nullopt;
}

bool DbfColumns::flag(const dbf::Row& row, std::size_t field) {
    const auto* b = std::get_if<bool>(&row.values[field]);
    return b && *b;
}

dbf::ReadOptions outsideReadOptions() {
    return {.unmarkedPage = text::CodePage::Cp866, .memoPage = std::nullopt, .requireMemoFile = false};
}

DbfColumns readColumns(const std::filesystem::path& file) {
    return DbfColumns(file, dbf::readAll(file, outsideReadOptions()));
}

std::string trim(std::string_view s) { return std::string(text::trimBlanks(s)); }

// Reading stops at the first character that is not a digit: " 2210-1" gives 2210, and "-5" gives 0
// because the sign already ends it.
std::int64_t leadingNumber(std::string_view text) {
    std::int64_t n = 0;
    for (char c : trim(text)) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::chrono::year_month_day ymd(text::Date d) {
    return {std::chrono::year(d.year), std::chrono::month(static_cast<unsigned>(d.month)),
            std::chrono::day(static_cast<unsigned>(d.day))};
}

}  // namespace pelt::reports::treasury::imports
