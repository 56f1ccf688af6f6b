#include "platform/office/format.h"

#include <gtest/gtest.h>

#include "platform/office/office_error.h"

namespace pelt::office {
namespace {

TEST(OfficeFormat, WritesTypedGroupingAsTheFileCode) {
    const std::pair<const char*, const char*> cases[] = {
        {"# ##0.00", "#,##0.00"},
        {"# ##0", "#,##0"},
        {"# ##0.00;-# ##0.00", "#,##0.00;-#,##0.00"},
        {"#\xC2\xA0##0.00", "#,##0.00"},
        {"0.00", "0.00"},
        {"0.00 0", "0.00 0"},        // a blank among decimals stays a blank
        {"0 \"грн\"", "0 \"грн\""},  // before a literal
        {"\"# #\"0", "\"# #\"0"},    // inside quotes
        {"[$-422]# ##0", "[$-422]#,##0"},
        {"0\\ 0", "0\\ 0"},  // an escaped blank is a literal
        {"dd.mm.yyyy", "dd.mm.yyyy"},
    };
    for (const auto& [typed, file] : cases) EXPECT_EQ(fileNumberFormat(typed), file) << typed;
}

TEST(OfficeFormat, KnowsThePaletteColoursThePartsName) {
    EXPECT_EQ(paletteColour(4), 0x00FF00u);   // green
    EXPECT_EQ(paletteColour(35), 0xCCFFCCu);  // light green
    EXPECT_EQ(paletteColour(43), 0x99CC00u);  // lime
    EXPECT_EQ(paletteColour(56), 0x333333u);
    EXPECT_THROW(paletteColour(0), OfficeError);
    EXPECT_THROW(paletteColour(57), OfficeError);
}

}  // namespace
}  // namespace pelt::office
