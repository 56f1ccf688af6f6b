#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/fs/program_folder.h"
#include "shell/config/help_pages.h"
#include "support/temp_dir.h"

namespace pelt::shell::config {
namespace {

namespace stdfs = std::filesystem;

// The pages the build copies beside the program: the menus' pages exist, every local link and picture
// of every page resolves, and no page runs a script.
TEST(ShippedHelpPages, MenuPagesExistAndLocalLinksResolve) {
    const stdfs::path help = fs::programFolder() / "help";
    EXPECT_TRUE(stdfs::is_regular_file(help / kHelpIndexPage));
    EXPECT_TRUE(stdfs::is_regular_file(help / kHelpVideoPage));

    const std::regex link(R"re((?:href|src)\s*=\s*"([^"#]*)(#[^"]*)?")re", std::regex::icase);
    const std::regex script(R"(<script|javascript:|\son[a-z]+\s*=)", std::regex::icase);
    int pages = 0;
    for (const auto& item : stdfs::recursive_directory_iterator(help)) {
        if (item.path().extension() != ".html") continue;
        ++pages;
        const std::string html = pelt::test::readBytes(item.path());
        EXPECT_FALSE(std::regex_search(html, script)) << item.path();
        for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator();
             ++it) {
            const std::string target = (*it)[1];
            if (target.empty() || target.find(':') != std::string::npos) continue;
            EXPECT_TRUE(stdfs::exists(item.path().parent_path() / target)) << item.path() << " -> " << target;
        }
    }
    EXPECT_GT(pages, 2);
}

}  // namespace
}  // namespace pelt::shell::config
