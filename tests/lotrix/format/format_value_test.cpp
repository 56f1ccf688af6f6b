#include "lotrix/engine/format/format_value.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <string>

#include "lotrix/engine/format/cp1251_upper.h"
#include "lotrix/engine/format/macro_text.h"
#include "platform/text/codepage.h"

namespace lotrix {
namespace {

using pelt::text::toCp1251;

struct Case {
    std::string_view format;
    RawValue value;
    std::string expected;  // Windows-1251
};

// Each case formatted with a fresh format, and with one item format per text that every case of every
// letter shares, as a template item formats all its values: the codes it has read serve them all. The
// shared format also writes into one text that holds the case before's, as an item's output does.
void expectAll(char letter, const std::vector<Case>& cases) {
    static std::map<std::string, ItemFormat, std::less<>> shared;
    std::string out(40, '#');
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << letter << " \"" << c.format << "\"");
        EXPECT_EQ(FormatValue(letter, c.value, c.format), c.expected);
        const auto& item = shared.try_emplace(std::string(c.format), c.format).first->second;
        EXPECT_EQ(FormatValue(letter, c.value, item), c.expected);
        FormatValue(letter, c.value, item, out);
        EXPECT_EQ(out, c.expected);
    }
}

// Packed date of FormatValue's integer dates: n is the year code, 2005 -> 95, 2010 -> 0, 1911 -> 1.
constexpr std::int32_t packed(int n, int month, int day) { return n * 512 + month * 32 + day; }

TEST(FormatValue, FloatingAmounts) {
    expectAll('F', {
                       {"", 1234.5, "1234.50"},
                       {"", 0.0, ""},
                       {"", -0.0, ""},
                       {"", 0.001, "0.00"},
                       {"%10.2f", -1234.5, "  -1234.50"},
                       {"%10.2f,", 1234.5, "   1234,50"},
                       {"%.2f", 0.001, "0.00"},
                       {"%.2f", 0.125, "0.13"},
                       {"%.2f", 2.675, "2.67"},
                       {"%.0f", -2.5, "-3"},
                       {"%e", 12345.678, "1.234568e+04"},
                       {"%.2f \xE3\xF0\xED", 1.5, toCp1251("1.50 грн")},  // "грн" in Windows-1251
                       // Digit grouping.
                       {"%$.2f", 1234567.891, "1 234 567.89"},
                       {"%$.2f", -1234.0, "-1 234.00"},
                       {"%$.2f", -123.4, "- 123.40"},
                       {"%$.2f", 123.4, "123.40"},
                       {"%$.2f", 0.0, ""},
                       {"%$.2f,", 1234567.891, "1 234 567,89"},
                       {"%$12.2f", 1234.5, "1 234.50"},
                       {"%$.0f", 1234567890123.0, "1 234 567 890 123"},
                       {"%$.0f", 1e18, "1000 000 000 000 000 000"},
                       {"%$0 .2f", 0.0, "0"},
                       {"%$0 .2f", 1234.5, "1 234.50"},
                       {"%$s", 1.0, "..."},
                       // Zero marks.
                       {"% 10.2f", 0.0, ""},
                       {"% 10.2f", 5.0, "      5.00"},
                       {"%- 10.2f", 0.0, "-"},
                       {"%- 10.2f", -0.0, "-"},
                       {"%- 10.2f", 5.0, "      5.00"},
                       {"%- 10.2f,", 0.0, "-"},
                       // Integer codes take the value truncated toward zero.
                       {"%5d", 12.7, "   12"},
                       {"%5d", -12.7, "  -12"},
                       {"%5D", 12.7, "   12"},
                       {"%d", 3e10, "2147483647"},
                       {"%x", 255.9, "..."},
                       // Reserved codes.
                       {"%FS", 1234.5, "1234.500000"},
                       {"%FS", 0.0, "0.000000"},
                       {"%FS,", 1.5, "1,500000"},
                       {"%SP", 1234.56, toCp1251("Одна тысяча двести тридцать четыре рубля 56 копеек")},
                       {"%SPU", 2.0, toCp1251("Дві гривні 00 копійок")},
                       {"%SPU", -7.01, toCp1251("Минус сім гривень 01 копійка")},
                       {"%SP", 0.0, toCp1251("Ноль рублей 00 копеек")},
                       {"%SPU", 1e15, "..."},
                   });
}

