/*
 * Loads and stores one declared section in real files, comparing bytes so that line endings, entry
 * order and other sections count too. The tests cover defaults, a store that fails as a whole and
 * a store with nothing to change.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/params/ini_section.h"
#include "support/temp_dir.h"

namespace pelt::framework::params {
namespace {

// The third member, given just for tSs, is the value a missing entry loads as. Value vectors
// follow the order of the boxes.
const IniSectionDecl kDecl{.section = "strax",
                           .boxes = {{"tBs", "Бал.счет"}, {"tSs", "", "00"}, {"ndoc1", "Документи"}}};

TEST(IniSection, MissingEntriesTakeTheirDefaultAndTheSectionIsStoredInDeclaredOrder) {
    test::TempDir dir;
    const auto ini = dir / "vuz.ini";
    test::writeBytes(ini, "[OTHER]\r\nA=1\r\n[strax]\r\nndoc1=7\r\n");
    EXPECT_EQ(loadIniSection(kDecl, ini), (std::vector<std::string>{"", "00", "7"}));

    ASSERT_TRUE(storeIniSection(kDecl, {"651", "01", "7,8"}, ini));
    // ndoc1 keeps its place and takes the new value; the two absent entries are appended after it
    // in declared order.
    EXPECT_EQ(test::readBytes(ini), "[OTHER]\r\nA=1\r\n[strax]\r\nndoc1=7,8\r\ntBs=651\r\ntSs=01\r\n");
    EXPECT_EQ(loadIniSection(kDecl, ini), (std::vector<std::string>{"651", "01", "7,8"}));
}

TEST(IniSection, AFailedWriteLeavesTheFileAsItWas) {
    test::TempDir dir;
    const auto ini = dir / "vuz.ini";
    test::writeBytes(ini, "[strax]\r\ntBs=651\r\n");
    // A value outside Windows-1251 cannot be stored: nothing of the section is written.
    EXPECT_FALSE(storeIniSection(kDecl, {"652", "01", "漢"}, ini));
    EXPECT_EQ(test::readBytes(ini), "[strax]\r\ntBs=651\r\n");
}

TEST(IniSection, ValuesTheFileHoldsAlreadyAreNotWrittenAgain) {
    test::TempDir dir;
    const auto ini = dir / "vuz.ini";
    // The blank after the equals sign and the quotes are not part of the values, so these entries
    // count as 651 and 7.
    const std::string stored = "[strax]\r\ntBs= 651\r\ntSs=01\r\nndoc1=\"7\"\r\n";
    test::writeBytes(ini, stored);
    std::filesystem::permissions(ini, std::filesystem::perms::owner_read);
    // The file is read-only: the same values store without a write, another one fails.
    EXPECT_TRUE(storeIniSection(kDecl, {"651", "01", "7"}, ini));
    EXPECT_FALSE(storeIniSection(kDecl, {"651", "01", "8"}, ini));
    EXPECT_EQ(test::readBytes(ini), stored);
}

}  // namespace
}  // namespace pelt::framework::params
