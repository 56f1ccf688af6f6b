#include "platform/dbf/reader.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>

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

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

}  // namespace

Reader::Reader(std::filesystem::path path, ReadOptions options)
    : path_(std::move(path)), options_(options), in_(path_, std::ios::binary) {
    const std::uint64_t size = tableSize(path_);
    if (!in_) throw DbfError(path_, "не вдалося відкрити таблицю для читання");
    header_ = readHeader(in_, size, path_);
    page_ = pageOfMark(header_.codePageMark, options_.unmarkedPage);
    text_ = &ByteDecoder::of(page_);
    memoText_ = &ByteDecoder::of(options_.memoPage.value_or(page_));
    fields_.reserve(header_.fields.size());
    for (const auto& stored : header_.fields) {
        Field f = stored.field;
        f.name = text_->decode(f.name);
        fields_.push_back(std::move(f));
    }
    if (!options_.fields.empty()) {
        skipped_.assign(fields_.size(), true);
        for (const std::string& name : options_.fields)
            if (const auto i = fieldIndex(name)) skipped_[*i] = false;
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
    chunk_.resize(std::size_t{count} * length);
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(header_.headerLength + std::uint64_t{number - 1} * length));
    in_.read(chunk_.data(), static_cast<std::streamsize>(chunk_.size()));
    if (in_.gcount() != static_cast<std::streamsize>(chunk_.size()))
        throw DbfError(path_, fmt::format("файл обрізано: запису {} немає",
                                          number + static_cast<std::uint64_t>(in_.gcount()) / length));
    chunkFirst_ = number;
    chunkCount_ = count;
}

bool Reader::next(Row& row) {
    if (nextNumber_ > header_.recordCount) return false;
    const std::uint32_t number = nextNumber_++;
    if (number < chunkFirst_ || number - chunkFirst_ >= chunkCount_) fill(number);
    current_ = chunk_.data() + std::size_t{number - chunkFirst_} * header_.recordLength;
    row.number = number;
    row.deleted = current_[0] != kLiveMark;
    row.values.resize(fields_.size());
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (!skipped_.empty() && skipped_[i]) {
            row.values[i] = Value();
            continue;
        }
        try {
            decodeField(i, rawField(i), row.values[i]);
        } catch (const ValueError& e) {
            throw DbfError(path_, fmt::format("запис {}, поле {}: {}", number, fields_[i].name, e.what()));
        }
    }
    return true;
}

void Reader::decodeField(std::size_t index, std::string_view bytes, Value& out) {
    const Field& field = fields_[index];
    if (field.type != FieldType::Memo) {
        decodeValue(field, bytes, *text_, out);
        return;
    }
    std::string data = memo_ ? memo_->read(decodeMemoBlock(bytes)) : std::string();
    if (field.binary) {
        out = std::move(data);
    } else if (auto* s = std::get_if<std::string>(&out)) {
        memoText_->decode(data, *s);
    } else {
        out = memoText_->decode(data);
    }
}

std::string_view Reader::rawField(std::size_t index) const {
    if (!current_) return {};
    const StoredField& stored = header_.fields.at(index);
    return {current_ + stored.offset, static_cast<std::size_t>(stored.field.width)};
}

Table readAll(const std::filesystem::path& path, ReadOptions options) {
    Reader reader(path, options);
    Table table{reader.fields(), {}};
    table.rows.reserve(reader.recordCount());
    Row row;
    while (reader.next(row)) table.rows.push_back(std::move(row));
    return table;
}

}  // namespace pelt::dbf
