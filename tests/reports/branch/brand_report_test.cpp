#include "reports/branch/brand_report.h"

#include <gtest/gtest.h>

#include <tuple>

#include "branch_fixture.h"
#include "framework/consolidation/consolidation_error.h"
#include "platform/fs/program_folder.h"
#include "reports/branch/demo_labour.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

using test::amount;
using test::day;

constexpr text::Date kDay{2009, 5, 31};

class BrandReportTest : public ::testing::Test {
protected:
    pelt::test::TempDir dir;
    test::BranchFolder org{dir / "org"};

    void brand(const std::string& key, int nstr, db::FieldValues formulas = {}, int plan = 0) {
        formulas.insert(formulas.begin(), {{"pkey", key},
                                           {"nstr", db::Decimal(nstr)},
                                           {"nstr_plan", db::Decimal(plan)},
                                           {"cname", "Марка " + key}});
        db::Table::stored(org.db(), "marka_spr").insert(formulas);
    }
    void row(const std::string& brandKey, const char* date, int nstr, db::FieldValues values = {}) {
        values.insert(values.begin(), {{"marka_spr", brandKey}, {"datvz", day(date)}, {"nstr", nstr}});
        db::Table::stored(org.db(), "marka_vuz").insert(values);
    }
    db::Record stored(const std::string& brandKey, const char* date = "2009-05-31") {
        const auto rows = db::Table::stored(org.db(), "marka_vuz")
                              .fetch({.where = "marka_spr = :b AND datvz = :d",
                                      .params = {{"b", brandKey}, {"d", day(date), "datvz"}},
                                      .withDeleted = true});
        EXPECT_EQ(rows.size(), 1u) << brandKey;
        return rows.at(0);
    }
};

TEST(BrandDates, PreviousYearQuarter) {
    struct Case {
        text::Date date, first, last;
    };
    for (const auto& c :
         {Case{{2009, 5, 31}, {2008, 4, 1}, {2008, 6, 30}}, Case{{2009, 1, 31}, {2008, 1, 1}, {2008, 3, 31}},
          Case{{2009, 12, 31}, {2008, 10, 1}, {2008, 12, 31}},
          Case{{2009, 3, 15}, {2008, 1, 1}, {2008, 3, 31}}}) {
        const auto range = quarterYearBefore(c.date);
        EXPECT_EQ(range.first, c.first);
        EXPECT_EQ(range.last, c.last);
    }
}

