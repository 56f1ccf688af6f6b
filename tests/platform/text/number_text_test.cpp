/*
 * Checks numberText, which lays out mantissa / 10^scale in a fixed width with a wanted number of
 * decimals. It rounds half away from zero and pads on the left; when the text is too wide it gives
 * up decimals, and when even the whole part does not fit it fills the width with stars.
 */
#include "platform/text/number_text.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

namespace pelt::text {
namespace {

TEST(NumberText, RightAlignedRoundedAndStarredWhenTooWide) {
    struct Case {
        std::int64_t mantissa;
        int scale;
        int width;
        int decimals;
        std::string_view expected;
    };
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    // Take 99.960 in width 4: 99.96 needs five places, one decimal rounds to 100.0, also five, so
    // no decimals remain and " 100" results. The smallest int64 is listed because its magnitude
    // does not fit the type and plain negation would overflow.
    const Case cases[] = {
        {123456, 2, 10, 2, "   1234.56"},
        {-123456, 2, 10, 2, "  -1234.56"},
        {12345, 3, 8, 2, "   12.35"},  // half away from zero
        {-12345, 3, 8, 2, "  -12.35"},
        {12344, 3, 8, 2, "   12.34"},
        {5, 1, 3, 0, "  1"},
        {-5, 1, 3, 0, " -1"},
        {-4, 1, 3, 0, "  0"},  // no "-0"
        {-4, 3, 6, 2, "  0.00"},
        {5, 2, 5, 2, " 0.05"},
        {7, 0, 6, 2, "  7.00"},  // more decimals than the value has
        {1230, 2, 7, 3, " 12.300"},
        {123456, 3, 5, 2, "123.5"},  // decimals dropped to fit
        {123456, 3, 4, 2, " 123"},
        {99960, 3, 4, 2, " 100"},  // rounding adds a digit
        {99999, 0, 5, 0, "99999"},
        {123456, 0, 5, 0, "*****"},
        {-12345, 0, 5, 0, "*****"},  // the sign needs a place too
        {0, 0, 1, 0, "0"},
        {kMin, 0, 20, 0, "-9223372036854775808"},
        {kMax, 18, 22, 18, "  9.223372036854775807"},
        {kMax, 18, 6, 2, "  9.22"},
        {kMax, 0, 10, 2, "**********"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.mantissa << " e-" << c.scale << " " << c.width << "," << c.decimals);
        EXPECT_EQ(numberText(c.mantissa, c.scale, c.width, c.decimals), c.expected);
    }
}

TEST(NumberText, RejectsImpossibleLayouts) {
    EXPECT_THROW(numberText(1, 0, 0, 0), std::invalid_argument);
    EXPECT_THROW(numberText(1, 0, 5, -1), std::invalid_argument);
    // Scale 18 is accepted above; 10^19 would no longer fit a signed 64-bit integer.
    EXPECT_THROW(numberText(1, 19, 5, 0), std::invalid_argument);
    EXPECT_THROW(numberText(1, -1, 5, 0), std::invalid_argument);
}

}  // namespace
}  // namespace pelt::text
