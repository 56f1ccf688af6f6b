#include "framework/imports/text_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelt::framework::imports {
namespace {

TEST(TextIds, TheSameKeyGetsTheSameNumberAndItsTextDecodedOnce) {
    // "Ї ПДВ" and "ї пдв" in Windows-1251, told apart by their bytes; the empty key is a text too.
    TextIds ids(&dbf::ByteDecoder::of(text::CodePage::Cp1251));
    const std::vector<std::string> keys = {
        "\xAF \xCF\xC4\xC2", "\xBF \xEF\xE4\xE2", "\xAF \xCF\xC4\xC2", "", "\xAF \xCF\xC4\xC2", "",
        "\xBF \xEF\xE4\xE2"};
    std::vector<std::uint32_t> got;
    for (const std::string& k : keys) got.push_back(ids.add(k));
    EXPECT_EQ(got, (std::vector<std::uint32_t>{0, 1, 0, 2, 0, 2, 1}));
    ASSERT_EQ(ids.size(), 3U);
    EXPECT_EQ(ids.text(0), "Ї ПДВ");
    EXPECT_EQ(ids.text(1), "ї пдв");
    EXPECT_EQ(ids.text(2), "");
}

TEST(TextIds, KeysThatAreTextsKeepTheirNumbersAsTheTableGrows) {
    TextIds ids;
    // Numbers sharing their first digits, and the text of one number a prefix of another's.
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(ids.add("А" + std::to_string(i)), static_cast<std::uint32_t>(i));
    for (int i = 4999; i >= 0; --i)
        ASSERT_EQ(ids.add("А" + std::to_string(i)), static_cast<std::uint32_t>(i));
    EXPECT_EQ(ids.size(), 5000U);
    EXPECT_EQ(ids.text(0), "А0");
    EXPECT_EQ(ids.text(12), "А12");
    EXPECT_EQ(ids.text(4999), "А4999");
}

}  // namespace
}  // namespace pelt::framework::imports
