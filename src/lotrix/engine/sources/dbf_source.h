#pragma once
// The source of a ".DBF" group: a free table read one record at a time, with its FPT memo file.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "lotrix/engine/format/fixed_point.h"
#include "lotrix/engine/sources/record_file_source.h"
#include "platform/dbf/table_header.h"

namespace lotrix {

class DbfMemo;

class DbfSource : public RecordFileSource {
public:
    // Fields past this many are not seen.
    static constexpr std::size_t kMaxFields = 500;

    DbfSource();
    ~DbfSource() override;

    // Reads and checks the header and the first record.
    bool Open(const std::filesystem::path& path) override;
    // A field's value by its type; a name that is no field is evaluated as an expression. Character and
    // memo text of a table marked 866 (0x65) or unmarked (0x00) is converted from DOS 866, and gets the
    // escaping of SetEscaping(); an empty format trims the output.
    void GetValue(std::string_view name, std::string& out, const ItemFormat& format) override;
    // A field's index; kByName for macro names and names that are no field.
    std::int32_t ResolveName(std::string_view name) override;
    void GetResolvedValue(std::int32_t key, std::string_view name, std::string& out,
                          const ItemFormat& format) override;
    // Stored numbers of floating fields without their text where it would show their digits.
    double GetSumReading(std::int32_t key, std::string_view name, const ItemFormat& format,
                         std::string& scratch) override;
    // A field's reading with its decoder and formatter chosen once; other names read by name.
    std::unique_ptr<BoundReading> Bind(std::int32_t key, std::string_view name,
                                       const ItemFormat& format) override;
    // The current record's deletion mark is not a blank.
    bool IsDeleted() override;
    // B, F, N, I, Y and L fields; 0.0 for other fields, unknown names and an empty table.
    double GetNumber(std::string_view name) override;

private:
    class FieldReading;
    class CharacterReading;
    class FloatingReading;

    const pelt::dbf::StoredField* findField(std::string_view name) const;
    // The field's bytes in the current record, where the header places every field; empty for a table
    // without records.
    std::string_view fieldBytes(const pelt::dbf::StoredField& field) const {
        if (header_.recordCount == 0) return {};
        return {record().data() + field.offset, static_cast<std::size_t>(field.field.width)};
    }
    // Replaces `out` with the field's text, unescaped.
    void fieldText(const pelt::dbf::StoredField& field, const ItemFormat& format, std::string& out);
    // What GetValue gives for the field: its text, escaped, trimmed for an empty format.
    void fieldValue(const pelt::dbf::StoredField& field, std::string& out, const ItemFormat& format);
    // What fieldValue does to the text fieldText gave: the escaping, and the trimming for an empty format.
    void finishValue(const pelt::dbf::StoredField& field, const ItemFormat& format, std::string& out) const;
    // A binary memo as an RTF picture group (the "%JPG" format).
    std::string pictureText(const pelt::dbf::StoredField& field);
    bool convertsFromOem() const;
    // The plain number of a floating field of the current record (a table with records), read once
    // however many items ask for it.
    const std::optional<FixedPoint>& storedNumber(const pelt::dbf::StoredField& field);

    pelt::dbf::TableHeader header_;
    std::unique_ptr<DbfMemo> memo_;
    struct StoredNumber {
        std::int32_t record = 0;
        const pelt::dbf::StoredField* field = nullptr;
        std::optional<FixedPoint> value;
    } number_;
    // The last character field value given, with what it was for.
    struct KeptText {
        std::int32_t record = 0;
        const pelt::dbf::StoredField* field = nullptr;
        std::string format;
        std::string value;
    } text_;
};

}  // namespace lotrix
