/*
 * Checks the helpers around a program start one at a time: the quit question, the wait calls, the
 * number a text begins with, the change time of the executable and the screen texts of both
 * editions. Message boxes go to a recording whose answers are queued beforehand, so nothing waits
 * for a user.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installation.h"
#include "shell/startup/build_screen.h"
#include "shell/startup/leading_number.h"
#include "shell/core/local_time.h"
#include "shell/startup/quit_app.h"
#include "shell/startup/wait_window.h"
#include "support/recording_messages.h"

namespace pelt::shell {
namespace {

TEST(QuitApp, AsksAndFollowsTheAnswer) {
    for (const bool answer : {true, false}) {
        test::ScopedMessages messages;
        messages->answers.push_back(answer);
        EXPECT_EQ(QuitApp(), answer);
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->shown[0].icon, MessageIcon::Question);
        EXPECT_EQ(messages->shown[0].title, "Выход");
        EXPECT_EQ(messages->shown[0].text, "Вы действительно хотите выйти из программы?");
    }
}

TEST(WaitWindow, ShowsAndHidesOnlyAnOpenWindow) {
    // With no window installed both calls simply return; `seen` starts empty after them.
    begin_wait();
    end_wait();
    std::vector<bool> seen;
    installWaitWindow([&](bool visible) { seen.push_back(visible); });
    begin_wait();
    { WaitScope scope; }
    end_wait();
    installWaitWindow({});
    begin_wait();
    // begin_wait() gives true, the scope true and then false, end_wait() false: calls are passed
    // on one by one, not counted as nesting. The begin_wait() after the empty install adds
    // nothing.
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false, false}));
}

TEST(LeadingNumber, ReadsTheNumberTheTextBeginsWith) {
    // A comma ends the number, so "1,5" gives 1; a text without a leading number, or with too many
    // digits, gives 0.
    const std::pair<const char*, db::Decimal> cases[] = {
        {" 2 ", 2},
        {"12abc", 12},
        {"-1.5 грн", db::Decimal::fromMantissa(-15, 1)},
        {"+3", 3},
        {".5", db::Decimal::fromMantissa(5, 1)},
        {"7.", 7},
        {"1,5", 1},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"99999999999999999999999", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(leadingNumber(text), value) << '"' << text << '"';
}

TEST(LocalTime, ExecutableChangeTimeGivesTheStampAndTheLabelTime) {
    test::Installation inst;
    const auto time = lastChangeTime(inst.executable());
    ASSERT_TRUE(time);
    EXPECT_EQ(stampText(*time), test::Installation::kStamp);
    EXPECT_EQ(dateTimeText(*time), "09/02/15 07:05:03");
    EXPECT_FALSE(lastChangeTime(inst.program() / "missing"));
}

TEST(BuildScreen, EachEditionHasItsTitleAndVersionLabel) {
    const LocalTime exe{{2024, 3, 1}, 18, 4, 9};
    const auto main = BuildScreen(kMainEdition, exe);
    EXPECT_EQ(main.caption, "Калмира");
    EXPECT_EQ(main.title, std::vector<std::string>{"Калмира"});
    EXPECT_EQ(main.versionLabel,
              "Програмний комплекс «Калмира» - Версія від 09/02/15 - Дата exe-файлу 01/03/24 18:04:09");
    // Without a time for the executable the label keeps its wording and ends after the blank.
    const auto branch = BuildScreen(kBranchEdition, std::nullopt);
    EXPECT_EQ(branch.caption, "Торевіт");
    EXPECT_EQ(branch.title.size(), 2u);
    EXPECT_EQ(branch.versionLabel, "Версія від 09/02/15 - Дата exe-файлу ");
}

}  // namespace
}  // namespace pelt::shell
