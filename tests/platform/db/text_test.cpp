/*
 * Checks that a text value keeps its bytes however it is copied, moved, swapped, assigned or
 * compared. One list of sample texts feeds the first test, singly and in pairs, with std::string
 * as the measure of what is right. The other tests compare Text with other string types and read
 * texts and dates back out of Value.
 */
#include "platform/db/text.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/db/value.h"

namespace pelt::db {
namespace {

// Lengths around the 15 bytes kept in place, Cyrillic (two bytes a letter) and a zero byte inside.
const std::vector<std::string> kTexts = {
    "",
    "X",
    "123456789012345",
    "1234567890123456",
    "Оплата праці",
    std::string("a\0b", 3),
    std::string(300, 'z'),
    "Предмети, матеріали, обладнання та інвентар",
};

TEST(TextTest, KeepsEveryByteThroughCopiesMovesAndSwaps) {
    for (const std::string& given : kTexts) {
        SCOPED_TRACE(given.size());
        Text text(given);
        EXPECT_EQ(text.view(), given);
        EXPECT_EQ(text.size(), given.size());
        EXPECT_EQ(text.empty(), given.empty());

        Text copy(text);
        EXPECT_EQ(copy.str(), given);
        Text moved(std::move(copy));
        EXPECT_EQ(moved.view(), given);
        EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a moved text is left empty

        for (const std::string& other : kTexts) {
            Text a(given), b(other);
            // The swap crosses the two, a = b then brings given back into a, and the move from a
            // temporary puts other back into b, so the comparisons below have known operands.
            a.swap(b);
            EXPECT_EQ(a.view(), other);
            EXPECT_EQ(b.view(), given);
            a = b;
            EXPECT_EQ(a.view(), given);
            b = Text(other);
            EXPECT_EQ(b.view(), other);
            EXPECT_EQ(a == b, given == other);
            // std::string orders by unsigned bytes, so "X" (0x58) comes before a Cyrillic lead
            // byte such as 0xD0.
            EXPECT_EQ((a <=> b) < 0, given < other);
        }
        Text& self = text;
        text = self;
        EXPECT_EQ(text.view(), given);
    }
}

TEST(TextTest, ComparesWithEveryKindOfTextAsItsBytes) {
    const Text long_("Предмети, матеріали, обладнання та інвентар");
    EXPECT_TRUE(long_ == std::string("Предмети, матеріали, обладнання та інвентар"));
    EXPECT_TRUE(long_ != std::string_view("Предмети, матеріали, обладнання"));
    EXPECT_TRUE(Text("X") == "X");
    EXPECT_TRUE("X" != Text("x"));
    EXPECT_TRUE(Text("") == Text());
}

TEST(TextTest, AValueHoldsItsTextAndDateInTheSmallerCell) {
    EXPECT_EQ(Value(std::string(40, 'a')).text(), std::string(40, 'a'));
    EXPECT_EQ(Value(DateText{"2024-02-29 23:59:59"}).date(), "2024-02-29 23:59:59");
    EXPECT_EQ(Value("Оплата праці"), Value(std::string_view("Оплата праці")));
    // Equal characters are not enough: a plain text and a date differ in kind.
    EXPECT_NE(Value("1"), Value(DateText{"1"}));
}

}  // namespace
}  // namespace pelt::db
