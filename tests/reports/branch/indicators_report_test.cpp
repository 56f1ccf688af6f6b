#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "branch_fixture.h"
#include "framework/consolidation/consolidation_error.h"
#include "reports/branch/indicators_report.h"
#include "reports/branch/weighted_quality.h"
#include "shell/core/data_folders.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

using test::amount;
using test::day;

constexpr text::Date kDay{2026, 3, 31};
constexpr const char* kLastYear = "2025-03-31";

TEST(IndicatorDates, YearBefore) {
    const std::vector<std::pair<text::Date, text::Date>> cases = {
        {{2026, 3, 31}, {2025, 3, 31}},
        {{2024, 2, 29}, {2023, 2, 28}},
        {{2028, 2, 29}, {2027, 2, 28}},
        {{2025, 2, 28}, {2024, 2, 28}},
    };
    for (const auto& [date, before] : cases) EXPECT_EQ(yearBefore(date), before);
}

class IndicatorsTest : public ::testing::Test {
protected:
    pelt::test::TempDir dir;
    test::BranchFolder org{dir / "org"};

    void book(const std::string& key, int nstr, db::FieldValues formulas) {
        formulas.insert(formulas.begin(),
                        {{"pkey", key}, {"nstr", nstr}, {"kod", key}, {"cname", "Рядок " + key}});
        db::Table::stored(org.db(), "tep_spr").insert(formulas);
    }
    void lastYear(const std::string& key, const char* fact, const char* share, const char* date = kLastYear) {
        db::Table::stored(org.db(), "tep_zvit")
            .insert(db::FieldValues{{"tep_spr", key},
                                    {"datvz", day(date)},
                                    {"sum_zvit", amount(fact)},
                                    {"zpyt_vaga", amount(share)}});
    }
    IndicatorLine line(IndicatorsReport& report, int nstr) {
        for (auto& l : report.lines())
            if (l.nstr == nstr) return l;
        ADD_FAILURE() << "no line " << nstr;
        return {};
    }
    static db::Decimal of(const IndicatorLine& line, std::string_view field) {
        for (std::size_t i = 0; i < kIndicatorColumns.size(); ++i)
            if (kIndicatorColumns[i].value == field) return line.values[i];
        ADD_FAILURE() << "no column " << field;
        return {};
    }
    // The report of the date with rows 4 (tonnes of commodity coal) and 21 (price of a tonne), the
    // parent's own tonnes and price typed into plan and report alike.
    std::unique_ptr<IndicatorsReport> priceReport(const char* tonnes, const char* price) {
        book("K4", 4, {});
        book("K21", 21, {});
        auto report = std::make_unique<IndicatorsReport>(org.db(), kDay);
        report->addFromBook();
        for (const char* field : {"sum_plan", "sum_zvit"}) {
            report->write(line(*report, 4).pkey, field, amount(tonnes));
            report->write(line(*report, 21).pkey, field, amount(price));
        }
        return report;
    }
    // The tonnes in plan and report, the price in plan, then in report.
    void expectPrices(IndicatorsReport& report, const char* tonnes, const char* plan, const char* fact) {
        for (const char* field : {"sum_plan", "sum_zvit"})
            EXPECT_EQ(of(line(report, 4), field), amount(tonnes)) << field;
        EXPECT_EQ(of(line(report, 21), "sum_plan"), amount(plan));
        EXPECT_EQ(of(line(report, 21), "sum_zvit"), amount(fact));
    }
};