TEST_F(BrandReportTest, FivePassesAndAWriteBackRoundedToTwoDecimals) {
    brand("B3", 3,
          {{"fv_p_obsyag", "c3"},               // a3: c comes later, exact from the second pass
           {"fv_f_obsyag", "e3*2"},             // c3 over an entered cell
           {"fv_p_vaga", "2/3"},                // b3 0.67
           {"fv_f_vaga", "b3*3"},               // d3 reads the stored 0.67: 2.01
           {"fv_vip_plus", "lc1.a3 + LC3.C3"},  // xa3 = a3 + c3
           {"fv_p_sirka", "f3*2"},              // ea3: -1 is a number
           {"fp_p_obsyag", "1"},                // g3 replaces its -1
           {"fp_p_vaga", "o3 + qu3"},           // h3: two codes of one previous-year sum
           {"ft_p_vaga", "a5*2"},               // ab3 reads row 5, later in the walk
           {"fp_f_obsyag", "a3\\2"},            // k3: does not parse
           {"fp_f_vaga", "zz3+1"},              // l3: no such code
           {"fp_p_zol", "a3/(e3-4)"},           // m3: divides by zero
           {"fp_f_zol", "a99"},                 // n3: no such row
           {"ft_p_obsyag", "   "}});            // aa3: blanks only, entered
    brand("B5", 5, {{"fv_p_obsyag", "a5+1"}, {"fv_p_zol", "f5+1"}, {"fv_f_zol", "e5+1"}});
    brand("B7", 7, {{"fv_p_obsyag", "100"}});
    db::Table::stored(org.db(), "marka_spr").markDeleted(3);
    brand("B3OLD", 3);
    db::Table::stored(org.db(), "marka_spr").markDeleted(4);
    row("B3", "2009-05-31", 3,
        {{"v_f_zol", amount("-1")},
         {"v_p_zol", amount("4")},
         {"p_p_obsyag", amount("-1")},
         {"p_f_obsyag", amount("7")},
         {"p_f_vaga", amount("8")},
         {"p_p_zol", amount("9")},
         {"p_f_zol", amount("10")},
         {"t_p_obsyag", amount("11")}});
    row("B5", "2009-05-31", 50, {{"v_p_obsyag", amount("10")}});
    row("B7", "2009-05-31", 7, {{"v_p_obsyag", amount("1")}});
    row("GONE", "2009-05-31", 9, {{"v_p_obsyag", amount("2")}});
    // the previous year's quarter April-June 2008, matched by brand key
    row("B3", "2008-04-30", 3, {{"t_f_cin", amount("10")}});
    row("B3", "2008-06-30", 3, {{"t_f_cin", amount("5")}});
    row("B3", "2008-03-31", 3, {{"t_f_cin", amount("100")}});
    row("B3", "2008-07-31", 3, {{"t_f_cin", amount("100")}});
    row("B3OLD", "2008-05-31", 3, {{"t_f_cin", amount("1000")}});

    BrandReport report(org.db(), kDay);
    const auto result = report.evaluate();

    const auto r3 = stored("B3");
    struct Expect {
        const char *field, *value;
    };
    for (const auto& e : {Expect{"v_f_obsyag", "8"}, Expect{"v_p_obsyag", "8"}, Expect{"v_p_vaga", "0.67"},
                          Expect{"v_f_vaga", "2.01"}, Expect{"v_vip_plus", "16"}, Expect{"v_p_sirka", "-2"},
                          Expect{"p_p_obsyag", "1"}, Expect{"p_p_vaga", "30"}, Expect{"t_p_vaga", "30"},
                          Expect{"p_f_obsyag", "7"}, Expect{"p_f_vaga", "8"}, Expect{"p_p_zol", "9"},
                          Expect{"p_f_zol", "10"}, Expect{"t_p_obsyag", "11"}, Expect{"v_f_zol", "-1"}})
        EXPECT_EQ(r3[e.field].decimal(), amount(e.value)) << e.field;
    // v + 6; the cycle e5 = f5 + 1, f5 = e5 + 1 after five passes and the write-back
    const auto r5 = stored("B5");
    EXPECT_EQ(r5["v_p_obsyag"].decimal(), amount("16"));
    EXPECT_EQ(r5["v_p_zol"].decimal(), amount("11"));
    EXPECT_EQ(r5["v_f_zol"].decimal(), amount("10"));
    EXPECT_EQ(r5["nstr"].integer(), 5);
    // the rows of a marked and of a missing brand row are left as they are, not deleted
    EXPECT_EQ(stored("B7")["v_p_obsyag"].decimal(), amount("1"));
    EXPECT_FALSE(stored("GONE").deleted());
    EXPECT_EQ(stored("GONE")["nstr"].integer(), 9);

    ASSERT_EQ(result.failures.size(), 4u);
    std::vector<std::string> columns;
    for (const auto& failure : result.failures) {
        EXPECT_EQ(failure.row, 3);
        columns.push_back(failure.column);
    }
    // those that cannot be bound first, then the one that fails as it runs
    EXPECT_EQ(columns, (std::vector<std::string>{"k", "l", "n", "m"}));
    EXPECT_FALSE(result.message().empty());
}

