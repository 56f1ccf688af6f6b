/*
 * Writes an input into a temporary folder shared by the whole process, so a repeated name replaces
 * the earlier file.
 */
#include "fuzz/scratch_file.h"

#include <fstream>
#include <stdexcept>

#include "support/temp_dir.h"

namespace pelt::fuzz {

std::filesystem::path scratchFile(std::string_view name, std::string_view bytes) {
    static const test::TempDir folder;
    const std::filesystem::path file = folder / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out a failed open or write before a reader gets the path.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
    return file;
}

}  // namespace pelt::fuzz
