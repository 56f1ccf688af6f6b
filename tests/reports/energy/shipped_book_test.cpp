// The template row book that ships: its formulas compute on both layouts and the total line adds the
// carriers.
#include <gtest/gtest.h>

#include "reports/energy/energy_fixture.h"
#include "schema/template_rows.h"

namespace pelt::reports::energy {
namespace {

class ShippedBook : public ::testing::Test, protected test::EnergyTree {};

TEST_F(ShippedBook, ComputesOnBothLayoutsAndTotalsTheCarriers) {
    schema::loadTemplateRows(
        tableOf("A", "energo_spr"),
        schema::readTemplateRows(std::filesystem::path(PELT_SOURCE_DIR) / "install/my/energo_spr.tsv"));
    for (const EnergyLayout* layout : {&currentLayout(), &layout2010()}) {
        SCOPED_TRACE(layout->table);
        const ReportTables t = tables("A", layout->table);
        const ReportId id{layout == &currentLayout() ? text::Date{2011, 3, 31} : text::Date{2010, 3, 31},
                          2201160};
        EXPECT_EQ(seedRows(t, id), 6);
        // Every typed cell of a carrier line holds 2.
        for (const db::Record& row : workCursor(t, id))
            for (const ValueColumn& c : layout->columns)
                if (!c.letters.empty() && typedCell(row, c.field))
                    storeCell(t, std::string(row["pkey"].text()), c.field, "2");
        const auto result = computeReport(t, id);
        EXPECT_TRUE(result.failures.empty()) << result.message();
        const std::vector<db::Record> computed = workCursor(t, id);
        const db::Record& total = computed.back();
        EXPECT_EQ(total["nstr"].decimal().toString(), "100");
        if (layout == &currentLayout()) {
            EXPECT_EQ(computed[0]["n8"].decimal().toString(), "4.000");  // wi + wj
            EXPECT_EQ(total["n2"].decimal().toString(), "10.000");       // five carriers of 2
            EXPECT_EQ(total["n8"].decimal().toString(), "20.000");
            EXPECT_EQ(total["n6"].decimal().toString(), "-1.000");  // no tariff for all carriers
        } else {
            EXPECT_EQ(computed[0]["p_v"].decimal().toString(), "4.000");  // p_z + p_s
            EXPECT_EQ(total["kol"].decimal().toString(), "10");
            EXPECT_EQ(total["fakt"].decimal().toString(), "-1.000");
        }
    }
}

}  // namespace
}  // namespace pelt::reports::energy