TEST_F(BrandReportTest, ListInsertionScalingAndZeroing) {
    brand("B2", 2);
    brand("B1", 1);
    brand("BX", 4);
    db::Table::stored(org.db(), "marka_spr").markDeleted(3);
    row("B1", "2009-04-30", 1, {{"v_p_obsyag", amount("5")}});
    BrandReport report(org.db(), kDay);
    EXPECT_FALSE(report.hasLine("B1"));
    EXPECT_EQ(report.addFromBook(), 2);
    EXPECT_EQ(report.addFromBook(), 0);
    EXPECT_TRUE(report.hasLine("B1"));
    EXPECT_FALSE(report.hasLine("BX"));
    EXPECT_FALSE(stored("B2")["is_sum"].logical());

    const auto key = std::string(stored("B1")["pkey"].text());
    struct Case {
        const char *typed, *divided, *rounded;
    };
    // divided by 1000 to two decimals, -1 too; rounding to whole amounts, halves away from zero
    const std::vector<Case> cases = {{"1234.56", "1.23", "1235"}, {"4", "0", "4"},     {"-1", "0", "-1"},
                                     {"2.5", "0", "3"},           {"-2.5", "0", "-3"}, {"1.49", "0", "1"}};
    const auto fields = brandValueFields();
    ASSERT_EQ(fields.size(), 154u);
    for (std::size_t i = 0; i < cases.size(); ++i) report.write(key, fields[i * 20], amount(cases[i].typed));
    report.round(0);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(stored("B1")[fields[i * 20]].decimal(), amount(cases[i].rounded)) << fields[i * 20];
    for (std::size_t i = 0; i < cases.size(); ++i) report.write(key, fields[i * 20], amount(cases[i].typed));
    report.divideBy1000();
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(stored("B1")[fields[i * 20]].decimal(), amount(cases[i].divided)) << fields[i * 20];

    EXPECT_TRUE(report.copyColumn("v_p_obsyag", "g_f_v9"));
    EXPECT_EQ(stored("B1")["g_f_v9"].decimal(), amount("1.23"));
    EXPECT_FALSE(report.copyColumn("v_p_obsyag", "nstr"));
    report.write(key, "d_f_fabrr", amount("-1"));
    report.setNull();
    EXPECT_EQ(stored("B1")["d_f_fabrr"].decimal(), amount("0"));
    EXPECT_EQ(stored("B1")["v_p_obsyag"].decimal(), amount("0"));
    // the row of another date keeps its values
    EXPECT_EQ(stored("B1", "2009-04-30")["v_p_obsyag"].decimal(), amount("5"));
}

TEST_F(BrandReportTest, SubordinatesAddedWithWeightedQualitiesAndSubtracted) {
    const auto books = [](test::BranchFolder& folder) {
        for (const auto& [key, nstr] : {std::pair{"Q30", 30}, {"R5", 5}})
            db::Table::stored(folder.db(), "marka_spr")
                .insert(db::FieldValues{{"pkey", key}, {"nstr", db::Decimal(nstr)}, {"cname", key}});
    };
    books(org);
    db::Table::stored(org.db(), "marka_spr").update(2, {{"fv_vip_plus", "a5*2"}});
    row("Q30", "2009-05-31", 30,
        {{"v_p_zol", amount("50")}, {"v_p_sirka", amount("-1")}, {"v_f_zol", amount("5")}});
    row("R5", "2009-05-31", 5, {{"v_p_obsyag", amount("1")}, {"v_p_zol", amount("2")}});
    // two subordinates: 100 t of ash 10 and 300 t of ash 20 give 400 t of ash 17.5
    struct Sub {
        const char *name, *volume30, *ash30, *volume5, *ash5;
    };
    std::vector<framework::consolidation::OrgLink> subordinates;
    for (const Sub& s : {Sub{"s1", "100", "10", "10", "7"}, Sub{"s2", "300", "20", "20", "-1"}}) {
        test::BranchFolder sub(dir / s.name);
        books(sub);
        const auto put = [&](const char* key, int nstr, db::FieldValues values) {
            values.insert(values.begin(), {{"marka_spr", key}, {"datvz", day("2009-05-31")}, {"nstr", nstr}});
            db::Table::stored(sub.db(), "marka_vuz").insert(values);
        };
        put("Q30", 30,
            {{"v_p_obsyag", amount(s.volume30)}, {"v_p_zol", amount(s.ash30)}, {"v_p_sirka", amount("3")}});
        put("R5", 5, {{"v_p_obsyag", amount(s.volume5)}, {"v_p_zol", amount(s.ash5)}});
        subordinates.push_back({.key = s.name, .name = s.name, .folder = dir / s.name});
    }
    BrandReport report(org.db(), kDay);
    EXPECT_FALSE(report.sumSubordinates({}, 0));

    struct Step {
        int op;
        const char *volume30, *ash30, *volume5, *ash5, *xa5;
        bool summed;
    };
    // subtracting gives back the own ash as typed, 50 and 5 although the row has no own volume
    for (const Step& step :
         {Step{0, "400", "17.5", "31", "9", "62", true}, Step{1, "0", "50", "1", "2", "2", false},
          Step{0, "400", "17.5", "31", "9", "62", true}}) {
        ASSERT_TRUE(report.sumSubordinates(subordinates, step.op)) << step.op;
        const auto q30 = stored("Q30");
        const auto r5 = stored("R5");
        EXPECT_EQ(q30["v_p_obsyag"].decimal(), amount(step.volume30));
        EXPECT_EQ(q30["v_p_zol"].decimal(), amount(step.ash30));
        EXPECT_EQ(q30["v_p_sirka"].decimal(), amount("-1"));  // an own -1 stays
        EXPECT_EQ(q30["v_f_zol"].decimal(), amount(step.summed ? "0" : "5"));  // no volume weighs it
        EXPECT_EQ(r5["v_p_obsyag"].decimal(), amount(step.volume5));
        EXPECT_EQ(r5["v_p_zol"].decimal(), amount(step.ash5));  // added, not weighted; a -1 adds nothing
        EXPECT_EQ(r5["v_vip_plus"].decimal(), amount(step.xa5));
        EXPECT_EQ(r5["is_sum"].logical(), step.summed);
    }

    // a subordinate whose database is missing stops the operation and nothing changes
    subordinates.push_back({.key = "s3", .name = "Шахта 3", .folder = dir / "s3"});
    EXPECT_THROW(report.sumSubordinates(subordinates, 1), framework::consolidation::ConsolidationError);
    EXPECT_EQ(stored("Q30")["v_p_obsyag"].decimal(), amount("400"));
    EXPECT_TRUE(stored("R5")["is_sum"].logical());
}