TEST(FormatValue, BinaryFloatingValues) {
    expectAll('B', {
                       {"", 1.5, "1.500000"},
                       {"", 0.0, "0.000000"},
                       {"%FS", -2.0, "-2.000000"},
                       {"%.1f", 0.25, "0.3"},
                       {"% 5.1f", 0.0, "  0.0"},
                       {"%d", 1.5, "..."},
                   });
}

TEST(FormatValue, Integers) {
    const std::int32_t oct24_2005 = packed(95, 10, 24);
    expectAll('N', {
                       {"", 42, "42"},
                       {"", -7, "-7"},
                       {"%5d", 42, "   42"},
                       {"% 5d", 0, ""},
                       {"% 5d", 7, "    7"},
                       {"%05d", 0, "00000"},
                       {"%u", -1, "4294967295"},
                       {"%FS", 3, "3.000000"},
                       {"%tm", 135, "02:15"},
                       {"%tm", -135, "-02:15"},
                       {"%tm", 0, "00:00"},
                       {"%lg1", 5, toCp1251("Да")},
                       {"%lg1", 0, toCp1251("Нет")},
                       {"%lg2", -1, "+"},
                       {"%lg2", 0, "-"},
                       {"%dt", oct24_2005, "24/10/2005"},
                       {"%dt2", oct24_2005, "24/10/05"},
                       {"%dt", 0, "--/--/--"},
                       {"%dt2", 0, "--/--/--"},
                       {"%dt", packed(0, 1, 5), "05/01/2010"},
                       {"%dt", packed(1, 1, 5), "05/01/1911"},
                       {"%dts", oct24_2005, toCp1251("24 октября 2005 г")},
                       {"%dtu", oct24_2005, toCp1251("24 жовтня 2005 р")},
                       {"%dtu", packed(89, 2, 1), toCp1251("01 лютого 1999 р")},
                       {"%dts", packed(0, 13, 5), toCp1251("05  2010 г")},
                       {"%dts", 0, toCp1251("'___'________     г")},
                       {"%dtu", 0, toCp1251("'___'________     р")},
                       {"%f", 3, "..."},
                       {"%s", 3, "..."},
                   });
}

TEST(FormatValue, DateTexts) {
    expectAll('D', {
                       {"", "20091024", "24.10.2009"},
                       {"%dt", "20091024", "24.10.2009"},
                       {"%dt2", "20091024", "24.10.09"},
                       {"%dts", "20091024", toCp1251("24 октября 2009 г")},
                       {"%dtu", "20091024", toCp1251("24 жовтня 2009 р")},
                       {"%dtu", "20090115", toCp1251("15 січня 2009 р")},
                       {"%dtu", "20090315", toCp1251("15 березня 2009 р")},
                       {"", "          ", "  .  .    "},
                       {"%dts", "          ", toCp1251("00     0 г")},
                       {"", "2009", "..2009"},
                       {"%d.%m", "20091024", "..."},
                   });
}

TEST(FormatValue, LogicalAndCharacterTexts) {
    expectAll('L', {
                       {"", "T", "*"},
                       {"", "F", ""},
                       {"", "", ""},
                       {"%lg1", "T", toCp1251("Да")},
                       {"%lg1", "F", toCp1251("Нет")},
                       {"%lg2", "T", "+"},
                       {"%lg2", "F", "-"},
                       {"%3s", "T", "  T"},
                       {"%d", "T", "..."},
                   });
    expectAll('C', {
                       {"", "ab   ", "ab"},
                       {"", "   ", ""},
                       {"%-5s", "ab   ", "ab   "},
                       {"%7s", "ab   ", "  ab   "},
                       {"%.1s", "ab", "a"},
                       {"[%s]", "ab", "[ab]"},
                       {"", std::string_view("ab\0cd", 5), "ab"},
                       {"%d", "ab", "..."},
                   });
}

