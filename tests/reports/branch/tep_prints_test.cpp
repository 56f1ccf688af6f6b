/*
 * Checks the indicator prints against figures worked by hand: book rows and dated figures are
 * written to a branch database, a print is run, and the DBF files and filled templates it leaves
 * are read back. Book rows in tep_spr carry the line number, the section and the formulas; rows in
 * tep_zvit point to them by key and hold one date each. The section picks the file, tep1 to tep3.
 * The prints ask about empty lines while running, so a test sets the answer before the call.
 */
#include "reports/branch/prints/tep_prints.h"

#include <gtest/gtest.h>

#include <array>

#include "branch_fixture.h"
#include "framework/consolidation/consolidation_error.h"
#include "print_fixture.h"
#include "reports/branch/indicators_report.h"
#include "support/dbf_bytes.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

using pelt::test::DbfBytes;
using test::amount;
using test::day;
using test::field;
using test::number;
using test::put;

constexpr text::Date kJune{2026, 6, 30};

std::string blanks() { return std::string(20, ' '); }

// Gives each test a new folder, database and message recorder. Members are built in the order
// declared, and both org and context take paths from dir, so dir has to stay ahead of them.
class TepPrints : public ::testing::Test {
protected:
    pelt::test::TempDir dir;
    test::BranchFolder org{dir / "org"};
    pelt::test::ScopedMessages messages;
    // With isRoot false, ustanova is the name that appears in ORG, and rootName the one in ORGI.
    BranchPrintContext context{.sabFolder = dir / "SAB",
                               .isRoot = false,
                               .ownName = "Шахта",
                               .ustanova = "Шахта Північна",
                               .rootName = "Об'єднання"};

    // The period print of January to June, empty lines printed.
    void printFirstHalf() {
        messages->answers = {true};
        printIndicatorsPeriod(org.db(), kJune, {{2026, 1, 1}, kJune}, context);
    }
};

