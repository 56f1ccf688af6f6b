#include "reports/energy/energy_sums.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <fmt/format.h>

#include "framework/consolidation/consolidation_error.h"
#include "platform/db/raw_sql.h"
#include "platform/db/schema_sync.h"
#include "reports/energy/energy_fixture.h"
#include "reports/energy/kpk_tariff.h"

namespace pelt::reports::energy {
namespace {

using test::Cells;
using test::kMarch;

db::Decimal d(const char* text) { return *db::Decimal::parse(text); }

TEST(EnergyTariff, DigitRuleAndTheMeanOverGroupsOfGroups) {
    EXPECT_EQ(zeroedDigits(1101734, 1), 1101730);
    EXPECT_EQ(zeroedDigits(1101734, 2), 1101700);
    EXPECT_EQ(zeroedDigits(1101734, 4), 1100000);
    EXPECT_EQ(zeroedDigits(1234, 4), 0);
    EXPECT_EQ(zeroedDigits(-1, 2), 0);
    struct Case {
        std::vector<ProgrammeTariff> tariffs;
        const char* mean;
    };
    const std::vector<Case> cases = {
        {{{110171, d("10")}, {110172, d("20")}}, "15.000"},                     // one last-digit group
        {{{110171, d("10")}, {110181, d("20")}}, "15.000"},                     // one four-digit group only
        {{{110171, d("10")}, {120181, d("20")}}, "15.000"},                     // neither
        {{{110171, d("10")}, {110172, d("20")}, {110181, d("60")}}, "37.500"},  // (15 + 60) / 2
        {{{110171, d("10")}, {110172, d("0")}, {110173, d("-1")}}, "10.000"},
        {{{110171, d("0")}}, "0.000"},
        {{{1234, d("10")}, {110171, d("20")}}, "15.000"},  // a short code groups under 0
    };
    for (const Case& c : cases) EXPECT_EQ(tariffMean(c.tariffs, 3).toString(), c.mean);
}

class EnergySums : public ::testing::Test, protected test::EnergyTree {
protected:
    void SetUp() override {
        for (const char* org : {"A", "A1", "A2"}) {
            bookRow(org, "K10", 10);
            bookRow(org, "K20", 20);
            bookRow(org, "K30", 30);
        }
    }
    const char* kNew = "energo_zvit_new";
};

TEST_F(EnergySums, AllKpkSumsTheProgrammesAveragesTheTariffAndRepeatsTheSame) {
    const ReportId all{kMarch.date, -1};
    const ReportTables t = tables("A", kNew);
    buildAllKpk(t, kMarch.date);  // an empty table: nothing
    row("A", kNew, {kMarch.date, 110171}, "K10", 10, {{"n2", d("5")}, {"n6", d("10")}, {"n3", d("4")}});
    row("A", kNew, {kMarch.date, 110172}, "K10", 10, {{"n2", d("-1")}, {"n6", d("20")}});
    row("A", kNew, {kMarch.date, 110181}, "K10", 10, {{"n2", d("3")}, {"n6", d("60")}});
    row("A", kNew, {kMarch.date, 110181}, "K30", 30, {{"n2", d("9")}});
    row("A", kNew, {{2011, 2, 28}, 110171}, "K10", 10, {{"n2", d("1000")}});
    row("A", kNew, all, "K10", 10, {{"n2", d("100")}, {"n3", d("-1")}});
    row("A", kNew, all, "K20", 20, {{"n2", d("100")}, {"n6", d("5")}});
    for (int run = 0; run < 2; ++run) {
        buildAllKpk(t, kMarch.date);
        EXPECT_EQ(cells("A", kNew, all, {"n2", "n3", "n6"}),
                  (Cells{{10, "8.000|-1.000|37.500"}, {20, "0.000|0.000|0.000"}}));
    }
}

TEST_F(EnergySums, OldLayoutAllKpkTariffIsTheMeanToo) {
    const ReportId all{{2010, 10, 31}, -1};
    row("A", "energo_zvit", {all.date, 110171}, "K10", 10, {{"fakt", d("1.5")}, {"kol", 2}});
    row("A", "energo_zvit", {all.date, 120171}, "K10", 10, {{"fakt", d("2.0")}, {"kol", 3}});
    row("A", "energo_zvit", all, "K10", 10);
    buildAllKpk(tables("A", "energo_zvit"), all.date);
    EXPECT_EQ(cells("A", "energo_zvit", all, {"kol", "fakt"})[10], "5|1.750");
}

TEST_F(EnergySums, AddSubtractAndAddAgainInBothOrdersOfTheSubordinates) {
    row("A", kNew, kMarch, "K10", 10, {{"n2", d("1")}, {"n3", d("-1")}});
    row("A", kNew, kMarch, "K20", 20, {{"n6", d("8")}});
    row("A1", kNew, kMarch, "K10", 10, {{"n2", d("10")}, {"n3", d("5")}, {"n4", d("-1")}, {"n6", d("10")}});
    row("A2", kNew, kMarch, "K10", 10, {{"n2", d("20")}, {"n4", d("7")}, {"n6", d("20")}, {"n35", "x"}});
    row("A2", kNew, kMarch, "K30", 30, {{"n2", d("99")}});                  // A has no row 30
    row("A2", kNew, {kMarch.date, 110180}, "K10", 10, {{"n2", d("500")}});  // another KPK
    const Cells added = {{10, "31.000|-1.000|7.000|15.000"}, {20, "0.000|0.000|0.000|8.000"}};
    const Cells subtracted = {{10, "1.000|-1.000|0.000|0.000"}, {20, "0.000|0.000|0.000|8.000"}};
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        if (reversed) reverseChildren("A");
        const ReportTables t = tables("A", kNew);
        const SumOutcome first = sumSubordinates(t, kMarch, childrenOf("A"), SumOp::Add);
        EXPECT_TRUE(first.summed);
        // Row 30, which A lacks, is named; the other programme's row is no row of this report.
        EXPECT_EQ(first.notAdded,
                  "Рядки підзвітних організацій, яких немає у звіті (не додано):\nA2: рядок 30");
        EXPECT_EQ(cells("A", kNew, kMarch, {"n2", "n3", "n4", "n6"}), added);
        EXPECT_FALSE(sumSubordinates(t, kMarch, childrenOf("A"), SumOp::Subtract).summed);
        EXPECT_EQ(cells("A", kNew, kMarch, {"n2", "n3", "n4", "n6"}), subtracted);
        EXPECT_TRUE(sumSubordinates(t, kMarch, childrenOf("A"), SumOp::Add).summed);
        EXPECT_EQ(cells("A", kNew, kMarch, {"n2", "n3", "n4", "n6"}), added);
        EXPECT_TRUE(tableOf("A", kNew).fetch({.where = "nstr = 10"}).front()["n35"].text().empty());
        sumSubordinates(t, kMarch, childrenOf("A"), SumOp::Subtract);
    }
}

// The tariff is the mean of the subordinates' tariffs above 0, whatever A's own: row 10, A1 3 and A2 0
// give 3 (not 1.5); row 20, A1 4.33 and A2 1 give 5.33 / 2 = 2.665. Subtracting gives A's typed 2.5 and 0
// back. A1 retyped to 3.333 and 4, adding again gives 3.333 and 5 / 2 = 2.5, nothing of the first mean.
// The volumes add: 1 + 10 + 20 = 31, 1000 + 1 + 0.5 = 1001.5.
TEST_F(EnergySums, TheTariffIsTheMeanAboveZeroAgainAfterASubordinateRetypesIt) {
    row("A", kNew, kMarch, "K10", 10, {{"n2", d("1")}, {"n6", d("2.5")}});
    row("A", kNew, kMarch, "K20", 20, {{"n2", d("1000")}});
    row("A1", kNew, kMarch, "K10", 10, {{"n2", d("10")}, {"n6", d("3")}});
    row("A1", kNew, kMarch, "K20", 20, {{"n2", d("1")}, {"n6", d("4.33")}});
    row("A2", kNew, kMarch, "K10", 10, {{"n2", d("20")}});
    row("A2", kNew, kMarch, "K20", 20, {{"n2", d("0.5")}, {"n6", d("1")}});
    const ReportTables t = tables("A", kNew);
    const Cells own = {{10, "1.000|2.500"}, {20, "1000.000|0.000"}};
    sumSubordinates(t, kMarch, childrenOf("A"), SumOp::Add);
    EXPECT_EQ(cells("A", kNew, kMarch, {"n2", "n6"}), (Cells{{10, "31.000|3.000"}, {20, "1001.500|2.665"}}));
    sumSubordinates(t, kMarch, childrenOf("A"), SumOp::Subtract);
    EXPECT_EQ(cells("A", kNew, kMarch, {"n2", "n6"}), own);

    db::Table& a1 = tableOf("A1", kNew);
    for (const auto& [nstr, tariff] : {std::pair{10, "3.333"}, {20, "4"}})
        a1.update(a1.fetch({.where = fmt::format("nstr = {}", nstr)}).front().recno(), {{"n6", d(tariff)}});
    sumSubordinates(t, kMarch, childrenOf("A"), SumOp::Add);
    EXPECT_EQ(cells("A", kNew, kMarch, {"n2", "n6"}), (Cells{{10, "31.000|3.333"}, {20, "1001.500|2.500"}}));
    sumSubordinates(t, kMarch, childrenOf("A"), SumOp::Subtract);
    EXPECT_EQ(cells("A", kNew, kMarch, {"n2", "n6"}), own);
}

TEST_F(EnergySums, ASubordinateThatClosedIsAddedAgainByItsParent) {
    row("A1", kNew, kMarch, "K10", 10, {{"n2", d("10")}});
    row("A", kNew, kMarch, "K10", 10);
    const ReportTables t = tables("A", kNew);
    sumSubordinates(t, kMarch, childrenOf("A"), SumOp::Add);
    sumSubordinates(t, kMarch, childrenOf("A"), SumOp::Subtract);
    tableOf("A1", kNew).update(tableOf("A1", kNew).fetch().front().recno(), {{"n2", d("12")}});
    sumSubordinates(t, kMarch, childrenOf("A"), SumOp::Add);
    EXPECT_EQ(cells("A", kNew, kMarch, {"n2"})[10], "12.000");
}

// The old layout's tariff combines as the current one's: own 12 beside 10 and 20 adds to their mean 15
// and subtracts to the typed 12, in either order; a row no subordinate reaches keeps its 4, an own -1
// stays.
TEST_F(EnergySums, OldLayoutTariffIsTheSubordinatesMeanAndSubtractingGivesTheOwnBack) {
    const ReportId october{{2010, 10, 31}, 110170};
    row("A", "energo_zvit", october, "K10", 10, {{"fakt", d("12")}, {"kol", 1}});
    row("A", "energo_zvit", october, "K20", 20, {{"fakt", d("4")}});
    row("A", "energo_zvit", october, "K30", 30, {{"fakt", d("-1")}});
    row("A1", "energo_zvit", october, "K10", 10, {{"fakt", d("10")}, {"kol", 2}, {"z_d", d("-1")}});
    row("A1", "energo_zvit", october, "K30", 30, {{"fakt", d("3")}});
    row("A2", "energo_zvit", october, "K10", 10, {{"fakt", d("20")}, {"kol", 4}});
    const Cells added = {{10, "7|0.000|15.000"}, {20, "0|0.000|4.000"}, {30, "0|0.000|-1.000"}};
    const Cells subtracted = {{10, "1|12.000"}, {20, "0|4.000"}, {30, "0|-1.000"}};
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        if (reversed) reverseChildren("A");
        const ReportTables t = tables("A", "energo_zvit");
        sumSubordinates(t, october, childrenOf("A"), SumOp::Add);
        EXPECT_EQ(cells("A", "energo_zvit", october, {"kol", "z_d", "fakt"}), added);
        sumSubordinates(t, october, childrenOf("A"), SumOp::Subtract);
        EXPECT_EQ(cells("A", "energo_zvit", october, {"kol", "fakt"}), subtracted);
    }
}

