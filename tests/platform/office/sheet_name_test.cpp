/*
 * Checks how sheet names are cleaned, which replaces forbidden characters, trims blanks and
 * apostrophes, cuts to 31 characters and falls back to a default, and how a taken name gets a
 * number.
 */
#include "platform/office/sheet_name.h"

#include <gtest/gtest.h>

namespace pelt::office {
namespace {

TEST(OfficeSheetName, CleansAndCutsAsTheSpreadsheetRequires) {
    const std::pair<const char*, const char*> cases[] = {
        {"Зведена відомість", "Зведена відомість"},
        {"Форма 2 [КПК 1234]: підсумок", "Форма 2 _КПК 1234__ підсумок"},
        {"a*b?c/d\\e", "a_b_c_d_e"},
        {"  'Звіт'  ", "Звіт"},
        {"Рядок\tз табуляцією", "Рядок_з табуляцією"},
        // 31 characters, not 31 bytes: Cyrillic letters take two bytes each.
        {"Дані про стан розрахунків установ району", "Дані про стан розрахунків устан"},
        {"1234567890123456789012345678901234", "1234567890123456789012345678901"},
        {"123456789012345678901234567890 '", "123456789012345678901234567890"},
        {"", "Аркуш"},
        {"''", "Аркуш"},
        {"\xFF\xFE", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    // Each invalid UTF-8 byte becomes its own replacement character, so two bytes give two.
    for (const auto& [wanted, clean] : cases) EXPECT_EQ(cleanSheetName(wanted), clean) << wanted;
}

TEST(OfficeSheetName, MakesNamesUniqueWithoutRegardToCase) {
    const std::vector<std::string> taken = {"Звіт", "ЗВЕДЕНА (2)", "Зведена"};
    EXPECT_EQ(uniqueSheetName("Інший", taken), "Інший");
    EXPECT_EQ(uniqueSheetName("звіт", taken), "звіт (2)");
    // "(2)" is also taken, in capitals, so the count goes on to 3.
    EXPECT_EQ(uniqueSheetName("зведена", taken), "зведена (3)");
    // Excel reserves the name History, so it counts as taken.
    EXPECT_EQ(uniqueSheetName("history", taken), "history (2)");
    const std::string longName = "Дані про стан розрахунків устан";  // 31 characters
    // The suffix needs four characters, so the name is cut to 27.
    EXPECT_EQ(uniqueSheetName(longName, {longName}), "Дані про стан розрахунків у (2)");
}

}  // namespace
}  // namespace pelt::office
