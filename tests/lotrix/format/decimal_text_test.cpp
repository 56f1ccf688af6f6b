#include "lotrix/engine/format/decimal_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace lotrix {
namespace {

TEST(DecimalText, WritesTheDigitsJustBeforeTheEnd) {
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "0"},
        {7, "7"},
        {10, "10"},
        {99, "99"},
        {100, "100"},
        {101, "101"},
        {12345, "12345"},
        {1000000, "1000000"},
        {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
    };
    for (const auto& [n, expected] : cases) {
        char buffer[24] = "###";
        char* const end = buffer + sizeof buffer - 1;
        *end = '|';
        const char* start = digitsBefore(end, n);
        EXPECT_EQ(std::string(start, static_cast<std::size_t>(end + 1 - start)), std::string(expected) + "|")
            << n;
        if (start > buffer + 3) {
            EXPECT_EQ(start[-1], '\0') << n;  // nothing written before
        }
    }
}

TEST(DecimalText, WritesAGivenCountOfDigitsWithLeadingZeros) {
    struct Case {
        std::uint64_t n;
        int count;
        const char* expected;
    };
    const Case cases[] = {{5, 2, "05"},  {123, 2, "23"},       {7, 1, "7"},       {0, 0, ""},
                          {0, 3, "000"}, {123456, 5, "23456"}, {42, 6, "000042"}, {9, 1, "9"}};
    for (const Case& c : cases) {
        char buffer[16] = {};
        char* const end = buffer + sizeof buffer;
        const char* start = digitsBefore(end, c.n, c.count);
        EXPECT_EQ(std::string(start, static_cast<std::size_t>(end - start)), c.expected)
            << c.n << " " << c.count;
    }
}

}  // namespace
}  // namespace lotrix
