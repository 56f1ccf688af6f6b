#pragma once
// What the About window shows.
#include <filesystem>
#include <string>
#include <vector>

namespace pelt::shell::config {

struct AboutInfo {
    std::string caption;
    std::string title;
    std::string subtitle;
    std::vector<std::string> contactLines;
};

// The contact block names the support telephone of vuz.ini (SUPPORT_TEL of section OTHER).
AboutInfo aboutInfo(const std::filesystem::path& vuzIni);

}  // namespace pelt::shell::config
