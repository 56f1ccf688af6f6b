/*
 * Loads a whole DBF table into memory, gives its cells as text and writes each edit back by
 * rewriting the file. The code page found on reading is kept and used again for writing. Typed
 * text passes through parseValue, which turns it into a value of the field's type or refuses it
 * with a ViewerError. Library errors on reading and writing are also turned into ViewerError, so
 * callers have one type to catch for them.
 */
#include "exchange/viewer/free_table_file.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/reader.h"
#include "platform/dbf/writer.h"
#include "platform/text/date.h"
#include "platform/text/trim.h"

namespace pelt::exchange::viewer {

namespace {

namespace chr = std::chrono;

// The month and day types convert explicitly to unsigned only, hence the second cast to int.
std::string dateText(chr::year_month_day date) {
    return text::toDayMonthYear({static_cast<int>(date.year()),
                                 static_cast<int>(static_cast<unsigned>(date.month())),
                                 static_cast<int>(static_cast<unsigned>(date.day()))});
}

// A case that cannot read the text breaks out of the switch and ends in the common error below it.
// Returning monostate means an empty cell, which is different from a refusal.
dbf::Value parseValue(const dbf::Field& field, std::string_view typed) {
    const auto text = text::trimBlanks(typed);
    using dbf::FieldType;
    switch (field.type) {
        case FieldType::Character:
        case FieldType::Memo:
            // Returns the text as typed, not the trimmed copy, so leading and trailing blanks are
            // kept.
            return std::string(typed);
        case FieldType::Numeric:
        case FieldType::Float:
        case FieldType::Currency:
            if (text.empty()) return std::monostate{};
            // Brings the amount to the field's own number of decimals: 2.5 in a field with two
            // decimals becomes 2.50.
            if (const auto amount = db::Decimal::parse(text)) return amount->rescaled(field.decimals);
            break;
        case FieldType::Date:
            if (const auto date = text::parseDayMonthYear(text)) {
                // A parsed date with year 0 stands for a blank date and empties the cell.
                if (date->year == 0) return std::monostate{};
                return chr::year_month_day{chr::year{date->year},
                                           chr::month{static_cast<unsigned>(date->month)},
                                           chr::day{static_cast<unsigned>(date->day)}};
            }
            break;
        case FieldType::Logical:
            if (text == "T" || text == ".T." || text == "1") return true;
            if (text == "F" || text == ".F." || text == "0") return false;
            if (text.empty()) return std::monostate{};
            break;
        case FieldType::Integer: {
            std::int32_t number = 0;
            // The whole text must be used up: "12a" stops at the letter and is refused, and
            // 3000000000 is refused as out of range. Empty text is no number either, so an integer
            // cell cannot be cleared here.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error == std::errc{} && end == text.data() + text.size()) return number;
            break;
        }
        default:
            throw ViewerError(fmt::format("Поле {} не змінюється тут", field.name));
    }
    throw ViewerError(fmt::format("«{}» не є значенням поля {}", typed, field.name));
}

}  // namespace

// Reads all rows at once. If the reader fails half way the constructor throws, so no object with
// part of a table ever exists.
FreeTableFile::FreeTableFile(std::filesystem::path path) : path_(std::move(path)) {
    if (!std::filesystem::is_regular_file(path_))
        throw ViewerError(fmt::format("Файл {} не знайдено", path_.string()));
    try {
        dbf::ReadOptions options;
        options.unmarkedPage = text::CodePage::Cp1251;
        options.requireMemoFile = false;
        dbf::Reader reader(path_, options);
        page_ = reader.codePage();
        table_.fields = reader.fields();
        dbf::Row row;
        while (reader.next(row)) table_.rows.push_back(row);
    } catch (const dbf::DbfError& error) {
        throw ViewerError(
            fmt::format("Файл {} не є таблицею, яку можна прочитати: {}", path_.string(), error.what()));
    }
}

// Dates and logicals come out in forms parseValue accepts again. A date with time shows its date
// alone, and an empty value gives an empty string. An index outside the table throws
// std::out_of_range, not ViewerError.
std::string FreeTableFile::cellText(std::size_t row, std::size_t field) const {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, db::Decimal>)
                return v.toString();
            else if constexpr (std::is_same_v<T, chr::year_month_day>)
                return dateText(v);
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "T" : "F";
            else if constexpr (std::is_same_v<T, dbf::DateTime>)
                return dateText(v.date);
            else
                return std::to_string(v);
        },
        table_.rows.at(row).values.at(field));
}

// Works on a full copy: refused text throws before the file is touched, and a failed write leaves
// table_ as it was. Each edit therefore costs a copy and a rewrite of the whole table.
void FreeTableFile::setCell(std::size_t row, std::size_t field, std::string_view text) {
    dbf::Table changed = table_;
    changed.rows.at(row).values.at(field) = parseValue(table_.fields.at(field), text);
    try {
        dbf::writeTable(path_, changed.fields, changed.rows, dbf::WriteOptions(page_));
    } catch (const dbf::DbfError& error) {
        throw ViewerError(fmt::format("Файл {} не змінено: {}", path_.string(), error.what()));
    }
    // Must come after the write, so that memory never shows an edit the file did not take.
    table_ = std::move(changed);
}

}  // namespace pelt::exchange::viewer
