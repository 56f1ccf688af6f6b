#pragma once
// Creates a free table with its memo file. The version byte is the oldest layout that holds the fields,
// which is what other DBF readers open most widely:
//   0x30 Visual FoxPro: a field of type I, B, T or Y, or a binary memo; memo in .fpt, 4-byte pointers;
//   0xF5 FoxPro 2: other memo fields in .fpt, 10-digit pointers (LibreOffice reads no 4-byte ones);
//   0x83 dBASE III: memo fields in .dbt (MemoFormat::Dbt), 10-digit pointers;
//   0x03 dBASE III: no memo.
// The files are written beside the target under a temporary name and replace it only in finish().
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/dbf/field.h"
#include "platform/dbf/memo_format.h"
#include "platform/dbf/row.h"
#include "platform/dbf/table_header.h"
#include "platform/dbf/value.h"
#include "platform/text/codepage.h"

namespace pelt::dbf {

class MemoWriter;

struct WriteOptions {
    WriteOptions(text::CodePage page = text::CodePage::Cp866, MemoFormat memo = MemoFormat::Fpt,
                 std::optional<std::chrono::year_month_day> date = std::nullopt)
        : codePage(page), memoFormat(memo), lastUpdate(date) {}

    text::CodePage codePage;  // 866 is marked 0x65, 1251 0xC9
    MemoFormat memoFormat;
    std::optional<std::chrono::year_month_day> lastUpdate;  // today when unset
};

class Writer {
public:
    // Checks the fields (names of 1 to 10 Latin letters, digits and "_" starting with a letter or "_" (as FoxPro allows), unique in
    // any case; C 1-254 wide, N and F 1-20 wide with decimals that leave room for the point) and starts
    // the table; throws DbfError naming the file.
    Writer(std::filesystem::path path, std::vector<Field> fields, WriteOptions options = {});
    // Without finish() the files at the target path stay as they were.
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Appends one record, values in the order of the fields. A value that does not fit its field
    // (type, width, a character the code page lacks) throws DbfError and appends nothing.
    void append(std::span<const Value> values, bool deleted = false);
    // Completes the header and end mark and puts the files in place.
    void finish();

    // As written: names upper case, widths of the fixed-width types set.
    const std::vector<Field>& fields() const { return fields_; }
    std::uint8_t version() const { return header_.version; }
    std::uint32_t recordCount() const { return header_.recordCount; }
    // Where the memo file goes; nullopt for a table without memo fields.
    std::optional<std::filesystem::path> memoPath() const;

private:
    void startFiles();
    void discard();

    std::filesystem::path path_;
    std::filesystem::path memoPath_;
    std::filesystem::path part_;  // the files being written, renamed to the two above by finish()
    std::filesystem::path memoPart_;
    WriteOptions options_;
    std::vector<Field> fields_;
    TableHeader header_;
    std::ofstream out_;
    std::unique_ptr<MemoWriter> memo_;
    std::string record_;
    bool finished_ = false;
};

// Writes a whole table, deletion flags included.
void writeTable(const std::filesystem::path& path, std::vector<Field> fields, std::span<const Row> rows,
                WriteOptions options = {});

}  // namespace pelt::dbf
