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
class Reader;
struct FieldPlan;
struct RecordDecoding;

// Bytes kept before the records held in memory, so that the 16 bytes that end a field are one read.
inline constexpr std::size_t kRecordPadding = 16;

struct ReadOptions {
    // Page of a table whose header has no code-page mark.
    text::CodePage unmarkedPage = text::CodePage::Cp866;
    // Page of memo texts; unset: the page of the character fields.
    std::optional<text::CodePage> memoPage;
    // When false, a missing memo file leaves memo values empty instead of failing the open.
    bool requireMemoFile = true;
};

// One record as it is stored; a field is decoded only when it is asked for. Valid while the reader or
// the record block that gave it lives; one from Reader::next only until the reader reads another.
class Record {
public:
    Record() = default;

    std::uint32_t number() const { return number_; }
    bool deleted() const { return bytes_ != nullptr && bytes_[0] != kLiveMark; }
    // The stored bytes of a field.
    std::string_view bytes(std::size_t field) const;
    // Decodes a field into `out`, reusing its text; throws DbfError naming the record and the field.
    void decode(std::size_t field, Value& out) const;
    // The number of a numeric (N or F) field, read straight from its bytes; nullopt when it is blank.
    std::optional<db::Decimal> number(std::size_t field) const;

private:
    friend class Reader;
    friend class Records;
    Record(const Reader* reader, const char* bytes, std::uint32_t number)
        : reader_(reader), bytes_(bytes), number_(number) {}

    const Reader* reader_ = nullptr;
    const char* bytes_ = nullptr;
    std::uint32_t number_ = 0;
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
    // The next record without decoding any field; false after the last one.
    bool next(Record& record);
    // Makes record `number` (1 to recordCount() + 1) the one next() reads.
    void seek(std::uint32_t number);
    // The stored bytes of a field of the record last read by next(); empty before the first.
    std::string_view rawField(std::size_t index) const;

private:
    friend class Record;
    friend class Records;

    void fill(std::uint32_t number);
    void openMemo();
    // The record's field decoded into `out`; DbfError naming the record and the field.
    void decodeField(const char* record, std::uint32_t number, std::size_t index, Value& out) const;
    RecordDecoding decoding() const;
    std::optional<db::Decimal> decodeNumber(const char* record, std::uint32_t number,
                                            std::size_t index) const;
    [[noreturn]] void failField(std::uint32_t number, std::size_t index, const std::exception& e) const;
    // The plan of field `index`; std::out_of_range when the table has no such field.
    const FieldPlan& plan(std::size_t index) const;
    [[noreturn, gnu::cold, gnu::noinline]] static void noSuchField();
    // The records not read yet, in one block after kRecordPadding bytes; `first` gets the number of the
    // first.
    std::vector<char> readRest(std::uint32_t& first);

    std::filesystem::path path_;
    ReadOptions options_;
    std::ifstream in_;
    TableHeader header_;
    std::vector<Field> fields_;
    std::vector<FieldPlan> plans_;  // one for each field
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

// The records a reader has not read yet, read in one block; each field is decoded only when asked.
class Records {
public:
    explicit Records(std::unique_ptr<Reader> reader);
    ~Records();
    Records(Records&&) noexcept;
    Records& operator=(Records&&) noexcept;

    const Reader& reader() const { return *reader_; }
    std::size_t size() const { return count_; }
    Record operator[](std::size_t i) const {
        return {reader_.get(), bytes_.data() + kRecordPadding + i * length_,
                first_ + static_cast<std::uint32_t>(i)};
    }

    class Iterator {
    public:
        Iterator(const Records* records, std::size_t at) : records_(records), at_(at) {}
        Record operator*() const { return (*records_)[at_]; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const Records* records_;
        std::size_t at_;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, count_}; }

private:
    std::unique_ptr<Reader> reader_;
    std::vector<char> bytes_;
    std::uint32_t first_ = 1;
    std::size_t length_ = 0;
    std::size_t count_ = 0;
};

// Every record of the table.
Table readAll(const std::filesystem::path& path, ReadOptions options = {});

}  // namespace pelt::dbf
