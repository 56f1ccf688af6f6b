/*
 * Turns block numbers into memo bytes. The constructor takes the block size from the file header,
 * and read multiplies by it to find the memo, whose end comes from a stored length or, in dBASE
 * III, from a terminator. File bytes all come through readAt, which checks the range against the
 * remembered file size first. Reading moves the shared stream and may refresh that size.
 */
#include "platform/dbf/memo_reader.h"

#include <fmt/format.h>
#include <algorithm>

#include "platform/dbf/byte_order.h"
#include "platform/dbf/dbf_error.h"

namespace pelt::dbf {
namespace {

constexpr std::size_t kMemoHeaderSize = 512;
constexpr std::uint32_t kDbtDefaultBlock = 512;
constexpr char kDbase4BlockMark[] = {'\xFF', '\xFF', '\x08', '\x00'};
constexpr std::size_t kBlockHeaderSize = 8;

}  // namespace

MemoReader::MemoReader(std::filesystem::path path, MemoFormat format)
    : path_(std::move(path)), format_(format), in_(path_, std::ios::binary) {
    std::error_code ec;
    size_ = std::filesystem::file_size(path_, ec);
    if (!in_ || ec) throw DbfError(path_, "не вдалося відкрити мемо-файл");
    if (size_ < kMemoHeaderSize) throw DbfError(path_, "мемо-файл коротший за свій заголовок");
    // Block 0 stands for the file header here, so a failure gets the header message from
    // blockPastEnd.
    const std::string header = readAt(0, kMemoHeaderSize, 0);
    if (format_ == MemoFormat::Fpt) {
        blockSize_ = loadBe<std::uint16_t>(&header[6]);
        if (blockSize_ == 0) throw DbfError(path_, "мемо-файл має нульовий розмір блоку");
    } else {
        blockSize_ = loadLe<std::uint16_t>(&header[20]);  // dBASE IV; dBASE III leaves it 0
        if (blockSize_ == 0) blockSize_ = kDbtDefaultBlock;
    }
}

std::string MemoReader::read(std::uint32_t block) {
    if (block == 0) return {};
    // Widened before multiplying: block 100,000,000 of 64 bytes starts at 6,400,000,000, past 32
    // bits.
    const std::uint64_t at = std::uint64_t{block} * blockSize_;
    // With 64-byte blocks, 1 to 7 fall inside the header and block 8 starts right after it.
    if (at < kMemoHeaderSize)
        throw DbfError(path_, fmt::format("мемо-блок {} лежить у заголовку файлу", block));
    if (format_ == MemoFormat::Dbt) return readDbt(at, block);
    const std::string header = readAt(at, kBlockHeaderSize, block);
    // The FPT length does not count the 8-byte block header, unlike the dBASE IV one.
    return readAt(at + kBlockHeaderSize, loadBe<std::uint32_t>(&header[4]), block);
}

std::string MemoReader::readDbt(std::uint64_t at, std::uint32_t block) {
    // A short dBASE III memo at the end of the file may have fewer than 8 bytes left, which is no
    // error, so it goes on to the scan.
    if (fits(at + kBlockHeaderSize)) {
        const std::string header = readAt(at, kBlockHeaderSize, block);
        if (std::equal(header.begin(), header.begin() + 4, std::begin(kDbase4BlockMark))) {
            const std::uint32_t length = loadLe<std::uint32_t>(&header[4]);  // counts the block header
            // A length of 28 means 20 bytes of text; one below 8 would wrap around in the unsigned
            // subtraction.
            if (length < kBlockHeaderSize) blockPastEnd(block);
            return readAt(at + kBlockHeaderSize, length - kBlockHeaderSize, block);
        }
    }
    // dBASE III: the text runs to the first 0x1A.
    std::string text;
    for (std::uint64_t pos = at;; pos += kDbtDefaultBlock) {
        // Also ensures that at least one byte is left, so size_ - pos below cannot wrap.
        if (!fits(pos + 1))
            throw DbfError(path_, fmt::format("мемо-блок {} не має кінцевого байта 0x1A", block));
        const std::uint64_t chunk = std::min<std::uint64_t>(kDbtDefaultBlock, size_ - pos);
        const std::string part = readAt(pos, chunk, block);
        const auto end = part.find('\x1A');
        // Without a terminator, end is npos and the whole part is appended.
        text.append(part, 0, end);
        if (end != std::string::npos) return text;
    }
}

bool MemoReader::fits(std::uint64_t end) {
    if (end <= size_) return true;
    std::error_code ec;
    const auto now = std::filesystem::file_size(path_, ec);  // another program may have added memos
    if (!ec) size_ = now;
    return end <= size_;
}

std::string MemoReader::readAt(std::uint64_t at, std::uint64_t size, std::uint32_t block) {
    // Checked before the string is allocated, so a damaged length throws instead of reserving up
    // to 4 GB.
    if (!fits(at + size)) blockPastEnd(block);
    std::string out(size, '\0');
    // A short read leaves the stream failed, and seekg would then not move it.
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(at));
    in_.read(out.data(), static_cast<std::streamsize>(size));
    if (in_.gcount() != static_cast<std::streamsize>(size)) blockPastEnd(block);
    return out;
}

void MemoReader::blockPastEnd(std::uint32_t block) const {
    throw DbfError(path_, block == 0 ? std::string("не вдалося прочитати заголовок мемо-файлу")
                                     : fmt::format("мемо-блок {} виходить за кінець файлу", block));
}

}  // namespace pelt::dbf