TEST_F(IndicatorsTest, FivePassesOverTheLinesOfTheDate) {
    book("K10", 10,
         {{"f_sum_plan", "a20*2"},
          {"f_vp_a", "c10 - a10"},
          {"f_vp_p", "iif(a10==0,0,c10*100/a10)"},
          {"f_vr_a", "c10-x10"}});
    book("K20", 20, {{"f_sum_plan", "b20+5"}, {"f_vr_v", "K10 + 1"}});
    book("K30", 30,
         {{"f_sum_plan", "a30/b30"},
          {"f_sum_zvit", "c30\\2"},
          {"f_zal", "q99+1"},
          {"f_zpyt_vaga", "a99"},
          {"f_vp_p", "a30+1"}});
    book("K40", 40, {{"f_sum_plan", "1"}});
    book("K50", 50,
         {{"f_sum_plan", "10/3"},
          {"f_sum_zvit", "-5/8"},
          {"f_vp_a", "d50*2"},
          {"f_zal", "-1"},
          {"f_vr_p", "x50+y50"}});
    db::Table::stored(org.db(), "tep_spr").markDeleted(4);
    lastYear("K10", "7.5", "1");
    lastYear("K10", "2.5", "2");
    lastYear("K10", "1000", "1000", "2025-03-30");
    lastYear("K50", "4", "0.5");
    db::Table::stored(org.db(), "tep_zvit")
        .insert(db::FieldValues{
            {"tep_spr", "K40"}, {"nstr", 40}, {"datvz", day("2026-03-31")}, {"sum_plan", amount("3")}});

    IndicatorsReport report(org.db(), kDay);
    EXPECT_EQ(report.addFromBook(), 4);
    EXPECT_EQ(report.addFromBook(), 0);
    const auto key = [&](int nstr) { return line(report, nstr).pkey; };
    report.write(key(10), "sum_plan", amount("1"));
    report.write(key(10), "sum_zvit", amount("20"));
    report.write(key(20), "sum_plan", amount("100"));
    report.write(key(20), "ppyt_vaga", amount("3"));
    report.write(key(30), "sum_plan", amount("9"));
    report.write(key(30), "sum_zvit", amount("6"));
    report.write(key(50), "zpyt_vaga", amount("-1"));

    const auto result = report.evaluate();

    // a10 reads the stored a20 (100) in the first pass and the computed 3 + 5 from the second on
    const auto l10 = line(report, 10);
    EXPECT_EQ(of(l10, "sum_plan"), amount("16"));
    EXPECT_EQ(of(l10, "vp_a"), amount("4"));
    EXPECT_EQ(of(l10, "vp_p"), amount("125"));
    EXPECT_EQ(of(l10, "sum_fakt"), amount("10"));
    EXPECT_EQ(of(l10, "fpyt_vaga"), amount("3"));
    EXPECT_EQ(of(l10, "vr_a"), amount("10"));
    const auto l20 = line(report, 20);
    EXPECT_EQ(of(l20, "sum_plan"), amount("8"));
    EXPECT_EQ(of(l20, "vr_v"), amount("11"));
    EXPECT_EQ(of(l20, "sum_fakt"), amount("0"));
    // failing formulas keep their cells; the row's others are computed
    const auto l30 = line(report, 30);
    EXPECT_EQ(of(l30, "sum_plan"), amount("9"));
    EXPECT_EQ(of(l30, "sum_zvit"), amount("6"));
    EXPECT_EQ(of(l30, "zal"), amount("0"));
    EXPECT_EQ(of(l30, "zpyt_vaga"), amount("0"));
    EXPECT_EQ(of(l30, "vp_p"), amount("10"));
    ASSERT_EQ(result.failures.size(), 4u);
    for (const auto& failure : result.failures) EXPECT_EQ(failure.row, 30);
    EXPECT_FALSE(result.message().empty());
    // results rounded half away from zero; -1 is a number
    const auto l50 = line(report, 50);
    EXPECT_EQ(of(l50, "sum_plan"), amount("3.33"));
    EXPECT_EQ(of(l50, "sum_zvit"), amount("-0.63"));
    EXPECT_EQ(of(l50, "vp_a"), amount("-2"));
    EXPECT_EQ(of(l50, "zal"), amount("-1"));
    EXPECT_EQ(of(l50, "vr_p"), amount("4.5"));
    // the line of the marked book row is hidden and left alone
    EXPECT_EQ(report.lines().size(), 4u);
    const auto hidden = db::Table::stored(org.db(), "tep_zvit").fetch({.where = "nstr = 40"});
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0]["sum_plan"].decimal(), amount("3"));

    // a second run seeds from the stored results and gives the same figures
    EXPECT_EQ(report.evaluate().failures.size(), 4u);
    EXPECT_EQ(of(line(report, 10), "sum_plan"), amount("16"));
    EXPECT_EQ(of(line(report, 50), "sum_zvit"), amount("-0.63"));
}

TEST_F(IndicatorsTest, AnEmptyDateOrABookWithoutFormulasChangesNothing) {
    IndicatorsReport empty(org.db(), kDay);
    EXPECT_TRUE(empty.evaluate().failures.empty());
    EXPECT_TRUE(empty.lines().empty());

    book("K1", 1, {});
    empty.addFromBook();
    empty.write(line(empty, 1).pkey, "zal", amount("12.34"));
    EXPECT_TRUE(empty.evaluate().failures.empty());
    EXPECT_EQ(of(line(empty, 1), "zal"), amount("12.34"));
}

