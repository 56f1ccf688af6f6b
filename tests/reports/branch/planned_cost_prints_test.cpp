#include "reports/branch/prints/planned_cost_prints.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "branch_fixture.h"
#include "platform/text/trim.h"
#include "reports/branch/planned_cost_report.h"
#include "print_fixture.h"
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

// The counter runs over the factory rows and the numbered rows above 93; rows up to 93 keep their
// number. Printed number 32 takes one decimal; a unit of thousands of hryvnias whole numbers (not a rate
// "на 1 тонну"); heading codes move their name.
TEST(PlannedCostRenumbering, NumbersColumnsAndHeadings) {
    struct Case {
        int nstr;
        const char* num;
        const char* factory;
        const char* edizm;
        const char* cname;
        const char* printed;
        const char* n;  // n1 after the pass, then _n1, _nn1
        const char* tenths;
        const char* whole;
        const char* heading;
    };
    const std::vector<Case> cases = {
        {1, "", "", "", "Розділ", "", "1.25", "0", "0", "Розділ"},
        {6, "32", "", "т.т.", "Обсяг", "32", "0", "1.3", "0", ""},
        {7, "3", "", "т.грн.", "Витрати", "3", "0", "0", "1", ""},
        {8, "", "", "т.грн.", "Примітка", "", "0", "0", "1", "Примітка"},
        {100, "", "F1", "т.грн.", "Фабрика", "3", "0", "0", "1", ""},
        {101, "", "F1", "т.грн.", "Ціна на 1 тонну", "4", "1.25", "0", "0", ""},
        {102, "", "", "грн.", "Без номера", "", "1.25", "0", "0", ""},
        {103, "9", "", "грн.", "З номером", "5", "1.25", "0", "0", ""},
    };
    std::vector<PlannedPrintRow> rows;
    for (const auto& c : cases) {
        PlannedPrintRow row{
            .nstr = c.nstr, .num = c.num, .cname = c.cname, .edizm = c.edizm, .factoryId = c.factory};
        row.n = {amount("1.25"), amount("0"), amount("0")};
        rows.push_back(row);
    }
    renumberPlannedRows(rows);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.nstr);
        EXPECT_EQ(rows[i].num, c.printed);
        EXPECT_EQ(rows[i].n[0], amount(c.n));
        EXPECT_EQ(rows[i].tenths[0], amount(c.tenths));
        EXPECT_EQ(rows[i].whole[0], amount(c.whole));
        EXPECT_EQ(rows[i].heading, c.heading);
        EXPECT_EQ(rows[i].cname.empty(), !std::string_view(c.heading).empty());
    }
}

class PlannedCostPrints : public ::testing::Test {
protected:
    pelt::test::TempDir dir;
    test::BranchFolder org{dir / "org"};
    pelt::test::ScopedMessages messages;
    BranchPrintContext context{.sabFolder = dir / "SAB", .ownName = "Шахта", .rootName = "Об'єднання"};

    void value(db::Container& db, db::FieldValues values, const char* date = "2026-06-30") {
        values.push_back({"datvz", day(date)});
        put(db, "zatr_plan_vuz", values);
    }
};