// Brand row 31 marked deleted with its report row left, a new brand row 31 listed after it: the
// subordinates' figures go into the new row only, and a subordinate's own hidden row 31 adds nothing.
TEST_F(BrandReportTest, AHiddenBrandRowTakesNoPartInAddingOrSubtracting) {
    const auto books = [](test::BranchFolder& folder, const char* hidden, const char* live) {
        auto book = db::Table::stored(folder.db(), "marka_spr");
        for (const char* key : {hidden, live})
            book.insert(db::FieldValues{{"pkey", key}, {"nstr", db::Decimal(31)}, {"cname", key}});
        book.markDeleted(book.fetch({.where = "pkey = :k", .params = {{"k", hidden}}}).front().recno());
    };
    const auto put = [](test::BranchFolder& folder, const char* key, const char* volume) {
        db::Table::stored(folder.db(), "marka_vuz")
            .insert(db::FieldValues{{"marka_spr", key},
                                    {"datvz", day("2009-05-31")},
                                    {"nstr", 31},
                                    {"v_p_obsyag", amount(volume)}});
    };
    books(org, "OLD31", "NEW31");
    put(org, "OLD31", "7");
    put(org, "NEW31", "1");
    std::vector<framework::consolidation::OrgLink> subordinates;
    for (const auto& [name, volume] : {std::pair{"s1", "10"}, {"s2", "20"}}) {
        test::BranchFolder sub(dir / name);
        books(sub, "H31", "K31");
        put(sub, "H31", "500");
        put(sub, "K31", volume);
        subordinates.push_back({.key = name, .name = name, .folder = dir / name});
    }
    BrandReport report(org.db(), kDay);
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        if (reversed) std::reverse(subordinates.begin(), subordinates.end());
        for (const auto& [op, volume, summed] : {std::tuple{0, "31", true}, {1, "1", false}, {0, "31", true},
                                                 {1, "1", false}}) {
            ASSERT_TRUE(report.sumSubordinates(subordinates, op));
            EXPECT_EQ(stored("NEW31")["v_p_obsyag"].decimal(), amount(volume));
            EXPECT_EQ(stored("NEW31")["is_sum"].logical(), summed);
            EXPECT_EQ(stored("OLD31")["v_p_obsyag"].decimal(), amount("7"));
            EXPECT_FALSE(stored("OLD31")["is_sum"].logical());
        }
    }
}

