/*
 * Tests conversion between UTF-8 and the single-byte pages 1251 and 866, first against fixed bytes
 * and then by round trips over all 256 byte values. A character the page lacks is reported in two
 * ways: encode throws CodePageError, while cp1251ByteOf returns -1. nextCodePoint reads one
 * character, moves the position past it and answers malformed input with U+FFFD.
 */
#include "platform/text/codepage.h"

#include <gtest/gtest.h>

namespace pelt::text {
namespace {

TEST(CodePage, EncodesUkrainianLettersToTheirBytes) {
    struct Case {
        CodePage page;
        std::string_view utf8;
        std::string_view bytes;
    };
    const Case cases[] = {
        {CodePage::Cp1251, "ҐґІіЇїЄє№", "\xA5\xB4\xB2\xB3\xAF\xBF\xAA\xBA\xB9"},
        {CodePage::Cp1251, "Ая Ёё €", "\xC0\xFF \xA8\xB8 \x88"},
        {CodePage::Cp1251, "plain ASCII 09~", "plain ASCII 09~"},
        {CodePage::Cp866, "Апря", "\x80\xAF\xE0\xEF"},
        {CodePage::Cp866, "ЄєЇї№", "\xF2\xF3\xF4\xF5\xFC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        // Comparing with listed bytes catches a mistake made alike in both directions, which a
        // round trip would hide.
        EXPECT_EQ(encode(c.utf8, c.page), c.bytes);
        EXPECT_EQ(decode(c.bytes, c.page), c.utf8);
    }
}

TEST(CodePage, EveryByteDecodesAndEncodesBackToItself) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    for (const CodePage page : {CodePage::Cp1251, CodePage::Cp866}) {
        EXPECT_EQ(encode(decode(all, page), page), all);
    }
    // 1251 leaves 0x98 unassigned; it still survives a round trip.
    EXPECT_EQ(fromCp1251("\x98"), "\u0098");
    for (int b = 0; b < 256; ++b) {
        const std::string utf8 = fromCp1251(std::string(1, static_cast<char>(b)));
        std::size_t pos = 0;
        // The result must be the unsigned byte value: 0xFF decodes to "я" and has to come back as
        // 255, since -1 already means that the page lacks the character.
        EXPECT_EQ(cp1251ByteOf(nextCodePoint(utf8, pos)), b);
    }
}

TEST(CodePage, CharactersThePageLacksAreNamedInTheError) {
    struct Case {
        CodePage page;
        std::string_view utf8;
        std::string_view named;
    };
    const Case cases[] = {
        {CodePage::Cp866, "Іван", "\"І\""},      {CodePage::Cp866, "ґанок", "\"ґ\""},
        {CodePage::Cp866, "сума €", "\"€\""},    {CodePage::Cp1251, "усмішка 😀", "\"😀\""},
        {CodePage::Cp1251, "Ω", "\"Ω\""},        {CodePage::Cp1251, "bad \xFF byte", "UTF-8"},
        {CodePage::Cp1251, "cut \xD0", "UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        try {
            encode(c.utf8, c.page);
            ADD_FAILURE() << "no error";
        } catch (const CodePageError& e) {
            // The message has to quote the character that could not be stored; for malformed input
            // it is enough that it mentions UTF-8.
            EXPECT_NE(std::string_view(e.what()).find(c.named), std::string_view::npos) << e.what();
        }
    }
}

TEST(CodePage, Cp1251ByteOfCharactersOutsideThePage) {
    EXPECT_EQ(cp1251ByteOf(U'Ω'), -1);
    EXPECT_EQ(cp1251ByteOf(U'\U0001F600'), -1);
    // U+FFFD is what nextCodePoint gives for broken input, so it must not map to a byte of the
    // page.
    EXPECT_EQ(cp1251ByteOf(U'\uFFFD'), -1);
}

TEST(CodePage, NextCodePointRejectsMalformedSequences) {
    struct Case {
        std::string_view utf8;
        char32_t expected;
        std::size_t advance;
    };
    const Case cases[] = {
        {"ї", U'ї', 2},
        {"€", U'€', 3},
        {"😀", U'\U0001F600', 4},
        {"\xC0\x80", U'\uFFFD', 1},          // overlong NUL
        {"\xE0\x80\xAF", U'\uFFFD', 1},      // overlong "/"
        {"\xED\xA0\x80", U'\uFFFD', 1},      // surrogate
        {"\xF4\x90\x80\x80", U'\uFFFD', 1},  // past U+10FFFF
        {"\xE2\x82", U'\uFFFD', 1},          // cut short
        {"\xD0x", U'\uFFFD', 1},             // missing continuation
        {"\x80", U'\uFFFD', 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.utf8));
        std::size_t pos = 0;
        EXPECT_EQ(nextCodePoint(c.utf8, pos), c.expected);
        // A malformed sequence moves the position by one byte only, so reading resumes right
        // behind it: after the lone \xD0 the "x" is still read as a letter of its own.
        EXPECT_EQ(pos, c.advance);
    }
}

}  // namespace
}  // namespace pelt::text