// The level of settlements is the summed settlements as a per cent of the summed consumption, never a sum
// of levels: own 1 of 3 (typed 33.4), A1 2 of 3 and A2 1000 of 3000 give 1003 / 3006 = 33.367 (their sum
// would be 133.4, their mean 44.467); subtracting gives the typed 33.4 back, in either order. An own -1
// stays; a row no subordinate reaches keeps its typed 50; one whose consumption sums to 0 gets 0.
TEST_F(EnergySums, OldLayoutLevelOfSettlementsIsRecomputedAndSubtractingGivesTheTypedBack) {
    const ReportId october{{2010, 10, 31}, 110170};
    row("A", "energo_zvit", october, "K10", 10, {{"prz_v", d("1")}, {"f_t", d("3")}, {"r", d("33.4")}});
    row("A", "energo_zvit", october, "K20", 20, {{"prz_v", d("1")}, {"f_t", d("2")}, {"r", d("-1")}});
    row("A", "energo_zvit", october, "K30", 30, {{"prz_v", d("1")}, {"f_t", d("2")}, {"r", d("50")}});
    row("A", "energo_zvit", october, "K40", 40, {{"prz_v", d("1")}, {"r", d("7")}});
    row("A1", "energo_zvit", october, "K10", 10, {{"prz_v", d("2")}, {"f_t", d("3")}, {"r", d("66.667")}});
    row("A1", "energo_zvit", october, "K20", 20, {{"prz_v", d("1")}, {"f_t", d("1")}, {"r", d("100")}});
    row("A1", "energo_zvit", october, "K40", 40, {{"prz_v", d("5")}, {"r", d("12")}});
    row("A2", "energo_zvit", october, "K10", 10,
        {{"prz_v", d("1000")}, {"f_t", d("3000")}, {"r", d("33.333")}});
    const auto shown = [&] { return cells("A", "energo_zvit", october, {"prz_v", "f_t", "r"}); };
    const Cells added = {{10, "1003.000|3006.000|33.367"},
                         {20, "2.000|3.000|-1.000"},
                         {30, "1.000|2.000|50.000"},
                         {40, "6.000|0.000|0.000"}};
    const Cells subtracted = {{10, "1.000|3.000|33.400"},
                              {20, "1.000|2.000|-1.000"},
                              {30, "1.000|2.000|50.000"},
                              {40, "1.000|0.000|7.000"}};
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        if (reversed) reverseChildren("A");
        const ReportTables t = tables("A", "energo_zvit");
        sumSubordinates(t, october, childrenOf("A"), SumOp::Add);
        EXPECT_EQ(shown(), added);
        sumSubordinates(t, october, childrenOf("A"), SumOp::Subtract);
        EXPECT_EQ(shown(), subtracted);
        sumSubordinates(t, october, childrenOf("A"), SumOp::Add);
        EXPECT_EQ(shown(), added);
        sumSubordinates(t, october, childrenOf("A"), SumOp::Subtract);
    }
}

