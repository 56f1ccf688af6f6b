#pragma once
// The files of a folder with their bytes, to show that a run left a folder as it was.
#include <filesystem>
#include <map>
#include <string>

#include "support/temp_dir.h"

namespace pelt::test {

inline std::map<std::string, std::string> folderBytes(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = readBytes(entry.path());
    return files;
}

}  // namespace pelt::test