// Worked by hand: row 1 sums April to June (10+20+30 plan, 12+18+33 report), its vp_a formula c1-a1 gives
// 3, last year's April-June fact 50 and share 40 (March 2025 left out); row 12 prints whole numbers;
// row 4 carries a brand, whose code stands in four columns; row 5 holds only a balance and goes when
// empty lines are not printed; row 7 of section 0 appears nowhere.
TEST_F(TepPrints, ThePeriodSumsRecomputesAndWritesThreeSections) {
    put(org.db(), "tep_spr",
        {{"pkey", "K1"},
         {"nstr", 1},
         {"tp", 1},
         {"kod", "01"},
         {"cname", "Видобуток"},
         {"edizm", "т"},
         {"f_vp_a", "c1-a1"}});
    put(org.db(), "tep_spr", {{"pkey", "K12"}, {"nstr", 12}, {"tp", 2}, {"cname", "Чисельність"}});
    put(org.db(), "tep_spr", {{"pkey", "K4"}, {"nstr", 4}, {"tp", 3}, {"cname", "Марка"}});
    put(org.db(), "tep_spr", {{"pkey", "K5"}, {"nstr", 5}, {"tp", 1}, {"cname", "Залишок"}});
    put(org.db(), "tep_spr", {{"pkey", "K7"}, {"nstr", 7}, {"tp", 0}, {"cname", "Без розділу"}});
    put(org.db(), "vid_marka_spr", {{"pkey", "B1"}, {"kod", "ДГ"}});
    for (const auto& [date, plan, report] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"2026-04-30", "10", "12"}, {"2026-05-31", "20", "18"}, {"2026-06-30", "30", "33"}})
        put(org.db(), "tep_zvit",
            {{"tep_spr", "K1"},
             {"nstr", 1},
             {"datvz", day(date)},
             {"sum_plan", amount(plan)},
             {"sum_zvit", amount(report)}});
    put(org.db(), "tep_zvit",
        {{"tep_spr", "K1"},
         {"datvz", day("2025-05-31")},
         {"sum_zvit", amount("50")},
         {"zpyt_vaga", amount("40")}});
    // The period moved back a year starts on 1 April 2025. If this row were let in, SUM_FAKT would
    // be 1049.00.
    put(org.db(), "tep_zvit", {{"tep_spr", "K1"}, {"datvz", day("2025-03-31")}, {"sum_zvit", amount("999")}});
    put(org.db(), "tep_zvit",
        {{"tep_spr", "K12"}, {"datvz", day("2026-06-30")}, {"sum_plan", amount("1234.5")}});
    put(org.db(), "tep_zvit",
        {{"tep_spr", "K4"},
         {"datvz", day("2026-06-30")},
         {"vid_marka_spr", "B1"},
         {"sum_plan", amount("7")},
         {"vp_p", amount("5")}});
    put(org.db(), "tep_zvit", {{"tep_spr", "K5"}, {"datvz", day("2026-06-30")}, {"zal", amount("9")}});
    put(org.db(), "tep_zvit", {{"tep_spr", "K7"}, {"datvz", day("2026-06-30")}, {"sum_plan", amount("3")}});

    messages->answers = {false};
    const auto templates = printIndicatorsPeriod(org.db(), kJune, {{2026, 4, 1}, kJune}, context);
    EXPECT_EQ(messages->shown.back().text, "Друкувати порожні рядки?");
    ASSERT_EQ(templates.size(), 3u);
    EXPECT_EQ(templates[2].filename(), "plat3_no.sab");

    const DbfBytes tep1(dir / "SAB" / "tep1.dbf");
    // Byte 29 of a DBF header marks the code page of the text; the names below are compared in
    // cp1251.
    EXPECT_EQ(static_cast<unsigned char>(tep1.bytes[29]), 0xC9);
    ASSERT_EQ(tep1.records, 1u);
    EXPECT_EQ(tep1.order.front(), "NSTR");
    // sum_fakt, fpyt_vaga, sum_plan, ppyt_vaga, sum_zvit side by side
    EXPECT_NE(tep1.bytes.find("50.00" + std::string(15, ' ') + "40.00" + std::string(15, ' ') + "60.00" +
                              std::string(15, ' ') + blanks() + "63.00"),
              std::string::npos);
    EXPECT_EQ(tep1.field(0, "VP_A"), field("3.00", 20));
    EXPECT_EQ(tep1.field(0, "CNAME").substr(0, 9), text::toCp1251("Видобуток"));
    // QUARTET and QUARTER give the dates themselves, this year's and last year's, while CAPT and
    // CAPT1 name the period: 1 April to 30 June is exactly one quarter.
    EXPECT_EQ(tep1.field(0, "QUARTET"), field(" c 01/04/2026 по 30/06/2026", 100));
    EXPECT_EQ(tep1.field(0, "QUARTER"), field(" c 01/04/2025 по 30/06/2025", 100));
    EXPECT_EQ(tep1.field(0, "CAPT"), field("за II квартал 2026 року", 254));
    EXPECT_EQ(tep1.field(0, "CAPT1"), field("за II квартал 2025 року", 254));
    EXPECT_EQ(tep1.field(0, "ORG"), field(" по Шахта Північна", 254));
    EXPECT_EQ(tep1.field(0, "ORGI"), field("Об'єднання", 254));
    EXPECT_EQ(tep1.field(0, "MYYEAR"), "2026");
    EXPECT_EQ(tep1.fields.count("F_ZAL"), 0u);
    const DbfBytes tep2(dir / "SAB" / "tep2.dbf");
    EXPECT_EQ(tep2.field(0, "SUM_PLAN"), field("1235", 20));
    const DbfBytes tep3(dir / "SAB" / "tep3.dbf");
    // The stored plan of 7 gives way to the brand's code in these columns, while VP_P still shows
    // its amount.
    for (const char* name : {"SUM_FAKT", "FPYT_VAGA", "SUM_PLAN", "SUM_ZVIT"})
        EXPECT_EQ(tep3.field(0, name), field("ДГ", 20)) << name;
    EXPECT_EQ(tep3.field(0, "VP_P"), field("5.00", 20));
    const DbfBytes foot(dir / "SAB" / "Foot.dbf");
    // The footer file is written all the same, with no records.
    EXPECT_EQ(foot.records, 0u);

    const std::string first = test::filled(templates[0]);
    for (const char* shown :
         {"Видобуток", "60.00", "63.00", "50.00", "за II квартал 2026 року", "Об'єднання"})
        EXPECT_NE(first.find(shown), std::string::npos) << shown;
    EXPECT_EQ(first.find("[cname]"), std::string::npos);
    EXPECT_NE(test::filled(templates[1]).find("1235"), std::string::npos);
    EXPECT_NE(test::filled(templates[2]).find("ДГ"), std::string::npos);
}

