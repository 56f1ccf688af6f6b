/*
 * Checks that a cancelled folder choice keeps the current text, and that a chosen folder replaces
 * it and ends in one separator of its own style: D:\arch gains a backslash, /home/buh/arch a
 * slash.
 */
#include "framework/params/archive_path.h"

#include <gtest/gtest.h>

namespace pelt::framework::params {
namespace {

TEST(ArchivePath, ChosenFolderReplacesTextWithClosingSeparatorAndCancelKeepsIt) {
    EXPECT_EQ(folderTextAfterChoice("A:\\", std::nullopt), "A:\\");
    EXPECT_EQ(folderTextAfterChoice("/typed by hand", std::nullopt), "/typed by hand");
    EXPECT_EQ(folderTextAfterChoice("A:\\", std::string("/home/buh/arch")), "/home/buh/arch/");
    EXPECT_EQ(folderTextAfterChoice("A:\\", std::string("/home/buh/arch/")), "/home/buh/arch/");
    EXPECT_EQ(folderTextAfterChoice("A:\\", std::string("D:\\arch")), "D:\\arch\\");
}

}  // namespace
}  // namespace pelt::framework::params
