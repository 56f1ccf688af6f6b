#include "platform/text/key_positions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelt::text {
namespace {

// Far more keys than the table was made for, so that it grows several times: each key keeps its
// position, found again without being added twice, and a key never added, an empty one included, is
// not found.
TEST(KeyPositions, EveryKeyKeepsItsPositionAsTheTableGrows) {
    std::vector<std::string> keys;
    KeyPositions positions(4);
    const auto keyAt = [&](std::size_t at) { return std::string_view(keys[at]); };
    for (int i = 0; i < 1000; ++i) {
        keys.push_back("K" + std::to_string(i * 7));
        EXPECT_EQ(positions.findOrAdd(keys.back(), keyAt), std::pair(keys.size() - 1, true));
    }
    EXPECT_EQ(positions.size(), 1000U);
    for (std::size_t at = 0; at < keys.size(); ++at) {
        EXPECT_EQ(positions.find(keys[at], keyAt), at) << keys[at];
        EXPECT_EQ(positions.findOrAdd(keys[at], keyAt), std::pair(at, false)) << keys[at];
    }
    EXPECT_EQ(positions.size(), 1000U);
    for (const std::string missing : {"K1", "K", "", "K6993 ", "k7"})
        EXPECT_EQ(positions.find(missing, keyAt), std::nullopt) << missing;
}

}  // namespace
}  // namespace pelt::text
