#include "platform/dbf/table_bridge.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>

#include "platform/dbf/reader.h"
#include "platform/dbf/writer.h"
#include "platform/text/codepage.h"

namespace pelt::dbf {

namespace {

namespace chr = std::chrono;

bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view cut(std::string_view name, std::size_t letters) { return name.substr(0, letters); }

std::optional<chr::year_month_day> calendarOf(std::string_view text) {
    int y = 0, m = 0, d = 0;
    if (text.size() < 10 ||
        std::sscanf(std::string(text.substr(0, 10)).c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3)
        return std::nullopt;
    const chr::year_month_day date{chr::year{y}, chr::month{static_cast<unsigned>(m)},
                                   chr::day{static_cast<unsigned>(d)}};
    if (!date.ok()) return std::nullopt;
    return date;
}

std::string storageText(chr::year_month_day date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace

std::vector<Field> freeFieldsOf(const db::TableDecl& decl) {
    std::vector<Field> fields;
    for (const auto& field : decl.fields)
        fields.push_back({std::string(cut(field.name, kFreeNameLength)), static_cast<FieldType>(field.type),
                          field.width, field.decimals});
    return fields;
}

Value toFreeValue(const db::FieldDecl& field, const db::Value& value) {
    if (value.isEmpty()) return std::monostate{};
    switch (field.type) {
        case db::FieldType::Character:
        case db::FieldType::Memo:
            return std::string(value.text());
        case db::FieldType::Numeric:
        case db::FieldType::Float:
        case db::FieldType::Currency:
            return value.decimal();
        case db::FieldType::Logical:
            return value.logical();
        case db::FieldType::Integer:
            return static_cast<std::int32_t>(value.integer());
        case db::FieldType::Double:
            return value.real();
        case db::FieldType::Date: {
            const auto date = calendarOf(value.date());
            if (!date) return std::monostate{};
            return *date;
        }
        case db::FieldType::DateTime: {
            const std::string_view stamp = value.date();
            const auto date = calendarOf(stamp);
            if (!date) return std::monostate{};
            int h = 0, m = 0, s = 0;
            if (stamp.size() >= 19)
                std::sscanf(std::string(stamp.substr(11, 8)).c_str(), "%2d:%2d:%2d", &h, &m, &s);
            return DateTime{*date, chr::milliseconds{((h * 60 + m) * 60 + s) * 1000}};
        }
    }
    return std::monostate{};
}

db::Value fromFreeValue(const Value& value) {
    return std::visit(
        [](const auto& v) -> db::Value {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, chr::year_month_day>)
                return db::DateText{storageText(v)};
            else if constexpr (std::is_same_v<T, DateTime>) {
                const auto seconds = chr::duration_cast<chr::seconds>(v.time).count();
                char clock[16];
                std::snprintf(clock, sizeof clock, " %02d:%02d:%02d", static_cast<int>(seconds / 3600),
                              static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
                return db::DateText{storageText(v.date) + clock};
            } else if constexpr (std::is_same_v<T, std::int32_t>)
                return static_cast<std::int64_t>(v);
            else
                return v;
        },
        value);
}

void writeFreeTable(const std::filesystem::path& file, const db::TableDecl& decl,
                    std::span<const db::Record> rows, std::span<const ExtraColumn> extras) {
    std::vector<Field> fields = freeFieldsOf(decl);
    for (const auto& extra : extras) fields.push_back(extra.field);
    Writer out(file, fields, WriteOptions(text::CodePage::Cp1251));
    std::vector<Value> values;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        values.clear();
        for (const auto& field : decl.fields) {
            const auto at = rows[r].layout().find(field.name);
            values.push_back(at ? toFreeValue(field, rows[r].at(*at)) : Value{});
        }
        for (const auto& extra : extras) values.push_back(extra.value(r));
        out.append(values);
    }
    out.finish();
}

Table readFreeTable(const std::filesystem::path& file) {
    ReadOptions options;
    options.unmarkedPage = text::CodePage::Cp1251;
    options.requireMemoFile = false;
    return readAll(file, options);
}

std::optional<std::size_t> fieldPosition(const std::vector<Field>& fields, std::string_view name) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (sameLetters(fields[i].name, name)) return i;
    return std::nullopt;
}

FieldMatch::FieldMatch(const std::vector<Field>& source, const db::TableDecl& target, std::size_t prefix) {
    for (const auto& field : target.fields) {
        auto at = fieldPosition(source, field.name);
        if (!at) {
            const auto wanted = cut(field.name, prefix);
            for (std::size_t i = 0; i < source.size() && !at; ++i)
                if (sameLetters(cut(source[i].name, prefix), wanted)) at = i;
        }
        sourceOf_.push_back(at);
    }
}

db::Record FieldMatch::recordOf(const db::Table& table, const Row& row) const {
    db::Record record = table.blank();
    const auto& fields = table.decl().fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!sourceOf_[i] || sameLetters(fields[i].name, table.decl().generatedKey)) continue;
        record[fields[i].name] = fromFreeValue(row.values[*sourceOf_[i]]);
    }
    return record;
}

}  // namespace pelt::dbf
