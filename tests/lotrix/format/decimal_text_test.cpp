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

}  // namespace
}  // namespace lotrix