// Figures that are not amounts over a half-year of two quarters. The headcount (row 10) is the mean of
// its dates: (1720 + 1763) / 2 = 1741.50, not 3483. The price of a tonne (row 21) is weighted by the
// tonnes of commodity coal (row 4), 1 t then 1000 t: (6127 + 6167 x 1000) / 1001 = 6166.96, not 12294.
// Last year's cost of a tonne (row 20) is computed again from last year's summed cost (row 19) and tonnes:
// 121363.20 / 11300.40 = 10.74, not 10.88 + 10.61; this year's is 10750.74 / 1001 = 10.74, so the share
// of last year's is 100.00 %.
TEST_F(TepPrints, ThePeriodCombinesHeadcountPriceAndCostAsWhatTheyAre) {
    // Writes a book row with its key as the name. formulas is taken by value, so the common fields
    // can be put in front of it without touching the caller's list.
    const auto bookRow = [&](const char* key, int nstr, int tp, db::FieldValues formulas) {
        formulas.insert(formulas.begin(), {{"pkey", key}, {"nstr", nstr}, {"tp", tp}, {"cname", key}});
        put(org.db(), "tep_spr", formulas);
    };
    bookRow("K4", 4, 1, {});
    bookRow("K10", 10, 2, {});
    bookRow("K19", 19, 3, {});
    bookRow("K20", 20, 3, {{"f_sum_zvit", "iif(c4==0,0,c19/c4)"}, {"f_vr_p", "iif(x20==0,0,c20/x20*100)"}});
    bookRow("K21", 21, 3, {});
    const auto value = [&](const char* key, const char* date, const char* report) {
        put(org.db(), "tep_zvit", {{"tep_spr", key}, {"datvz", day(date)}, {"sum_zvit", amount(report)}});
    };
    for (const auto& [key, first, second] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"K4", "1", "1000"},
             {"K10", "1720", "1763"},
             {"K19", "0.74", "10750"},
             {"K20", "0.74", "10.75"},
             {"K21", "6127", "6167"}}) {
        value(key, "2026-03-31", first);
        value(key, "2026-06-30", second);
    }
    // Two equal dates make 2 x 5650.20 = 11300.40 tonnes and 2 x 60681.60 = 121363.20 of cost for
    // last year.
    for (const char* date : {"2025-03-31", "2025-06-30"}) {
        value("K4", date, "5650.20");
        value("K19", date, "60681.60");
    }
    value("K20", "2025-03-31", "10.88");
    value("K20", "2025-06-30", "10.61");

    printFirstHalf();
    const DbfBytes tep2(dir / "SAB" / "tep2.dbf");
    ASSERT_EQ(tep2.records, 1u);
    EXPECT_EQ(tep2.field(0, "SUM_ZVIT"), field("1741.50", 20));
    const DbfBytes tep3(dir / "SAB" / "tep3.dbf");
    ASSERT_EQ(tep3.records, 3u);
    EXPECT_EQ(tep3.field(0, "SUM_FAKT"), field("121363.20", 20));
    // Last year's cost is 10.7397 before rounding, and 10.74 / 10.7397 x 100 still shows as
    // 100.00.
    for (const auto& [name, expected] : std::vector<std::pair<const char*, const char*>>{
             {"SUM_FAKT", "10.74"}, {"SUM_ZVIT", "10.74"}, {"VR_P", "100.00"}})
        EXPECT_EQ(tep3.field(1, name), field(expected, 20)) << name;
    EXPECT_EQ(tep3.field(2, "SUM_ZVIT"), field("6166.96", 20));
}

