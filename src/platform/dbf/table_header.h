#pragma once
// The on-disk header of a free table: the 32 fixed bytes, the field descriptors and their terminator.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/dbf/field.h"
#include "platform/dbf/memo_format.h"

namespace pelt::dbf {

inline constexpr std::uint8_t kVersionDbase3 = 0x03;
inline constexpr std::uint8_t kVersionDbase3Memo = 0x83;
inline constexpr std::uint8_t kVersionVisualFoxPro = 0x30;
inline constexpr std::uint8_t kVersionFoxPro2Memo = 0xF5;
inline constexpr std::uint8_t kTableHasMemo = 0x02;  // table flags of Visual FoxPro
inline constexpr char kDescriptorEnd = 0x0D;
inline constexpr char kEndOfFile = 0x1A;
inline constexpr char kLiveMark = ' ';
inline constexpr char kDeletedMark = '*';
inline constexpr std::uint8_t kBinaryMemoFlag = 0x04;
inline constexpr std::size_t kFixedHeaderSize = 32;
inline constexpr std::size_t kDescriptorSize = 32;
inline constexpr std::size_t kBacklinkSize =
    263;  // Visual FoxPro database container path after the descriptors

struct StoredField {
    Field field;             // the name as stored, in the table's code page
    std::size_t offset = 0;  // position in the record; byte 0 is the deletion mark
};

struct TableHeader {
    std::uint8_t version = kVersionDbase3;
    std::chrono::year_month_day lastUpdate{};
    std::uint32_t recordCount = 0;
    std::uint16_t headerLength = 0;
    std::uint16_t recordLength = 0;
    std::uint8_t tableFlags = 0;
    std::uint8_t codePageMark = 0;
    std::vector<StoredField> fields;
};

// What a version byte that no known layout has means to a reader.
enum class UnknownVersion {
    Refuse,
    ReadDescriptors,  // the file is read when its 32-byte descriptors check out
};

// Reads and checks the header of a table file of `fileSize` bytes; throws DbfError naming `file`.
// Descriptors whose stored positions do not fit the record get consecutive positions. Layouts known to
// have other descriptors (dBASE 7) are refused either way.
TableHeader readHeader(std::istream& in, std::uint64_t fileSize, const std::filesystem::path& file,
                       UnknownVersion unknown = UnknownVersion::Refuse);

// The header bytes, headerLength long, with positions, terminator and zero padding.
std::string headerBytes(const TableHeader& header);

// The memo kind a version byte stands for; nullopt for versions that do not say.
std::optional<MemoFormat> memoFormatOfVersion(std::uint8_t version);

}  // namespace pelt::dbf
