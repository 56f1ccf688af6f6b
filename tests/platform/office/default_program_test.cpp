/*
 * Runs openWithDefaultProgram against a shell script named xdg-open in a temporary folder, which
 * PathOverride makes the whole of PATH. The script records its arguments in a file, and
 * waitForFile polls for that file.
 */
#include "platform/office/default_program.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "support/temp_dir.h"

namespace pelt::office {
namespace {

using pelt::test::TempDir;
using pelt::test::writeBytes;

// Puts `folder` alone on PATH for the lifetime of the object.
class PathOverride {
public:
    // The old value is copied into a string first, since the pointer from getenv may not survive
    // the setenv below.
    explicit PathOverride(const std::filesystem::path& folder) : previous_(std::getenv("PATH")) {
        setenv("PATH", folder.c_str(), 1);
    }
    ~PathOverride() { setenv("PATH", previous_.c_str(), 1); }
    PathOverride(const PathOverride&) = delete;
    PathOverride& operator=(const PathOverride&) = delete;

private:
    std::string previous_;
};

std::string waitForFile(const std::filesystem::path& file) {
    // Waits at most 500 times 10 ms, about five seconds, because the script may still be running
    // when the call under test returns.
    for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return pelt::test::readBytes(file);
}

TEST(OfficeOpenWithDefaultProgram, HandsTheFileToTheOpener) {
    TempDir folder;
    const auto bin = folder / "bin";
    std::filesystem::create_directory(bin);
    const auto received = folder / "received.txt";
    const std::string out = received.string();
    // The script writes to a .part file and then renames it, so the poll can't read half a record.
    // /bin/mv needs its full path because PATH holds nothing but this folder.
    writeBytes(bin / "xdg-open", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + out + ".part'\n/bin/mv '" +
                                     out + ".part' '" + out + "'\n");
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const auto document = folder / "зведена відомість.xlsx";
    writeBytes(document, "x");

    // A non-empty start value shows that success clears the message.
    std::string error = "stale";
    {
        const PathOverride path(bin);
        ASSERT_TRUE(openWithDefaultProgram(document, error)) << error;
    }
    EXPECT_EQ(error, "");
    EXPECT_EQ(waitForFile(received), "1|" + document.string());
}

TEST(OfficeOpenWithDefaultProgram, ReportsAMissingFileOrOpener) {
    TempDir folder;
    std::string error;
    EXPECT_FALSE(openWithDefaultProgram(folder / "немає.xlsx", error));
    EXPECT_NE(error.find("немає.xlsx"), std::string::npos) << error;

    const auto document = folder / "звіт.xlsx";
    writeBytes(document, "x");
    const PathOverride path(folder.path());  // no opener there
    EXPECT_FALSE(openWithDefaultProgram(document, error));
    EXPECT_NE(error.find("звіт.xlsx"), std::string::npos) << error;
}

}  // namespace
}  // namespace pelt::office
