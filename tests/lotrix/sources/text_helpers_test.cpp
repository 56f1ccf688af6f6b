/*
 * Small text functions used by the sources are checked here one by one: reading a number at the
 * start of a text, formatting stored digits, converting and trimming Windows-1251 text, replacing
 * substrings and finding files whatever their letter case. Most tests run a table of inputs with
 * expected results. The formatting and trimming tests instead compare a function with a simpler
 * way to the same answer over many combinations.
 */
#include <gtest/gtest.h>

#include <limits>

#include "lotrix/engine/format/format_value.h"
#include "lotrix/engine/sources/ansi_text.h"
#include "lotrix/engine/sources/leading_number.h"
#include "lotrix/engine/sources/source_path.h"
#include "lotrix/engine/sources/value_escaping.h"
#include "source_test_support.h"
#include "support/temp_dir.h"

namespace lotrix {
namespace {

using test::ansi;

TEST(LeadingNumberTest, ReadsLikeTheCLibraryWithoutTheLocale) {
    // Reading stops at the first character that does not belong, so "7,5" gives 7 even where the
    // locale has a decimal comma. A value too large for a double gives 0, not infinity.
    const std::pair<const char*, double> doubles[] = {
        {" 12.5abc", 12.5}, {"-3", -3},   {"+4", 4},  {"\t-0.5e1", -5}, {"abc", 0}, {"", 0},
        {"--1", 0},         {"1e999", 0}, {"   ", 0}, {"7,5", 7},
    };
    for (const auto& [text, value] : doubles) EXPECT_DOUBLE_EQ(leadingDouble(text), value) << text;
    // Digits after the point are dropped without rounding, and a number too large is held at the
    // maximum, unlike the floating case above.
    const std::pair<const char*, std::int64_t> integers[] = {
        {"  -42x", -42},
        {"12.9", 12},
        {"x1", 0},
        {"99999999999999999999", std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& [text, value] : integers) EXPECT_EQ(leadingInteger(text), value) << text;
}

// Stored numbers formatted from their digits give the text the floating value gives, whatever the format.
TEST(LeadingNumberTest, StoredDigitsFormatAsTheirFloatingValue) {
    // Several texts sit on the limits: fifteen digits, fifteen decimals, and leading zeros, which
    // do not use up the digit limit, as in 000000000000000123.5.
    const char* const texts[] = {"  1234.56", "-0.00",           "     .50",        "12.",
                                 "0.05",      "-98765432109.12", "999999999999999", "0.000000000000001",
                                 "+7.25",     "  0012.10  ",     "3.14159",         "000000000000000123.5"};
    // The list goes beyond plain fixed formats to exponents, integer and text conversions, odd
    // flags and surrounding words, because both ways must agree on those too.
    const char* const formats[] = {
        "%14.2f", "%.2f",  "%f",   "%-12.3f", "%012.2f", "%+.4f",         "% .2f", "%#.0f",   "%.0f",
        "%.1f",   "%.20f", "%e",   "%g",      "%10.2F",  "Sum %8.2f UAH", "%.2f,", "%$12.2f", "% 10.2f",
        "%FS",    "%SP",   "%10d", "",        "%s"};
    std::string out(40, '#');  // holds the text before, as an item's output does
    for (const char* text : texts) {
        const auto fixed = leadingFixedPoint(text);
        ASSERT_TRUE(fixed) << text;
        EXPECT_EQ(fixed->value, leadingDouble(text)) << text;
        for (const char* format : formats) {
            const std::string expected = FormatValue('F', leadingDouble(text), format);
            EXPECT_EQ(FormatFixedPoint(*fixed, format), expected) << text << " " << format;
            // This overload replaces the content of the string and does not append. In the first
            // pass the forty marks are longer than the result, so a leftover tail would show.
            FormatFixedPoint(*fixed, format, out);
            EXPECT_EQ(out, expected) << text << " " << format;
        }
    }
    const auto fixed = leadingFixedPoint(" -1234.50 ");
    ASSERT_TRUE(fixed);
    // "-1234.50" is eight characters, so width 12 puts four blanks before it; the next format
    // extends the two stored decimals with zeros to four.
    EXPECT_EQ(FormatFixedPoint(*fixed, "%12.2f"), "    -1234.50");
    EXPECT_EQ(FormatFixedPoint(*fixed, "%.4f"), "-1234.5000");
    // Only plain numbers of no more digits than a double keeps are read so.
    for (const char* other : {"", "  ", ".", "-", "1e5", "12.5abc", "1.2.3", "1234567890123456", "--1", "7,5",
                              "123456789012.3456", "0.0000000000000001", "5 5"})
        EXPECT_FALSE(leadingFixedPoint(other)) << other;
}

TEST(AnsiTextTest, ConvertsDosAndUtf8TextWithAMarkForWhat1251Lacks) {
    std::string dos = pelt::text::encode("Їжак № 5", pelt::text::CodePage::Cp866) + "\xC4";  // a box line
    oemToAnsi(dos);
    EXPECT_EQ(dos, ansi("Їжак № 5") + "?");
    // The marks count characters, not bytes: the three bytes of the ideograph give one "?", and
    // 0xFF, which can never occur in UTF-8, gives another.
    EXPECT_EQ(utf8ToAnsi("Ґ日\xFF"), ansi("Ґ") + "??");
    // In Windows-1251 the letters ґ, і and ї lie outside the run from а to я, so a fixed distance
    // between lower and upper case does not work for them.
    std::string upper = ansi("ґанок і їжак, abc");
    upperAnsi(upper);
    EXPECT_EQ(upper, ansi("ҐАНОК І ЇЖАК, ABC"));
}

// Fields of every width up to past two words, blanks at the end or not; only blanks are dropped.
TEST(AnsiTextTest, DropsTheBlanksThatPadAField) {
    for (std::size_t width = 0; width <= 20; ++width) {
        for (std::size_t kept = 0; kept <= width; ++kept) {
            std::string field(width, ' ');
            // Every third kept character is a blank, to show that blanks inside the field survive.
            for (std::size_t i = 0; i < kept; ++i) field[i] = i % 3 == 0 ? ' ' : static_cast<char>('a' + i);
            // The last kept character is never a blank: a tab must not be taken for one, and
            // neither must 0xC9, which is negative where char is signed.
            if (kept > 0) field[kept - 1] = kept % 2 == 0 ? '\t' : '\xC9';
            EXPECT_EQ(withoutTrailingBlanks(field), field.substr(0, kept)) << width << " " << kept;
        }
    }
    // The explicit length keeps the NUL and the six blanks after it; the NUL neither ends the text
    // nor counts as padding, so three bytes remain.
    EXPECT_EQ(withoutTrailingBlanks(std::string("ab\0      ", 9)), std::string("ab\0", 3));
}

TEST(ValueEscapingTest, ReplaceAllDoesNotRescanWhatItPutIn) {
    // The replacement contains the pattern, so a search that went back over inserted text would
    // never finish.
    std::string text = "a\\b\\";
    replaceAll(text, "\\", "\\\\");
    EXPECT_EQ(text, "a\\\\b\\\\");
    text = "xyz";
    replaceAll(text, "", "q");
    EXPECT_EQ(text, "xyz");
}

TEST(SourcePathTest, FindsFilesIgnoringTheLetterCaseOfEachName) {
    pelt::test::TempDir dir;
    std::filesystem::create_directories(dir / "Sab" / "Звіти");
    pelt::test::writeBytes(dir / "Sab" / "Звіти" / "Rep.Dbf", "x");
    const auto wanted = dir / "Sab" / "Звіти" / "Rep.Dbf";
    EXPECT_EQ(findSourceFile(wanted), wanted);
    EXPECT_EQ(findSourceFile(dir / "SAB" / "ЗВІТИ" / "REP.DBF"), wanted);
    // The "." stays in the result: only the letter case of the names is changed, and the path is
    // not normalised.
    EXPECT_EQ(findSourceFile(dir / "sab" / "." / "звіти" / "rep.dbf"),
              dir / "Sab" / "." / "Звіти" / "Rep.Dbf");
    EXPECT_EQ(findSourceFile(dir / "SAB" / "REP.DBF"), std::nullopt);
    // A path that goes on below a regular file finds nothing and gives nullopt.
    EXPECT_EQ(findSourceFile(dir / "Sab" / "Звіти" / "Rep.Dbf" / "x"), std::nullopt);
}

}  // namespace
}  // namespace lotrix