TEST_F(IndicatorsTest, PullFillsTheLinesOfTheDateWithoutRunningTheFormulas) {
    book("K1", 1, {{"f_sum_zvit", "a1*2"}});
    IndicatorsReport report(org.db(), kDay);
    report.addFromBook();
    db::Table::stored(org.db(), "zatr_vuz")
        .insert(db::FieldValues{{"nstr", 7}, {"datvz", day("2026-03-31")}, {"fsum_all", amount("41.5")}});
    db::Table::stored(org.db(), "is_connect")
        .insert(db::FieldValues{{"expr1", "[TEP_ZVIT;sum_plan;1]"}, {"expr2", "[ZATR_VUZ;fsum_all;7]"}});

    EXPECT_EQ(report.pull().applied, 1);
    EXPECT_EQ(of(line(report, 1), "sum_plan"), amount("41.5"));
    EXPECT_EQ(of(line(report, 1), "sum_zvit"), amount("0"));
    report.evaluate();
    EXPECT_EQ(of(line(report, 1), "sum_zvit"), amount("83"));
}

TEST_F(IndicatorsTest, RoundingDivisionZeroingBrandsAndDeletingActOnTheDate) {
    book("K1", 1, {});
    book("K2", 2, {});
    IndicatorsReport report(org.db(), kDay);
    report.addFromBook();
    const auto other =
        db::Table::stored(org.db(), "tep_zvit")
            .insert(db::FieldValues{
                {"tep_spr", "K1"}, {"nstr", 1}, {"datvz", day(kLastYear)}, {"sum_plan", amount("10.5")}});
    const auto key = line(report, 1).pkey;
    for (const auto& [field, value] : std::vector<std::pair<const char*, const char*>>{{"sum_plan", "10.50"},
                                                                                       {"ppyt_vaga", "1500"},
                                                                                       {"sum_zvit", "-2.50"},
                                                                                       {"vp_p", "3.70"},
                                                                                       {"zal", "0.49"},
                                                                                       {"vr_v", "2500"}})
        EXPECT_TRUE(report.write(key, field, amount(value)));
    EXPECT_FALSE(report.write("NOKEY", "zal", amount("1")));
    const auto expect = [&](const std::vector<std::pair<const char*, const char*>>& values) {
        const auto l = line(report, 1);
        for (const auto& [field, value] : values) {
            SCOPED_TRACE(field);
            EXPECT_EQ(of(l, field), amount(value));
        }
    };

    report.round(0);
    expect({{"sum_plan", "11"},
            {"ppyt_vaga", "1500"},
            {"sum_zvit", "-3"},
            {"vp_p", "3.7"},
            {"zal", "0"},
            {"vr_v", "2500"}});
    report.divideBy1000();
    expect({{"sum_plan", "0.01"}, {"ppyt_vaga", "1.5"}, {"sum_zvit", "0"}, {"vp_p", "0"}, {"vr_v", "2.5"}});
    report.setNull();
    expect({{"sum_plan", "0"}, {"ppyt_vaga", "0"}, {"vr_v", "2.5"}});
    EXPECT_EQ((*db::Table::stored(org.db(), "tep_zvit").get(other))["sum_plan"].decimal(), amount("10.5"));

    EXPECT_TRUE(report.setBrand(key, "VM1"));
    EXPECT_EQ(line(report, 1).brand, "VM1");
    EXPECT_TRUE(report.setBrand(key, ""));
    EXPECT_EQ(line(report, 1).brand, "");

    EXPECT_TRUE(report.removeLine(key));
    EXPECT_FALSE(report.removeLine(key));
    ASSERT_EQ(report.lines().size(), 1u);
    EXPECT_EQ(report.removeAll(), 1);
    EXPECT_TRUE(report.lines().empty());
    EXPECT_TRUE(db::Table::stored(org.db(), "tep_zvit").get(other).has_value());
    EXPECT_EQ(db::Table::stored(org.db(), "tep_zvit").count({.where = "nstr = 1"}), 1);
}

using framework::consolidation::OrgLink;

// A subordinate whose report of the date holds these lines: row number, plan, report.
OrgLink subordinate(const std::filesystem::path& folder,
                    const std::vector<std::tuple<int, const char*, const char*>>& lines) {
    test::BranchFolder org(folder);
    for (const auto& [nstr, plan, fact] : lines)
        db::Table::stored(org.db(), "tep_zvit")
            .insert(db::FieldValues{{"tep_spr", "S" + std::to_string(nstr)},
                                    {"nstr", nstr},
                                    {"datvz", day("2026-03-31")},
                                    {"sum_plan", amount(plan)},
                                    {"sum_zvit", amount(fact)}});
    return {.key = folder.filename().string(), .name = folder.filename().string(), .folder = folder};
}