// The ash of the quality rows after adding is the mean over the own volume and the subordinates', and
// subtracting gives the own ash back: own 100 t of ash 12, subordinates 100 t of ash 10 and 200 t of 15
// make 400 t of (1200 + 1000 + 3000) / 400 = 13; with no volume anywhere the ash is 0, not 14 + 11 + 22,
// and subtracting gives the own 14 back.
TEST_F(BrandReportTest, QualitiesAreTheVolumeWeightedMeanAndSubtractingRestoresTheOwn) {
    const auto books = [](test::BranchFolder& folder) {
        for (const auto& [key, nstr] : {std::pair{"Q30", 30}, {"Q31", 31}})
            db::Table::stored(folder.db(), "marka_spr")
                .insert(db::FieldValues{{"pkey", key}, {"nstr", db::Decimal(nstr)}, {"cname", key}});
    };
    const auto put = [](test::BranchFolder& folder, const char* key, int nstr, const char* volume,
                        const char* ash) {
        db::Table::stored(folder.db(), "marka_vuz")
            .insert(db::FieldValues{{"marka_spr", key},
                                    {"datvz", day("2009-05-31")},
                                    {"nstr", nstr},
                                    {"v_p_obsyag", amount(volume)},
                                    {"v_p_zol", amount(ash)}});
    };
    books(org);
    put(org, "Q30", 30, "100", "12");
    put(org, "Q31", 31, "0", "14");
    std::vector<framework::consolidation::OrgLink> subordinates;
    for (const auto& [name, volume, ash, ash31] :
         {std::tuple{"s1", "100", "10", "11"}, std::tuple{"s2", "200", "15", "22"}}) {
        test::BranchFolder sub(dir / name);
        books(sub);
        put(sub, "Q30", 30, volume, ash);
        put(sub, "Q31", 31, "0", ash31);
        subordinates.push_back({.key = name, .name = name, .folder = dir / name});
    }
    BrandReport report(org.db(), kDay);
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        if (reversed) std::reverse(subordinates.begin(), subordinates.end());
        for (const auto& [op, volume, ash, ash31] : {std::tuple{0, "400", "13", "0"}, {1, "100", "12", "14"},
                                                     {0, "400", "13", "0"}, {1, "100", "12", "14"}}) {
            ASSERT_TRUE(report.sumSubordinates(subordinates, op));
            EXPECT_EQ(stored("Q30")["v_p_obsyag"].decimal(), amount(volume));
            EXPECT_EQ(stored("Q30")["v_p_zol"].decimal(), amount(ash));
            EXPECT_EQ(stored("Q31")["v_p_zol"].decimal(), amount(ash31));
        }
    }
}

// Last year's quarter of quality row 30 reaches the formulas combined as a period: the tonnes 1 + 1000 =
// 1001 and the cost 6127 + 6167000 = 6173127, a crossed month adding nothing (not 1000 and 6173126); the
// price (6127 x 1 + 6167 x 1000) / 1001 = 6166.96 (not 6127 + 6167 + 9999 = 22293); the ash
// (10 x 2.5 + 40 x 0.5) / 3 = 15.00 (not 149), a month of crossed volume weighing nothing; the calorific
// value crossed every month stays -1 (not -3).
TEST_F(BrandReportTest, LastYearOfAQualityRowIsCombinedAsAPeriod) {
    brand("K30", 30,
          {{"fv_p_obsyag", "p30"},
           {"fv_p_vaga", "qj30"},
           {"fv_f_vaga", "o30"},
           {"fp_p_obsyag", "u30"},
           {"fp_p_vaga", "v30"},
           {"fp_f_obsyag", "q30"}});
    row("K30", "2009-05-31", 30);
    const auto month = [&](const char* date, const char* tonnes, const char* price, const char* cost,
                           const char* volume, const char* ash) {
        row("K30", date, 30,
            {{"t_f_obsyag", amount(tonnes)},
             {"t_f_cin", amount(price)},
             {"t_f_vart", amount(cost)},
             {"t_f_kal", amount("-1")},
             {"v_f_obsyag", amount(volume)},
             {"v_f_zol", amount(ash)}});
    };
    month("2008-04-30", "1", "6127", "6127", "2.5", "10");
    month("2008-05-31", "1000", "6167", "6167000", "-1", "99");
    month("2008-06-30", "-1", "9999", "-1", "0.5", "40");

    BrandReport report(org.db(), kDay);
    EXPECT_TRUE(report.evaluate().failures.empty());
    const auto r30 = stored("K30");
    struct Expect {
        const char *field, *value;
    };
    for (const auto& e :
         {Expect{"v_p_obsyag", "1001"}, Expect{"v_p_vaga", "6173127"}, Expect{"v_f_vaga", "6166.96"},
          Expect{"p_p_obsyag", "3"}, Expect{"p_p_vaga", "15"}, Expect{"p_f_obsyag", "-1"}})
        EXPECT_EQ(r30[e.field].decimal(), amount(e.value)) << e.field;
}

