#include "framework/params/archive_path.h"

namespace pelt::framework::params {

std::string folderTextAfterChoice(std::string current, const std::optional<std::string>& chosen) {
    if (!chosen || chosen->empty()) return current;
    std::string folder = *chosen;
    if (folder.back() != '/' && folder.back() != '\\')
        folder += folder.find('\\') != std::string::npos ? '\\' : '/';
    return folder;
}

}  // namespace pelt::framework::params
