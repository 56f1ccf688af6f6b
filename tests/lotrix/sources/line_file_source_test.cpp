#include "lotrix/engine/sources/line_file_source.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "source_test_support.h"
#include "support/temp_dir.h"

namespace lotrix {
namespace {

using test::ansi;
using test::valueOf;
using test::walk;
using Values = std::vector<std::string>;

class LineFileSourceTest : public ::testing::Test {
protected:
    std::filesystem::path file(std::string_view bytes) {
        const auto path = dir / "rep.lmk";
        pelt::test::writeBytes(path, bytes);
        return path;
    }

    pelt::test::TempDir dir;
};

TEST_F(LineFileSourceTest, FindsItemsInsideEachLine) {
    LineFileSource source;
    ASSERT_TRUE(
        source.Open(file(ansi("text before \\:KOD:12\\:NAME:Їжак\r\n"
                              "\\:name:small\\:Kod:7\r\n"
                              "\r\n"
                              "\\:KODX:1\\:KOD:5\n"
                              "\\:KOD:last"))));
    EXPECT_EQ(source.RecordCount(), LineFileSource::kRecordLimit);
    // names match in any letter case; an empty line has no items; only the first "\:KOD" counts, even
    // when it begins a longer name; a last line without its line feed is still a record
    EXPECT_EQ(walk(source, "KOD"), (Values{"12", "7", "...", "...", "last"}));
    EXPECT_EQ(walk(source, "NAME"), (Values{ansi("Їжак"), "small", "...", "...", "..."}));
    EXPECT_TRUE(source.IsEnd());

    source.GoTo(1);  // starts the file again
    EXPECT_FALSE(source.IsEnd());
    EXPECT_EQ(valueOf(source, "KOD", "%5s"), "   12");
    EXPECT_EQ(valueOf(source, "KOD+1"), "...");  // never an expression
    EXPECT_EQ(valueOf(source, "_PAGE_", "%5s"), "\\page");
}

TEST_F(LineFileSourceTest, CutsLongValuesAndContinuesLongLinesAsTheNextRecord) {
    const std::string longLine = "\\:A:" + std::string(LineFileSource::kMaxLineChars - 4, 'a') + "\\:B:bb";
    LineFileSource source;
    ASSERT_TRUE(source.Open(file(longLine + "\n\\:C:" + std::string(2000, 'c') + "\n")));
    EXPECT_EQ(walk(source, "B"), (Values{"...", "bb", "..."}));
    const Values a = walk(source, "A");
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0], std::string(LineFileSource::kMaxValueChars, 'a'));
    EXPECT_EQ(walk(source, "C")[2], std::string(LineFileSource::kMaxValueChars, 'c'));
}

TEST_F(LineFileSourceTest, EscapesValuesForHtmlTemplates) {
    LineFileSource source;
    source.SetEscaping(ValueEscaping::Html);
    ASSERT_TRUE(source.Open(file("\\:A:<b>&{x}\n")));
    EXPECT_EQ(valueOf(source, "A"), "&lt;b&gt;&amp;{x}");
}

TEST_F(LineFileSourceTest, OpensOnlyReadableFiles) {
    LineFileSource missing;
    EXPECT_FALSE(missing.Open(dir / "none.lmk"));
    EXPECT_NE(missing.OpenError().find("none.lmk"), std::string::npos);

    LineFileSource folder;
    EXPECT_FALSE(folder.Open(dir.path()));
    EXPECT_FALSE(folder.OpenError().empty());

    // bytes of no text at all are still lines: read to the end without harm
    std::string garbage(20'000, '\0');
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 131 % 256);
    LineFileSource binary;
    ASSERT_TRUE(binary.Open(file(garbage)));
    const auto lines = static_cast<std::size_t>(std::count(garbage.begin(), garbage.end(), '\n')) +
                       (garbage.back() == '\n' ? 0 : 1);
    EXPECT_EQ(walk(binary, "A", {}, LineFileSource::kRecordLimit), Values(lines, "..."));
}

}  // namespace
}  // namespace lotrix
