/*
 * Passes bytes unchanged to a binary file stream, whose error state is reported once, by finish().
 */
#include "lotrix/engine/core/output_sink.h"

namespace lotrix {

FileSink::FileSink(const std::filesystem::path& path) : out_(path, std::ios::binary | std::ios::trunc) {}

void FileSink::write(std::string_view bytes) {
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool FileSink::finish() {
    // Closing flushes buffered bytes, so fail() is read after it.
    out_.close();
    return !out_.fail();
}

}  // namespace lotrix