// Two book rows of one number give a date two rows of it, combined as what they are. Headcount (row 10):
// March 1700 + 25 = 1725 beside June 1760, (1725 + 1760) / 2 = 1742.50. The price of a tonne (row 21):
// March's three rows share its 1 t, (6127 + 6167 + 6168) / 3 = 6154, beside 6000 for June's 1000 t:
// 6006154 / 1001 = 6000.15 (not 6018462 / 1003 = 6000.46); in the plan, without tonnes, the dates count
// alike: ((10 + 20 + 31) / 3 + 41) / 2 = 30.67 (not 102 / 2 = 51.00).
TEST_F(TepPrints, ThePeriodCombinesTwoRowsOfANumberOnADateAsWhatTheyAre) {
    // K10a and K10b share line number 10 and K21a to K21c share 21. Each group must become one
    // printed line, hence one record in tep2 and two in tep3.
    for (const auto& [key, nstr, tp] : std::vector<std::tuple<const char*, int, int>>{
             {"K4", 4, 3}, {"K10a", 10, 2}, {"K10b", 10, 2},
             {"K21a", 21, 3}, {"K21b", 21, 3}, {"K21c", 21, 3}})
        put(org.db(), "tep_spr", {{"pkey", key}, {"nstr", nstr}, {"tp", tp}, {"cname", key}});
    // The plan of K4 is 0 on both dates, which leaves the plan price without weights.
    for (const auto& [key, date, plan, report] :
         std::vector<std::tuple<const char*, const char*, const char*, const char*>>{
             {"K4", "2026-03-31", "0", "1"},
             {"K4", "2026-06-30", "0", "1000"},
             {"K10a", "2026-03-31", "0", "1700"},
             {"K10b", "2026-03-31", "0", "25"},
             {"K10a", "2026-06-30", "0", "1760"},
             {"K21a", "2026-03-31", "10", "6127"},
             {"K21b", "2026-03-31", "20", "6167"},
             {"K21c", "2026-03-31", "31", "6168"},
             {"K21a", "2026-06-30", "41", "6000"}})
        put(org.db(), "tep_zvit",
            {{"tep_spr", key},
             {"datvz", day(date)},
             {"sum_plan", amount(plan)},
             {"sum_zvit", amount(report)}});

    printFirstHalf();
    const DbfBytes tep2(dir / "SAB" / "tep2.dbf");
    ASSERT_EQ(tep2.records, 1u);
    EXPECT_EQ(tep2.field(0, "SUM_ZVIT"), field("1742.50", 20));
    const DbfBytes tep3(dir / "SAB" / "tep3.dbf");
    ASSERT_EQ(tep3.records, 2u);
    EXPECT_EQ(tep3.field(0, "SUM_ZVIT"), field("1001.00", 20));
    EXPECT_EQ(tep3.field(1, "SUM_ZVIT"), field("6000.15", 20));
    // The mean of March's three plans is taken first, 61 / 3 = 20.33, so March does not outweigh
    // June by its number of rows.
    EXPECT_EQ(tep3.field(1, "SUM_PLAN"), field("30.67", 20));
}

// A crossed cell adds nothing and counts no date, over 31 January, 31 March and 30 June with March crossed.
// Tonnes (row 4): 3 + 1000 = 1003 (not 1002). Headcount (row 10): (1720 + 1763) / 2 = 1741.50 and in the
// plan (5 + 6) / 2 = 5.50 (not 3482 / 3 = 1160.67 and 10 / 3 = 3.33). The price of a tonne (row 21):
// (6127 x 3 + 6167 x 1000) / 1003 = 6185381 / 1003 = 6166.88. Crossed on every date the plan's tonnes and
// price stay crossed (not -3 and 0).
TEST_F(TepPrints, ThePeriodLeavesCrossedCellsOutAndKeepsACellCrossedOnEveryDate) {
    for (const auto& [key, nstr, tp] :
         std::vector<std::tuple<const char*, int, int>>{{"K4", 4, 3}, {"K10", 10, 2}, {"K21", 21, 3}})
        put(org.db(), "tep_spr", {{"pkey", key}, {"nstr", nstr}, {"tp", tp}, {"cname", key}});
    // A stored -1 marks a crossed cell. Plan and report are crossed separately: on 31 January K4
    // has a crossed plan beside 3 t reported.
    for (const auto& [key, plan, report] :
         std::vector<std::tuple<const char*, std::array<const char*, 3>, std::array<const char*, 3>>>{
             {"K4", {"-1", "-1", "-1"}, {"3", "-1", "1000"}},
             {"K10", {"5", "-1", "6"}, {"1720", "-1", "1763"}},
             {"K21", {"-1", "-1", "-1"}, {"6127", "-1", "6167"}}}) {
        const std::array<const char*, 3> dates = {"2026-01-31", "2026-03-31", "2026-06-30"};
        for (std::size_t i = 0; i < dates.size(); ++i)
            put(org.db(), "tep_zvit",
                {{"tep_spr", key},
                 {"datvz", day(dates[i])},
                 {"sum_plan", amount(plan[i])},
                 {"sum_zvit", amount(report[i])}});
    }

    printFirstHalf();
    const DbfBytes tep2(dir / "SAB" / "tep2.dbf");
    ASSERT_EQ(tep2.records, 1u);
    EXPECT_EQ(tep2.field(0, "SUM_ZVIT"), field("1741.50", 20));
    EXPECT_EQ(tep2.field(0, "SUM_PLAN"), field("5.50", 20));
    const DbfBytes tep3(dir / "SAB" / "tep3.dbf");
    ASSERT_EQ(tep3.records, 2u);
    EXPECT_EQ(tep3.field(0, "SUM_ZVIT"), field("1003.00", 20));
    // The crossed mark goes through to the file as it is and is printed as -1.00.
    EXPECT_EQ(tep3.field(0, "SUM_PLAN"), field("-1.00", 20));
    EXPECT_EQ(tep3.field(1, "SUM_ZVIT"), field("6166.88", 20));
    EXPECT_EQ(tep3.field(1, "SUM_PLAN"), field("-1.00", 20));
}

