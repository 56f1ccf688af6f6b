#pragma once
// The record source of one template group: the engine opens it, walks its records and asks for the text
// of each item; the expression calculator reads the numbers of the current record through it.
//
// Walk: Open(path); GoTo(1); for n = 1 .. RecordCount(): GoTo(n), stop when IsEnd(), skip the record when
// IsDeleted(), else GetValue() for the items. Item names arrive upper-cased. Every text handed out is
// Windows-1251 bytes.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "lotrix/engine/format/item_format.h"
#include "lotrix/engine/sources/bound_reading.h"

namespace lotrix {

// How text values of the data are made safe for the document they are put into. The sources do it
// themselves; the engine inserts their output as it is.
enum class ValueEscaping {
    Rtf,   // RTF and text templates: table and memory text gets the RTF escaping
    Html,  // HTML templates: text values of every source get &, <, >, quotes and line breaks escaped
    SpreadsheetXml,  // spreadsheet-XML templates: the RTF escaping of table text, then &, <, > and '"'
                     // of every value escaped for XML
};

class DataSource {
public:
    static constexpr std::int32_t kByName = -1;

    DataSource() = default;
    virtual ~DataSource() = default;
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    // Opens the source file. The path is UTF-8; when it does not exist as written (the engine upper-cases
    // it), the file is looked up ignoring the letter case of each name. False when the source cannot be
    // opened; OpenError() then says why, in Ukrainian (UTF-8). The base opens at once.
    virtual bool Open(const std::filesystem::path& path);
    // Replaces `out` with the text of item `name` in the current record, formatted with `format` (a
    // formatting code, "%FS" for sums, empty for break keys and counters; an item's own format reads its
    // C-style formats once). Never fails: an unknown item
    // gives the source's placeholder. The base gives "None".
    virtual void GetValue(std::string_view name, std::string& out, const ItemFormat& format);
    // Positions on record `record` (1-based). False when the source has no record there.
    virtual bool GoTo(std::int32_t record);
    // The current record is marked deleted. The base: false.
    virtual bool IsDeleted();
    // There is no current record: the walk ends. The base: false.
    virtual bool IsEnd();
    // Numeric value of field `name` in the current record; 0.0 for a name that is no numeric field.
    virtual double GetNumber(std::string_view name);

    // What `name` refers to, looked up once before the walk: a key for GetResolvedValue and
    // GetSumReading. The base gives kByName: such a name is read as GetValue reads it.
    virtual std::int32_t ResolveName(std::string_view name);
    // GetValue(name, out, format) for the key ResolveName gave for `name`. The base calls GetValue.
    virtual void GetResolvedValue(std::int32_t key, std::string_view name, std::string& out,
                                  const ItemFormat& format);
    // What a sum of item `name` adds for the current record: the leading number of its text under
    // `format` ("%FS"), which `scratch` receives where the source needs the text.
    virtual double GetSumReading(std::int32_t key, std::string_view name, const ItemFormat& format,
                                 std::string& scratch);
    // The reading of item `name` (key from ResolveName) under `format`, bound for the walk; `name` and
    // `format` must outlive it. The base reads through GetResolvedValue and GetSumReading.
    virtual std::unique_ptr<BoundReading> Bind(std::int32_t key, std::string_view name,
                                               const ItemFormat& format);

    // When `name` is exactly "_PAGE_", "_DATE_" or "_TIME_", `out` becomes the macro's text and the result
    // is true; otherwise `out` is left as it is. Shared by every source.
    static bool GetMacro(std::string_view name, std::string& out);
    // `name` is one of the three macros.
    static bool IsMacro(std::string_view name);

    std::int32_t FieldCount() const { return fieldCount_; }
    // Records the engine walks; a source that cannot know its length gives a fixed upper bound.
    std::int32_t RecordCount() const { return recordCount_; }
    // 1-based number of the current record, 0 before the first positioning.
    std::int32_t CurrentRecord() const { return currentRecord_; }
    bool IsOpen() const { return isOpen_; }
    const std::string& OpenError() const { return openError_; }

    // Set before Open; Rtf unless told otherwise.
    void SetEscaping(ValueEscaping escaping) { escaping_ = escaping; }
    ValueEscaping Escaping() const { return escaping_; }

protected:
    // Records why Open fails and gives false, for `return fail(...)`.
    bool fail(std::string message);
    // `name` read as an expression over this source's numbers, formatted as a floating value.
    std::string expressionText(std::string_view name, const ItemFormat& format);

    std::int32_t fieldCount_ = 0;
    std::int32_t recordCount_ = 0;
    std::int32_t currentRecord_ = 0;
    bool isOpen_ = false;

private:
    std::string openError_;
    ValueEscaping escaping_ = ValueEscaping::Rtf;
};

}  // namespace lotrix