// The all-KPK level of settlements comes from the programmes' sums: 1 of 3 and 2 of 1000 give
// 3 / 1003 = 0.299 (not 33.333 + 0.2); a crossed all-KPK cell stays -1.
TEST_F(EnergySums, OldLayoutAllKpkLevelOfSettlementsIsRecomputedFromTheSums) {
    const ReportId all{{2010, 10, 31}, -1};
    row("A", "energo_zvit", {all.date, 110171}, "K10", 10,
        {{"prz_v", d("1")}, {"f_t", d("3")}, {"r", d("33.333")}});
    row("A", "energo_zvit", {all.date, 120171}, "K10", 10,
        {{"prz_v", d("2")}, {"f_t", d("1000")}, {"r", d("0.2")}});
    row("A", "energo_zvit", {all.date, 110171}, "K20", 20, {{"prz_v", d("1")}, {"f_t", d("4")}});
    row("A", "energo_zvit", all, "K10", 10, {{"r", d("5")}});
    row("A", "energo_zvit", all, "K20", 20, {{"r", d("-1")}});
    buildAllKpk(tables("A", "energo_zvit"), all.date);
    EXPECT_EQ(cells("A", "energo_zvit", all, {"prz_v", "f_t", "r"}),
              (Cells{{10, "3.000|1003.000|0.299"}, {20, "1.000|4.000|-1.000"}}));
}

