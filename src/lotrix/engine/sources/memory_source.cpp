/*
 * Keeps records in memory and prints their fields through the same formatting and escaping steps
 * as other sources. The constructor normalizes the field names, AddRow checks each value and turns
 * it into its stored form through store, and GoTo chooses the row that GetValue, GetNumber and
 * IsDeleted read. Rows are stored in the order of fields_, so one index serves both the field and
 * its value. An empty source is valid, and each reader tests for it before it asks for the current
 * row.
 */
#include "lotrix/engine/sources/memory_source.h"

#include <fmt/format.h>
#include <algorithm>
#include <stdexcept>

#include "lotrix/engine/format/format_value.h"
#include "lotrix/engine/sources/ansi_text.h"
#include "lotrix/engine/sources/value_escaping.h"
#include "platform/text/codepage.h"

namespace lotrix {
namespace {

struct TypeInfo {
    MemoryType type;
    char letter;           // FormatValue's letter
    const char* kindName;  // for errors: what the field takes
};

// Each MemoryType needs an entry here: infoOf dereferences what it finds without a test.
constexpr TypeInfo kTypes[] = {
    {MemoryType::Text, 'C', "текст"},
    {MemoryType::Integer, 'N', "ціле число"},
    {MemoryType::Number, 'F', "число"},
    {MemoryType::Date, 'D', "дату"},
    {MemoryType::Logical, 'L', "логічне значення"},
};

const TypeInfo& infoOf(MemoryType type) {
    return *std::find_if(std::begin(kTypes), std::end(kTypes),
                         [type](const TypeInfo& t) { return t.type == type; });
}

// Zero-padded to a fixed width: 5 March 2024 gives "20240305". The caller must have checked the
// date, since a year above 9999 would make the text longer.
std::string dateText(const std::chrono::year_month_day& date) {
    return fmt::format("{:04}{:02}{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

// What a field gives when the source has no record; a Text field gives the empty text without a format.
MemoryStored noRecordValue(MemoryType type) {
    switch (type) {
        case MemoryType::Integer:
            return std::int32_t{0};
        case MemoryType::Number:
            return 0.0;
        // Ten blanks, unlike the eight that store keeps for an empty date in an existing record.
        case MemoryType::Date:
            return std::string(10, ' ');
        case MemoryType::Logical:
            return std::string("F");
        case MemoryType::Text:
            break;
    }
    return std::string();
}

}  // namespace

MemorySource::MemorySource(std::vector<MemoryField> fields, TextEncoding encoding)
    : fields_(std::move(fields)), encoding_(encoding) {
    for (MemoryField& field : fields_) {
        if (field.name.empty()) throw std::invalid_argument("Поле джерела даних не має імені");
        // Names are converted and put in upper case before the comparison below, so that "Sum" and
        // "SUM" count as a repeat.
        field.name = toAnsi(field.name, "Ім'я поля джерела даних");
        upperAnsi(field.name);
    }
    // Compares each name with those before it only, so a field never meets itself.
    for (auto it = fields_.begin(); it != fields_.end(); ++it)
        if (std::any_of(fields_.begin(), it, [&](const MemoryField& f) { return f.name == it->name; }))
            throw std::invalid_argument(
                fmt::format("Поле {} джерела даних повторюється", pelt::text::fromCp1251(it->name)));
}

// Cp1251 text passes unchanged and unchecked. For UTF-8 the conversion error becomes
// std::invalid_argument, with the owner put before it so the message says which field or name is
// at fault.
std::string MemorySource::toAnsi(std::string_view text, std::string_view owner) const {
    if (encoding_ == TextEncoding::Cp1251) return std::string(text);
    try {
        return pelt::text::toCp1251(text);
    } catch (const pelt::text::CodePageError& e) {
        throw std::invalid_argument(fmt::format("{}: {}", owner, e.what()));
    }
}

// Each case returns for the kinds of value its type takes and otherwise breaks out to the throw at
// the end. Nothing but Number converts between numeric kinds: an int32 handed to a Logical field
// is refused, not read as true or false.
MemoryStored MemorySource::store(const MemoryField& field, const MemoryValue& value) const {
    // The field name is kept in Windows-1251, so it is converted back for the message.
    const std::string owner = fmt::format("Поле {} джерела даних", pelt::text::fromCp1251(field.name));
    const bool empty = std::holds_alternative<std::monostate>(value);
    switch (field.type) {
        case MemoryType::Text:
            if (empty) return std::string();
            if (const auto* s = std::get_if<std::string>(&value)) return toAnsi(*s, owner);
            break;
        case MemoryType::Integer:
            if (empty) return std::int32_t{0};
            if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
            break;
        case MemoryType::Number:
            if (empty) return 0.0;
            if (const auto* d = std::get_if<double>(&value)) return *d;
            if (const auto* m = std::get_if<pelt::db::Decimal>(&value)) return m->toDouble();
            if (const auto* i = std::get_if<std::int32_t>(&value)) return static_cast<double>(*i);
            break;
        case MemoryType::Date:
            if (empty) return std::string(8, ' ');
            if (const auto* d = std::get_if<std::chrono::year_month_day>(&value)) {
                // ok() refuses days such as 30 February; the year range keeps dateText at eight
                // characters.
                if (!d->ok() || d->year() < std::chrono::year(1) || d->year() > std::chrono::year(9999))
                    throw std::invalid_argument(owner + ": неіснуюча дата");
                return dateText(*d);
            }
            break;
        case MemoryType::Logical:
            if (empty) return std::string("F");
            if (const auto* b = std::get_if<bool>(&value)) return std::string(*b ? "T" : "F");
            break;
    }
    throw std::invalid_argument(fmt::format("{} приймає {}", owner, infoOf(field.type).kindName));
}

void MemorySource::AddRow(const std::vector<MemoryValue>& values, bool deleted) {
    if (values.size() != fields_.size())
        throw std::invalid_argument(
            fmt::format("Запис джерела даних має {} значень, а полів {}", values.size(), fields_.size()));
    Row row{{}, deleted};
    row.values.reserve(values.size());
    // The row is built apart from rows_, so a throw from store for a later value leaves the source
    // as it was.
    for (std::size_t i = 0; i < values.size(); ++i) row.values.push_back(store(fields_[i], values[i]));
    rows_.push_back(std::move(row));
    recordCount_ = static_cast<std::int32_t>(rows_.size());
}

bool MemorySource::Open(const std::filesystem::path&) {
    isOpen_ = true;
    fieldCount_ = static_cast<std::int32_t>(fields_.size());
    currentRecord_ = 1;
    return true;
}

bool MemorySource::GoTo(std::int32_t record) {
    // Must come before the clamp: with no rows the upper bound would be 0, below the lower bound
    // 1, which std::clamp does not allow.
    if (rows_.empty()) return true;
    // With three records, 0 goes to record 1 and 9 to record 3.
    currentRecord_ = std::clamp(record, 1, recordCount_);
    return true;
}

bool MemorySource::IsDeleted() { return !rows_.empty() && currentRow().deleted; }

// Needs at least one row. Records count from 1 and rows_ from 0; max keeps a position below 1 on
// the first row instead of letting the index wrap round.
const MemorySource::Row& MemorySource::currentRow() const {
    return rows_[static_cast<std::size_t>(std::max(currentRecord_, 1) - 1)];
}

// Compares the name exactly as given with the upper-case Windows-1251 names, so the caller has to
// pass it in that form.
std::optional<std::size_t> MemorySource::indexOf(std::string_view name) const {
    const auto it =
        std::find_if(fields_.begin(), fields_.end(), [name](const MemoryField& f) { return f.name == name; });
    if (it == fields_.end()) return std::nullopt;
    return static_cast<std::size_t>(it - fields_.begin());
}

void MemorySource::GetValue(std::string_view name, std::string& out, const ItemFormat& format) {
    out = "...";
    // Macros are tried first, so a macro hides a field of the same name.
    if (GetMacro(name, out)) return;
    const auto index = indexOf(name);
    if (!index) {
        // Expression text goes straight to the trimming at the end; the escaping below is for
        // field values.
        out = expressionText(name, format);
    } else {
        const MemoryType type = fields_[*index].type;
        const MemoryStored value = rows_.empty() ? noRecordValue(type) : currentRow().values[*index];
        if (rows_.empty() && type == MemoryType::Text) {
            out.clear();
        } else {
            // Texts, dates and logicals are all stored as strings, so the letter comes from the
            // field's type and not from the alternative the variant holds.
            out = std::visit(
                [&](const auto& v) { return FormatValue(infoOf(type).letter, RawValue(v), format); }, value);
        }
        // Escaping follows formatting, so that the format works on the value's own characters and
        // not on escape sequences.
        if (type == MemoryType::Text) {
            escapeTableText(out, Escaping());
        } else {
            escapeForHtml(out, Escaping());
        }
    }
    if (format.empty()) trimWhiteSpace(out);
}

double MemorySource::GetNumber(std::string_view name) {
    const auto index = indexOf(name);
    if (!index || rows_.empty()) return 0.0;
    const MemoryStored& value = currentRow().values[*index];
    // The stored alternative decides: texts, dates and logicals are strings and fall through to
    // 0.0.
    if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
    if (const auto* d = std::get_if<double>(&value)) return *d;
    return 0.0;
}

}  // namespace lotrix