TEST_F(IndicatorsTest, SubordinatesAddedSubtractedAndAddedAgain) {
    book("K1", 1, {{"f_vp_a", "c1-a1"}});
    book("K2", 2, {});
    IndicatorsReport report(org.db(), kDay);
    report.addFromBook();
    const auto one = line(report, 1).pkey;
    report.write(one, "sum_plan", amount("10"));
    report.write(one, "sum_zvit", amount("4"));
    report.write(one, "zal", amount("-1"));
    report.write(line(report, 2).pkey, "sum_plan", amount("-1"));
    const auto a = subordinate(dir / "a", {{1, "5", "1.5"}, {2, "3", "0"}, {9, "100", "100"}});
    const auto b = subordinate(dir / "b", {{1, "-1", "2"}});
    const auto expect = [&](const char* plan, const char* fact, const char* deviation, bool summed) {
        const auto l1 = line(report, 1);
        EXPECT_EQ(of(l1, "sum_plan"), amount(plan));
        EXPECT_EQ(of(l1, "sum_zvit"), amount(fact));
        EXPECT_EQ(of(l1, "vp_a"), amount(deviation));
        EXPECT_EQ(of(l1, "zal"), amount("-1"));
        EXPECT_EQ(l1.isSum, summed);
        EXPECT_EQ(of(line(report, 2), "sum_plan"), amount("-1"));
    };

    ASSERT_TRUE(report.sumSubordinates({a, b}, 0));
    expect("15", "7.5", "-7.5", true);
    ASSERT_TRUE(report.sumSubordinates({a, b}, 1));
    expect("10", "4", "-6", false);
    ASSERT_TRUE(report.sumSubordinates({b, a}, 0));
    expect("15", "7.5", "-7.5", true);

    // a subordinate without the table stops before anything is written
    auto broken = subordinate(dir / "c", {});
    db::Container(shell::branchDatabaseOf(broken.folder)).dropTable("tep_zvit");
    EXPECT_THROW(report.sumSubordinates({a, broken}, 1), framework::consolidation::ConsolidationError);
    expect("15", "7.5", "-7.5", true);
    EXPECT_FALSE(report.sumSubordinates({}, 1));
    expect("15", "7.5", "-7.5", true);
}

// The price of a tonne (row 21) after adding is the mean weighted by the subordinates' tonnes of commodity
// coal (row 4), 1 t at 6127 beside 1000 t at 6167: 6173127 / 1001 = 6166.96, not 12294.00, in either
// order; subtracting leaves the parent's own 0 t at 0.
TEST_F(IndicatorsTest, ThePriceOfATonneIsWeightedByTheSubordinatesTonnes) {
    book("K4", 4, {});
    book("K21", 21, {});
    IndicatorsReport report(org.db(), kDay);
    report.addFromBook();
    const auto a = subordinate(dir / "a", {{4, "1", "1"}, {21, "6127", "6127"}});
    const auto b = subordinate(dir / "b", {{4, "1000", "1000"}, {21, "6167", "6167"}});
    for (const auto& [order, op, tonnes, price] :
         std::vector<std::tuple<std::vector<OrgLink>, int, const char*, const char*>>{
             {{a, b}, 0, "1001", "6166.96"}, {{a, b}, 1, "0", "0"}, {{b, a}, 0, "1001", "6166.96"}}) {
        ASSERT_TRUE(report.sumSubordinates(order, op));
        for (const char* field : {"sum_plan", "sum_zvit"}) {
            EXPECT_EQ(of(line(report, 4), field), amount(tonnes)) << op << field;
            EXPECT_EQ(of(line(report, 21), field), amount(price)) << op << field;
        }
    }
}

// The parent's own 1 t at 6127.33 beside 1000 t at 6167 and 300 t at 6000 adds to 7973127.33 / 1301 =
// 6128.46; subtracting gives the typed 6127.33 back (worked back from 6128.46 it would be 6126.46), in
// either order and again after adding a second time.
TEST_F(IndicatorsTest, SubtractingGivesBackTheParentsOwnPriceBesideItsOwnTonnes) {
    const auto report = priceReport("1", "6127.33");
    const auto a = subordinate(dir / "a", {{4, "1000", "1000"}, {21, "6167", "6167"}});
    const auto b = subordinate(dir / "b", {{4, "300", "300"}, {21, "6000", "6000"}});
    for (const auto& [order, op, tonnes, price] :
         std::vector<std::tuple<std::vector<OrgLink>, int, const char*, const char*>>{
             {{a, b}, 0, "1301", "6128.46"},
             {{a, b}, 1, "1", "6127.33"},
             {{b, a}, 0, "1301", "6128.46"},
             {{b, a}, 1, "1", "6127.33"}}) {
        SCOPED_TRACE(op);
        ASSERT_TRUE(report->sumSubordinates(order, op));
        expectPrices(*report, tonnes, price, price);
    }
}

