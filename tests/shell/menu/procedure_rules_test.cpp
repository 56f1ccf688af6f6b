/*
 * Checks how energoReportCommand() reads a six-digit period, month then year, to pick the report
 * layout, and that it throws on malformed input.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "shell/menu/energy_report.h"

namespace pelt::shell::menu {
namespace {

TEST(EnergyReport, PeriodChoosesOldOrNewLayout) {
    struct Case {
        std::string period;
        std::string report;
    };
    // Month and year both count: 102010 keeps the old layout, 112010 gets the new one by its month
    // and 012011 by its year, and 112009 is new although 012010 is old.
    const std::vector<Case> cases{
        {"102010", "energo_zvit"},     {"012010", "energo_zvit"},     {"102009", "energo_zvit"},
        {"112010", "energo_zvit_new"}, {"012011", "energo_zvit_new"}, {"112009", "energo_zvit_new"},
        {"122005", "energo_zvit_new"},
    };
    for (const auto& c : cases) {
        const auto command = energoReportCommand(c.period);
        EXPECT_EQ(command.form, "energo_pre_form");
        EXPECT_EQ(command.values, (FormValues{text(c.report), text("Дані за спожиті енергоносії..."),
                                              text(c.report), logical(true), text(c.period)}))
            << c.period;
    }
}

TEST(EnergyReport, MalformedPeriodIsRefused) {
    // Wrong lengths (0, 5 and 7), then six characters with a letter or a space among them.
    for (const std::string period : {"", "12010", "1120100", "1a2010", " 12010"}) {
        EXPECT_THROW(energoReportCommand(period), std::invalid_argument) << period;
    }
}

}  // namespace
}  // namespace pelt::shell::menu
