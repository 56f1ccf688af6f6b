#pragma once
// A source over records handed in by C++ code, for the program's own prints: the same item texts as a
// table with fields of these types would give, without writing the table first.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "lotrix/engine/sources/data_source.h"
#include "platform/db/decimal.h"

namespace lotrix {

enum class MemoryType {
    Text,     // like a character field: escaped for the document, trimmed by an empty format
    Integer,  // 32-bit
    Number,   // floating, printed by the format (money given as Decimal)
    Date,
    Logical,
};

struct MemoryField {
    std::string name;  // matched without regard to letter case
    MemoryType type = MemoryType::Text;
};

// monostate: an empty value (empty text, 0, blank date, false).
using MemoryValue = std::variant<std::monostate, std::string, std::int32_t, double, pelt::db::Decimal, bool,
                                 std::chrono::year_month_day>;

// A value as kept: texts in Windows-1251, dates as "YYYYMMDD" (blank: eight blanks), logicals "T" or "F".
using MemoryStored = std::variant<std::string, std::int32_t, double>;

// How the texts handed in (names and text values) are encoded.
enum class TextEncoding { Utf8, Cp1251 };

class MemorySource : public DataSource {
public:
    // Throws std::invalid_argument, in Ukrainian, for an empty or repeated name, or a name with a
    // character Windows-1251 lacks.
    explicit MemorySource(std::vector<MemoryField> fields, TextEncoding encoding = TextEncoding::Utf8);

    // Appends a record, values in the order of the fields: Text takes a string, Integer an int32, Number
    // a double, a Decimal or an int32, Date a date, Logical a bool; each also takes monostate. Throws
    // std::invalid_argument, in Ukrainian and naming the field, for a wrong count or kind of value or a
    // text character Windows-1251 lacks; nothing is appended then.
    void AddRow(const std::vector<MemoryValue>& values, bool deleted = false);

    // Nothing to open: the path is not used. Positions on the first record.
    bool Open(const std::filesystem::path& path) override;
    // A field's value by its type; a name that is no field is evaluated as an expression; an empty format
    // trims the output. Without records every field gives its empty value.
    void GetValue(std::string_view name, std::string& out, const ItemFormat& format) override;
    bool GoTo(std::int32_t record) override;
    bool IsDeleted() override;
    // Integer and Number fields; 0.0 for other fields, unknown names and a source without records.
    double GetNumber(std::string_view name) override;

private:
    struct Row {
        std::vector<MemoryStored> values;
        bool deleted = false;
    };

    // `owner` names what the text belongs to in the error.
    std::string toAnsi(std::string_view text, std::string_view owner) const;
    MemoryStored store(const MemoryField& field, const MemoryValue& value) const;
    std::optional<std::size_t> indexOf(std::string_view name) const;
    const Row& currentRow() const;

    std::vector<MemoryField> fields_;  // names in Windows-1251, upper case
    TextEncoding encoding_;
    std::vector<Row> rows_;
};

}  // namespace lotrix
