#include "lotrix/engine/format/c_format.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "lotrix/engine/format/format_value.h"

namespace lotrix {
namespace {

// The C library's text for the same format; the test binary runs in the "C" locale.
template <class... T>
std::string printed(const std::string& format, T... value) {
    std::vector<char> buf(2048);
    const int n = std::snprintf(buf.data(), buf.size(), format.c_str(), value...);
    return std::string(buf.data(), static_cast<std::size_t>(n));
}

TEST(CFormat, IntegersAsTheCLibraryPrintsThem) {
    const char* formats[] = {"%d",    "%i",    "%5d",   "%-5d|",   "%05d",   "%+d",  "% d",
                             "%+05d", "%.3d",  "%8.3d", "%-8.3d|", "%08.3d", "%.0d", "%u",
                             "%5u",   "%x",    "%#x",   "%#08x",   "%X",     "%#X",  "%o",
                             "%#o",   "%#.0o", "%hd",   "%hu",     "%hhd",   "%hhx", "<%d%%>"};
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const std::int32_t values[] = {0, 1, -1, 42, -42, 255, 65535, 70000, -70000, kMax, kMin};
    for (const std::string format : formats) {
        for (const std::int32_t v : values) {
            SCOPED_TRACE(testing::Message() << format << " " << v);
            const bool isSigned = format.find_first_of("di") != std::string::npos;
            const std::string expected =
                isSigned ? printed(format, v) : printed(format, static_cast<std::uint32_t>(v));
            EXPECT_EQ(applyCFormat(format, v), expected);
        }
    }
    EXPECT_EQ(applyCFormat("%lld", -1), "-1");
    EXPECT_EQ(applyCFormat("%llu", -1), "18446744073709551615");
    EXPECT_EQ(applyCFormat("%ld", -1), "-1");
    EXPECT_EQ(applyCFormat("%lu", -1), "4294967295");
    EXPECT_EQ(applyCFormat("%3c|", 65), "  A|");
    EXPECT_EQ(applyCFormat("a%cb", 0), "a");
}

TEST(CFormat, FloatingValuesAsTheCLibraryPrintsThem) {
    const char* formats[] = {"%f",    "%.2f", "%10.3f", "%-10.1f|", "%+.1f", "% .1f",  "%010.2f", "%.0f",
                             "%#.0f", "%F",   "%e",     "%.3e",     "%E",    "%.0e",   "%#.0e",   "%12.4e",
                             "%g",    "%.3g", "%#g",    "%#.3g",    "%G",    "%10.4g", "%-12g|",  "%.0g",
                             "%a",    "%A",   "%.3a",   "%+010a",   "%lf",   "x=%.2f;"};
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             -1.5,
                             1234.5678,
                             1e-5,
                             123456789.0,
                             1e22,
                             0.1,
                             2.0 / 3,
                             100000.0,
                             1e6,
                             -9.9999996e-5,
                             999999.4,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (const std::string format : formats) {
        for (const double v : values) {
            SCOPED_TRACE(testing::Message() << format << " " << v);
            EXPECT_EQ(applyCFormat(format, v), printed(format, v));
        }
    }
}

TEST(CFormat, FloatingValuesRoundHalfUpFromSeventeenDigits) {
    struct Case {
        const char* format;
        double value;
        std::string expected;
    };
    const Case cases[] = {
        {"%.2f", 0.125, "0.13"},
        {"%.2f", -0.125, "-0.13"},
        {"%.2f", 2.675, "2.67"},
        {"%.0f", 0.5, "1"},
        {"%.0f", 2.5, "3"},
        {"%.1f", 0.25, "0.3"},
        {"%.2e", 1.125, "1.13e+00"},
        {"%.3g", 2.5e-5, "2.5e-05"},
        {"%.1g", 0.25, "0.3"},
        {"%.2f", 9.995, "9.99"},
        {"%.2f", 9.9951, "10.00"},
        {"%.20f", 0.1, "0.10000000000000001000"},
        {"%.2f", 1e22, "10000000000000000000000.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.value);
        EXPECT_EQ(applyCFormat(c.format, c.value), c.expected);
    }
}

TEST(CFormat, TextsAsTheCLibraryPrintsThem) {
    const char* formats[] = {"%s", "%5s", "%-5s|", "%.2s", "%8.3s", "%-8.3s|", "%.0s", "(%s)"};
    const char* values[] = {"", "a", "abcdef"};
    for (const std::string format : formats) {
        for (const char* v : values) {
            SCOPED_TRACE(testing::Message() << format << " " << v);
            EXPECT_EQ(applyCFormat(format, std::string_view(v)), printed(format, v));
        }
    }
}

TEST(CFormat, LiteralTextNeedsNoValue) {
    EXPECT_EQ(applyCFormat("100%%", 1.0), "100%");
    EXPECT_EQ(applyCFormat("", 1.0), "");
    EXPECT_EQ(applyCFormat("abc", std::string_view("x")), "abc");
}

TEST(CFormat, RefusesWhatCannotBeHonouredSafely) {
    const char* refused[] = {
        "%",
        "%5",
        "abc%",
        "%n",
        "%hn",
        "%p",
        "%m",
        "%5%",
        "%*d",
        "%.*d",
        "%1$d",
        "%d%d",
        "%d%s",
        "%lc",
        "%ls",
        "%Ld",
        "%hf",
        "%hs",
        "%k",
        "%'d",
        "%513d",
        "%.513d",
        "%99999999999999999999d",
        "%D",
    };
    for (const char* format : refused) {
        SCOPED_TRACE(format);
        EXPECT_FALSE(parseCFormat(format).has_value());
        EXPECT_EQ(applyCFormat(format, 1), std::nullopt);
        EXPECT_EQ(applyCFormat(format, 1.0), std::nullopt);
        EXPECT_EQ(applyCFormat(format, std::string_view("x")), std::nullopt);
    }
    // A conversion for a value of another kind.
    EXPECT_EQ(applyCFormat("%s", 1.0), std::nullopt);
    EXPECT_EQ(applyCFormat("%s", 1), std::nullopt);
    EXPECT_EQ(applyCFormat("%f", 1), std::nullopt);
    EXPECT_EQ(applyCFormat("%c", 1.0), std::nullopt);
    EXPECT_EQ(applyCFormat("%d", std::string_view("x")), std::nullopt);
    // The bound itself is allowed.
    const std::string wide =
        "%" + std::to_string(kMaxFormatWidth) + "." + std::to_string(kMaxFormatWidth) + "f";
    EXPECT_EQ(applyCFormat(wide, -1e300)->size(), 1U + 301U + 1U + static_cast<std::size_t>(kMaxFormatWidth));
}

}  // namespace
}  // namespace lotrix