// Rows of two dates summed per code: row 10 (1.5 + 2.25) is in thousands of hryvnias and prints the
// whole 4; F1's row 94 (10 + 20) too, numbered 2 after row 10's 1; row 612 (3.5 t) stays; F2 is not in
// use; empty rows go; the heading row 1 holds nothing and goes as well; row 3780 computes a94 again
// from the period's sums: 30.
TEST_F(PlannedCostPrints, ThePeriodSummedRenumberedAndMoved) {
    put(org.db(), "factory", {{"id", "F1"}, {"cname", "Фабрика 1"}, {"isp", true}, {"nstr", 1}});
    put(org.db(), "factory", {{"id", "F2"}, {"cname", "Фабрика 2"}, {"isp", false}, {"nstr", 2}});
    for (const auto& [key, nstr, num, name, unit] :
         std::vector<std::tuple<const char*, int, const char*, const char*, const char*>>{
             {"P1", 1, "", "Розділ", ""},
             {"P10", 10, "1", "Витрати", "т.грн."},
             {"P20", 20, "", "Примітка", "грн."},
             {"P3780", 3780, "", "Підсумок", ""}})
        put(org.db(), "zatr_plan",
            {{"pkey", key},
             {"nstr", nstr},
             {"num", num},
             {"cname", name},
             {"edizm", unit},
             {"f1", nstr == 3780 ? "a94" : ""}});
    for (const char* key : {"P1", "P10", "P20", "P3780"}) value(org.db(), {{"zatr_plan_id", key}});
    value(org.db(), {{"zatr_plan_id", "P10"}, {"n1", amount("1.5")}}, "2026-04-30");
    value(org.db(), {{"zatr_plan_id", "P10"}, {"n1", amount("2.25")}, {"is_sum", true}});
    value(org.db(), {{"factory_id", "F1"}, {"nstr", 94}, {"edizm", "т.грн."}, {"n1", amount("10")}},
          "2026-05-31");
    value(org.db(), {{"factory_id", "F1"}, {"nstr", 94}, {"edizm", "т.грн."}, {"n1", amount("20")}});
    value(org.db(), {{"factory_id", "F2"}, {"nstr", 95}, {"edizm", "т.грн."}, {"n1", amount("50")}});
    value(org.db(), {{"factory_id", "F1"}, {"nstr", 612}, {"edizm", "т.т."}, {"n2", amount("3.5")}});
    value(org.db(), {{"factory_id", "F1"}, {"nstr", 612}, {"edizm", "т.т."}, {"n2", amount("7")}},
          "2026-03-31");

    messages->answers = {false};
    const auto templ = printPlannedCostPeriod(org.db(), {{2026, 4, 1}, kJune}, context);
    EXPECT_EQ(templ.filename(), "zatr_plan_no.sab");
    const DbfBytes rep(dir / "SAB" / "Rep.dbf");
    ASSERT_EQ(rep.records, 4u);
    const std::vector<std::tuple<const char*, const char*, const char*, const char*, const char*>> rows = {
        // nstr, num, n2 or n1, _nn1, cname
        {"   10", "1", "0.000", "4", "Витрати"},
        {"   94", "2", "0.000", "30", "Фабрика 1"},
        {"  612", "3", "3.500", "0", "Фабрика 1"},
        {" 3780", "", "30.000", "0", ""},
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& [nstr, num, n, whole, name] = rows[r];
        SCOPED_TRACE(nstr);
        EXPECT_EQ(rep.field(r, "NSTR"), nstr);
        EXPECT_EQ(rep.field(r, "NUM"), field(num, 5));
        EXPECT_EQ(rep.field(r, r == 2 ? "N2" : "N1"), number(n, 17));
        EXPECT_EQ(rep.field(r, "_NN1"), number(whole, 17));
        EXPECT_EQ(rep.field(r, "CNAME"), field(name, 254));
        EXPECT_EQ(rep.field(r, "ORG"), field("Шахта", 254));
        EXPECT_EQ(rep.field(r, "ORGG"), field("Об'єднання", 254));
        EXPECT_EQ(rep.field(r, "CAPT"), field("за II квартал 2026 року", 254));
    }
    EXPECT_EQ(rep.field(3, "_CNAME"), field("Підсумок", 254));
    EXPECT_EQ(rep.field(0, "IS_SUM"), "F");  // the first row of the code gives the mark
    EXPECT_EQ(rep.field(1, "FACTORY_ID"), field("F1", 10));
    EXPECT_EQ(rep.field(3, "F1"), field("a94", 254));

    const std::string document = test::filled(templ);
    for (const char* shown : {"Витрати", "Фабрика 1", "3.50", "за II квартал 2026 року", "Підсумок"})
        EXPECT_NE(document.find(shown), std::string::npos) << shown;
    EXPECT_EQ(document.find("[_cname]"), std::string::npos);
}

// Two months of a quarter: the volumes 10 and 30 and the costs 30 and 120 add up; the cost of a tonne is
// 150 / 40 = 3.750, not the months' 3 + 4.
TEST_F(PlannedCostPrints, ThePeriodComputesItsRatesFromTheSums) {
    for (const auto& [key, nstr, name, formula] :
         std::vector<std::tuple<const char*, int, const char*, const char*>>{
             {"P40", 40, "Обсяг", ""},
             {"P41", 41, "Витрати", ""},
             {"P42", 42, "Витрати на тонну", "iif(a40==0,0,a41/a40)"}})
        put(org.db(), "zatr_plan", {{"pkey", key}, {"nstr", nstr}, {"cname", name}, {"f1", formula}});
    for (const auto& [date, volume, cost, rate] :
         std::vector<std::tuple<const char*, const char*, const char*, const char*>>{
             {"2026-04-30", "10", "30", "3"}, {"2026-05-31", "30", "120", "4"}}) {
        value(org.db(), {{"zatr_plan_id", "P40"}, {"n1", amount(volume)}}, date);
        value(org.db(), {{"zatr_plan_id", "P41"}, {"n1", amount(cost)}}, date);
        value(org.db(), {{"zatr_plan_id", "P42"}, {"n1", amount(rate)}}, date);
    }
    messages->answers = {true};
    printPlannedCostPeriod(org.db(), {{2026, 4, 1}, kJune}, context);
    const DbfBytes rep(dir / "SAB" / "Rep.dbf");
    ASSERT_EQ(rep.records, 3u);
    for (const auto& [r, n1] :
         std::vector<std::pair<std::size_t, const char*>>{{0, "40.000"}, {1, "150.000"}, {2, "3.750"}})
        EXPECT_EQ(rep.field(r, "N1"), number(n1, 17)) << r;
    EXPECT_EQ(db::Table::stored(org.db(), "zatr_plan_vuz").fetch().at(2)["n1"].decimal(), amount("3"))
        << "the stored report is left as it was";
}

