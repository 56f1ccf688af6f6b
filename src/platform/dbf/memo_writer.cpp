/*
 * Writes a memo file from front to back. The constructor reserves a zeroed header, each non-empty
 * append adds whole blocks and returns the number of the first, and finish fills in the header and
 * closes the file. So finish comes last; until then an FPT header holds block size 0, which
 * MemoReader rejects.
 */
#include "platform/dbf/memo_writer.h"

#include <limits>
#include <string>

#include "platform/dbf/byte_order.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/value_error.h"

namespace pelt::dbf {
namespace {

constexpr std::uint32_t kHeaderSize = 512;
constexpr std::uint32_t kFptBlockSize = 64;
constexpr std::uint32_t kDbtBlockSize = 512;
constexpr std::uint32_t kFptTextBlock = 1;
constexpr char kDbtEnd[] = {'\x1A', '\x1A'};

}  // namespace

// Numbering starts just past the header: 512 / 64 gives block 8 for FPT, and 512 / 512 gives block
// 1 for DBT.
MemoWriter::MemoWriter(std::filesystem::path path, MemoFormat format)
    : path_(std::move(path)),
      format_(format),
      blockSize_(format == MemoFormat::Fpt ? kFptBlockSize : kDbtBlockSize),
      out_(path_, std::ios::binary | std::ios::trunc),
      nextBlock_(kHeaderSize / blockSize_) {
    if (!out_) throw DbfError(path_, "не вдалося створити мемо-файл");
    out_.write(std::string(kHeaderSize, '\0').data(), kHeaderSize);
    checkWritten();
}

// Text in a .dbt ends at its first 0x1A, so a memo containing that byte would be cut short when
// read.
void MemoWriter::check(std::string_view data) const {
    if (format_ == MemoFormat::Dbt && data.find('\x1A') != std::string_view::npos)
        throw ValueError("мемо-текст з байтом 0x1A не можна записати у файл .dbt");
}

std::uint32_t MemoWriter::append(std::string_view data) {
    check(data);
    // Block 0 reads back as an empty memo, so nothing needs storing.
    if (data.empty()) return 0;
    std::string block;
    if (format_ == MemoFormat::Fpt) {
        block.resize(8);
        storeBe(&block[0], kFptTextBlock);
        storeBe(&block[4], static_cast<std::uint32_t>(data.size()));
        block.append(data);
    } else {
        block.append(data).append(kDbtEnd, sizeof kDbtEnd);
    }
    // Rounds up: 100 bytes in FPT make 108 with the block header, so 2 blocks, padded to 128
    // bytes.
    const std::size_t blocks = (block.size() + blockSize_ - 1) / blockSize_;
    if (data.size() > std::numeric_limits<std::uint32_t>::max() ||
        nextBlock_ > std::numeric_limits<std::uint32_t>::max() / blockSize_ - blocks)
        throw ValueError("мемо-файл перевищив найбільший розмір");
    block.resize(blocks * blockSize_, '\0');
    out_.write(block.data(), static_cast<std::streamsize>(block.size()));
    checkWritten();
    const std::uint32_t first = nextBlock_;
    nextBlock_ += static_cast<std::uint32_t>(blocks);
    return first;
}

void MemoWriter::finish() {
    char header[8] = {};
    if (format_ == MemoFormat::Fpt) {
        storeBe(header, nextBlock_);
        storeBe(header + 6, static_cast<std::uint16_t>(blockSize_));
    } else {
        storeLe(header, nextBlock_);
    }
    // Only the first 8 bytes are replaced. In a .dbt, bytes 20 and 21 stay zero, which MemoReader
    // takes as 512-byte blocks.
    out_.seekp(0);
    out_.write(header, sizeof header);
    out_.close();
    // Closing flushes buffered bytes, so a write error may show up only now.
    checkWritten();
}

void MemoWriter::checkWritten() const {
    if (out_.fail()) throw DbfError(path_, "не вдалося записати мемо-файл");
}

}  // namespace pelt::dbf