// The calorific value and the price of a tonne are weighted by the tonnes as the qualities are: 100 t at
// 5000 kcal/kg and 1000 grn beside 300 t at 6000 and 1200 make 400 t at 5750.00 and 1150.00 (not 11000.00
// and 2200.00), in either order; subtracting leaves the parent's own nothing.
TEST_F(BrandReportTest, CalorificValueAndPriceAreWeightedByTheTonnes) {
    const auto put = [](test::BranchFolder& folder, const char* volume, const char* heat, const char* price) {
        db::Table::stored(folder.db(), "marka_spr")
            .insert(db::FieldValues{{"pkey", "Q30"}, {"nstr", db::Decimal(30)}, {"cname", "Q30"}});
        db::Table::stored(folder.db(), "marka_vuz")
            .insert(db::FieldValues{{"marka_spr", "Q30"},
                                    {"datvz", day("2009-05-31")},
                                    {"nstr", 30},
                                    {"t_f_obsyag", amount(volume)},
                                    {"t_f_kal", amount(heat)},
                                    {"t_f_cin", amount(price)}});
    };
    put(org, "0", "0", "0");
    std::vector<framework::consolidation::OrgLink> subordinates;
    for (const auto& [name, volume, heat, price] :
         {std::tuple{"s1", "100", "5000", "1000"}, std::tuple{"s2", "300", "6000", "1200"}}) {
        test::BranchFolder sub(dir / name);
        put(sub, volume, heat, price);
        subordinates.push_back({.key = name, .name = name, .folder = dir / name});
    }
    BrandReport report(org.db(), kDay);
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        if (reversed) std::reverse(subordinates.begin(), subordinates.end());
        for (const auto& [op, volume, heat, price] :
             {std::tuple{0, "400", "5750", "1150"}, {1, "0", "0", "0"}, {0, "400", "5750", "1150"},
              {1, "0", "0", "0"}}) {
            ASSERT_TRUE(report.sumSubordinates(subordinates, op));
            EXPECT_EQ(stored("Q30")["t_f_obsyag"].decimal(), amount(volume));
            EXPECT_EQ(stored("Q30")["t_f_kal"].decimal(), amount(heat));
            EXPECT_EQ(stored("Q30")["t_f_cin"].decimal(), amount(price));
        }
    }
}

