// The documents a print writes for the user outlive the work folder: kept under their own name with the
// period, never over another document, in the folder the user's settings name or the desktop's one.
#include "platform/fs/documents_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/text/ini_file.h"
#include "support/temp_dir.h"

namespace pelt::fs {
namespace {

namespace stdfs = std::filesystem;

// HOME, XDG_CONFIG_HOME and XDG_DOCUMENTS_DIR pointed into a folder of the test, put back afterwards.
struct UserFolders : ::testing::Test {
    // Each variable is saved before the first one is changed, so the destructor can bring back the
    // state from before the test.
    UserFolders() {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR"}) {
            const char* value = std::getenv(name);
            // An absent value marks a variable that was not set at all. The destructor then unsets
            // it instead of leaving it defined as an empty string.
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        setenv("HOME", home.path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
        // Cleared so that a value from the machine running the tests cannot decide the folder; a
        // test sets it when it needs it.
        unsetenv("XDG_DOCUMENTS_DIR");
    }
    ~UserFolders() override {
        for (const auto& [name, value] : saved)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    test::TempDir home;
};

TEST_F(UserFolders, TheFolderIsTheSettingsOneElseTheDesktopsAndIsMadeWhenMissing) {
    // With neither settings nor the variable, the folder is "Documents/Pelt" under HOME.
    EXPECT_EQ(documentsFolder(), home / "Documents" / "Pelt");
    setenv("XDG_DOCUMENTS_DIR", (home / "Документи").c_str(), 1);
    EXPECT_EQ(documentsFolder(), home / "Документи" / "Pelt");
    stdfs::create_directories(documentsSettings().parent_path());
    // XDG_DOCUMENTS_DIR is still set here, so this also shows that the settings come first. The
    // leading "~" stands for HOME, and no "Pelt" is added to a folder the user named.
    ASSERT_TRUE(text::WriteFileIni(documentsSettings(), "documents", "folder", "~/Звіти/2026"));
    EXPECT_EQ(documentsFolder(), home / "Звіти" / "2026");
    EXPECT_TRUE(stdfs::is_directory(home / "Звіти" / "2026"));
    ASSERT_TRUE(text::WriteFileIni(documentsSettings(), "documents", "folder", (home / "abs").string()));
    EXPECT_EQ(documentsFolder(), home / "abs");
    // A file where the folder belongs: said, naming it.
    test::writeBytes(home / "taken", "x");
    ASSERT_TRUE(text::WriteFileIni(documentsSettings(), "documents", "folder", (home / "taken").string()));
    try {
        documentsFolder();
        ADD_FAILURE() << "no error";
    } catch (const stdfs::filesystem_error& e) {
        // Checking path1 makes sure the error names the folder that could not be used.
        EXPECT_EQ(e.path1(), home / "taken");
    }
}

TEST_F(UserFolders, AKeptDocumentOutlivesTheWorkFolderAndNeverReplacesAnother) {
    const stdfs::path work = home / "pelt-0-1-abc";
    const stdfs::path documents = home / "docs";
    stdfs::create_directories(work);
    stdfs::create_directories(documents);
    // Each call rewrites the same work file and keeps it under the same period. The second call
    // therefore meets a name already taken in the documents folder.
    const auto print = [&](const char* text) {
        test::writeBytes(work / "roz1.rtf", text);
        return keepDocument(work / "roz1.rtf", documents, "2026-09-30");
    };
    const stdfs::path first = print("{\\rtf1 перший}");
    const stdfs::path second = print("{\\rtf1 другий}");
    // The comma expression writes the file first and then yields its path. The empty period adds
    // no suffix, so "ch1.rtf" keeps its plain name.
    const stdfs::path other =
        keepDocument((test::writeBytes(work / "ch1.rtf", "ch"), work / "ch1.rtf"), documents, "");
    // The kept documents are read only after this, so a link or a path back into the work folder
    // would fail the checks.
    stdfs::remove_all(work);  // as the program does when it ends

    EXPECT_EQ(first, documents / "roz1_2026-09-30.rtf");
    // The period goes before the extension and a number follows on a clash: "roz1_2026-09-30.rtf",
    // then "roz1_2026-09-30_2.rtf".
    EXPECT_EQ(second, documents / "roz1_2026-09-30_2.rtf");
    EXPECT_EQ(other, documents / "ch1.rtf");
    EXPECT_EQ(test::readBytes(first), "{\\rtf1 перший}");
    EXPECT_EQ(test::readBytes(second), "{\\rtf1 другий}");
    EXPECT_EQ(test::readBytes(other), "ch");
}

TEST_F(UserFolders, ADocumentThatCannotBeKeptStaysWhereItWasWritten) {
    test::writeBytes(home / "roz1.rtf", "{\\rtf1 x}");
    test::writeBytes(home / "not-a-folder", "");
    // The target is an ordinary file, so nothing can be placed below it.
    EXPECT_THROW(keepDocument(home / "roz1.rtf", home / "not-a-folder", "2026-09-30"),
                 stdfs::filesystem_error);
    // After a failure the written document is the only copy, so it has to remain complete in its
    // place.
    EXPECT_EQ(test::readBytes(home / "roz1.rtf"), "{\\rtf1 x}");
}

}  // namespace
}  // namespace pelt::fs
