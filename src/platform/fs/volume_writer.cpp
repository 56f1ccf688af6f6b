/*
 * Splits a byte stream over temporary files and renames them in commit. write fills the current
 * file and calls openNext when there is none or it is full. A file's position in temporary_
 * decides its final name, so the order of that list must not change.
 */
#include "platform/fs/volume_writer.h"

#include <fmt/format.h>
#include <algorithm>
#include <system_error>

#include "platform/fs/archive_volumes.h"
#include "platform/fs/archiver.h"
#include "platform/fs/unique_file.h"

namespace pelt::fs {

namespace stdfs = std::filesystem;

VolumeWriter::VolumeWriter(stdfs::path archive, std::uint64_t volumeSize)
    : archive_(std::move(archive)), volumeSize_(volumeSize) {}

VolumeWriter::~VolumeWriter() {
    if (current_ != nullptr) std::fclose(current_);
    if (committed_) return;
    std::error_code ec;
    for (const auto& t : temporary_) stdfs::remove(t, ec);
}

stdfs::path VolumeWriter::finalName(std::size_t index) const {
    // Indexes count from 0 and volumes from 1, so the first file is volume 1.
    return volumeSize_ == 0 ? archive_ : volumePath(archive_, static_cast<int>(index) + 1);
}

ArchiveError VolumeWriter::writeFailed(std::size_t index) const {
    return ArchiveError(fmt::format("Не вдалося записати файл архіву «{}» (можливо, бракує місця на диску).",
                                    finalName(index).string()));
}

void VolumeWriter::openNext() {
    closeCurrent();
    const ArchiveError failed(
        fmt::format("Не вдалося створити файл архіву «{}».", finalName(temporary_.size()).string()));
    stdfs::path temp;
    try {
        temp = createFileBeside(finalName(temporary_.size()));
    } catch (const std::system_error&) {
        throw failed;
    }
    // Recorded before fopen, so that the destructor also removes the file when opening it fails.
    temporary_.push_back(temp);
    current_ = std::fopen(temp.c_str(), "wb");
    if (current_ == nullptr) throw failed;
    used_ = 0;
}

void VolumeWriter::closeCurrent() {
    if (current_ == nullptr) return;
    // Closing flushes buffered bytes, so a full disk may show only here. current_ is cleared
    // before the throw, or the destructor would close the file again.
    const bool ok = std::fclose(current_) == 0;
    current_ = nullptr;
    if (!ok) throw writeFailed(temporary_.size() - 1);
}

void VolumeWriter::write(std::string_view bytes) {
    while (!bytes.empty()) {
        // A full file is followed by a new one only when more bytes come, so a stream ending
        // exactly at the limit leaves no empty volume. With a size of 100, writing 250 bytes gives
        // files of 100, 100 and 50.
        if (current_ == nullptr || (volumeSize_ != 0 && used_ == volumeSize_)) openNext();
        std::size_t n = bytes.size();
        if (volumeSize_ != 0) n = static_cast<std::size_t>(std::min<std::uint64_t>(n, volumeSize_ - used_));
        if (std::fwrite(bytes.data(), 1, n, current_) != n) throw writeFailed(temporary_.size() - 1);
        used_ += n;
        bytes.remove_prefix(n);
    }
}

std::vector<stdfs::path> VolumeWriter::commit() {
    // A stream without bytes still yields one empty file.
    if (temporary_.empty()) openNext();
    closeCurrent();
    std::vector<stdfs::path> written;
    std::error_code ec;
    for (std::size_t i = 0; i < temporary_.size(); ++i) {
        written.push_back(finalName(i));
        stdfs::rename(temporary_[i], written.back(), ec);
        if (ec) throw writeFailed(i);
    }
    committed_ = true;
    // Earlier files go only after the renames have succeeded. Names just written are kept; a third
    // volume left from before goes when the new archive has two. A removal that fails does not
    // fail the commit.
    for (const auto& old : filesOfArchiveName(archive_))
        if (std::find(written.begin(), written.end(), old) == written.end()) stdfs::remove(old, ec);
    return written;
}

}  // namespace pelt::fs