// The installed book computes the total row, the shares and the deviations on every page, not on the first
// only. Commodity coal (page 4): brands 31 and 32 of 100 t and 300 t make 400 t, their shares 25.00 and
// 75.00; ash 10 and 20 weigh to 7000 / 400 = 17.50; prices 1000 and 1200 to 1150.00, 150.00 above the plan
// of 1000; the value 100000 + 360000 = 460000. The finished coal (page 3) totals alike: 1 t beside 1000 t.
TEST_F(BrandReportTest, TheInstalledBookComputesTheTotalsAndSharesOfEveryPage) {
    copyTemplateBooks(fs::programFolder(), org.db());
    BrandReport report(org.db(), kDay);
    report.addFromBook();
    const auto keyOf = [&](int nstr) {
        for (const auto& line : report.gridSet())
            if (rowNumber(line) == nstr) return std::string(line["pkey"].text());
        ADD_FAILURE() << "no line " << nstr;
        return std::string();
    };
    for (const auto& [nstr, field, value] : std::vector<std::tuple<int, const char*, const char*>>{
             {31, "t_f_obsyag", "100"},   {32, "t_f_obsyag", "300"},  {31, "t_f_zol", "10"},
             {32, "t_f_zol", "20"},       {31, "t_f_cin", "1000"},    {32, "t_f_cin", "1200"},
             {31, "t_p_obsyag", "100"},   {32, "t_p_obsyag", "300"},  {31, "t_p_cin", "1000"},
             {32, "t_p_cin", "1000"},     {31, "t_f_vart", "100000"}, {32, "t_f_vart", "360000"},
             {31, "g_f_obsyag", "1"},     {32, "g_f_obsyag", "1000"}, {31, "g_f_sirka", "3"},
             {32, "g_f_sirka", "1"}})
        ASSERT_TRUE(report.write(keyOf(nstr), field, amount(value))) << nstr << field;
    report.evaluate();
    const auto cell = [&](int nstr, std::string_view field) {
        for (const auto& line : report.gridSet())
            if (rowNumber(line) == nstr) return line[field].decimal();
        return db::Decimal();
    };
    for (const auto& [nstr, field, value] : std::vector<std::tuple<int, const char*, const char*>>{
             {30, "t_f_obsyag", "400"},  {31, "t_f_vaga", "25"},       {32, "t_f_vaga", "75"},
             {30, "t_f_vaga", "100"},    {30, "t_f_zol", "17.5"},      {30, "t_f_cin", "1150"},
             {30, "t_p_cin", "1000"},    {30, "t_p_vplus", "150"},     {30, "t_f_vart", "460000"},
             {31, "t_f_vvaga", "21.74"}, {30, "vtv_vip_plus", "0"},    {30, "g_f_obsyag", "1001"},
             {31, "g_f_vaga", "0.1"},    {30, "g_f_sirka", "1"}})
        EXPECT_EQ(cell(nstr, field), amount(value)) << nstr << " " << field;
}

// A subordinate that works in its parent's folder holds the parent's own report: it is counted once, the
// other subordinate is added (1 + 10, not 1 + 1 + 10).
TEST_F(BrandReportTest, ASubordinateInTheParentsFolderIsCountedOnce) {
    brand("K5", 5);
    row("K5", "2009-05-31", 5, {{"v_p_obsyag", amount("1")}});
    test::BranchFolder own(dir / "s1");
    db::Table::stored(own.db(), "marka_spr")
        .insert(db::FieldValues{{"pkey", "K5"}, {"nstr", db::Decimal(5)}, {"cname", "K5"}});
    db::Table::stored(own.db(), "marka_vuz")
        .insert(db::FieldValues{
            {"marka_spr", "K5"}, {"datvz", day("2009-05-31")}, {"nstr", 5}, {"v_p_obsyag", amount("10")}});
    std::vector<framework::consolidation::OrgLink> subordinates = {
        {.key = "shared", .name = "Ділянка", .folder = dir / "org"},
        {.key = "s1", .name = "s1", .folder = dir / "s1"}};
    BrandReport report(org.db(), kDay);
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        if (reversed) std::reverse(subordinates.begin(), subordinates.end());
        ASSERT_TRUE(report.sumSubordinates(subordinates, 0));
        EXPECT_EQ(stored("K5")["v_p_obsyag"].decimal(), amount("11"));
        ASSERT_TRUE(report.sumSubordinates(subordinates, 1));
        EXPECT_EQ(stored("K5")["v_p_obsyag"].decimal(), amount("1"));
    }
}

TEST_F(BrandReportTest, TwoBrandRowsOfOneNumber) {
    brand("C1", 8, {{"fv_p_obsyag", "1"}});
    brand("C2", 8, {{"fv_p_obsyag", "2"}});
    brand("B3", 3, {{"fv_p_obsyag", "a8"}});
    BrandReport report(org.db(), kDay);
    report.addFromBook();
    EXPECT_TRUE(report.evaluate().failures.empty());
    // each row writes its own result; the cell name is the later row's
    EXPECT_EQ(stored("C1")["v_p_obsyag"].decimal(), amount("1"));
    EXPECT_EQ(stored("C2")["v_p_obsyag"].decimal(), amount("2"));
    EXPECT_EQ(stored("B3")["v_p_obsyag"].decimal(), amount("2"));
}

}  // namespace
}  // namespace pelt::reports::branch