TEST(FormatValue, MacrosWhateverTheLetter) {
    EXPECT_EQ(FormatValue(' ', "_PAGE_", "_PAGE_"), "\\page");
    EXPECT_EQ(FormatValue('F', 1.0, "_PAGE_"), "\\page");
    EXPECT_EQ(FormatValue(' ', "_PAGE_ ", "_PAGE_ "), "...");

    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 0;
    t.tm_mday = 3;
    t.tm_hour = 9;
    t.tm_min = 5;
    EXPECT_EQ(macroText("_DATE_", t), "03.01.24");
    EXPECT_EQ(macroText("_TIME_", t), "09:05");
    EXPECT_EQ(macroText("_date_", t), std::nullopt);

    const auto today = [] { return macroTextNow("_DATE_").value(); };
    const std::string before = today();
    const std::string got = FormatValue('N', 0, "_DATE_");
    EXPECT_TRUE(got == before || got == today()) << got;
    ASSERT_EQ(got.size(), 8U);
    EXPECT_EQ(got[2], '.');
    EXPECT_EQ(got[5], '.');
}

TEST(FormatValue, ValuesOfAnotherKindOrUnknownLettersShowDots) {
    EXPECT_EQ(FormatValue('F', std::int32_t{1}, ""), "...");
    EXPECT_EQ(FormatValue('N', 1.5, ""), "...");
    EXPECT_EQ(FormatValue('C', 1.5, ""), "...");
    EXPECT_EQ(FormatValue('D', 1, ""), "...");
    EXPECT_EQ(FormatValue('L', 1, ""), "...");
    EXPECT_EQ(FormatValue('B', "1", ""), "...");
    EXPECT_EQ(FormatValue('X', 1.0, ""), "...");
    EXPECT_EQ(FormatValue(' ', "NAME", ""), "...");
}

TEST(FormatValue, HostileCodesAreRefused) {
    const std::string_view codes[] = {
        "%n", "%p", "%*d", "%.*f", "%1$f", "%f%f", "%f%n", "%ls", "%10000f", "%.10000f", "%2147483648f", "%",
    };
    for (const auto code : codes) {
        SCOPED_TRACE(code);
        EXPECT_EQ(FormatValue('F', 1.5, code), "...");
        EXPECT_EQ(FormatValue('N', 7, code), "...");
        EXPECT_EQ(FormatValue('C', "text", code), "...");
    }
    EXPECT_EQ(FormatValue('F', 1.5, "%s"), "...");
    EXPECT_EQ(FormatValue('N', 7, "%s"), "...");
    EXPECT_EQ(FormatValue('F', 1.0, std::string_view("%.2f\0%n", 7)), "1.00");
    EXPECT_EQ(FormatValue('C', "x", "%512s").size(), 512U);
}

TEST(Cp1251Upper, LatinAndCyrillicLetters) {
    const std::pair<std::string, std::string> cases[] = {
        {"a", "A"}, {"z", "Z"}, {"1", "1"}, {"'", "'"}, {"А", "А"}, {"а", "А"}, {"я", "Я"}, {"і", "І"},
        {"ї", "Ї"}, {"є", "Є"}, {"ґ", "Ґ"}, {"ё", "Ё"}, {"ў", "Ў"}, {"п", "П"}, {"м", "М"},
    };
    for (const auto& [small, capital] : cases) {
        SCOPED_TRACE(small);
        EXPECT_EQ(cp1251Upper(toCp1251(small)[0]), toCp1251(capital)[0]);
    }
}

}  // namespace
}  // namespace lotrix
