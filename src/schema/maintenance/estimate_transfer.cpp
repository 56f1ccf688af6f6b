#include "schema/maintenance/estimate_transfer.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/reader.h"
#include "platform/dbf/writer.h"
#include "platform/text/date.h"
#include "platform/text/trim.h"
#include "schema/maintenance/maintenance_error.h"

namespace pelt::schema::maintenance {

namespace {

namespace chr = std::chrono;

constexpr std::size_t kMatchedLetters = 8;

std::chrono::year_month_day toCalendar(const text::Date& date) {
    return chr::year_month_day{chr::year{date.year}, chr::month{static_cast<unsigned>(date.month)},
                               chr::day{static_cast<unsigned>(date.day)}};
}

text::Date fromCalendar(chr::year_month_day date) {
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

dbf::Value toDbf(const db::FieldDecl& field, const db::Value& value) {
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
            const auto date = text::parseStorageDate(value.date());
            if (!date) return std::monostate{};
            return toCalendar(*date);
        }
        case db::FieldType::DateTime: {
            const std::string_view stamp = value.date();
            const auto date = text::parseStorageDate(stamp.substr(0, 10));
            if (!date) return std::monostate{};
            int h = 0, m = 0, s = 0;
            if (stamp.size() >= 19) {
                h = std::stoi(std::string(stamp.substr(11, 2)));
                m = std::stoi(std::string(stamp.substr(14, 2)));
                s = std::stoi(std::string(stamp.substr(17, 2)));
            }
            return dbf::DateTime{toCalendar(*date), chr::milliseconds{((h * 60 + m) * 60 + s) * 1000}};
        }
    }
    return std::monostate{};
}

db::Value fromDbf(const dbf::Value& value) {
    return std::visit(
        [](const auto& v) -> db::Value {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, chr::year_month_day>)
                return db::DateText{text::toStorageText(fromCalendar(v))};
            else if constexpr (std::is_same_v<T, dbf::DateTime>) {
                const auto seconds = chr::duration_cast<chr::seconds>(v.time).count();
                char clock[16];
                std::snprintf(clock, sizeof clock, " %02d:%02d:%02d", static_cast<int>(seconds / 3600),
                              static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
                return db::DateText{text::toStorageText(fromCalendar(v.date)) + clock};
            } else if constexpr (std::is_same_v<T, std::int32_t>)
                return static_cast<std::int64_t>(v);
            else
                return v;
        },
        value);
}

std::string namePrefix(std::string_view name) {
    std::string prefix(text::trimBlanks(name).substr(0, kMatchedLetters));
    std::ranges::transform(prefix, prefix.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return prefix;
}

}  // namespace

std::filesystem::path estimateFileIn(std::string_view folderText) {
    return std::filesystem::path(std::string(text::trimBlanks(folderText))) / kEstimateFile;
}

int exportEstimate(db::Container& report, std::string_view folderText) {
    const std::filesystem::path folder(std::string(text::trimBlanks(folderText)));
    if (folder.empty() || !std::filesystem::is_directory(folder))
        throw MaintenanceError("Нет такого каталога!");
    const auto koshto = db::Table::stored(report, "koshto");
    std::vector<dbf::Field> fields;
    for (const auto& field : koshto.decl().fields)
        fields.push_back({field.name, static_cast<dbf::FieldType>(field.type), field.width, field.decimals});
    try {
        dbf::Writer out(folder / kEstimateFile, fields, dbf::WriteOptions(text::CodePage::Cp1251));
        int written = 0;
        for (const auto& row : koshto.fetch({.withDeleted = true})) {
            std::vector<dbf::Value> values;
            for (const auto& field : koshto.decl().fields) values.push_back(toDbf(field, row[field.name]));
            out.append(values);
            ++written;
        }
        out.finish();
        return written;
    } catch (const dbf::DbfError& error) {
        throw MaintenanceError(std::string("Не вдалося записати файл експорту: ") + error.what());
    }
}

int importEstimate(db::Container& report, std::string_view folderText) {
    const auto file = estimateFileIn(folderText);
    if (!std::filesystem::is_regular_file(file))
        throw MaintenanceError("Нет файла ex_koshto.dbf по указанному пути!");
    dbf::Table source;
    try {
        dbf::ReadOptions options;
        options.unmarkedPage = text::CodePage::Cp1251;
        options.requireMemoFile = false;
        source = dbf::readAll(file, options);
    } catch (const dbf::DbfError& error) {
        throw MaintenanceError(std::string("Не вдалося прочитати ") + file.string() + ": " + error.what());
    }
    auto koshto = db::Table::stored(report, "koshto");
    const auto& targets = koshto.decl().fields;
    // For each file field: the koshto field it fills, or nullopt (the key gets a new value instead).
    std::vector<std::optional<std::string>> targetOf;
    std::vector<bool> isKey;
    for (const auto& field : source.fields) {
        const auto target = std::ranges::find(
            targets, namePrefix(field.name), [](const db::FieldDecl& decl) { return namePrefix(decl.name); });
        isKey.push_back(namePrefix(field.name) == "pkey" &&
                        std::string(text::trimBlanks(field.name)).size() == 4);
        targetOf.push_back(target == targets.end() ? std::nullopt : std::optional(target->name));
    }
    db::Transaction transaction(report);
    for (const auto& row : source.rows) {
        db::Record record = koshto.blank();
        for (std::size_t i = 0; i < source.fields.size(); ++i) {
            if (isKey[i]) {
                record["pkey"] = koshto.newKey();
            } else if (targetOf[i]) {
                record[*targetOf[i]] = fromDbf(row.values[i]);
            }
        }
        koshto.insert(record);
    }
    transaction.commit();
    return static_cast<int>(source.rows.size());
}

}  // namespace pelt::schema::maintenance
