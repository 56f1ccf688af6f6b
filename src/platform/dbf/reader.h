#pragma once
// Reads a free table (dBASE III / FoxPro / Visual FoxPro layout) record by record, with its memo file.
// The file is opened read-only and shared, so another program may keep it open; it is never written.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/field.h"
#include "platform/dbf/row.h"
#include "platform/dbf/table_header.h"
#include "platform/dbf/value.h"
#include "platform/text/codepage.h"

namespace pelt::dbf {

class ByteDecoder;
class MemoReader;

struct ReadOptions {
    // Page of a table whose header has no code-page mark.
    text::CodePage unmarkedPage = text::CodePage::Cp866;
    // Page of memo texts; unset: the page of the character fields.
    std::optional<text::CodePage> memoPage;
    // When false, a missing memo file leaves memo values empty instead of failing the open.
    bool requireMemoFile = true;
    // The fields decoded, by name in any letter case; none named: every field. The others read as empty.
    std::vector<std::string> fields = {};
};

class Reader {
public:
    // Opens and checks the table; throws DbfError naming the file.
    explicit Reader(std::filesystem::path path, ReadOptions options = {});
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Names in UTF-8 as stored (usually upper case), widths and decimals as declared.
    const std::vector<Field>& fields() const { return fields_; }
    // Field position by name, ignoring the case of Latin letters.
    std::optional<std::size_t> fieldIndex(std::string_view name) const;
    std::uint32_t recordCount() const { return header_.recordCount; }
    std::uint8_t version() const { return header_.version; }
    std::uint8_t codePageMark() const { return header_.codePageMark; }
    text::CodePage codePage() const { return page_; }
    std::chrono::year_month_day lastUpdate() const { return header_.lastUpdate; }
    // The memo file in use; nullopt without memo fields, or when it is missing and not required.
    std::optional<std::filesystem::path> memoFile() const;

    // Reads the next record into `row` (reusing its storage); false after the last one. A value that
    // cannot be read throws DbfError naming the record and field; the walk can go on with the next record.
    bool next(Row& row);
    // Makes record `number` (1 to recordCount() + 1) the one next() reads.
    void seek(std::uint32_t number);
    // The stored bytes of a field of the record last read by next(); empty before the first.
    std::string_view rawField(std::size_t index) const;

private:
    void fill(std::uint32_t number);
    void openMemo();
    void decodeField(std::size_t index, std::string_view bytes, Value& out);

    std::filesystem::path path_;
    ReadOptions options_;
    std::ifstream in_;
    TableHeader header_;
    std::vector<Field> fields_;
    std::vector<bool> skipped_;  // per field; empty: none
    text::CodePage page_;
    const ByteDecoder* text_;
    const ByteDecoder* memoText_;
    std::unique_ptr<MemoReader> memo_;
    std::vector<char> chunk_;
    std::uint32_t chunkFirst_ = 0;
    std::uint32_t chunkCount_ = 0;
    std::uint32_t nextNumber_ = 1;
    const char* current_ = nullptr;
};

// Every record of the table.
Table readAll(const std::filesystem::path& path, ReadOptions options = {});

}  // namespace pelt::dbf
