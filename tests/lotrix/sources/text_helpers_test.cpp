#include <gtest/gtest.h>

#include <limits>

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
    const std::pair<const char*, double> doubles[] = {
        {" 12.5abc", 12.5}, {"-3", -3},   {"+4", 4},  {"\t-0.5e1", -5}, {"abc", 0}, {"", 0},
        {"--1", 0},         {"1e999", 0}, {"   ", 0}, {"7,5", 7},
    };
    for (const auto& [text, value] : doubles) EXPECT_DOUBLE_EQ(leadingDouble(text), value) << text;
    const std::pair<const char*, std::int64_t> integers[] = {
        {"  -42x", -42},
        {"12.9", 12},
        {"x1", 0},
        {"99999999999999999999", std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& [text, value] : integers) EXPECT_EQ(leadingInteger(text), value) << text;
}

TEST(AnsiTextTest, ConvertsDosAndUtf8TextWithAMarkForWhat1251Lacks) {
    std::string dos = pelt::text::encode("Їжак № 5", pelt::text::CodePage::Cp866) + "\xC4";  // a box line
    oemToAnsi(dos);
    EXPECT_EQ(dos, ansi("Їжак № 5") + "?");
    EXPECT_EQ(utf8ToAnsi("Ґ日\xFF"), ansi("Ґ") + "??");
    std::string upper = ansi("ґанок і їжак, abc");
    upperAnsi(upper);
    EXPECT_EQ(upper, ansi("ҐАНОК І ЇЖАК, ABC"));
}

TEST(ValueEscapingTest, ReplaceAllDoesNotRescanWhatItPutIn) {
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
    EXPECT_EQ(findSourceFile(dir / "sab" / "." / "звіти" / "rep.dbf"),
              dir / "Sab" / "." / "Звіти" / "Rep.Dbf");
    EXPECT_EQ(findSourceFile(dir / "SAB" / "REP.DBF"), std::nullopt);
    EXPECT_EQ(findSourceFile(dir / "Sab" / "Звіти" / "Rep.Dbf" / "x"), std::nullopt);
}

}  // namespace
}  // namespace lotrix
