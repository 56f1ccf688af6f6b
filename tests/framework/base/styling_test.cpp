/*
 * Checks how style settings are read from configuration text, from the bottom up: a colour triple
 * packed into one number, then the settings of one named section of a text, then the same section
 * loaded from a file. Sections are compared as ordered lists, so both the order and the repeats of
 * settings count.
 */
#include <gtest/gtest.h>

#include "framework/base/style_sections.h"
#include "framework/base/styling.h"
#include "support/temp_dir.h"

namespace pelt::framework {
namespace {

using P = StyleProperty;

TEST(StrToRGB, ReadsLeadingWholeNumbersOfEachPart) {
    // A colour is red + 256 * green + 65536 * blue. Fractions are dropped, so "1.9, 2.5, 3.99"
    // gives 1, 2 and 3. A part that does not begin with a number counts as 0, which is why the red
    // of "BackColor 10, 20, 30" is lost, and so does a missing part, as the blue of "7, 8".
    struct Case {
        const char* text;
        std::int64_t expected;
    } cases[] = {
        {"255, 255, 225", 255 + 256 * 255 + 65536 * 225},
        {" 10 ,20,  30 ", 10 + 256 * 20 + 65536 * 30},
        {"1.9, 2.5, 3.99", 1 + 256 * 2 + 65536 * 3},
        {"BackColor 10, 20, 30", 256 * 20 + 65536 * 30},
        {"7, 8", 7 + 256 * 8},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(StrToRGB(c.text), c.expected) << c.text;
    const Rgb rgb = splitRgb(StrToRGB("255, 255, 225"));
    EXPECT_EQ(rgb.red, 255);
    EXPECT_EQ(rgb.green, 255);
    EXPECT_EQ(rgb.blue, 225);
}

TEST(StyleSection, AppliesOnlyItsOwnSectionAndFirstMatchingName) {
    const std::string file =
        "[VQLabelTitle]\r\nBackColor = 1, 1, 1\r\n"
        "[VQLabel]\r\n"
        "ItemBackColor = 0, 0, 255\r\n"
        "BackColor 10, 20, 30\r\n"
        "ForeColor = 255, 255, default\r\n"
        "BackStyle = 0.9\r\n"
        "SpecialEffect = flat\r\n"
        "Picture =  res\\fon.bmp  \r\n"
        "nothing here\r\n"
        "[VQLabelHeader]\r\nBackColor = 2, 2, 2\r\n";
    // ItemBackColor also contains the name BackColor but gives a single setting. BackColor without
    // an equals sign still applies, with its red lost. The ForeColor line, with a word as its last
    // part, gives no setting, while the numeric settings 0.9 and "flat" both become 0. The picture
    // path loses its outer spaces.
    const std::vector<StyleSetting> expected = {
        {P::ItemBackColor, 65536 * 255}, {P::BackColor, 256 * 20 + 65536 * 30}, {P::BackStyle, 0},
        {P::SpecialEffect, 0},           {P::Picture, 0, "res\\fon.bmp"},
    };
    EXPECT_EQ(readStyleSection(file, section::kLabel), expected);
    // 65793 is 1 + 256 + 65536. The section names share the beginning VQLabel, so a match on the
    // beginning alone would mix their colours.
    EXPECT_EQ(readStyleSection(file, section::kLabelTitle),
              (std::vector<StyleSetting>{{P::BackColor, 65793}}));
}

TEST(StyleSection, BodyEndsAtAnyBracketAndRepeatedSectionsApplyInOrder) {
    // The bracket inside the picture path ends the first body, so neither Picture nor the
    // BackColor = 5 under it is applied. The second [VQGrid] is found after the other section and
    // adds its own GridLineColor.
    const std::string file =
        "[VQGrid]\nGridLineColor = 1, 0, 0\nPicture = c:\\[x]\\a.bmp\nBackColor = 5, 0, 0\n"
        "[VQForm]\nBackColor = 9, 9, 9\n"
        "[VQGrid]\nGridLineColor = 2, 0, 0\n";
    EXPECT_EQ(readStyleSection(file, section::kGrid),
              (std::vector<StyleSetting>{{P::GridLineColor, 1}, {P::GridLineColor, 2}}));

    // A header right after a body only ends it; the lines under it are not applied.
    const std::string twice = "[VQGrid]\nBorderStyle = 1\n[VQGrid]\nBorderStyle = 2\n";
    EXPECT_EQ(readStyleSection(twice, section::kGrid), (std::vector<StyleSetting>{{P::BorderStyle, 1}}));
    // Header case matters; a header on the last line applies nothing.
    EXPECT_TRUE(readStyleSection("[vqgrid]\nBorderStyle = 1\n", section::kGrid).empty());
    EXPECT_TRUE(readStyleSection("BorderStyle = 1\n[VQGrid]", section::kGrid).empty());
    // The last line of a body is applied without a line end.
    EXPECT_EQ(readStyleSection("[VQGrid]\nBorderStyle = 3", section::kGrid).size(), 1U);
}

TEST(StyleSection, LongLinesAreCutAndPicturesDecodedFromTheFilePage) {
    // The rest of a line longer than 254 characters is read as a line of its own.
    const std::string file =
        "[VQForm]\n" + std::string(254, ' ') + "BorderStyle = 4\n" + "Picture = \xF4\xEE\xED.bmp\n";
    // The 254 spaces fill the first piece of the line exactly, so BorderStyle = 4 starts the next
    // piece and is still recognised.
    EXPECT_EQ(readStyleSection(file, section::kForm),
              (std::vector<StyleSetting>{{P::BorderStyle, 4}, {P::Picture, 0, "фон.bmp"}}));
}

TEST(StyleSection, MissingFileGivesNothing) {
    const test::TempDir dir;
    EXPECT_TRUE(loadStyleSection(section::kForm, dir / "vqlib.conf").empty());
    // A path that names a directory is treated like a missing file.
    EXPECT_TRUE(loadStyleSection(section::kForm, dir.path()).empty());
    test::writeBytes(dir / "vqlib.conf", "[VQForm]\r\nBackStyle = 1\r\n");
    EXPECT_EQ(loadStyleSection(section::kForm, dir / "vqlib.conf"),
              (std::vector<StyleSetting>{{P::BackStyle, 1}}));
}

}  // namespace
}  // namespace pelt::framework
