/*
 * Checks how a menu target is routed: help pages are looked up in a list of folders, calc starts
 * the configured calculator, and other targets pass to the opener. The fixture replaces the opener
 * and the starter with lambdas that record what they receive and answer with a flag the test sets,
 * so no outside program runs. Failures are read back from the recorded messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/ini_file.h"
#include "shell/config/calculator.h"
#include "shell/config/help_pages.h"
#include "shell/config/shell_execute_bar.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::shell::config {
namespace {

namespace stdfs = std::filesystem;

// Lays out two help folders, of which the start folder comes first in the search, and keeps the
// recorded calls. The paths are built from dir, so dir must stay declared before them.
class HelpActionsTest : public ::testing::Test {
protected:
    HelpActionsTest() {
        for (const auto& folder : {start, program}) stdfs::create_directories(folder / "rolik");
        // index.html exists in both folders and kalmira.html just in the program folder, so the
        // first shows the search order and the second the fall back to the next folder.
        pelt::test::writeBytes(program / "index.html", "<html></html>");
        pelt::test::writeBytes(program / "rolik" / "kalmira.html", "<html></html>");
        pelt::test::writeBytes(start / "index.html", "<html></html>");
    }

    // The lambdas hold this and read opens when they are called, so a test can change the flag
    // after it has taken the targets. They must not outlive the fixture.
    ShellTargets targets() {
        return {vuzIni,
                {start, program},
                [this](std::string_view target) {
                    opened.emplace_back(target);
                    return opens;
                },
                [this](std::string_view program) {
                    // Here program is the parameter, which hides the fixture's folder of the same
                    // name.
                    started.emplace_back(program);
                    return opens;
                }};
    }

    pelt::test::TempDir dir;
    stdfs::path start = dir / "start" / "help";
    stdfs::path program = dir / "program" / "help";
    stdfs::path vuzIni = dir / "vuz.ini";
    std::vector<std::string> opened;
    std::vector<std::string> started;
    bool opens = true;
    pelt::test::ScopedMessages shown;
};

TEST_F(HelpActionsTest, MenuTargetsOpenThePageOfTheFirstFolderThatHasIt) {
    const std::vector<std::pair<std::string_view, stdfs::path>> cases{
        {"./help/index.html", start / "index.html"},
        {"./help/rolik/kalmira.html", program / "rolik" / "kalmira.html"},
        {".\\help\\rolik\\kalmira.html", program / "rolik" / "kalmira.html"},
    };
    for (const auto& [target, page] : cases) {
        opened.clear();
        // The leading ./help is dropped and the rest is sought in each folder. Backslashes work as
        // separators too, so both spellings of kalmira.html give one page.
        EXPECT_TRUE(runShellExecuteBar(target, targets())) << target;
        EXPECT_EQ(opened, std::vector<std::string>{page.string()}) << target;
    }
    EXPECT_TRUE(shown->shown.empty());
}

TEST_F(HelpActionsTest, PagesThatCannotBeOpenedAreReported) {
    // An absent page, two paths that climb out of the help folder, an absolute path and an empty
    // name. Each must end in one message without reaching the opener.
    const std::vector<std::string_view> refused{"missing.html", "../vuz.ini", "rolik/../../x.html",
                                                "/etc/passwd", ""};
    const auto t = targets();
    for (const std::string_view page : refused) {
        shown->shown.clear();
        EXPECT_FALSE(openHelpPage(page, t.helpFolders, t.opener)) << page;
        ASSERT_EQ(shown->shown.size(), 1U) << page;
        EXPECT_EQ(shown->shown[0].title, "Допомога");
    }
    EXPECT_TRUE(opened.empty());

    // The page is found this time but the opener fails, so the call is recorded and the message
    // must name the full path that was tried.
    opens = false;
    shown->shown.clear();
    EXPECT_FALSE(openHelpPage("index.html", t.helpFolders, targets().opener));
    EXPECT_EQ(opened.size(), 1U);
    ASSERT_EQ(shown->shown.size(), 1U);
    EXPECT_NE(shown->shown[0].text.find((start / "index.html").string()), std::string::npos);
}

TEST_F(HelpActionsTest, CalculatorIsTheConfiguredProgramWithAWrittenDefault) {
    // vuz.ini does not exist yet, so the default program is started and also written to the file,
    // where the user can change it.
    EXPECT_TRUE(runShellExecuteBar("calc", targets()));
    EXPECT_EQ(text::ReadFileIni(vuzIni, "OTHER", "CALC"), std::string(kDefaultCalculator));

    // The lower-case section and entry replace OTHER and CALC, since names are matched without
    // regard to case. The blanks around the path do not reach the starter.
    text::WriteFileIni(vuzIni, "other", "calc", " /opt/Calc/bin/galculator ");
    EXPECT_TRUE(runShellExecuteBar("calc", targets()));
    EXPECT_EQ(started, (std::vector<std::string>{"gnome-calculator", "/opt/Calc/bin/galculator"}));
    EXPECT_TRUE(opened.empty()) << "the calculator is started, not opened as a document";
    EXPECT_TRUE(shown->shown.empty());

    opens = false;
    EXPECT_FALSE(startCalculator(vuzIni, targets().starter));
    ASSERT_EQ(shown->shown.size(), 1U);
    EXPECT_NE(shown->shown[0].text.find("/opt/Calc/bin/galculator"), std::string::npos);
    // The message names the entry as well as the program, so the user knows which setting to
    // correct.
    EXPECT_NE(shown->shown[0].text.find("CALC"), std::string::npos);
}

TEST_F(HelpActionsTest, OtherTargetsGoToTheOpenerUnchanged) {
    EXPECT_TRUE(runShellExecuteBar("https://example.org/help", targets()));
    // The target begins with the letters ./help but has no separator after them, so it is not a
    // help page and goes through as it is.
    EXPECT_TRUE(runShellExecuteBar("./helper/index.html", targets()));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/help", "./helper/index.html"}));
    EXPECT_TRUE(started.empty());
}

}  // namespace
}  // namespace pelt::shell::config
