/*
 * Puts the same settings into the shared application state as text and as numbers and checks that
 * both read alike. The state is global, so the old settings are saved first and put back before
 * the checks.
 */
#include "framework/params/org_settings.h"

#include <gtest/gtest.h>

#include "shell/core/app_state.h"

namespace pelt::framework::params {
namespace {

TEST(OrgSettings, TextAndNumericSettingsReadAlike) {
    auto& state = shell::appState();
    const auto saved = state.settings;
    state.setSetting("CUR_DATE", pelt::text::Date{2010, 3, 31});
    state.setSetting("G_OR_M_BUD", db::Decimal(1));
    // Blanks around the digits are dropped, giving the number 220; F4_MAT goes the other way and
    // comes out as text, 2 as "2".
    state.setSetting("CODE_SET", std::string(" 220 "));
    state.setSetting("F4_MAT", db::Decimal(2));
    const auto fromText = OrgSettings::fromAppState();
    state.setSetting("G_OR_M_BUD", std::string("0"));
    state.setSetting("CODE_SET", db::Decimal(750));
    state.setSetting("F4_MAT", std::string(" 1"));
    const auto fromNumber = OrgSettings::fromAppState();
    state.settings = saved;

    EXPECT_EQ(fromText.curDate, (pelt::text::Date{2010, 3, 31}));
    EXPECT_EQ(fromText.gOrMBud, 1);
    EXPECT_EQ(fromText.codeSet, 220);
    EXPECT_EQ(fromText.f4Mat, "2");
    EXPECT_EQ(fromNumber.gOrMBud, 0);
    EXPECT_EQ(fromNumber.codeSet, 750);
    EXPECT_EQ(fromNumber.f4Mat, "1");
}

}  // namespace
}  // namespace pelt::framework::params
