#include "platform/dbf/reader.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/dbf/byte_decoder.h"
#include "platform/dbf/code_page_mark.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/memo_reader.h"
#include "platform/dbf/value_decoding.h"
#include "platform/dbf/value_error.h"

namespace pelt::dbf {
namespace {

constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

std::uint64_t tableSize(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) throw DbfError(path, "не вдалося відкрити таблицю (немає файлу або доступу до нього)");
    return size;
}

// Reads records from number `first` on into `bytes` after its padding, as many as it holds; DbfError when
// the file is cut.
void readRecords(std::ifstream& in, const TableHeader& header, const std::filesystem::path& path,
                 std::uint32_t first, std::vector<char>& bytes) {
    const std::size_t length = header.recordLength;
    const auto size = static_cast<std::streamsize>(bytes.size() - kRecordPadding);
    in.clear();
    in.seekg(static_cast<std::streamoff>(header.headerLength + std::uint64_t{first - 1} * length));
    in.read(bytes.data() + kRecordPadding, size);
    if (in.gcount() != size)
        throw DbfError(path, fmt::format("файл обрізано: запису {} немає",
                                         first + static_cast<std::uint64_t>(in.gcount()) / length));
}

// The path of a table that is not a regular file (a FIFO would block its reader for ever) refuses; a
// missing one is named by the size check.
const std::filesystem::path& regularTable(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw DbfError(path, "це не звичайний файл таблиці");
    return path;
}

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

}  // namespace

// Inline: every reading of a field of a record goes through it.
inline const FieldPlan& Reader::plan(std::size_t index) const {
    if (index >= plans_.size()) [[unlikely]]
        noSuchField();
    return plans_[index];
}

void Reader::noSuchField() { throw std::out_of_range("no such field"); }

Reader::Reader(std::filesystem::path path, ReadOptions options)
    : path_(std::move(path)), options_(options), in_(regularTable(path_), std::ios::binary) {
    const std::uint64_t size = tableSize(path_);
    if (!in_) throw DbfError(path_, "не вдалося відкрити таблицю для читання");
    header_ = readHeader(in_, size, path_);
    page_ = pageOfMark(header_.codePageMark, options_.unmarkedPage);
    text_ = &ByteDecoder::of(page_);
    memoText_ = &ByteDecoder::of(options_.memoPage.value_or(page_));
    fields_.reserve(header_.fields.size());
    plans_.reserve(header_.fields.size());
    for (const auto& stored : header_.fields) {
        Field f = stored.field;
        f.name = text_->decode(f.name);
        fields_.push_back(std::move(f));
        plans_.emplace_back(stored.field, stored.offset);
    }
    openMemo();
}

Reader::~Reader() = default;

void Reader::openMemo() {
    const bool hasMemo =
        std::any_of(fields_.begin(), fields_.end(), [](const Field& f) { return f.type == FieldType::Memo; });
    if (!hasMemo) return;
    const auto stated = memoFormatOfVersion(header_.version);
    const std::vector<MemoFormat> kinds =
        stated ? std::vector<MemoFormat>{*stated} : std::vector<MemoFormat>{MemoFormat::Fpt, MemoFormat::Dbt};
    for (const MemoFormat kind : kinds) {
        if (const auto found = findMemoFile(path_, kind)) {
            memo_ = std::make_unique<MemoReader>(*found, kind);
            return;
        }
    }
    if (options_.requireMemoFile)
        throw DbfError(
            path_, fmt::format("немає мемо-файлу {}", memoPathFor(path_, kinds.front()).filename().string()));
}

std::optional<std::filesystem::path> Reader::memoFile() const {
    return memo_ ? std::optional(memo_->path()) : std::nullopt;
}

std::optional<std::size_t> Reader::fieldIndex(std::string_view name) const {
    const auto it =
        std::find_if(fields_.begin(), fields_.end(), [&](const Field& f) { return sameName(f.name, name); });
    return it == fields_.end() ? std::nullopt : std::optional(static_cast<std::size_t>(it - fields_.begin()));
}

void Reader::seek(std::uint32_t number) {
    if (number < 1 || number > std::uint64_t{header_.recordCount} + 1)
        throw DbfError(path_, fmt::format("таблиця не має запису {}", number));
    nextNumber_ = number;
}