TEST_F(TepPrints, ThePeriodIsCheckedBeforeAnything) {
    // The text is two dates of ten characters set end to end. A blank second half makes the period
    // empty; a start of 31 March with an end of 1 January of the same year makes it reversed.
    for (const auto& [text, problem] : std::vector<std::pair<const char*, std::string_view>>{
             {"01/04/2026          ", kEmptyPeriod}, {"31/03/202401/01/2024", kReversedPeriod}})
        EXPECT_EQ(periodProblem(splitPeriod(text)), problem) << text;
    // 29 February a year back is 28 February
    EXPECT_EQ(periodCaption({yearBefore({2024, 2, 1}), yearBefore({2024, 2, 29})}), "за лютий 2023 року");
}

// Two subordinates of one name: last year's facts go to the lines of the subordinate they were read
// from. s1: plan 5, report 6, April 2025 report 3 and share 1, June 2025 4 and 2 (July 2025 left out);
// s2: plan 8, last year 100 (its share, read, prints 0.00); its zero line goes when empty lines are not
// printed.
TEST_F(TepPrints, TheSubordinatesLinesWithLastYearsQuarter) {
    // Makes a subordinate with a branch database of its own and adds it to the context. The same
    // three book lines go into each: an ordinary one, one that stays without amounts, and one with
    // the number 0.
    const auto subordinate = [&](const char* key,
                                 const std::vector<std::pair<const char*, db::FieldValues>>& rows) {
        test::BranchFolder sub(dir / key);
        put(sub.db(), "tep_spr", {{"pkey", "X1"}, {"nstr", 1}, {"tp", 1}, {"cname", "Видобуток"}});
        put(sub.db(), "tep_spr", {{"pkey", "X2"}, {"nstr", 2}, {"tp", 1}, {"cname", "Нуль"}});
        // A line numbered 0 is not printed: s1 gives it a plan of 1, yet only one record comes
        // from s1.
        put(sub.db(), "tep_spr", {{"pkey", "X0"}, {"nstr", 0}, {"tp", 1}, {"cname", "Без номера"}});
        for (auto [date, values] : rows) {
            values.push_back({"datvz", day(date)});
            put(sub.db(), "tep_zvit", values);
        }
        // reportDb is left empty, so the print has to reach the database by its folder; the one
        // used for filling is closed first.
        sub.close();
        context.subordinates.push_back({.key = key, .name = "Шахта", .folder = dir / key, .reportDb = {}});
    };
    subordinate("s1",
                {{"2026-06-30", {{"tep_spr", "X1"}, {"sum_plan", amount("5")}, {"sum_zvit", amount("6")}}},
                 {"2026-06-30", {{"tep_spr", "X0"}, {"sum_plan", amount("1")}}},
                 {"2025-04-30", {{"tep_spr", "X1"}, {"sum_zvit", amount("3")}, {"zpyt_vaga", amount("1")}}},
                 {"2025-06-30", {{"tep_spr", "X1"}, {"sum_zvit", amount("4")}, {"zpyt_vaga", amount("2")}}},
                 {"2025-07-31", {{"tep_spr", "X1"}, {"sum_zvit", amount("90")}}}});
    // Both databases use the key X1 and both subordinates bear the name Шахта, so facts joined by
    // key or name alone would mix 7 with 100.
    subordinate("s2", {{"2026-06-30", {{"tep_spr", "X1"}, {"sum_plan", amount("8")}}},
                       {"2026-06-30", {{"tep_spr", "X2"}}},
                       {"2025-05-31", {{"tep_spr", "X1"}, {"sum_zvit", amount("100")}}}});

    messages->answers = {false};
    const auto templ = printIndicatorsSubordinates(org.db(), kJune, context);
    ASSERT_TRUE(templ);
    EXPECT_EQ(messages->shown.back().title, "Question...");
    EXPECT_EQ(templ->filename(), "tep_svod.sab");
    const DbfBytes tep1(dir / "SAB" / "tep1.dbf");
    ASSERT_EQ(tep1.records, 2u);
    // s1 has 3 + 4 = 7 as fact and 1 + 2 = 3 as share. s2 has no report stored for June, which
    // prints as blank, not as 0.00.
    const std::vector<std::tuple<const char*, const char*, const char*, const char*>> expected = {
        {"7.00", "3.00", "5.00", "6.00"}, {"100.00", "0.00", "8.00", ""}};
    for (std::size_t r = 0; r < expected.size(); ++r) {
        const auto& [fact, share, plan, report] = expected[r];
        SCOPED_TRACE(r);
        EXPECT_EQ(tep1.field(r, "SUM_FAKT"), field(fact, 20));
        EXPECT_EQ(tep1.field(r, "SUM_PLAN"), field(plan, 20));
        EXPECT_EQ(tep1.field(r, "SUM_ZVIT"), field(report, 20));
        EXPECT_EQ(tep1.field(r, "FPYT_VAGA"), field(share, 20));
        EXPECT_EQ(tep1.field(r, "CNAMESTR").substr(0, 9), text::toCp1251("Видобуток"));
        EXPECT_EQ(tep1.field(r, "QUARTET"), field("1 півріччя 2026 року", 100));
        EXPECT_EQ(tep1.field(r, "QUARTER"), field("1 півріччя 2025 року", 100));
    }
    // The underscored fields hold the same amounts set to the right in 17 characters, where the
    // plain ones are set to the left in 20.
    EXPECT_EQ(tep1.field(0, "_SUM_FAKT"), std::string(13, ' ') + "7.00");
    EXPECT_EQ(tep1.field(1, "_SUM_PLAN"), std::string(13, ' ') + "8.00");
    const std::string document = test::filled(*templ);
    for (const char* shown : {"Шахта Північна", "100.00", "1 півріччя 2026 року"})
        EXPECT_NE(document.find(shown), std::string::npos) << shown;
}

TEST_F(TepPrints, NoSubordinatesOrAMissingOneWriteNothing) {
    EXPECT_FALSE(printIndicatorsSubordinates(org.db(), kJune, context));
    EXPECT_EQ(messages->shown.back().text, kNoSubordinateData);
    context.subordinates = {
        {.key = "gone", .name = "Шахта Відсутня", .folder = dir / "gone", .reportDb = {}}};
    // The inner catch checks that the message names the subordinate, then throws again so that
    // EXPECT_THROW still sees the error and its type.
    EXPECT_THROW(
        {
            try {
                printIndicatorsSubordinates(org.db(), kJune, context);
            } catch (const framework::consolidation::ConsolidationError& e) {
                EXPECT_NE(std::string(e.what()).find("Шахта Відсутня"), std::string::npos);
                throw;
            }
        },
        framework::consolidation::ConsolidationError);
    // Neither call got as far as the file: a subordinate that cannot be read stops the print
    // before tep1.dbf is made.
    EXPECT_FALSE(std::filesystem::exists(dir / "SAB" / "tep1.dbf"));
}

}  // namespace
}  // namespace pelt::reports::branch
