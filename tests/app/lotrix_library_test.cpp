/*
 * Loads the library from the program folder and from a folder that does not exist, checking the
 * answers in each case.
 */
#include <gtest/gtest.h>

#include "app/lotrix_library.h"
#include "platform/fs/program_folder.h"

using pelt::app::LotrixLibrary;

TEST(LotrixLibrary, LoadsFromProgramFolderAndAnswersAbout) {
    LotrixLibrary lib(pelt::fs::programFolder());
    ASSERT_TRUE(lib.loaded()) << lib.error();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check.
    EXPECT_EQ(lib.about().rfind("Lotrix ", 0), 0u);
    EXPECT_EQ(lib.symbol("NoSuchExport"), nullptr);
}

TEST(LotrixLibrary, MissingFileGivesReadableError) {
    LotrixLibrary lib("/nonexistent-folder");
    EXPECT_FALSE(lib.loaded());
    EXPECT_NE(lib.error().find(LotrixLibrary::fileName()), std::string::npos);
}
