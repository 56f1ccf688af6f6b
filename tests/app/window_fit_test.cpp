/*
 * Checks the size and position arithmetic for windows with plain numbers, without opening a
 * window.
 */
#include "app/window_fit.h"

#include <gtest/gtest.h>

using namespace pelt::app;

TEST(WindowFit, OpeningSizeIsReadableButNeverBeyondTheArea) {
    EXPECT_EQ(openingSize({300, 200}, {720, 460}, {1000, 700}), (Size{720, 460}));
    EXPECT_EQ(openingSize({900, 600}, {720, 460}, {1000, 700}), (Size{900, 600}));
    EXPECT_EQ(openingSize({3000, 2000}, {720, 460}, {1000, 700}), (Size{1000, 700}));
    // An empty readable size sets no lower limit.
    EXPECT_EQ(openingSize({300, 200}, {}, {1000, 700}), (Size{300, 200}));
}

TEST(WindowFit, WindowIsMovedWholeIntoTheArea) {
    const Rect area{0, 0, 1000, 700};
    EXPECT_EQ(keepInside({100, 50}, {400, 300}, area), (Point{100, 50}));
    // Pulled back by its own size: 1000 - 400 = 600 and 700 - 300 = 400.
    EXPECT_EQ(keepInside({800, 600}, {400, 300}, area), (Point{600, 400}));
    EXPECT_EQ(keepInside({-20, -5}, {400, 300}, area), (Point{0, 0}));
    // Too large to fit, so it starts at the area's top left corner.
    EXPECT_EQ(keepInside({50, 50}, {1200, 900}, area), (Point{0, 0}));
    EXPECT_EQ(keepInside({0, 0}, {400, 300}, {100, 60, 1000, 700}), (Point{100, 60}));
}

TEST(WindowFit, CentredOverAWindowAndStillOnTheScreen) {
    const Rect screen{0, 0, 1280, 800};
    EXPECT_EQ(centredOver({0, 0, 1280, 800}, {400, 200}, screen), (Point{440, 300}));
    // A main window at the screen's bottom edge: the dialog is lifted onto the screen.
    EXPECT_EQ(centredOver({600, 600, 600, 400}, {400, 300}, screen), (Point{700, 500}));
}
