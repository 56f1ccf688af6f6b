// The demo's Forms 4-2, 4-3 and 4-3.1: every subordinate's report is filled and totalled, the root adds
// its direct subordinates' figures, and the faculty carries the settings of its prints and cash file.
#include "reports/treasury/demo_treasury43.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "app/tables/all_report_tables.h"
#include "framework/consolidation/tree_walk.h"
#include "reports/treasury/ui/treasury_report.h"
#include "support/demo_state.h"
#include "support/demo_tree.h"
#include "support/recording_messages.h"

namespace pelt::test {
namespace {

namespace treasury = reports::treasury;
using Figures = std::map<std::int64_t, db::Decimal>;  // nstr: the cell

Figures figuresOf(treasury::TreasuryForm& form, const char* cell) {
    Figures out;
    for (const db::Record& row : form.table().fetch(form.condition().toQuery(form.table().decl())))
        out[row["nstr"].decimal().rescaled(0).mantissa()] = row[cell].decimal();
    return out;
}

TEST(DemoTreasury43Test, TheRootAddsItsSubordinatesTotalledReports) {
    app::registerAllReportTables();
    TempDir dir;
    openDemoInstallation(dir.path());
    auto& state = shell::appState();
    treasury::writeDemoTreasury(state.MAIN_DB_PATH, state.lcfileini, 2026);

    const DemoTree tree = enterDemoRoot();
    const auto& members = tree.members;
    const auto places = [&](const framework::consolidation::OrgLink& org) {
        return treasury::TreasuryPlaces{.reportDb = org.reportDb,
                                        .systemDb = tree.systemDb,
                                        .vuzIni = state.lcfileini,
                                        .currentOrg = org.key};
    };
    ScopedMessages messages;
    // The root's sums of its three subordinates' quarters of the demo figures; the faculty's services
    // (2240) come in under materials (2210), its replacement pair.
    using Cell = std::tuple<const char*, std::int64_t, const char*>;  // field, row, sum
    for (const auto& [form, cells] :
         {std::pair{&treasury::form42Layout(), std::vector<Cell>{{"finans", 10, "364500.00"},
                                                                 {"ostkr", 10, "9000.00"},
                                                                 {"rasx", 60, "364500.00"},
                                                                 {"rasx", 140, "270000.00"},
                                                                 {"finans", 760, "0.00"}}},
          {&treasury::form43Layout(),
           {{"rasx", 10, "715320.00"},
            {"ostkr", 60, "15000.00"},
            {"rasx", 110, "54000.00"},
            {"rasx", 140, "13500.00"}}},
          {&treasury::form431Layout(), {{"rasx", 10, "272025.00"}}}}) {
        SCOPED_TRACE(form->formName);
        treasury::TreasuryReport root(*form, treasury::demoTreasuryReport(2026), {},
                                      places(members.front().link));
        root.open();
        root.form().insert_list();
        root.form().do_sum_uorg(0);
        for (const auto& [field, nstr, sum] : cells)
            EXPECT_EQ(figuresOf(root.form(), field).at(nstr).toString(2), sum) << field << " " << nstr;
    }
    EXPECT_TRUE(messages->shown.empty());

    // The root's Form 4-3.1 as the adding above left it keeps the currencies apart: each subordinate holds
    // 575.00 dollars at the end in 2210 (row 110) and 75.00 euros in 2240 (row 140); the faculty's pair
    // brings its euros into 2210, a row of their own. The groups and the total line take the dollars (3 x
    // 575.00); the euros total 3 x 75.00.
    treasury::TreasuryReport root(treasury::form431Layout(), treasury::demoTreasuryReport(2026), {},
                                  places(members.front().link));
    root.open();
    std::map<std::pair<std::int64_t, std::int64_t>, std::string> closing;  // (nstr, code): ostk_c
    for (const db::Record& row :
         root.form().table().fetch(root.form().condition().toQuery(root.form().table().decl())))
        if (row["ostk_c"].decimal() > db::Decimal(0))
            closing[{row["nstr"].decimal().rescaled(0).mantissa(),
                     row["nkodval"].decimal().rescaled(0).mantissa()}] = row["ostk_c"].decimal().toString(2);
    EXPECT_EQ(closing,
              (std::map<std::pair<std::int64_t, std::int64_t>, std::string>{{{10, 0}, "1725.00"},
                                                                            {{30, 0}, "1725.00"},
                                                                            {{100, 0}, "1725.00"},
                                                                            {{110, 840}, "1725.00"},
                                                                            {{110, 978}, "75.00"},
                                                                            {{140, 978}, "150.00"},
                                                                            {{1978, 978}, "225.00"}}));
    EXPECT_TRUE(messages->shown.empty());

    // The faculty: its settings and replacement pair, and its research programme's Form 4-3.
    treasury::TreasuryReport faculty(treasury::form43Layout(), treasury::demoTreasuryReport(2026), {},
                                     places(members.at(1).link));
    for (const char* name : treasury::kDemoTreasurySettings)
        EXPECT_EQ(faculty.currentSetting(name), "1") << name;
    EXPECT_EQ(db::Table::stored(faculty.reports(), "zam_kekv").fetch().size(), 1u);
    auto research = treasury::demoTreasuryReport(2026);
    research.nkpk = 2201040;
    treasury::TreasuryReport other(treasury::form43Layout(), research, {}, places(members.at(1).link));
    EXPECT_EQ(figuresOf(other.form(), "rasx").at(10).toString(2), "35685.00");
}

}  // namespace
}  // namespace pelt::test
