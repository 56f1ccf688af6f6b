// The walk over the installed layouts (rep/*.txh) and report generator templates (SAB/*.sab, *.sbx):
// each one is rendered by a listed test, or listed as printed by nothing with its reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "support/installed_layouts.h"

namespace pelt::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = PELT_SOURCE_DIR;

// rep/ layouts by their name without ".txh", as print jobs name them; SAB/ templates by file name.
std::set<std::string> installedLayouts() {
    std::set<std::string> out;
    for (const auto& entry : fs::directory_iterator(kSource / "install/rep"))
        if (entry.path().extension() == ".txh") out.insert(entry.path().stem().string());
    for (const auto& entry : fs::directory_iterator(kSource / "install/SAB"))
        if (entry.path().extension() == ".sab" || entry.path().extension() == ".sbx")
            out.insert(entry.path().filename().string());
    return out;
}

TEST(InstalledLayoutsWalk, EveryInstalledLayoutIsRenderedByATestOrPrintedByNothing) {
    std::map<std::string, std::string> listed;  // layout -> where it is listed
    const auto list = [&](std::string_view layout, const std::string& where) {
        const auto [at, fresh] = listed.emplace(layout, where);
        EXPECT_TRUE(fresh) << layout << " is listed for " << at->second << " and for " << where;
    };
    for (const RenderingTest& t : renderingTests())
        for (const std::string_view layout : t.layouts) list(layout, std::string(t.test));
    for (const UnprintedLayout& u : unprintedLayouts()) list(u.layout, "no print");
    for (const std::string_view layout : layoutsNotYetRendered()) list(layout, "not yet rendered");

    const std::set<std::string> installed = installedLayouts();
    for (const std::string& layout : installed)
        EXPECT_TRUE(listed.contains(layout)) << layout << " is rendered by no test";
    for (const auto& [layout, where] : listed)
        EXPECT_TRUE(installed.contains(layout)) << layout << " (" << where << ") is not installed";
    if (!layoutsNotYetRendered().empty())
        std::cout << layoutsNotYetRendered().size() << " installed layouts are rendered by no test yet\n";
}

// A layout listed as printed by nothing is named by no source file of the program.
TEST(InstalledLayoutsWalk, NoSourceNamesALayoutListedAsPrintedByNothing) {
    std::string sources;
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "src"))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path());
            sources.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    for (const UnprintedLayout& u : unprintedLayouts()) {
        const std::string stem(u.layout.substr(0, u.layout.find('.')));
        EXPECT_EQ(sources.find('"' + stem + '"'), std::string::npos) << u.layout;
        EXPECT_EQ(sources.find('"' + std::string(u.layout) + '"'), std::string::npos) << u.layout;
    }
}

}  // namespace
}  // namespace pelt::test