// A subordinate's crossed price leaves its tonnes out of the weighing only; they are still in the
// parent's summed tonnes. Own 1 t at 6127.33, a 1000 t at 6167, b 300 t: in the plan b's price is -1,
// (6127.33 + 6167000) / 1001 = 6166.96 (own tonnes taken as 301 would give 6157.82); in the report b's
// price is 6000, (6127.33 + 6167000 + 1800000) / 1301 = 6128.46. Subtracting gives 6127.33 and 1 t back,
// in either order and after adding again.
TEST_F(IndicatorsTest, ACrossedSubordinatePriceKeepsItsTonnesOutOfTheParentsOwn) {
    const auto report = priceReport("1", "6127.33");
    const auto a = subordinate(dir / "a", {{4, "1000", "1000"}, {21, "6167", "6167"}});
    const auto b = subordinate(dir / "b", {{4, "300", "300"}, {21, "-1", "6000"}});
    for (const auto& order : {std::vector{a, b}, std::vector{b, a}}) {
        ASSERT_TRUE(report->sumSubordinates(order, 0));
        expectPrices(*report, "1301", "6166.96", "6128.46");
        ASSERT_TRUE(report->sumSubordinates(order, 1));
        expectPrices(*report, "1", "6127.33", "6127.33");
    }
}

// The parent's crossed tonnes leave its own price out of the mean and take no subordinate's tonnes: own
// 6127.33 beside a 1000 t at 6167 and b 1 t at 6000 adds to (6167000 + 6000) / 1001 = 6166.83 (summed it
// was 18294.33); subtracting gives the typed 6127.33 back, in either order and after adding again.
TEST_F(IndicatorsTest, CrossedOwnTonnesLeaveTheOwnPriceOutOfTheMean) {
    const auto report = priceReport("-1", "6127.33");
    const auto a = subordinate(dir / "a", {{4, "1000", "1000"}, {21, "6167", "6167"}});
    const auto b = subordinate(dir / "b", {{4, "1", "1"}, {21, "6000", "6000"}});
    for (const auto& order : {std::vector{a, b}, std::vector{b, a}}) {
        ASSERT_TRUE(report->sumSubordinates(order, 0));
        expectPrices(*report, "-1", "6166.83", "6166.83");
        ASSERT_TRUE(report->sumSubordinates(order, 1));
        expectPrices(*report, "-1", "6127.33", "6127.33");
    }
}

// A row beside crossed tonnes added before its own price was kept holds the plain sum 6127 + 6167 + 6000 =
// 18294; subtracting takes the subordinates' prices out of it again, 18294 - 6167 - 6000 = 6127.
TEST_F(IndicatorsTest, CrossedOwnTonnesWithoutTheKeptPriceSubtractToWhatWasTyped) {
    const auto report = priceReport("-1", "18294");
    const auto a = subordinate(dir / "a", {{4, "1000", "1000"}, {21, "6167", "6167"}});
    const auto b = subordinate(dir / "b", {{4, "1", "1"}, {21, "6000", "6000"}});
    ASSERT_TRUE(report->sumSubordinates({a, b}, 1));
    expectPrices(*report, "-1", "6127", "6127");
}

// A row added before its own price was kept is worked back from the mean. Own 1 t at 6127, a 1 t at 6167,
// b 300 t: with b's price -1 (plan) the mean is (6127 + 6167) / 2 = 6147.00 and works back to
// 6147 x 2 - 6167 = 6127; with b at 6147 (report) it is (6127 + 6167 + 1844100) / 302 = 6147.00 and works
// back to 6147 x 302 - 6167 - 1844100 = 6127.
TEST_F(IndicatorsTest, WithoutTheKeptOwnPriceSubtractingWorksItBackFromTheMean) {
    const auto report = priceReport("1", "6127");
    const auto a = subordinate(dir / "a", {{4, "1", "1"}, {21, "6167", "6167"}});
    const auto b = subordinate(dir / "b", {{4, "300", "300"}, {21, "-1", "6147"}});
    for (const auto& order : {std::vector{a, b}, std::vector{b, a}}) {
        ASSERT_TRUE(report->sumSubordinates(order, 0));
        expectPrices(*report, "302", "6147", "6147");
        ASSERT_TRUE(report->writeText(line(*report, 21).pkey, kOwnQualities, ""));
        ASSERT_TRUE(report->sumSubordinates(order, 1));
        expectPrices(*report, "1", "6127", "6127");
    }
}

}  // namespace
}  // namespace pelt::reports::branch