// The level of settlements takes its field's decimals in the all-KPK build as in adding. With r stored to
// two decimals: 1 of 59 is 1.6949... = 1.69 both ways (through three decimals, 1.695, it would be 1.70);
// 1 of 3 is 33.33.
TEST_F(EnergySums, OldLayoutLevelOfSettlementsTakesItsFieldsDecimalsInTheAllKpkBuildAsInAdding) {
    {
        db::Container a(reportDb("A"));
        auto decl = db::Table::stored(a, "energo_zvit").decl();
        for (auto& field : decl.fields)
            if (field.name == "r") field.decimals = 2;
        db::ensureTable(a, decl);
    }
    const ReportId all{{2010, 10, 31}, -1}, own{all.date, 110170};
    row("A", "energo_zvit", {all.date, 110171}, "K10", 10, {{"prz_v", d("1")}, {"f_t", d("59")}});
    row("A", "energo_zvit", {all.date, 110171}, "K20", 20, {{"prz_v", d("1")}, {"f_t", d("3")}});
    row("A", "energo_zvit", all, "K10", 10);
    row("A", "energo_zvit", all, "K20", 20);
    buildAllKpk(tables("A", "energo_zvit"), all.date);
    EXPECT_EQ(cells("A", "energo_zvit", all, {"prz_v", "f_t", "r"}),
              (Cells{{10, "1.000|59.000|1.69"}, {20, "1.000|3.000|33.33"}}));

    row("A", "energo_zvit", own, "K10", 10);
    row("A1", "energo_zvit", own, "K10", 10, {{"prz_v", d("1")}, {"f_t", d("59")}});
    sumSubordinates(tables("A", "energo_zvit"), own, childrenOf("A"), SumOp::Add);
    EXPECT_EQ(cells("A", "energo_zvit", own, {"prz_v", "f_t", "r"}), (Cells{{10, "1.000|59.000|1.69"}}));
}

