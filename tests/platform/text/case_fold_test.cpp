/*
 * Checks equalsIgnoreCase on UTF-8 pairs: letter case is ignored in Latin and Cyrillic, while
 * blanks, length and distinct letters such as Ґ and Г still count.
 */
#include "platform/text/case_fold.h"

#include <gtest/gtest.h>

#include <string_view>

namespace pelt::text {
namespace {

TEST(CaseFold, TextsEqualApartFromLetterCaseAcrossAsciiAndCyrillic) {
    struct Case {
        std::string_view a;
        std::string_view b;
        bool equal;
    };
    const Case cases[] = {
        {"Data_Sys", "data_sys", true},
        {"MY", "my", true},
        {"my", "my ", false},
        {"abc", "abd", false},
        {"", "", true},
        {"a", "", false},
        // An ASCII start, then letters compared by their code points.
        {"Школа", "школа", true},
        {"o1 Ґанок", "O1 ґАНОК", true},
        {"o1 Ґанок", "o1 Ганок", false},
        {"ЇЖак", "їжаК", true},
        {"Їжак", "Їжакк", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(equalsIgnoreCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
        // The order of arguments must not matter, above all where one text is the start of the
        // other, as with "a" and the empty text.
        EXPECT_EQ(equalsIgnoreCase(c.b, c.a), c.equal) << c.b << " / " << c.a;
    }
}

}  // namespace
}  // namespace pelt::text
