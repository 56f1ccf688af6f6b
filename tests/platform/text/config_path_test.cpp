/*
 * Checks how configured Windows paths are turned into paths of other systems: outer blanks and the
 * drive letter go, backslashes become slashes, and a trailing separator stays. On Windows these
 * tests are left out.
 */
#include "platform/text/config_path.h"

#include <gtest/gtest.h>

namespace pelt::text {
namespace {

#ifndef _WIN32
TEST(NormalizePath, WindowsPathsBecomePathsOfThisSystem) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"C:\\Pelt\\data\\", "/Pelt/data/"},
        {"c:\\db.dbf", "/db.dbf"},
        {"  D:\\x\\y.dbf ", "/x/y.dbf"},
        {"C:rel\\x", "rel/x"},
        {"data\\my\\", "data/my/"},
        {".\\DOT\\dod_14y.DOT", "./DOT/dod_14y.DOT"},
        {"./vuz.ini", "./vuz.ini"},
        {"/srv/pelt/data/", "/srv/pelt/data/"},
        {"\\\\server\\share\\f.dbf", "//server/share/f.dbf"},
        {"Дані\\Звіти\\", "Дані/Звіти/"},
        {"", ""},
    };
    for (const auto& [configured, expected] : cases)
        EXPECT_EQ(normalizePath(configured).string(), expected) << configured;
}

TEST(NormalizePath, FolderPathJoinsWithNames) {
    // The kept trailing slash marks a folder: joining adds no second slash, and parent_path drops
    // just that slash.
    EXPECT_EQ(normalizePath("C:\\Pelt\\data\\") / "my" / "form2.dbf", "/Pelt/data/my/form2.dbf");
    EXPECT_EQ(normalizePath("C:\\Pelt\\data\\").parent_path(), "/Pelt/data");
}
#endif

}  // namespace
}  // namespace pelt::text