// A subordinate whose database is gone, or whose table lacks a field, stops the sum naming it.
TEST_F(EnergySums, AnUnreadableSubordinateStopsTheSumNamedAndChangesNothing) {
    row("A", kNew, kMarch, "K10", 10, {{"n2", d("1")}});
    row("A1", kNew, kMarch, "K10", 10, {{"n2", d("10")}});
    const std::vector<std::pair<const char*, std::function<void()>>> breakages = {
        {"a table without n7",
         [&] {
             db::Container a2(reportDb("A2"));
             db::testing::rawSql(a2, "ALTER TABLE energo_zvit_new DROP COLUMN n7");
         }},
        {"no database", [&] { std::filesystem::remove(reportDb("A2")); }},
    };
    for (const auto& [what, breakA2] : breakages) {
        SCOPED_TRACE(what);
        breakA2();
        try {
            sumSubordinates(tables("A", kNew), kMarch, childrenOf("A"), SumOp::Add);
            ADD_FAILURE() << "no error";
        } catch (const framework::consolidation::ConsolidationError& e) {
            EXPECT_NE(std::string(e.what()).find("«A2»"), std::string::npos) << e.what();
        }
        EXPECT_EQ(cells("A", kNew, kMarch, {"n2"})[10], "1.000");
        EXPECT_FALSE(tableOf("A", kNew).fetch().front()["is_sum"].logical());
    }
}

