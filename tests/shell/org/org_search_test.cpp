/*
 * Runs the organisation list search on a list in memory, with no database or window.
 * searchFromDialog stands for F2 and searchNext for F3; both share the process state, where the
 * text, the outcome and the stop flag live between key presses. That is why the state is reset
 * around each test and again for each case in the table.
 */
#include "shell/org/org_search.h"

#include <gtest/gtest.h>

#include "shell/core/app_state.h"
#include "support/recording_messages.h"

namespace pelt::shell {
namespace {

// Rows 4 and 5 look alike on the screen, but the first is spelt with a Latin i and the second with
// a Cyrillic і. The third item of a row is the code that the search looks through as well.
OrgList sampleList() {
    return OrgList({{"K0", "Управління освіти", "00000001"},
                    {"K1", "Школа №1", "22334455"},
                    {"K2", "Ліцей", "11111111"},
                    {"K3", "Школа №2", "33333333"},
                    {"K4", "Школа-iнтернат", "44444444"},
                    {"K5", "Школа-інтернат", "55555555"}});
}

class OrgSearch : public ::testing::Test {
protected:
    void SetUp() override { appState() = AppState{}; }
    void TearDown() override { appState() = AppState{}; }

    int notFoundMessages() {
        int count = 0;
        for (const auto& m : shown->shown)
            if (m.text == kSearchNotFound) ++count;
        return count;
    }

    SearchScreen screen;
    pelt::test::ScopedMessages shown;
};

// One key press: F2 with the text left in the dialog, or F3.
struct Step {
    std::optional<std::string> f2;  // nullopt: F3
    bool found;
    std::optional<std::size_t> selected;
    int messages;  // "Запись не найдена..." so far
};

// A miss moves the selection only when it ends a run of hits: after rows 1, 3, 4 and 5 it falls
// back to row 0. A new text that matches nothing leaves the selection alone, and so does F3 after
// it, though each shows its message.
TEST_F(OrgSearch, NewAndContinuedSearches) {
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"continue, miss, wrap to the first row, continue from there",
         {{"школа", true, 1, 0},
          {std::nullopt, true, 3, 0},
          {std::nullopt, true, 4, 0},
          {std::nullopt, true, 5, 0},
          {std::nullopt, false, 0, 1},
          {std::nullopt, true, 1, 1}}},
        {"a fresh miss keeps the selection",
         {{"№2", true, 3, 0}, {"гімназія", false, 3, 1}, {std::nullopt, false, 3, 2}}},
        {"by a part of the OKPO code", {{"3344", true, 1, 0}}},
        {"letter case and blanks do not matter", {{"  ЛІЦЕЙ ", true, 2, 0}}},
        {"Cyrillic і finds the Latin i only", {{"інтернат", true, 4, 0}, {std::nullopt, false, 0, 1}}},
        {"a capital І stays Cyrillic", {{"ІНТЕРНАТ", true, 5, 0}}},
        {"an empty text changes nothing", {{"", true, std::nullopt, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        appState() = AppState{};
        shown->shown.clear();
        auto list = sampleList();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const auto& step = c.steps[i];
            SCOPED_TRACE(i);
            const bool found = step.f2 ? searchFromDialog(list, step.f2, screen) : searchNext(list, screen);
            EXPECT_EQ(found, step.found);
            EXPECT_EQ(appState().glfind, step.found);
            EXPECT_EQ(list.selected(), step.selected);
            EXPECT_EQ(notFoundMessages(), step.messages);
        }
        // The stop key must still be bound once the searches are over, whether they hit or missed.
        EXPECT_TRUE(list.stopKeyBound());
    }
}

TEST_F(OrgSearch, ContinuesAfterTheRowFoundLastWhereverTheSelectionMoved) {
    auto list = sampleList();
    EXPECT_TRUE(searchFromDialog(list, "школа", screen));
    // Had the search gone on from the selection, it would find row 5. It goes on from row 1, its
    // last hit, and so finds row 3.
    list.select(4);
    EXPECT_TRUE(searchNext(list, screen));
    EXPECT_EQ(list.selected(), 3u);
}

TEST_F(OrgSearch, DialogClosedWithoutLeavingTheFieldSearchesTheOldTextOnward) {
    auto list = sampleList();
    EXPECT_TRUE(searchFromDialog(list, "школа", screen));
    // nullopt means the dialog gave no text, so the one from the last search is used and its run
    // continues.
    EXPECT_TRUE(searchFromDialog(list, std::nullopt, screen));
    EXPECT_EQ(list.selected(), 3u);
    EXPECT_EQ(appState().gcpoisk, "школа");
    EXPECT_EQ(appState().gcfindstr, "школа");
}

TEST_F(OrgSearch, StopKeyEndsTheSearchSilentlyOnTheFirstRow) {
    // The stop key arrives while the third row is about to be looked at.
    struct StoppingScreen : SearchScreen {
        OrgList* list = nullptr;
        int polls = 0;
        std::vector<std::string> waits;
        void wait(std::string_view text) override { waits.emplace_back(text); }
        void poll() override {
            if (++polls == 3) DoEsc(*list, *this);
        }
    } stopping;
    auto list = sampleList();
    list.select(2);
    // Must be set before the search starts, because poll dereferences it on its third call. The
    // text matches no row, so without the stop the search would run to the end and show its
    // message.
    stopping.list = &list;
    EXPECT_FALSE(searchFromDialog(list, "нема такої", stopping));
    EXPECT_EQ(stopping.polls, 3);
    EXPECT_EQ(list.selected(), 0u);
    EXPECT_TRUE(appState().gfindstop);
    EXPECT_EQ(notFoundMessages(), 0);
    ASSERT_FALSE(stopping.waits.empty());
    EXPECT_EQ(stopping.waits.front(), kSearchWaitText);
    // The wait text is taken off again with an empty one, even when the search was stopped.
    EXPECT_EQ(stopping.waits.back(), "");
    // The next search clears the stop flag.
    EXPECT_TRUE(searchFromDialog(list, "цей", screen));
    EXPECT_EQ(list.selected(), 2u);
}

}  // namespace
}  // namespace pelt::shell