void Reader::fill(std::uint32_t number) {
    const std::size_t length = header_.recordLength;
    const std::uint32_t count = static_cast<std::uint32_t>(std::min<std::uint64_t>(
        std::max<std::size_t>(1, kChunkBytes / length), header_.recordCount - number + 1));
    chunkCount_ = 0;
    chunk_.resize(kRecordPadding + std::size_t{count} * length);
    readRecords(in_, header_, path_, number, chunk_);
    chunkFirst_ = number;
    chunkCount_ = count;
}

bool Reader::next(Record& record) {
    if (nextNumber_ > header_.recordCount) return false;
    const std::uint32_t number = nextNumber_++;
    if (number < chunkFirst_ || number - chunkFirst_ >= chunkCount_) fill(number);
    current_ = chunk_.data() + kRecordPadding + std::size_t{number - chunkFirst_} * header_.recordLength;
    record = Record(this, current_, number);
    return true;
}

bool Reader::next(Row& row) {
    Record record;
    if (!next(record)) return false;
    row.number = record.number();
    row.deleted = record.deleted();
    row.values.resize(fields_.size());
    std::size_t at = 0;
    try {
        decodeRecord(plans_, current_, decoding(), row.values, at);
    } catch (const ValueError& e) {
        failField(record.number(), at, e);
    }
    return true;
}

RecordDecoding Reader::decoding() const { return {text_, memoText_, memo_.get()}; }

void Reader::decodeField(const char* record, std::uint32_t number, std::size_t index, Value& out) const {
    const FieldPlan& field = plan(index);
    try {
        decodeValue(field, record, decoding(), out);
    } catch (const ValueError& e) {
        failField(number, index, e);
    }
}

std::optional<db::Decimal> Reader::decodeNumber(const char* record, std::uint32_t number,
                                                std::size_t index) const {
    const FieldPlan& field = plans_[index];
    if (field.kind != FieldPlan::Kind::Number) throw std::logic_error("not a numeric field");
    try {
        return dbf::decodeNumber(field, record, *text_);
    } catch (const ValueError& e) {
        failField(number, index, e);
    }
}

void Reader::failField(std::uint32_t number, std::size_t index, const std::exception& e) const {
    throw DbfError(path_, fmt::format("запис {}, поле {}: {}", number, fields_[index].name, e.what()));
}

std::string_view Reader::rawField(std::size_t index) const {
    return current_ ? plan(index).bytes(current_) : std::string_view();
}


std::vector<char> Reader::readRest(std::uint32_t& first) {
    first = nextNumber_;
    const std::size_t length = header_.recordLength;
    const std::uint64_t count = header_.recordCount >= first ? header_.recordCount - first + 1 : 0;
    std::vector<char> bytes(kRecordPadding + count * length);
    readRecords(in_, header_, path_, first, bytes);
    nextNumber_ = header_.recordCount + 1;
    current_ = nullptr;
    return bytes;
}

std::string_view Record::bytes(std::size_t field) const { return reader_->plan(field).bytes(bytes_); }

std::optional<db::Decimal> Record::number(std::size_t field) const {
    const FieldPlan& plan = reader_->plan(field);
    if (std::int64_t m = 0;
        plan.kind == FieldPlan::Kind::Number && plan.written.read(plan.bytes(bytes_).data(), m))
        return db::Decimal::fromMantissa(m, plan.scale);
    return reader_->decodeNumber(bytes_, number_, field);
}

void Record::decode(std::size_t field, Value& out) const {
    reader_->decodeField(bytes_, number_, field, out);
}

Records::Records(std::unique_ptr<Reader> reader)
    : reader_(std::move(reader)), length_(reader_->header_.recordLength) {
    bytes_ = reader_->readRest(first_);
    count_ = length_ == 0 ? 0 : (bytes_.size() - kRecordPadding) / length_;
}

Records::~Records() = default;
Records::Records(Records&&) noexcept = default;
Records& Records::operator=(Records&&) noexcept = default;

Table readAll(const std::filesystem::path& path, ReadOptions options) {
    Reader reader(path, options);
    Table table{reader.fields(), {}};
    table.rows.reserve(reader.recordCount());
    Row row;
    while (reader.next(row)) table.rows.push_back(std::move(row));
    return table;
}

}  // namespace pelt::dbf