// Book row 31 marked deleted with its report row left and a new book row 31 after it; a subordinate's own
// hidden row 31 too. The new row takes 1 + 10 + 20 and, of the tariffs own 12 and subordinates' 10 and 20,
// the subordinates' mean 15, and subtracting gives the own 12 back (not 0, nor (15 x 3 - 30) / 1); the
// hidden rows take no part and keep their is_sum.
TEST_F(EnergySums, AHiddenRowTakesNoPartAndTheTariffIsTheSubordinatesMean) {
    for (const char* org : {"A", "A1", "A2"}) {
        bookRow(org, "H31", 31);
        bookRow(org, "N31", 31);
        tableOf(org, "energo_spr")
            .markDeleted(tableOf(org, "energo_spr").fetch({.where = "pkey = 'H31'"})[0].recno());
    }
    row("A", kNew, kMarch, "H31", 31, {{"n2", d("7")}});
    row("A", kNew, kMarch, "N31", 31, {{"n2", d("1")}, {"n6", d("12")}});
    row("A1", kNew, kMarch, "H31", 31, {{"n2", d("500")}, {"n6", d("90")}});
    row("A1", kNew, kMarch, "N31", 31, {{"n2", d("10")}, {"n6", d("10")}});
    row("A2", kNew, kMarch, "N31", 31, {{"n2", d("20")}, {"n6", d("20")}});
    const auto of = [&](const char* key) {
        const db::Record r =
            tableOf("A", kNew).fetch({.where = "energo_spr = :k", .params = {{"k", key}}})[0];
        return r["n2"].decimal().toString() + "|" + r["n6"].decimal().toString() + "|" +
               (r["is_sum"].logical() ? "summed" : "own");
    };
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        if (reversed) reverseChildren("A");
        const ReportTables t = tables("A", kNew);
        for (const auto& [op, row31] : {std::pair{SumOp::Add, "31.000|15.000|summed"},
                                        {SumOp::Subtract, "1.000|12.000|own"},
                                        {SumOp::Add, "31.000|15.000|summed"}}) {
            EXPECT_EQ(sumSubordinates(t, kMarch, childrenOf("A"), op).summed, op == SumOp::Add);
            EXPECT_EQ(of("N31"), row31);
            EXPECT_EQ(of("H31"), "7.000|0.000|own");
        }
        sumSubordinates(t, kMarch, childrenOf("A"), SumOp::Subtract);
    }
}

// A subordinate's book that lacks the key of its row (not marked, simply absent) still has the row
// counted through the report's own book: 1 + 10 + 20 = 31, in either order of the subordinates, and the
// subtraction gives back the 1 typed.
TEST_F(EnergySums, ARowWhoseKeyItsOwnBookLacksIsCounted) {
    db::testing::rawSql(tableOf("A1", "energo_spr").container(), "DELETE FROM energo_spr WHERE pkey = 'K10'");
    row("A", kNew, kMarch, "K10", 10, {{"n2", d("1")}});
    row("A1", kNew, kMarch, "K10", 10, {{"n2", d("10")}});
    row("A2", kNew, kMarch, "K10", 10, {{"n2", d("20")}});
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        if (reversed) reverseChildren("A");
        const ReportTables t = tables("A", kNew);
        EXPECT_TRUE(sumSubordinates(t, kMarch, childrenOf("A"), SumOp::Add).summed);
        EXPECT_EQ(cells("A", kNew, kMarch, {"n2"})[10], "31.000");
        EXPECT_FALSE(sumSubordinates(t, kMarch, childrenOf("A"), SumOp::Subtract).summed);
        EXPECT_EQ(cells("A", kNew, kMarch, {"n2"})[10], "1.000");
    }
}

// A subordinate with a blank folder works in its parent's: its report is the parent's own, counted once
// (1 + 10 + 20 = 31, not 32), whichever place it has among the subordinates.
TEST_F(EnergySums, ASubordinateInItsParentsFolderIsCountedOnce) {
    addSharingOrg("A3", "A");
    row("A", kNew, kMarch, "K10", 10, {{"n2", d("1")}});
    row("A1", kNew, kMarch, "K10", 10, {{"n2", d("10")}});
    row("A2", kNew, kMarch, "K10", 10, {{"n2", d("20")}});
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        if (reversed) reverseChildren("A");
        ASSERT_EQ(childrenOf("A").size(), 3u);
        const ReportTables t = tables("A", kNew);
        EXPECT_TRUE(sumSubordinates(t, kMarch, childrenOf("A"), SumOp::Add).summed);
        EXPECT_EQ(cells("A", kNew, kMarch, {"n2"})[10], "31.000");
        EXPECT_FALSE(sumSubordinates(t, kMarch, childrenOf("A"), SumOp::Subtract).summed);
        EXPECT_EQ(cells("A", kNew, kMarch, {"n2"})[10], "1.000");
    }
}

}  // namespace
}  // namespace pelt::reports::energy
