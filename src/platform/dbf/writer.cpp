/*
 * Creates a table, and its memo file if a field needs one, under temporary names beside the
 * targets and renames them into place at the end. The constructor checks the fields, derives the
 * layout and writes a first header with a record count of zero. append then adds records one after
 * another, and finish rewrites the header with the real count before renaming. Until finish
 * renames them, files already at the target paths stay as they were. A writer destroyed before
 * finish succeeds removes its temporary files.
 */
#include "platform/dbf/writer.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/dbf/code_page_mark.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/memo_writer.h"
#include "platform/dbf/value_encoding.h"
#include "platform/dbf/value_error.h"
#include "platform/fs/unique_file.h"

namespace pelt::dbf {
namespace {

constexpr int kMaxNameLength = 10;
constexpr int kMaxDecimals = 15;
// Header and record lengths are stored in 16 bits.
constexpr std::size_t kMaxLength = std::numeric_limits<std::uint16_t>::max();
constexpr int kBinaryMemoWidth = 4;   // Visual FoxPro
constexpr int kDigitsMemoWidth = 10;  // FoxPro 2 and dBASE III

std::chrono::year_month_day today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    // The Windows function takes its arguments in the opposite order to localtime_r.
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // tm_year counts from 1900 and tm_mon from 0.
    return std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

bool validName(const std::string& name) {
    // The casts to unsigned char matter because isalpha is undefined for negative values. The c <
    // 0x80 test keeps the name ASCII even where the locale counts higher bytes as letters.
    return !name.empty() && name.size() <= kMaxNameLength &&
           (std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_') &&
           std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return c < 0x80 && (std::isalnum(c) || c == '_'); });
}

// Upper-cases names, sets fixed widths and checks everything the header cannot hold.
void normalise(std::vector<Field>& fields, int memoWidth, const std::filesystem::path& file) {
    if (fields.empty()) throw DbfError(file, "таблиця без полів");
    for (std::size_t i = 0; i < fields.size(); ++i) {
        Field& f = fields[i];
        if (!validName(f.name))
            throw DbfError(file,
                           fmt::format("ім'я поля \"{}\" має складатися з 1-10 латинських літер, цифр або "
                                       "\"_\" і починатися з літери або \"_\"",
                                       f.name));
        // Done before the comparison below, so "Name" and "NAME" count as duplicates.
        std::transform(f.name.begin(), f.name.end(), f.name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        // Earlier names are already in upper case; a later duplicate is found when its own turn
        // comes.
        for (std::size_t j = 0; j < i; ++j)
            if (fields[j].name == f.name) throw DbfError(file, fmt::format("поле {} повторюється", f.name));
        const TypeInfo* info = typeInfo(f.type);
        if (!info) throw DbfError(file, fmt::format("поле {} має невідомий тип {}", f.name, letter(f.type)));
        const bool numeric = f.type == FieldType::Numeric || f.type == FieldType::Float;
        if (!numeric) f.decimals = 0;
        // Memo and fixed-width types ignore the width the caller gave; the others must bring a
        // valid one.
        if (f.type == FieldType::Memo) {
            f.width = memoWidth;
        } else if (info->fixedWidth != 0) {
            f.width = info->fixedWidth;
        } else if (f.width < 1 || f.width > info->maxWidth) {
            throw DbfError(file, fmt::format("поле {} типу {} має довжину {}, дозволено від 1 до {}", f.name,
                                             letter(f.type), f.width, info->maxWidth));
        }
        // encodedText hands over a binary field's bytes unconverted, so the flag must not survive
        // on a text field.
        if (f.binary && f.type != FieldType::Memo) f.binary = false;
        // Decimals need room for the point and one digit before it: width 5 allows 3 decimals, as
        // in "1.234", but not 4.
        if (numeric &&
            (f.decimals < 0 || f.decimals > kMaxDecimals || (f.decimals > 0 && f.decimals > f.width - 2)))
            throw DbfError(file, fmt::format("поле {}: {} десяткових знаків не вміщуються в довжину {}",
                                             f.name, f.decimals, f.width));
    }
}

}  // namespace

Writer::Writer(std::filesystem::path path, std::vector<Field> fields, WriteOptions options)
    : path_(std::move(path)), options_(options), fields_(std::move(fields)) {
    const auto has = [&](auto pred) { return std::any_of(fields_.begin(), fields_.end(), pred); };
    // This runs before normalise has refused unknown types, so typeInfo can still return null
    // here.
    const bool visualFoxPro = has([](const Field& f) {
        return (typeInfo(f.type) && typeInfo(f.type)->needsVisualFoxPro) ||
               (f.binary && f.type == FieldType::Memo);
    });
    const bool hasMemo = has([](const Field& f) { return f.type == FieldType::Memo; });
    const bool dbt = hasMemo && options_.memoFormat == MemoFormat::Dbt;
    if (dbt && visualFoxPro)
        throw DbfError(
            path_, "поля типів I, B, T, Y та двійкові мемо-поля несумісні з мемо-файлом .dbt: оберіть .fpt");
    // Needs the Visual FoxPro decision first, because that sets the memo width, and must precede
    // the offsets, which add up the final widths.
    normalise(fields_, visualFoxPro ? kBinaryMemoWidth : kDigitsMemoWidth, path_);

    // Visual FoxPro wins over the memo kinds; without it, the version follows from whether there
    // is a memo and in which format.
    header_.version = visualFoxPro ? kVersionVisualFoxPro
                      : !hasMemo   ? kVersionDbase3
                      : dbt        ? kVersionDbase3Memo
                                   : kVersionFoxPro2Memo;
    header_.lastUpdate = options_.lastUpdate.value_or(today());
    header_.tableFlags = visualFoxPro && hasMemo ? kTableHasMemo : 0;
    header_.codePageMark = markOf(options_.codePage);
    // Byte 0 is the deletion mark, so the first field starts at 1. Fields of width 10 and 8 get
    // offsets 1 and 11, and `at` ends as the record length, 19.
    std::size_t at = 1;
    for (const Field& f : fields_) {
        header_.fields.push_back({f, at});
        at += static_cast<std::size_t>(f.width);
    }
    // The 1 is the descriptor terminator. Two fields take 32 + 64 + 1 = 97 bytes, or 360 with the
    // Visual FoxPro backlink.
    const std::size_t headerLength =
        kFixedHeaderSize + kDescriptorSize * fields_.size() + 1 + (visualFoxPro ? kBacklinkSize : 0);
    // Has to come before the casts to 16 bits, which would silently cut larger lengths.
    if (at > kMaxLength || headerLength > kMaxLength)
        throw DbfError(path_, fmt::format("{} полів загальною довжиною {} не вміщуються в таблицю DBF",
                                          fields_.size(), at - 1));
    header_.recordLength = static_cast<std::uint16_t>(at);
    header_.headerLength = static_cast<std::uint16_t>(headerLength);
    // An empty memoPath_ means a table without memo, and later steps test for that.
    if (hasMemo) memoPath_ = memoPathFor(path_, options_.memoFormat);
    startFiles();
}

Writer::~Writer() {
    if (!finished_) discard();
}

// Called from the constructor, where a throw means the destructor will not run, so each failure
// handled here calls discard itself.
void Writer::startFiles() {
    try {
        part_ = pelt::fs::createFileBeside(path_);
        if (!memoPath_.empty()) memoPart_ = pelt::fs::createFileBeside(memoPath_);
    } catch (const std::system_error&) {
        discard();
        throw DbfError(path_, "не вдалося створити файл таблиці");
    }
    out_.open(part_, std::ios::binary | std::ios::trunc);
    if (!out_) {
        discard();
        throw DbfError(path_, "не вдалося створити файл таблиці");
    }
    // Reserves the header's place with a zero count; finish overwrites it with the same number of
    // bytes, since the fields no longer change.
    const std::string header = headerBytes(header_);
    out_.write(header.data(), static_cast<std::streamsize>(header.size()));
    if (!memoPath_.empty()) {
        try {
            memo_ = std::make_unique<MemoWriter>(memoPart_, options_.memoFormat);
        } catch (...) {
            discard();
            throw;
        }
    }
}

// Closes before removing, as Windows does not delete a file that is held open in the usual way.
// The error_code overloads keep a failed removal from throwing out of the destructor or hiding the
// error being reported.
void Writer::discard() {
    out_.close();
    memo_.reset();
    std::error_code ec;
    if (!part_.empty()) std::filesystem::remove(part_, ec);
    if (!memoPart_.empty()) std::filesystem::remove(memoPart_, ec);
}

std::optional<std::filesystem::path> Writer::memoPath() const {
    return memoPath_.empty() ? std::nullopt : std::optional(memoPath_);
}

void Writer::append(std::span<const Value> values, bool deleted) {
    if (finished_) throw DbfError(path_, "таблицю вже закрито");
    if (values.size() != fields_.size())
        throw DbfError(
            path_, fmt::format("запис має {} значень, а таблиця {} полів", values.size(), fields_.size()));
    if (header_.recordCount == std::numeric_limits<std::uint32_t>::max())
        throw DbfError(path_, "таблиця досягла найбільшої кількості записів");
    // Starts the row as spaces and reuses the buffer of the previous record.
    record_.assign(header_.recordLength, ' ');
    record_[0] = deleted ? kDeletedMark : kLiveMark;
    // Memo contents wait here until all fields have been encoded and checked, so a bad value in a
    // later field does not leave text in the memo file that no record points to.
    std::vector<std::pair<std::size_t, std::string>> memos;
    std::size_t i = 0;
    // Reads `i` when called, so it names the field being worked on. Records are numbered from 1 in
    // messages, hence the count plus one.
    const auto context = [&](const ValueError& e) {
        return DbfError(
            path_, fmt::format("запис {}, поле {}: {}", header_.recordCount + 1, fields_[i].name, e.what()));
    };
    try {
        for (; i < fields_.size(); ++i) {
            char* dest = &record_[header_.fields[i].offset];
            if (fields_[i].type != FieldType::Memo) {
                encodeValue(fields_[i], values[i], options_.codePage, dest);
                continue;
            }
            std::string data = encodedText(fields_[i], values[i], options_.codePage);
            memo_->check(data);
            memos.emplace_back(i, std::move(data));
        }
        for (auto& [index, data] : memos) {
            // Points the error context at the memo's own field, as the first loop left `i` past
            // the end.
            i = index;
            encodeMemoBlock(memo_->append(data), fields_[i].width, &record_[header_.fields[i].offset]);
        }
    } catch (const ValueError& e) {
        throw context(e);
    }
    // Reached once the whole record is encoded, so a value error leaves the table file and the
    // count unchanged.
    out_.write(record_.data(), static_cast<std::streamsize>(record_.size()));
    if (!out_) throw DbfError(path_, "не вдалося записати запис таблиці");
    ++header_.recordCount;
}

// A second call after success does nothing.
void Writer::finish() {
    if (finished_) return;
    // The stream still stands behind the last record, so the mark must be put before seeking back
    // to the header.
    out_.put(kEndOfFile);
    out_.seekp(0);
    const std::string header = headerBytes(header_);
    out_.write(header.data(), static_cast<std::streamsize>(header.size()));
    out_.close();
    // Stream failures persist, so this one test covers the mark, the seek, the header and the
    // flush on closing. It comes before the renames, so a failed write does not replace the
    // target.
    if (out_.fail()) throw DbfError(path_, "не вдалося записати файл таблиці");
    std::error_code ec;
    // The memo file is completed and moved first, so a failure here leaves the table at the target
    // path untouched.
    if (memo_) {
        memo_->finish();
        std::filesystem::rename(memoPart_, memoPath_, ec);
        if (ec) throw DbfError(memoPath_, fmt::format("не вдалося замінити файл: {}", ec.message()));
    }
    std::filesystem::rename(part_, path_, ec);
    if (ec) throw DbfError(path_, fmt::format("не вдалося замінити файл: {}", ec.message()));
    // Set last: if a step above throws, the destructor still clears up the temporary files.
    finished_ = true;
}

void writeTable(const std::filesystem::path& path, std::vector<Field> fields, std::span<const Row> rows,
                WriteOptions options) {
    // If append or finish throws, the local writer is destroyed and its temporary files go with
    // it.
    Writer writer(path, std::move(fields), options);
    for (const Row& row : rows) writer.append(row.values, row.deleted);
    writer.finish();
}

}  // namespace pelt::dbf
