/*
 * Pins down the fixed-point Decimal, a 64-bit mantissa with a count of decimals, through tables of
 * cases run in loops. Results are compared as text or as mantissa and scale where the number of
 * decimals matters, since comparison treats 1.50 and 1.5 as equal. Rounding goes half away from
 * zero, and a result the mantissa cannot hold must throw DecimalError.
 */
#include "platform/db/decimal.h"

#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace pelt::db {
namespace {

// The throw turns a mistyped literal into a failed test instead of a read of an empty result.
Decimal d(const char* text) {
    const auto parsed = Decimal::parse(text);
    if (!parsed) throw std::invalid_argument(text);
    return *parsed;
}

TEST(DecimalTest, ArithmeticAndRounding) {
    struct Case {
        const char* what;
        std::function<Decimal()> compute;
        const char* expected;  // toString(): every decimal of the result's scale
    };
    // Worked cases: 0.000125 * 0.5 is 0.0000625, seven decimals, so it rounds to 0.000063. The
    // dividend 10^17 at two more decimals is 10^19, past INT64_MAX (about 9.22 * 10^18), though
    // its third fits. 100000000000000001 / -2.00 is -50000000000000000.5, and the half moves away
    // from zero.
    const Case cases[] = {
        {"sum keeps the larger scale", [] { return d("1.25") + d("2.5"); }, "3.75"},
        {"difference below zero", [] { return d("0.25") - d("1.5"); }, "-1.25"},
        {"product adds scales", [] { return d("1.5") * d("-1.5"); }, "-2.25"},
        {"product beyond six decimals rounds", [] { return d("0.000125") * d("0.5"); }, "0.000063"},
        {"half rounds up", [] { return d("2.675").rounded(2); }, "2.68"},
        {"negative half rounds away from zero", [] { return d("-2.675").rounded(2); }, "-2.68"},
        {"below half rounds down", [] { return d("2.674999").rounded(2); }, "2.67"},
        {"minus half a kopeck", [] { return d("-0.005").rounded(2); }, "-0.01"},
        {"half to whole", [] { return d("0.5").rounded(0); }, "1"},
        {"minus half to whole", [] { return d("-0.5").rounded(0); }, "-1"},
        {"widening keeps the value", [] { return d("12.34").rescaled(3); }, "12.340"},
        {"quotient rounds half away", [] { return Decimal::divide(d("-2"), d("3"), 2); }, "-0.67"},
        {"quotient of scaled amounts", [] { return Decimal::divide(d("10.00"), d("0.3"), 3); }, "33.333"},
        {"quotient half a unit below zero", [] { return Decimal::divide(d("-1"), d("8"), 2); }, "-0.13"},
        // Dividends and products beyond 64 bits, with quotients that fit.
        {"quotient of a dividend beyond 64 bits",
         [] { return Decimal::divide(Decimal(100'000'000'000'000'000), Decimal(3), 2); },
         "33333333333333333.33"},
        {"half rounds away beyond 64 bits",
         [] { return Decimal::divide(Decimal(100'000'000'000'000'001), Decimal::fromMantissa(-200, 2), 0); },
         "-50000000000000001"},
        {"product beyond 64 bits rounds to six decimals",
         [] { return Decimal::fromMantissa(100'000'000'000'000'001, 6) * d("1.50"); }, "150000000000.000002"},
        {"sum up to the largest mantissa",
         [] { return Decimal::fromMantissa(INT64_MAX - 1, 2) + Decimal::fromMantissa(1, 2); },
         "92233720368547758.07"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.compute().toString(), c.expected) << c.what;
}

TEST(DecimalTest, OverflowAndBadScaleThrow) {
    // Each limit is passed by little, so a wrapped result would look like a number: INT64_MAX / 5
    // times ten is about twice the limit, and INT64_MIN has no positive counterpart to negate to.
    // Scale 7 is one more than the six decimals allowed.
    const std::function<Decimal()> failing[] = {
        [] { return Decimal::fromMantissa(INT64_MAX, 0) + Decimal(1); },
        [] { return Decimal::fromMantissa(INT64_MIN, 0) - Decimal(1); },
        [] { return Decimal::fromMantissa(INT64_MAX, 2) + Decimal::fromMantissa(1, 2); },
        [] { return Decimal::fromMantissa(INT64_MIN, 2) - Decimal::fromMantissa(1, 2); },
        [] { return -Decimal::fromMantissa(INT64_MIN, 0); },
        [] { return Decimal::fromMantissa(INT64_MAX / 5, 2).rescaled(3); },
        [] { return Decimal::fromMantissa(INT64_MAX / 2, 0) * Decimal(3); },
        [] { return Decimal::divide(Decimal(1), Decimal(0), 2); },
        [] { return Decimal(1).rescaled(7); },
        [] { return Decimal::fromDouble(1e300, 2); },
    };
    for (std::size_t i = 0; i < std::size(failing); ++i)
        EXPECT_THROW(failing[i](), DecimalError) << "case " << i;
}

// The mark is the value, not the mantissa: -100 at two decimals is -1.00 and counts, -1 at two
// decimals is -0.01 and does not.
TEST(DecimalTest, CrossMarkIsMinusOneAtAnyScale) {
    EXPECT_TRUE(Decimal(-1).isCross());
    EXPECT_TRUE(Decimal::fromMantissa(-100, 2).isCross());
    EXPECT_FALSE(Decimal::fromMantissa(-1, 2).isCross());
    EXPECT_FALSE(Decimal(1).isCross());
}

TEST(DecimalTest, ParsesUserTexts) {
    struct Case {
        const char* text;
        std::int64_t mantissa;
        int scale;
    };
    // C2 A0 is a no-break space in UTF-8; its literal is split because a hex escape would swallow
    // the digits after it. The seventh decimal rounds, 0.1234565 to 123457. INT64_MIN must parse
    // although the same digits without the minus are refused below.
    const Case cases[] = {
        {"1 234,56", 123456, 2},
        {"1\xC2\xA0"
         "234.5",
         12345, 1},
        {"-0.005", -5, 3},
        {"  +7 ", 7, 0},
        {"- 12", -12, 0},
        {"0.1234565", 123457, 6},
        {"-9223372036854775808", INT64_MIN, 0},
    };
    for (const Case& c : cases) {
        const auto parsed = Decimal::parse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->mantissa(), c.mantissa) << c.text;
        EXPECT_EQ(parsed->scale(), c.scale) << c.text;
    }
    // The last text ends in half of a no-break space, which must not pass for a separator.
    for (const char* bad : {"", " ", "abc", "1,2,3", "12-", "--1", "1.2.3", "1e5", "9223372036854775808",
                            "12345678901234567890", "1\xC2"})
        EXPECT_FALSE(Decimal::parse(bad)) << bad;
}

TEST(DecimalTest, ComparesAcrossScales) {
    EXPECT_EQ(d("1.50"), d("1.5"));
    EXPECT_LT(d("-0.01"), Decimal(0));
    EXPECT_GT(d("0.000001"), Decimal(0));
    // Bringing both to six decimals would multiply the right side by 10^6 and overflow, so the
    // comparison must manage without a 64-bit common scale.
    EXPECT_LT(Decimal::fromMantissa(INT64_MAX, 6), Decimal::fromMantissa(INT64_MAX, 0));
}

}  // namespace
}  // namespace pelt::db
