#include "platform/dbf/table_header.h"

#include <fmt/format.h>
#include <algorithm>
#include <iterator>

#include "platform/dbf/byte_order.h"
#include "platform/dbf/dbf_error.h"

namespace pelt::dbf {
namespace {

struct VersionInfo {
    std::uint8_t byte;
    std::optional<MemoFormat> memo;
};

// dBASE 7, whose descriptors are 48 bytes long.
constexpr std::uint8_t kOtherLayouts[] = {0x04, 0x8C};

// Layouts with 32-byte descriptors.
constexpr VersionInfo kVersions[] = {
    {0x02, MemoFormat::Fpt},
    {kVersionDbase3, std::nullopt},
    {kVersionVisualFoxPro, MemoFormat::Fpt},
    {0x31, MemoFormat::Fpt},
    {0x32, MemoFormat::Fpt},
    {0x43, MemoFormat::Dbt},
    {0x63, MemoFormat::Dbt},
    {kVersionDbase3Memo, MemoFormat::Dbt},
    {0x8B, MemoFormat::Dbt},
    {0xCB, MemoFormat::Dbt},
    {kVersionFoxPro2Memo, MemoFormat::Fpt},
    {0xFB, MemoFormat::Fpt},
};

const VersionInfo* versionInfo(std::uint8_t version) {
    const auto* it = std::find_if(std::begin(kVersions), std::end(kVersions),
                                  [version](const VersionInfo& v) { return v.byte == version; });
    return it == std::end(kVersions) ? nullptr : it;
}

std::uint8_t byteAt(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

void readExactly(std::istream& in, std::size_t at, std::string& out, const std::filesystem::path& file) {
    in.seekg(static_cast<std::streamoff>(at));
    in.read(out.data(), static_cast<std::streamsize>(out.size()));
    if (in.gcount() != static_cast<std::streamsize>(out.size()))
        throw DbfError(file, "не вдалося прочитати заголовок таблиці");
}

void checkWidth(const Field& field, const std::filesystem::path& file) {
    if (field.width == 0) throw DbfError(file, fmt::format("поле {} має нульову довжину", field.name));
    const TypeInfo* info = typeInfo(field.type);
    if (!info)
        throw DbfError(file, fmt::format("поле {} має невідомий тип (байт 0x{:02X})", field.name,
                                         static_cast<unsigned char>(field.type)));
    const bool memoWidthOk = field.width == 4 || field.width == 10;
    const bool ok = field.type == FieldType::Memo ? memoWidthOk
                                                  : info->fixedWidth == 0 || info->fixedWidth == field.width;
    if (!ok)
        throw DbfError(file, fmt::format("поле {} типу {} має неприпустиму довжину {}", field.name,
                                         letter(field.type), field.width));
}

StoredField parseDescriptor(const char* d, std::size_t index, const std::filesystem::path& file) {
    StoredField stored;
    Field& f = stored.field;
    f.name.assign(d, std::find(d, d + 11, '\0'));
    if (f.name.empty()) throw DbfError(file, fmt::format("поле №{} не має імені", index + 1));
    f.type = static_cast<FieldType>(d[11]);
    stored.offset = loadLe<std::uint32_t>(d + 12);
    f.width = static_cast<unsigned char>(d[16]);
    f.decimals = static_cast<unsigned char>(d[17]);
    f.binary = f.type == FieldType::Memo && (static_cast<unsigned char>(d[18]) & kBinaryMemoFlag) != 0;
    checkWidth(f, file);
    return stored;
}

// Keeps the stored positions when every field fits the record, else lays the fields one after another.
void placeFields(TableHeader& h, const std::filesystem::path& file) {
    const auto fits = [&](const StoredField& s) {
        return s.offset >= 1 && s.offset + static_cast<std::size_t>(s.field.width) <= h.recordLength;
    };
    if (std::all_of(h.fields.begin(), h.fields.end(), fits)) return;
    std::size_t at = 1;
    for (auto& s : h.fields) {
        s.offset = at;
        at += static_cast<std::size_t>(s.field.width);
    }
    if (at > h.recordLength)
        throw DbfError(file, fmt::format("поля займають {} байтів, а довжина запису {}", at, h.recordLength));
}

}  // namespace

std::optional<MemoFormat> memoFormatOfVersion(std::uint8_t version) {
    const VersionInfo* info = versionInfo(version);
    return info ? info->memo : std::nullopt;
}

TableHeader readHeader(std::istream& in, std::uint64_t fileSize, const std::filesystem::path& file,
                       UnknownVersion unknown) {
    if (fileSize < kFixedHeaderSize)
        throw DbfError(file, fmt::format("довжина {} байтів замала для таблиці DBF", fileSize));
    std::string fixed(kFixedHeaderSize, '\0');
    readExactly(in, 0, fixed, file);

    TableHeader h;
    h.version = byteAt(fixed, 0);
    const bool otherLayout =
        std::find(std::begin(kOtherLayouts), std::end(kOtherLayouts), h.version) != std::end(kOtherLayouts);
    if (otherLayout || (!versionInfo(h.version) && unknown == UnknownVersion::Refuse))
        throw DbfError(file, fmt::format("невідомий формат таблиці (байт версії 0x{:02X})", h.version));
    const int yy = byteAt(fixed, 1);
    h.lastUpdate = std::chrono::year(yy + (yy < 80 ? 2000 : 1900)) / byteAt(fixed, 2) / byteAt(fixed, 3);
    h.recordCount = loadLe<std::uint32_t>(&fixed[4]);
    h.headerLength = loadLe<std::uint16_t>(&fixed[8]);
    h.recordLength = loadLe<std::uint16_t>(&fixed[10]);
    h.tableFlags = byteAt(fixed, 28);
    h.codePageMark = byteAt(fixed, 29);
    if (h.headerLength <= kFixedHeaderSize || h.headerLength > fileSize)
        throw DbfError(file, fmt::format("довжина заголовка {} не відповідає файлу довжиною {} байтів",
                                         h.headerLength, fileSize));

    std::string area(h.headerLength - kFixedHeaderSize, '\0');
    readExactly(in, kFixedHeaderSize, area, file);
    std::size_t pos = 0;
    for (; pos < area.size() && area[pos] != kDescriptorEnd; pos += kDescriptorSize) {
        if (pos + kDescriptorSize > area.size()) break;
        h.fields.push_back(parseDescriptor(&area[pos], h.fields.size(), file));
    }
    if (pos >= area.size() || area[pos] != kDescriptorEnd)
        throw DbfError(file, "опис полів не закінчується байтом 0x0D");
    if (h.fields.empty()) throw DbfError(file, "таблиця не має жодного поля");
    placeFields(h, file);

    const std::uint64_t end = h.headerLength + std::uint64_t{h.recordCount} * h.recordLength;
    if (end > fileSize)
        throw DbfError(file,
                       fmt::format("заголовок обіцяє {} записів по {} байтів, а файл довжиною {} байтів "
                                   "уміщує лише {}: файл обрізано або пошкоджено",
                                   h.recordCount, h.recordLength, fileSize,
                                   (fileSize - h.headerLength) / h.recordLength));
    // Whole records past the counted ones (an end-of-file byte aside) would be passed over unread.
    if (fileSize - end >= h.recordLength)
        throw DbfError(file,
                       fmt::format("заголовок обіцяє {} записів по {} байтів, а файл довжиною {} байтів "
                                   "уміщує {}: заголовок пошкоджено",
                                   h.recordCount, h.recordLength, fileSize,
                                   (fileSize - h.headerLength) / h.recordLength));
    return h;
}

std::string headerBytes(const TableHeader& h) {
    std::string out(h.headerLength, '\0');
    out[0] = static_cast<char>(h.version);
    const int year = std::clamp(static_cast<int>(h.lastUpdate.year()) - 1900, 0, 255);
    out[1] = static_cast<char>(year);
    out[2] = static_cast<char>(static_cast<unsigned>(h.lastUpdate.month()));
    out[3] = static_cast<char>(static_cast<unsigned>(h.lastUpdate.day()));
    storeLe<std::uint32_t>(&out[4], h.recordCount);
    storeLe<std::uint16_t>(&out[8], h.headerLength);
    storeLe<std::uint16_t>(&out[10], h.recordLength);
    out[28] = static_cast<char>(h.tableFlags);
    out[29] = static_cast<char>(h.codePageMark);
    char* d = &out[kFixedHeaderSize];
    for (const auto& s : h.fields) {
        std::copy_n(s.field.name.begin(), std::min<std::size_t>(s.field.name.size(), 10), d);
        d[11] = letter(s.field.type);
        storeLe<std::uint32_t>(d + 12, static_cast<std::uint32_t>(s.offset));
        d[16] = static_cast<char>(s.field.width);
        d[17] = static_cast<char>(s.field.decimals);
        d[18] = static_cast<char>(s.field.binary ? kBinaryMemoFlag : 0);
        d += kDescriptorSize;
    }
    *d = kDescriptorEnd;
    return out;
}

}  // namespace pelt::dbf