// A half-year of two quarters on one 40 km route: the distance prints 40 km, not 80, and the rate per
// tonne-kilometre is the summed cost over the summed tonnes times the distance, 4890 / (330 x 40) = 0.370
// (not 0.185).
TEST_F(PlannedCostPrints, ThePeriodKeepsARoutesDistance) {
    put(org.db(), "factory", {{"id", "F1"}, {"cname", "Фабрика 1"}, {"isp", true}, {"nstr", 1}});
    for (const auto& [date, cost, tonnes] : std::vector<std::tuple<text::Date, const char*, const char*>>{
             {{2026, 3, 31}, "2400", "160"}, {kJune, "2490", "170"}}) {
        PlannedCostReport report(org.db(), date, 0);
        report.addFromBook();
        for (const auto& line : report.lines()) {
            if (line.nstr == 94) report.write(line.pkey, "n2", amount(cost));
            if (line.nstr == 612) report.write(line.pkey, "n2", amount(tonnes));
            if (line.nstr == 1120) report.write(line.pkey, "n2", amount("40"));
        }
        report.evaluate();
    }
    messages->answers = {false};
    printPlannedCostPeriod(org.db(), {{2026, 1, 1}, kJune}, context);
    const DbfBytes rep(dir / "SAB" / "Rep.dbf");
    std::map<std::string, std::string> printed, thousands;
    for (std::size_t r = 0; r < rep.records; ++r) {
        printed[std::string(text::trimBlanks(rep.field(r, "NSTR")))] = rep.field(r, "N2");
        thousands[std::string(text::trimBlanks(rep.field(r, "NSTR")))] = rep.field(r, "_NN2");
    }
    EXPECT_EQ(thousands["94"], number("4890", 17));
    EXPECT_EQ(printed["612"], number("330.000", 17));
    EXPECT_EQ(printed["1120"], number("40.000", 17));
    EXPECT_EQ(printed["1628"], number("0.370", 17));
}

// The tonnes (row 612) and distances (row 1120, two book rows) of March and June, in n1 to n3.
class PlannedCostPeriodDistances : public PlannedCostPrints {
protected:
    void SetUp() override {
        for (const auto& [key, nstr] : std::vector<std::pair<const char*, int>>{
                 {"P20", 20}, {"P612", 612}, {"P1120a", 1120}, {"P1120b", 1120}})
            put(org.db(), "zatr_plan", {{"pkey", key}, {"nstr", nstr}, {"cname", key}});
    }
    // A value row of the book row `key`, carrying its number as the report's rows do.
    void row(const char* key, const char* date, std::array<const char*, 3> n) {
        const int nstr = std::stoi(std::string(key + 1));
        value(org.db(),
              {{"zatr_plan_id", key},
               {"nstr", nstr},
               {"n1", amount(n[0])},
               {"n2", amount(n[1])},
               {"n3", amount(n[2])}},
              date);
    }
    // The printed n1 to n3 of the half-year by row number.
    std::map<int, std::array<std::string, 3>> printed() {
        messages->answers = {true};
        printPlannedCostPeriod(org.db(), {{2026, 1, 1}, kJune}, context);
        const DbfBytes rep(dir / "SAB" / "Rep.dbf");
        std::map<int, std::array<std::string, 3>> rows;
        for (std::size_t r = 0; r < rep.records; ++r)
            rows[std::stoi(rep.field(r, "NSTR"))] = {rep.field(r, "N1"), rep.field(r, "N2"),
                                                     rep.field(r, "N3")};
        return rows;
    }
};

// March's two rows of 40 and 43 km share its 1 t, June 10 km weighs 1000 t: (41.5 x 1 + 10 x 1000) / 1001
// = 10.031 in n1, not 10083 / 1002 = 10.063 as when each row weighs its date's tonnes. n2 has no tonnes on
// any date, so the dates count alike: (41.5 + 10) / 2 = 25.750.
TEST_F(PlannedCostPeriodDistances, TheRowsOfADateShareItsTonnesAndWithoutTonnesTheDatesMeanStandsNotZeroKm) {
    row("P612", "2026-03-31", {"1", "0", "0"});
    row("P1120a", "2026-03-31", {"40", "40", "0"});
    row("P1120b", "2026-03-31", {"43", "43", "0"});
    row("P612", "2026-06-30", {"1000", "0", "0"});
    row("P1120a", "2026-06-30", {"10", "10", "0"});
    const auto distance = printed().at(1120);
    EXPECT_EQ(distance[0], number("10.031", 17));
    EXPECT_EQ(distance[1], number("25.750", 17));
}

