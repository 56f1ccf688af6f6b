#include "framework/imports/outside_table.h"

#include <cctype>
#include <cmath>
#include <memory>
#include <variant>

#include "framework/imports/source_files.h"
#include "framework/report/cells.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/reader.h"
#include "platform/text/trim.h"

namespace pelt::framework::imports {

DbfColumns::DbfColumns(const std::filesystem::path& file, dbf::Table table, text::CodePage page)
    : file_(file), table_(std::move(table)), page_(page) {}

std::size_t DbfColumns::at(std::string_view field) const {
    for (std::size_t i = 0; i < table_.fields.size(); ++i) {
        const std::string& name = table_.fields[i].name;
        if (name.size() == field.size() &&
            std::equal(name.begin(), name.end(), field.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return i;
    }
    throw dbf::DbfError(file_, "у таблиці немає поля " + std::string(field));
}

std::int64_t DbfColumns::whole(const dbf::Row& row, std::size_t field) const {
    const dbf::Value& v = row.values[field];
    if (const auto* d = std::get_if<db::Decimal>(&v)) return report::wholeOf(db::Value(*d));
    if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
    if (const auto* r = std::get_if<double>(&v)) return report::wholeOf(db::Value(*r));
    return 0;
}

db::Decimal DbfColumns::amount(const dbf::Row& row, std::size_t field) const {
    const dbf::Value& v = row.values[field];
    if (const auto* d = std::get_if<db::Decimal>(&v)) return *d;
    if (const auto* i = std::get_if<std::int32_t>(&v)) return db::Decimal(*i);
    if (const auto* r = std::get_if<double>(&v)) return report::amountOf(db::Value(*r));
    return {};
}

std::string DbfColumns::text(const dbf::Row& row, std::size_t field) const {
    const auto* s = std::get_if<std::string>(&row.values[field]);
    return s ? *s : std::string();
}

std::optional<std::chrono::year_month_day> DbfColumns::date(const dbf::Row& row, std::size_t field) const {
    const auto* d = std::get_if<std::chrono::year_month_day>(&row.values[field]);
    return d ? std::optional(*d) : std::nullopt;
}

std::string DbfColumns::textIn(const dbf::Row& row, std::size_t field, text::CodePage page) const {
    const std::string stored = text(row, field);
    return page == page_ ? stored : text::decode(text::encode(stored, page_), page);
}

bool DbfColumns::flag(const dbf::Row& row, std::size_t field) const {
    const auto* b = std::get_if<bool>(&row.values[field]);
    return b && *b;
}

OutsideRows::OutsideRows(const std::filesystem::path& file, const std::vector<std::string>& fields)
    : reader_(std::make_unique<dbf::Reader>(withStoredCase(file),
                                            dbf::ReadOptions{.unmarkedPage = text::CodePage::Cp866,
                                                             .memoPage = std::nullopt,
                                                             .requireMemoFile = false,
                                                             .fields = fields})),
      header_(reader_->path(), dbf::Table{reader_->fields(), {}}, reader_->codePage()) {}

OutsideRows::~OutsideRows() = default;

bool OutsideRows::next(dbf::Row& row) { return reader_->next(row); }

DbfColumns OutsideRows::rest() {
    dbf::Table table{reader_->fields(), {}};
    table.rows.reserve(reader_->recordCount());
    dbf::Row row;
    while (reader_->next(row)) table.rows.push_back(std::move(row));
    return DbfColumns(reader_->path(), std::move(table), reader_->codePage());
}

DbfColumns readColumns(const std::filesystem::path& file) { return OutsideRows(file).rest(); }

DbfColumns readColumns(const std::filesystem::path& file, const std::vector<std::string>& fields) {
    return OutsideRows(file, fields).rest();
}

std::string trim(std::string_view s) { return std::string(text::trimBlanks(s)); }

std::int64_t leadingNumber(std::string_view text) {
    std::int64_t n = 0;
    for (char c : trim(text)) {
        if (c < '0' || c > '9' || n > (INT64_MAX - 9) / 10) break;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::chrono::year_month_day ymd(text::Date d) {
    return {std::chrono::year(d.year), std::chrono::month(static_cast<unsigned>(d.month)),
            std::chrono::day(static_cast<unsigned>(d.day))};
}

}  // namespace pelt::framework::imports
