/*
 * Follows one energy report, identified by date and KPK, through its life in both table layouts.
 * seedRows creates report rows from the organisation's book, workCursor joins them with that book
 * for names and formulas, storeCell writes typed text by row key, and computeReport fills the
 * formula cells from what was stored. The remaining tests change a whole report in place or delete
 * it. The steps work on stored tables, so results are read back from there.
 */
#include "reports/energy/energy_report.h"

#include <gtest/gtest.h>

#include "reports/energy/energy_fixture.h"

namespace pelt::reports::energy {
namespace {

using test::Cells;
using test::kMarch;

class EnergyReport : public ::testing::Test, protected test::EnergyTree {};

TEST_F(EnergyReport, SeedingAddsTheUnmarkedBookRowsOnceAndABookRowAddedLater) {
    bookRow("A", "K10", 10);
    bookRow("A", "K20", 20);
    bookRow("A", "K30", 30);
    db::Table& book = tableOf("A", "energo_spr");
    // K30 is marked before seeding, so two of the three book rows count. Seeding returns the
    // number of rows it added, which makes 0 the proof that a repeat adds nothing.
    book.markDeleted(book.fetch({.where = "nstr = 30"}).front().recno());
    const ReportTables t = tables("A", "energo_zvit_new");
    EXPECT_EQ(seedRows(t, kMarch), 2);
    EXPECT_EQ(seedRows(t, kMarch), 0);
    bookRow("A", "K40", 40);
    EXPECT_EQ(seedRows(t, kMarch), 1);
    EXPECT_EQ(cells("A", "energo_zvit_new", kMarch, {"n1"}),
              (Cells{{10, "0.000"}, {20, "0.000"}, {40, "0.000"}}));
    // A marked book row hides its report rows from the cursor without deleting them.
    book.markDeleted(book.fetch({.where = "nstr = 20"}).front().recno());
    std::vector<std::int64_t> shown;
    for (const db::Record& r : workCursor(t, kMarch))
        shown.push_back(r["nstr"].decimal().rescaled(0).mantissa());
    EXPECT_EQ(shown, (std::vector<std::int64_t>{10, 40}));
}

TEST_F(EnergyReport, CursorRowsSharingABookRowEachCarryItsFormulasAndName) {
    bookRow("A", "K10", 10, {{"f_n8", "wi10+wj10"}});
    bookRow("A", "K20", 20, {{"f_n8", "wi20"}});
    // Rows go in as 30, 20, 10 to show that the cursor sorts by line number. K99 has no book row,
    // so its report row does not reach the cursor.
    row("A", "energo_zvit_new", kMarch, "K10", 30);
    row("A", "energo_zvit_new", kMarch, "K20", 20);
    row("A", "energo_zvit_new", kMarch, "K10", 10);
    row("A", "energo_zvit_new", kMarch, "K99", 5);  // no such book row
    std::vector<std::string> shown;
    for (const db::Record& r : workCursor(tables("A", "energo_zvit_new"), kMarch))
        shown.push_back(r["nstr"].decimal().toString() + " " + std::string(r["f_n8"].text()) + " " +
                        std::string(r["cname"].text()));
    EXPECT_EQ(shown, (std::vector<std::string>{"10 wi10+wj10 рядок K10", "20 wi20 рядок K20",
                                               "30 wi10+wj10 рядок K10"}));
}

TEST_F(EnergyReport, TypedCellComputedOnBothLayoutsTextKeptCrossStored) {
    // Current layout: row 10's n8 (wh) = wi10 + wj10 (n9 + n10); n2 crossed; row 100's n2 = wb10 + wb20.
    bookRow("A", "K10", 10, {{"f_n8", "wi10+wj10"}, {"f_n2", "-1"}});
    bookRow("A", "K20", 20);
    bookRow("A", "K100", 100, {{"f_n2", " wb10 + WB20 "}});
    const ReportTables t = tables("A", "energo_zvit_new");
    seedRows(t, kMarch);
    const std::vector<db::Record> cursor = workCursor(t, kMarch);
    // Just the keys are taken from the cursor, so it stays usable while cells are stored. It is
    // sorted by line number: index 0 is row 10, 1 is row 20 and 2 is row 100.
    ASSERT_TRUE(storeCell(t, std::string(cursor[0]["pkey"].text()), "n9", "120.5"));
    ASSERT_TRUE(storeCell(t, std::string(cursor[0]["pkey"].text()), "n10", "30"));
    ASSERT_TRUE(storeCell(t, std::string(cursor[1]["pkey"].text()), "n2", "7"));
    ASSERT_TRUE(storeCell(t, std::string(cursor[2]["pkey"].text()), "n35", "холодна зима"));
    EXPECT_FALSE(storeCell(t, std::string(cursor[1]["pkey"].text()), "n3", "12,5x"));
    EXPECT_TRUE(computeReport(t, kMarch).failures.empty());
    // n8 is 120.5 + 30 = 150.5. In row 100 the crossed n2 of row 10 counts as 0, not -1, so the
    // sum is 7 rather than 6; spaces and capitals in the formula do not matter.
    EXPECT_EQ(cells("A", "energo_zvit_new", kMarch, {"n8", "n2"}),
              (Cells{{10, "150.500|-1.000"}, {20, "0.000|7.000"}, {100, "0.000|7.000"}}));
    EXPECT_EQ(tableOf("A", "energo_zvit_new").fetch({.where = "nstr = 100"}).front()["n35"].text(),
              "холодна зима");

    // Old layout: kol is ac, fakt ad, z_d a.
    bookRow("A", "K50", 50, {{"f_z_d", "ac50*2"}, {"f_fakt", "a50+1"}});
    const ReportId october{{2010, 10, 31}, 110170};
    const ReportTables old = tables("A", "energo_zvit");
    seedRows(old, october);
    const std::string key50 =
        std::string(workCursor(old, october)[2]["pkey"].text());  // rows 10, 20, 50, 100
    ASSERT_TRUE(storeCell(old, key50, "kol", "3"));
    EXPECT_TRUE(computeReport(old, october).failures.empty());
    // fakt needs the z_d computed in the same pass: 3 * 2 = 6, then 6 + 1 = 7.
    EXPECT_EQ(cells("A", "energo_zvit", october, {"kol", "z_d", "fakt"})[50], "3|6.000|7.000");
}

TEST_F(EnergyReport, ThousandsRoundingAndZeroingTakeEachLayoutsFields) {
    bookRow("A", "K10", 10);
    const ReportTables t = tables("A", "energo_zvit_new");
    row("A", "energo_zvit_new", kMarch, "K10", 10,
        {{"n1", db::Decimal(1500)}, {"n2", db::Decimal(1500)}, {"n6", db::Decimal(-1)}, {"n35", "текст"}});
    // n1 is left out of the division, while n2 becomes 1.5. The -1 in n6 is divided like any
    // number, giving -0.001.
    divideByThousand(t, kMarch);
    EXPECT_EQ(cells("A", "energo_zvit_new", kMarch, {"n1", "n2", "n6"})[10], "1500.000|1.500|-0.001");
    zeroReport(t, kMarch);
    EXPECT_EQ(cells("A", "energo_zvit_new", kMarch, {"n1", "n2", "n6"})[10], "0.000|0.000|0.000");
    EXPECT_EQ(tableOf("A", "energo_zvit_new").fetch().front()["n35"].text(), "текст");

    const ReportId october{{2010, 10, 31}, 110170};
    const ReportTables old = tables("A", "energo_zvit");
    row("A", "energo_zvit", october, "K10", 10,
        {{"kol", 25},
         {"z_d", *db::Decimal::parse("2.5")},
         {"p_f", *db::Decimal::parse("-2.5")},
         {"r", db::Decimal(-1)},
         {"fakt", *db::Decimal::parse("1500")}});
    // Halves round away from zero, 2.5 to 3 and -2.5 to -3. The next two steps work on these
    // results, so 3 becomes 0.003.
    roundReport(old, october, 0);
    EXPECT_EQ(cells("A", "energo_zvit", october, {"kol", "z_d", "p_f", "r", "fakt"})[10],
              "25|3.000|-3.000|-1.000|1500.000");
    divideByThousand(old, october);
    EXPECT_EQ(cells("A", "energo_zvit", october, {"kol", "z_d", "fakt"})[10], "25|0.003|1.500");
    // Zeroing keeps this layout's tariff fakt at 1.5, whereas the current layout's n6 was cleared
    // above.
    zeroReport(old, october);
    EXPECT_EQ(cells("A", "energo_zvit", october, {"kol", "z_d", "r", "fakt"})[10], "0|0.000|0.000|1.500");
}

TEST_F(EnergyReport, DeletingTakesOneRowOrExactlyOneReport) {
    bookRow("A", "K10", 10);
    const ReportId allKpk{kMarch.date, -1};
    const ReportId other{kMarch.date, 110180};
    // Three reports share the date and differ in KPK. The -1 one is a report of its own and no
    // wildcard, so deleting 110170 must leave it and 110180 in place.
    for (const ReportId& id : {kMarch, allKpk, other}) row("A", "energo_zvit_new", id, "K10", 10);
    deleteReport(tableOf("A", "energo_zvit_new"), kMarch);
    EXPECT_TRUE(cells("A", "energo_zvit_new", kMarch, {"n1"}).empty());
    EXPECT_EQ(cells("A", "energo_zvit_new", allKpk, {"n1"}).size(), 1u);
    const ReportTables t = tables("A", "energo_zvit_new");
    deleteRow(t.report, std::string(workCursor(t, other).front()["pkey"].text()));
    EXPECT_TRUE(cells("A", "energo_zvit_new", other, {"n1"}).empty());
    EXPECT_EQ(cells("A", "energo_zvit_new", allKpk, {"n1"}).size(), 1u);
}

}  // namespace
}  // namespace pelt::reports::energy
