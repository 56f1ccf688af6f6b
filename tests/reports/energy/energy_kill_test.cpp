// A computation killed at any moment leaves the report as it was or as computed, never half-written.
#include <gtest/gtest.h>

#include "framework/consolidation/tree_fixture.h"
#include "reports/energy/energy_report.h"
#include "schema/template_rows.h"
#include "support/kill_rounds.h"

namespace pelt::reports::energy {
namespace {

const ReportId kReport{{2011, 3, 31}, 2201160};

struct KillTree : test::OrgTreeFixture {
    // Opens the database for one piece of work and closes it on return, so no handle from here is
    // open while the file is restored. The result must not refer to the tables, which end with the
    // call.
    template <class Work>
    auto withTables(Work&& work) {
        db::Container reports(reportDb("A"));
        db::Table report = db::Table::stored(reports, "energo_zvit_new");
        db::Table book = db::Table::stored(reports, "energo_spr");
        return work(ReportTables{currentLayout(), report, book});
    }
    // Every value cell of the report, row after row.
    std::string cells() {
        return withTables([](const ReportTables& t) {
            std::string out;
            for (const db::Record& r : t.report.fetch(reportQuery(kReport)))
                for (const std::string& f : t.layout.formulaOrder) out += r[f].decimal().toString() + " ";
            return out;
        });
    }
};

TEST(EnergyKill, AComputationKilledAnywhereLeavesTheReportWholeBeforeOrAfter) {
    KillTree tree;
    tree.withTables([](const ReportTables& t) {
        schema::loadTemplateRows(t.book, schema::readTemplateRows(std::filesystem::path(PELT_SOURCE_DIR) /
                                                                  "install/my/energo_spr.tsv"));
        seedRows(t, kReport);
        // Types 3 into the cells that take input, so that the computation has figures to work on.
        for (const db::Record& row : workCursor(t, kReport))
            for (const ValueColumn& c : t.layout.columns)
                if (!c.letters.empty() && typedCell(row, c.field))
                    storeCell(t, std::string(row["pkey"].text()), c.field, "3");
        return 0;
    });
    // Taken after the rows are seeded and before the first computation, because timing the work
    // already changes the report.
    const test::SavedFiles saved({tree.reportDb("A")});
    const std::string before = tree.cells();
    const auto work = [&] {
        tree.withTables([](const ReportTables& t) { return computeReport(t, kReport); });
    };
    const auto took = test::timeOf(work);
    const std::string after = tree.cells();
    // If the computation changed nothing, the two states would be equal and the rounds would prove
    // nothing.
    ASSERT_NE(before, after);
    // The measured time of one whole run is the upper limit for the moment of the kill.
    test::killRounds({.rounds = 20,
                      .longest = took,
                      .before = [&] { saved.restore(); },
                      .work = work,
                      .after =
                          [&](int round, unsigned seed) {
                              // Reads through a newly opened database, so the check sees what the
                              // killed run left on disk.
                              const std::string found = tree.cells();
                              EXPECT_TRUE(found == before || found == after)
                                  << "round " << round << ", seed " << seed;
                          }});
}

}  // namespace
}  // namespace pelt::reports::energy