// March crossed: the tonnes sum June's 1000 alone (not 999) and the distance is June's 10 km; n2 crossed on
// both dates stays crossed; row 20 sums 2.5 + 0.25 in n1 around a crossed March in n3, crossed on every
// date in n2.
TEST_F(PlannedCostPeriodDistances, CrossedCellsAddNothingAndACellCrossedOnEveryDateStaysCrossed) {
    row("P612", "2026-03-31", {"-1", "-1", "7"});
    row("P1120a", "2026-03-31", {"-1", "-1", "-1"});
    row("P612", "2026-06-30", {"1000", "-1", "0"});
    row("P1120a", "2026-06-30", {"10", "-1", "10"});
    row("P20", "2026-03-31", {"2.5", "-1", "-1"});
    row("P20", "2026-06-30", {"0.25", "-1", "4"});
    const auto rows = printed();
    for (const auto& [nstr, n] :
         std::vector<std::pair<int, std::array<const char*, 3>>>{{612, {"1000.000", "-1.000", "7.000"}},
                                                                 {1120, {"10.000", "-1.000", "10.000"}},
                                                                 {20, {"2.750", "-1.000", "4.000"}}})
        for (std::size_t i = 0; i < n.size(); ++i)
            EXPECT_EQ(rows.at(nstr)[i], number(n[i], 17)) << nstr << " n" << i + 1;
}

// The sheet: each subordinate's book rows with a code and the factory rows of the current organisation's
// factories, with its sequence number, ordered by code; the subordinates' zero rows go.
TEST_F(PlannedCostPrints, TheSubordinatesSheet) {
    put(org.db(), "factory", {{"id", "F1"}, {"cname", "Фабрика 1"}, {"isp", true}, {"nstr", 1}});
    for (const char* key : {"s1", "s2"}) {
        test::BranchFolder sub(dir / key);
        put(sub.db(), "zatr_plan",
            {{"pkey", "P10"}, {"nstr", 10}, {"cname", "Витрати"}, {"edizm", "т.грн."}, {"f1", "a94"}});
        put(sub.db(), "zatr_plan", {{"pkey", "P0"}, {"nstr", 0}, {"cname", "Без коду"}});
        value(sub.db(), {{"zatr_plan_id", "P10"}, {"n1", amount(std::string(key) == "s1" ? "5" : "0")}});
        value(sub.db(), {{"zatr_plan_id", "P0"}, {"n1", amount("8")}});
        value(sub.db(), {{"factory_id", "F1"}, {"nstr", 94}, {"edizm", "т.грн."}, {"n1", amount("7")}});
        value(sub.db(), {{"factory_id", "FX"}, {"nstr", 95}, {"n1", amount("6")}});
        sub.close();
        context.subordinates.push_back(
            {.key = key, .name = std::string("Шахта ") + key, .folder = dir / key, .reportDb = {}});
    }
    messages->answers = {false};
    const auto templ = printPlannedCostSubordinates(org.db(), kJune, context);
    ASSERT_TRUE(templ);
    const DbfBytes rep(dir / "SAB" / "Rep.dbf");
    ASSERT_EQ(rep.records, 3u);
    const std::vector<std::tuple<const char*, const char*, const char*, const char*, const char*>> rows = {
        {"Витрати", "Шахта s1", "   1", "a94", "т.грн."},
        {"Фабрика 1", "Шахта s1", "   1", "", "т.грн."},
        {"Фабрика 1", "Шахта s2", "   2", "", "т.грн."},
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& [name, subordinate, rec, formula, unit] = rows[r];
        SCOPED_TRACE(r);
        EXPECT_EQ(rep.field(r, "CNAME"), field(name, 254));
        EXPECT_EQ(rep.field(r, "ORG"), field(subordinate, 254));
        EXPECT_EQ(rep.field(r, "REC"), rec);
        EXPECT_EQ(rep.field(r, "F1"), field(formula, 254));
        EXPECT_EQ(rep.field(r, "EDIZM"), field(unit, 10));
        EXPECT_EQ(rep.field(r, "QUARTET"), field("1 півріччя", 100));
        EXPECT_EQ(rep.field(r, "MYYEAR"), "2026");
    }
    const std::string document = test::filled(*templ);
    for (const char* shown : {"Витрати", "Шахта s2", "7.00", "1 півріччя"})
        EXPECT_NE(document.find(shown), std::string::npos) << shown;
}

}  // namespace
}  // namespace pelt::reports::branch
