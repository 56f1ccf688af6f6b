/*
 * Checks what MyShellExecute and startProgram really launch, by putting recording scripts first on
 * PATH. A launched script runs detached and writes its argument count and first argument to a
 * file, which recorded() waits for. Side effects such as a stray "pwned" file would show that a
 * shell or the document itself had been run.
 */
#include "platform/fs/shell_execute.h"

#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/fs/temp_files.h"

namespace pelt::fs {
namespace {

namespace stdfs = std::filesystem;
using namespace test_support;

// A PATH whose xdg-open and pelt-calc record their arguments ("count\nfirst\n") in a file named after
// themselves, so a test sees what would have been opened.
class MyShellExecuteTest : public ::testing::Test {
protected:
    // PATH is saved before it is replaced. The system folders stay behind the test's own one
    // because the scripts need mv.
    MyShellExecuteTest() : savedPath_(std::getenv("PATH")) {
        stdfs::create_directory(dir / "bin");
        for (const char* tool : {"xdg-open", "pelt-calc"}) recorder(dir / "bin" / tool);
        setenv("PATH", ((dir / "bin").string() + ":/usr/bin:/bin").c_str(), 1);
    }
    ~MyShellExecuteTest() override { setenv("PATH", savedPath_.c_str(), 1); }

    // The script writes to a temporary name and renames it at the end, so once the .out file
    // exists its content is complete.
    void recorder(const stdfs::path& script) const {
        writeBytes(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + script.string() +
                               ".out.tmp\"\nmv \"" + script.string() + ".out.tmp\" \"" + script.string() +
                               ".out\"\n");
        stdfs::permissions(script, stdfs::perms::owner_all);
    }

    // What the tool recorded, waiting for the detached process to finish writing it.
    static std::string recorded(const stdfs::path& script) {
        const stdfs::path out = script.string() + ".out";
        // Waits up to 500 times 20 ms, about ten seconds, before reading.
        for (int i = 0; i < 500 && !stdfs::exists(out); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return readBytes(out);
    }

    TempDir dir;

private:
    std::string savedPath_;
};

TEST_F(MyShellExecuteTest, HandsAFileToTheOpenerAsOneArgumentWithoutAShell) {
    // Through a shell, the ";" and "$(...)" in this name would create the two files checked below.
    // The leading "1" in the record shows that the name arrived as one argument despite its
    // spaces.
    const stdfs::path file = dir / "звіт; touch pwned $(touch pwned2) 'x'.xlsx";
    writeBytes(file, "x");
    ASSERT_TRUE(MyShellExecute(file.string()));
    EXPECT_EQ(recorded(dir / "bin/xdg-open"), "1\n" + file.string() + "\n");
    EXPECT_FALSE(stdfs::exists("pwned"));
    EXPECT_FALSE(stdfs::exists("pwned2"));
}

TEST_F(MyShellExecuteTest, OpensPagesAndDocumentsMarkedExecutableWithoutRunningThem) {
    ASSERT_TRUE(MyShellExecute("https://example.org/a b?x=1&y=2"));
    EXPECT_EQ(recorded(dir / "bin/xdg-open"), "1\nhttps://example.org/a b?x=1&y=2\n");
    // Without this, the next recorded() would find the old record at once and not wait for the new
    // one.
    stdfs::remove(dir / "bin/xdg-open.out");

    // A report written over a file of a shared folder keeps its executable mark; run, it would leave
    // a file behind.
    const stdfs::path report = dir / "звіт.rtf";
    writeBytes(report, "#!/bin/sh\ntouch \"" + (dir / "ran").string() + "\"\n");
    stdfs::permissions(report, stdfs::perms::owner_all);
    ASSERT_TRUE(MyShellExecute(report.string()));
    EXPECT_EQ(recorded(dir / "bin/xdg-open"), "1\n" + report.string() + "\n");
    EXPECT_FALSE(stdfs::exists(dir / "ran"));
}

TEST_F(MyShellExecuteTest, ProgramsStartOnlyWhenAskedFor) {
    // The name could be found on PATH, yet opening a document must not fall back to running a
    // program.
    EXPECT_FALSE(MyShellExecute("pelt-calc")) << "a program name is no document";
    ASSERT_TRUE(startProgram("pelt-calc", {}));
    // With no arguments the count is 0 and the first argument prints as an empty line.
    EXPECT_EQ(recorded(dir / "bin/pelt-calc"), "0\n\n");

    const stdfs::path program = dir / "tool";
    recorder(program);
    // The space must not split the argument, so the count stays 1.
    ASSERT_TRUE(startProgram(program.string(), {"a b"}));
    EXPECT_EQ(recorded(program), "1\na b\n");
    EXPECT_FALSE(startProgram((dir / "missing").string(), {}));
}

TEST_F(MyShellExecuteTest, StartsNothingForAMissingTarget) {
    EXPECT_FALSE(MyShellExecute(""));
    EXPECT_FALSE(MyShellExecute((dir / "missing.pdf").string()));
    const stdfs::path file = dir / "page.html";
    writeBytes(file, "<p>");
    // The file exists this time, so the failure comes from the missing opener alone. The
    // destructor puts PATH back.
    setenv("PATH", "/nonexistent", 1);
    EXPECT_FALSE(MyShellExecute(file.string())) << "no opener on PATH";
}

}  // namespace
}  // namespace pelt::fs
