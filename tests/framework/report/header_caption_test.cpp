/*
 * Checks how gridHeaderText turns a printed caption with dash fillers into a short header of
 * several lines.
 */
#include <gtest/gtest.h>

#include "framework/report/header_caption.h"

namespace pelt::framework::report {
namespace {

TEST(GridHeaderText, WrapsWordsJoinsSplitWordsAndPutsTheNumberLast) {
    struct Case {
        const char* caption;
        const char* header;
    };
    // A line of 14 characters stays whole ("Касові видатки"), while 15 would wrap ("Код
    // економічноЇ"). A hyphen that ends a word part joins it to the next, but one with spaces on
    // both sides stays.
    const Case cases[] = {
        {"Залишок на початок звітного року ------------------------------------ 6",
         "Залишок на\nпочаток\nзвітного року\n6"},
        {"Затверд- жено на звітний рік -------------------------- 4", "Затверджено на\nзвітний рік\n4"},
        {"Код економіч- ноЇ класи- фікаціЇ видатків ------------------- 2",
         "Код\nекономічноЇ\nкласифікаціЇ\nвидатків\n2"},
        {"Показники ---- 1", "Показники\n1"},
        {"Сума", "Сума"},
        {"Б/с - рахунок", "Б/с - рахунок"},
        {"Касові видатки -------------------- усього ------- 10", "Касові видатки\nусього\n10"},
    };
    for (const auto& c : cases) EXPECT_EQ(gridHeaderText(c.caption), c.header) << c.caption;
}

}  // namespace
}  // namespace pelt::framework::report
