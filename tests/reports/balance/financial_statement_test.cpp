/*
 * Checks how the statement template is located and how a new document is copied from it. Both
 * tests write small files into a temporary folder and compare the resulting paths or bytes. A copy
 * that fails returns a message in place of a path, so the tests assert which alternative they hold
 * before reading it.
 */
#include <gtest/gtest.h>

#include <variant>

#include "reports/balance/financial_statement.h"
#include "support/temp_dir.h"

namespace pelt::test {
namespace {

using namespace reports::balance;

TEST(FinancialStatementTest, TheTemplateOfThePeriodKind) {
    TempDir dir;
    const auto ini = dir / "vuz.ini";
    // With no [DOT] entry the name falls back to the program folder: kind 3 gives dod_14y.rtf,
    // kind 1 dod_14_2.rtf.
    writeBytes(ini, "[CONF]\nFormUv=1\n");
    EXPECT_EQ(statementTemplate(ini, "/start", "/prog", 3), std::filesystem::path("/prog/DOT/dod_14y.rtf"));
    EXPECT_EQ(statementTemplate(ini, "/start", "/prog", 1), std::filesystem::path("/prog/DOT/dod_14_2.rtf"));
    // Spaces round the value are dropped, the backslash becomes a folder separator and a relative
    // path is joined to the start folder; an absolute path is kept. Kind 2 reads the same key as
    // kind 1.
    writeBytes(ini, "[DOT]\ndod_14y=  Shablony\\Dod_14Y.RTF \ndod_14_2=/abs/Richnyi.RTF\n");
    EXPECT_EQ(statementTemplate(ini, "/start", "/prog", 3),
              std::filesystem::path("/start/Shablony/Dod_14Y.RTF"));
    EXPECT_EQ(statementTemplate(ini, "/start", "/prog", 2), std::filesystem::path("/abs/Richnyi.RTF"));
}

TEST(FinancialStatementTest, EachNewDocumentIsACopyAndTheSourceStaysAsItWas) {
    TempDir dir;
    writeBytes(dir / "dod_14y.rtf", "{\\rtf1 шаблон}");
    std::filesystem::create_directories(dir / "tmp");
    const auto first = newDocument(dir / "dod_14y.rtf", dir / "tmp", kNoTemplate);
    const auto second = newDocument(dir / "dod_14y.rtf", dir / "tmp", kNoTemplate);
    ASSERT_TRUE(std::holds_alternative<std::filesystem::path>(first));
    ASSERT_TRUE(std::holds_alternative<std::filesystem::path>(second));
    EXPECT_NE(std::get<std::filesystem::path>(first), std::get<std::filesystem::path>(second));
    EXPECT_EQ(std::get<std::filesystem::path>(first).extension(), ".rtf");
    EXPECT_EQ(readBytes(std::get<std::filesystem::path>(second)), "{\\rtf1 шаблон}");
    // Changing one copy must not reach the source.
    writeBytes(std::get<std::filesystem::path>(first), "edited");
    EXPECT_EQ(readBytes(dir / "dod_14y.rtf"), "{\\rtf1 шаблон}");

    // The third argument is the text handed back when the source does not exist.
    const auto missing = newDocument(dir / "none.doc", dir / "tmp", kNoChosenFile);
    ASSERT_TRUE(std::holds_alternative<std::string>(missing));
    EXPECT_EQ(std::get<std::string>(missing), kNoChosenFile);
}

}  // namespace
}  // namespace pelt::test
