#include <gtest/gtest.h>

#include "framework/base/form_add_layout.h"
#include "framework/base/spr_fast_layout.h"
#include "framework/base/window_placement.h"

namespace pelt::framework {
namespace {

TEST(WindowPlacement, CascadesOnlyWhenTheWindowStillFits) {
    const Size window{300, 200};
    const Size main{1000, 700};
    EXPECT_EQ(cascadePosition(Point{100, 50}, window, main, false), (Point{120, 70}));
    EXPECT_EQ(cascadePosition(Point{100, 50}, window, main, true), std::nullopt);
    EXPECT_EQ(cascadePosition(std::nullopt, window, main, false), std::nullopt);
    // Right edge exactly at the main window's edge does not fit.
    EXPECT_EQ(cascadePosition(Point{680, 50}, window, main, false), std::nullopt);
    EXPECT_EQ(cascadePosition(Point{100, 480}, window, main, false), std::nullopt);
    EXPECT_EQ(cascadePosition(Point{679, 479}, window, main, false), (Point{699, 499}));
}

TEST(FormAddLayout, LabelsShortenForWideColumnsAndBoxesStopAt200) {
    const std::vector<GridColumn> columns = {{std::string(60, 'a'), 75}, {"  Сума  ", 350}};
    const auto narrow = layoutFormAdd({columns[0]});
    ASSERT_EQ(narrow.size(), 1U);
    EXPECT_EQ(narrow[0].label, (Rect{25, 47, 305, kFormAddRowHeight}));
    EXPECT_EQ(narrow[0].box, (Rect{306, 47, 75, kFormAddRowHeight}));

    // With a column 350 wide the limit (3 characters) is below the caption, and boxes stop at 200.
    const auto wide = layoutFormAdd(columns);
    ASSERT_EQ(wide.size(), 2U);
    EXPECT_EQ(wide[1].label, (Rect{25, 69, 30, kFormAddRowHeight}));
    EXPECT_EQ(wide[1].box.width, 200);
    // Caption length counts characters, not bytes; a limit of 1 or less leaves the caption whole.
    EXPECT_EQ(layoutFormAdd({{"Сума", 10}})[0].label.width, 40);
    EXPECT_EQ(layoutFormAdd({{"abcdef", 370}})[0].label.width, 60);

    EXPECT_EQ(mainTableAlias("bol_spr"), "bol_main");
    EXPECT_EQ(mainTableAlias("a_b_c"), "a_main");
    EXPECT_EQ(mainTableAlias("plain"), std::nullopt);
}

TEST(SprFastLayout, KeepsMinimumSizeMarginsAndButtonOffset) {
    const Rect grid{8, 10, 300, 180};
    const Point buttons{230, 202};  // 78 left of the grid's right edge
    const SprFastLayout small = layoutSprFast({200, 100}, grid, buttons, 2);
    EXPECT_EQ(small.form, kSprFastMinSize);
    EXPECT_EQ(small.grid, (Rect{8, 10, 347 - 16, 259 - 10 - 47}));
    EXPECT_EQ(small.buttons, (Point{small.grid.right() - 78, 10 + small.grid.height + 12}));
    EXPECT_EQ(small.singleColumnWidth, std::nullopt);

    const SprFastLayout big = layoutSprFast({600, 400}, grid, buttons, 1);
    EXPECT_EQ(big.grid.width, 584);
    EXPECT_EQ(big.singleColumnWidth, 544);
}

}  // namespace
}  // namespace pelt::framework
