/*
 * Checks the toolbars in three layers. The declarations of the two toolbars are compared with
 * hand-written tables, and each button's call is run against a FakeToolbarTarget that records what
 * was called. ToolbarController passes clicks to the one active window, which turns its buttons on
 * and off through ToolbarSwitches as it gains and loses that role. ToolbarSwitches in turn tells
 * an observer about real changes only.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "fake_toolbar_target.h"
#include "shell/menu/toolbar_controller.h"
#include "shell/menu/toolbar_decl.h"

namespace pelt::shell::menu {
namespace {

using testing::FakeToolbarTarget;

struct ButtonRow {
    std::string name;  // "|" for a separator
    std::string caption;
    std::string picture;
    std::string tooltip;
    // The text the fake target records, argument included, which tells apart buttons that share a
    // method: cmdSumAll gives do_sum_uorg(0), cmdMinusAll gives do_sum_uorg(1).
    std::string call;
};

void expectToolbar(const ToolbarDecl& toolbar, std::string_view name, std::string_view windowName,
                   std::string_view caption, const std::vector<ButtonRow>& rows) {
    EXPECT_EQ(toolbar.name, name);
    EXPECT_EQ(toolbar.windowName, windowName);
    EXPECT_EQ(toolbar.caption, caption);
    ASSERT_EQ(toolbar.items.size(), rows.size()) << toolbar.name;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& item = toolbar.items[i];
        const auto& row = rows[i];
        SCOPED_TRACE(std::string(toolbar.name) + " " + row.name);
        // The remaining fields of a separator row are blanks that nothing compares, and a
        // separator's call is not run.
        if (row.name == "|") {
            EXPECT_TRUE(item.isSeparator());
            continue;
        }
        // Has to stop here on a mismatch, before the call of an item that should have been a
        // button is run.
        ASSERT_FALSE(item.isSeparator());
        EXPECT_EQ(item.name, row.name);
        EXPECT_EQ(item.caption, row.caption);
        EXPECT_EQ(item.picture, row.picture);
        EXPECT_EQ(item.tooltip, row.tooltip);
        // A new target for each item, so calls holds no entries from earlier buttons and the
        // comparison demands exactly one recorded call.
        FakeToolbarTarget target;
        item.call(target);
        EXPECT_EQ(target.calls, std::vector<std::string>{row.call});
    }
}

TEST(ToolbarDeclarations, SearchToolbar) {
    expectToolbar(searchToolbar(), "tbr_search", "TBRSEARCH", "Пошук-Фільтр",
                  {
                      {"cmdSearch", "", "find.bmp", "Пошук далі...", "do_search"},
                      {"cmdFindBeg", "", "find_begin.bmp", "Пошук з початку документу", "do_new_search"},
                      {"|", "", "", "", ""},
                      {"cmdFilter", "", "filter.bmp", "Фільтр", "do_filter"},
                      {"cmdClearFilter", "", "clear_filter.bmp", "Зняти фільтр", "do_clear_filter"},
                  });
}

TEST(ToolbarDeclarations, ReportToolbar) {
    const ButtonRow separator{"|", "", "", "", ""};
    // The row after the last button is a separator too, so 19 items are expected: 14 buttons and 5
    // separators.
    expectToolbar(
        reportToolbar(), "tbr_koshto", "TBRKOSHTO", "Кошторис & +",
        {
            {"cmd1", "Затвержено", "", "Затвержено кошторисом на рік", "do_koshto_1"},
            {"cmd2", "План", "", "План асигнувань за звітний період", "do_koshto_2"},
            {"cmd3", "Ліміти", "", "Ліміти асигнувань звітного періоду", "do_koshto_3"},
            {"cmd4", "Залишок", "", "Залишок на початок року", "do_koshto_4"},
            separator,
            {"cmdSumForAllKpk", "КПК+", "round_1.bmp", "Створити звіт по всім КПК за поточний період",
             "do_sum_for_all_kpk"},
            separator,
            {"cmdSumAll", "", "s_all.bmp", "Підсумовувати з урахуванням даних підзвітних організацій",
             "do_sum_uorg(0)"},
            {"cmdMinusAll", "", "m_all.bmp", "Відняти дані підзвітних організацій", "do_sum_uorg(1)"},
            separator,
            {"cmdRound", "", "round_1.bmp", "Округлити до грн.", "do_round(0)"},
            {"cmdDiv1000", " / 1000", "", "перевести в тысячи", "do_div_1000"},
            {"cmdSetNull", "0", "", "Обнулить отчет", "set_null"},
            {"cmdCopyColBuf", "", "copy_col.bmp", "Копіювати стовпчик", "DoCopyColBuf"},
            {"cmdCopyColTo", "", "copy_col2.bmp", "Вставити стовпчик", "DoCopyColTo"},
            separator,
            {"cmdParus", "В парус...", "", "Передати дані формы за поточний період в парус...",
             "do_send_to_parus"},
            {"cmdSendToK", "Передати...", "", "Передати дані формы за поточний період в казначейство...",
             "do_send_to_k"},
            separator,
        });
}

TEST(ToolbarDeclarations, EveryButtonSitsOnceAndIsFoundByItsName) {
    std::set<ToolbarButton> seen;
    for (const auto* toolbar : {&searchToolbar(), &reportToolbar()}) {
        for (const auto& item : toolbar->items) {
            if (item.isSeparator()) continue;
            // insert() reports false for a button already seen, in this toolbar or the other. The
            // size check at the end covers the opposite case, a button that sits in neither: the 4
            // search buttons and 14 report buttons of the tables above must together make up
            // kToolbarButtonCount.
            EXPECT_TRUE(seen.insert(*item.button).second) << item.name;
            EXPECT_EQ(toolbarItem(*item.button).name, item.name);
        }
    }
    EXPECT_EQ(seen.size(), kToolbarButtonCount);
}

TEST(ToolbarController, NoActiveWindowMeansNothingEnabledAndClicksDoNothing) {
    ToolbarController controller;
    for (std::size_t i = 0; i < kToolbarButtonCount; ++i) {
        // The cast relies on the buttons being numbered without gaps from 0 to kToolbarButtonCount
        // - 1.
        const auto button = static_cast<ToolbarButton>(i);
        EXPECT_FALSE(controller.switches().isEnabled(button));
        EXPECT_FALSE(controller.click(button));
    }

    // A window that leaves its buttons on when it stops being active still cannot be clicked.
    FakeToolbarTarget sticky;
    // No onDisable handler is set, so the filter button stays on after deactivate(). The click is
    // then refused for want of an active window and not because of the switch, and calls shows no
    // do_filter.
    sticky.onEnable = [](ToolbarSwitches& s) { s.setEnabled(ToolbarButton::cmdFilter, true); };
    controller.activate(sticky);
    controller.deactivate(sticky);
    EXPECT_TRUE(controller.switches().isEnabled(ToolbarButton::cmdFilter));
    EXPECT_FALSE(controller.click(ToolbarButton::cmdFilter));
    EXPECT_EQ(sticky.calls, (std::vector<std::string>{"enable_tbr", "disable_tbr"}));
}

TEST(ToolbarController, ActiveWindowDrivesButtonsAndReceivesClicks) {
    ToolbarController controller;
    // Form 2 names columns for the estimate commands 1, 2 and 4 and has no subordinates.
    constexpr std::array driven{ToolbarButton::cmdSearch, ToolbarButton::cmd1, ToolbarButton::cmd2,
                                ToolbarButton::cmd4, ToolbarButton::cmdSumAll};
    FakeToolbarTarget form2;
    form2.onEnable = [&](ToolbarSwitches& s) {
        for (auto b : driven) s.setEnabled(b, true);
    };
    form2.onDisable = [&](ToolbarSwitches& s) {
        for (auto b : driven) s.setEnabled(b, false);
    };
    FakeToolbarTarget book;
    book.onEnable = [](ToolbarSwitches& s) { s.setEnabled(ToolbarButton::cmdSearch, true); };

    controller.activate(form2);
    EXPECT_EQ(controller.activeWindow(), &form2);
    EXPECT_TRUE(controller.switches().isEnabled(ToolbarButton::cmd2));
    EXPECT_FALSE(controller.switches().isEnabled(ToolbarButton::cmd3));
    EXPECT_TRUE(controller.click(ToolbarButton::cmdSumAll));
    // form2 did not turn cmdMinusAll on, so the click returns false and leaves no entry in calls.
    EXPECT_FALSE(controller.click(ToolbarButton::cmdMinusAll));
    EXPECT_EQ(form2.calls, (std::vector<std::string>{"enable_tbr", "do_sum_uorg(0)"}));

    // Switching to another window deactivates the first one before the second sets its buttons.
    controller.activate(book);
    EXPECT_EQ(form2.calls.back(), "disable_tbr");
    EXPECT_FALSE(controller.switches().isEnabled(ToolbarButton::cmd2));
    // Both windows use cmdSearch, so it shows the order: if book set its buttons before form2 was
    // deactivated, form2's onDisable would turn the shared button off again.
    EXPECT_TRUE(controller.switches().isEnabled(ToolbarButton::cmdSearch));
    EXPECT_TRUE(controller.click(ToolbarButton::cmdSearch));
    EXPECT_EQ(book.calls, (std::vector<std::string>{"enable_tbr", "do_search"}));

    // Deactivating a window that is not the active one changes nothing.
    controller.deactivate(form2);
    EXPECT_EQ(controller.activeWindow(), &book);
    EXPECT_EQ(form2.calls.back(), "disable_tbr");
    // The back() check would also hold if a second disable_tbr had been added; the count rules
    // that out.
    EXPECT_EQ(std::count(form2.calls.begin(), form2.calls.end(), "disable_tbr"), 1);
}

// Four calls, two reports. Switches start off, so the first false changes nothing; the first true
// is reported, the repeated true is not, and the last false is.
TEST(ToolbarSwitches, ObserverHearsOnlyChanges) {
    ToolbarSwitches switches;
    std::vector<std::pair<ToolbarButton, bool>> heard;
    switches.setObserver([&](ToolbarButton b, bool on) { heard.emplace_back(b, on); });
    switches.setEnabled(ToolbarButton::cmdRound, false);
    switches.setEnabled(ToolbarButton::cmdRound, true);
    switches.setEnabled(ToolbarButton::cmdRound, true);
    switches.setEnabled(ToolbarButton::cmdRound, false);
    EXPECT_EQ(heard, (std::vector<std::pair<ToolbarButton, bool>>{{ToolbarButton::cmdRound, true},
                                                                  {ToolbarButton::cmdRound, false}}));
}

}  // namespace
}  // namespace pelt::shell::menu
