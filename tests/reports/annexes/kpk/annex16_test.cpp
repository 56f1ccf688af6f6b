/*
 * Drives one annex form over an organisation's table and compares the stored rows, written out as
 * one string, after totalling, consolidating, rounding and printing. A test types rows straight
 * into the table, opens the form, runs an operation and reads the table back, so test and form
 * share the table as their state. Rows are typed before the form opens, because opening an empty
 * report puts a blank row of code 0 into it. Reports of several programmes and types lie in the
 * same table, so both the form and the reading helper select by date, programme and type.
 */
#include "reports/annexes/kpk/annex16.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/print/print_service.h"
#include "framework/report/cells.h"
#include "reports/annexes/annex_prints.h"
#include "reports/annexes/kpk/kpk_fixture.h"

namespace pelt::reports::annexes::kpk {
namespace {

using framework::annex::AnnexForm;

constexpr std::int64_t kKpk = 1101;

class Annex16 : public KpkAnnexFixture {
protected:
    db::Table& table(const std::string& org) { return KpkAnnexFixture::table(org, "d_30y_n"); }
    // Both members of ReportTables refer to the same table, so whatever the form writes is visible
    // to the next rows() call. The type travels in naditp of the report's id; 3 opens the report
    // that combines types 1 and 2.
    std::unique_ptr<AnnexForm> open(std::int64_t kpk = kKpk, std::int64_t type = 1,
                                    const std::string& org = "A") {
        makeCurrent(org);
        db::Table& report = table(org);
        auto form = std::make_unique<AnnexForm>(annex16(), annex16Hooks(),
                                                framework::report::ReportTables{report, report},
                                                framework::report::ReportEnv{.childCount = 2});
        auto id = reportOf(kpk);
        id.naditp = type;
        form->open(id);
        return form;
    }
    // A row of code `kekv` with n1 (n2 = n1 + 1, n4r = n1 * 10), numbered as the totals number it.
    void row(std::int64_t kekv, std::int64_t n1, std::int64_t kpk = kKpk, std::int64_t type = 1,
             const std::string& org = "A") {
        // The number is programme * 1000 + code, so code 2111 of programme 1101 gets 1103111 and
        // sorting by nstr lists the codes in rising order. Code 9999 takes the total row's number
        // and name instead, which lets a typed total be found and replaced by the form's own.
        table(org).insert(
            db::FieldValues{{"datvz", kDate},
                            {"p_adi_tp", type},
                            {"kpk", kpk},
                            {"kekv", kekv},
                            {"nstr", kekv == 9999 ? kAnnex16TotalNumber : kpk * 1000 + kekv},
                            {"cname", kekv == 9999 ? "Разом: " : "рядок " + std::to_string(kekv)},
                            {"n1", db::Decimal(n1)},
                            {"n2", db::Decimal(n1 + 1)},
                            {"n4r", db::Decimal(n1 * 10)}});
    }
    // "kekv:n1" of the report in row-number order, "+" for a consolidated row, "T" for the total row's
    // number and name.
    std::string rows(std::int64_t kpk = kKpk, std::int64_t type = 1, const std::string& org = "A") {
        framework::report::ReportCondition shown;
        shown.add("datvz", kDate).add("kpk", kpk).add("p_adi_tp", type);
        std::string out;
        for (const db::Record& r : table(org).fetch(shown.toQuery(table(org).decl(), "nstr"))) {
            // Both the number and the name have to match, so a total row written with a wrong
            // number or caption loses its "T" and fails the comparison even when its amount is
            // right.
            const bool total = framework::report::wholeOf(r["nstr"]) == kAnnex16TotalNumber &&
                               r["cname"].text() == "Разом:";  // stored without its trailing blank
            out += framework::report::codeOf(r["kekv"]) + ":" +
                   framework::report::amountOf(r["n1"]).toString(0) + (total ? "T" : "") +
                   (r["is_sum"].logical() ? "+ " : " ");
        }
        return out;
    }
};

// Parents are rebuilt from the detail codes and typed parent amounts are dropped. In the first
// case 2110 = 10 + 5 = 15, 2100 = 15 + 7 = 22 in place of the typed 99, 2200 = 3 and 2000 = 22 + 3
// = 25. The total is 26, which is 25 plus the 1 of the first row of code 0, without the 100 of the
// second, and it replaces the typed 500. Two rows of code 0 with nothing else get no total row.
TEST_F(Annex16, TotalsRollTheCodesUpAndCloseWithTheProgrammeTotal) {
    struct Case {
        std::vector<std::pair<std::int64_t, std::int64_t>> typed;  // code, n1
        std::string totalled;
    };
    const Case cases[] = {
        {{{2111, 10}, {2112, 5}, {2100, 99}, {2120, 7}, {2210, 3}, {0, 1}, {0, 100}, {9999, 500}},
         "0:1 0:100 2000:25 2100:22 2110:15 2111:10 2112:5 2120:7 2200:3 2210:3 9999:26T "},
        {{{2111, -1}}, "2000:-1 2100:-1 2110:-1 2111:-1 9999:-1T "},  // -1 is an amount
        {{{0, 5}}, "0:5 9999:5T "},
        {{{0, 5}, {0, 6}}, "0:5 0:6 "},
        {{{2210, 4}}, "2000:4 2200:4 2210:4 9999:4T "},
    };
    for (const Case& c : cases) {
        // The cases share one table, so the rows of the case before, totals included, are removed
        // first.
        for (const db::Record& r : table("A").fetch()) table("A").markDeleted(r.recno());
        for (const auto& [code, n1] : c.typed) row(code, n1);
        auto form = open();
        form->DoSum();
        EXPECT_EQ(rows(), c.totalled);
        // The second pass starts from a table that already holds parents and a total; were those
        // counted as details, the amounts would grow here.
        form->DoSum();
        EXPECT_EQ(rows(), c.totalled) << "totalling again changes nothing";
    }
    // The last case leaves 2000 as the lowest code. Nobody typed that row, so its number, 1101 *
    // 1000 + 2000 = 1103000, shows that created parents follow the same numbering as typed rows.
    const db::Record first = table("A").fetch({.order = "nstr"}).front();
    EXPECT_EQ(framework::report::wholeOf(first["nstr"]), kKpk * 1000 + 2000);
}

// The 99 typed on 2110 gives way to 10 + 5 = 15, while the date, the two texts and the name
// survive. A rebuild that dropped the parent and inserted a new one without carrying these fields
// over would lose what the user typed.
TEST_F(Annex16, AParentRowKeepsItsTypedTextsWhenTheTotalsRebuildItsAmounts) {
    row(2111, 10);
    row(2112, 5);
    row(2110, 99);
    const std::int64_t parent = table("A").fetch({.where = "kekv = 2110"}).front().recno();
    table("A").update(parent, {{"d1", db::DateText{"2026-03-01"}}, {"c1", "договір 7"}, {"c2", "акт 12"}});
    auto form = open();
    // The second pass rebuilds a row that the first has already rebuilt, so texts carried over
    // just once would be caught.
    for (int pass = 0; pass < 2; ++pass) {
        form->DoSum();
        EXPECT_EQ(rows(), "2000:15 2100:15 2110:15 2111:10 2112:5 9999:15T ") << "pass " << pass;
        const auto kept = table("A").fetch({.where = "kekv = 2110"});
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept.front()["d1"].date(), "2026-03-01");
        EXPECT_EQ(kept.front()["c1"].text(), "договір 7");
        EXPECT_EQ(kept.front()["c2"].text(), "акт 12");
        EXPECT_EQ(kept.front()["cname"].text(), "рядок 2110");
    }
}

// Opening adds one row of code 0 with a zero amount. Once that row is gone, totalling has nothing
// to add up and creates neither parents nor a zero total.
TEST_F(Annex16, AnEmptyReportOpensWithOneBlankRowAndTotalsToNothing) {
    auto form = open();
    EXPECT_EQ(rows(), "0:0 ");
    for (const db::Record& r : table("A").fetch()) table("A").markDeleted(r.recno());
    form->DoSum();
    EXPECT_EQ(rows(), "");
}

// Code 2111 gives 10 + 4 = 14, and 2120 comes from type 2 alone. The total is taken from the
// types' own 9999 rows, not from the codes: type 1 has 10 and type 2 has none, hence 10 and not
// 15. No parent rows are built here.
TEST_F(Annex16, TheCombinedTypeSumsTypesOneAndTwoByCode) {
    row(2111, 10, kKpk, 1);
    row(9999, 10, kKpk, 1);
    row(2111, 4, kKpk, 2);
    row(2120, 1, kKpk, 2);
    row(2111, 50, 999, 1);  // another programme
    row(3000, 9, kKpk, 3);  // typed in the combined report: rebuilt away
    auto form = open(kKpk, 3);
    form->DoSum();
    EXPECT_EQ(rows(kKpk, 3), "2111:14 2120:1 9999:10T ");
    const auto named = table("A").fetch({.where = "p_adi_tp = 3 AND kekv = 2111"});
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named.front()["cname"].text(), "") << "a combined row has no name";

    // This removes the combined report's own total along with that of type 1, so a total row found
    // afterwards would have to be newly made.
    for (const db::Record& r : table("A").fetch({.where = "kekv = 9999"})) table("A").markDeleted(r.recno());
    form->DoSum();
    EXPECT_EQ(rows(kKpk, 3), "2111:14 2120:1 ") << "no total row without the types' totals";
}

// Merging works code by code and does not recompute parents: 2111 becomes 10 + 3 = 13, 2210 is
// appended with 2 + 1 = 3 and the total is 10 + 5 = 15, while 2110, 2100 and 2000 stay at 10 until
// DoSum makes 2000 = 13 + 3 = 16.
TEST_F(Annex16, SubordinatesMergeByCodeAndComeBackOut) {
    row(2111, 10);
    row(9999, 10);
    row(2111, 3, kKpk, 1, "A1");
    row(2210, 2, kKpk, 1, "A1");
    row(9999, 5, kKpk, 1, "A1");
    row(2210, 1, kKpk, 1, "A2");
    auto form = open();
    form->DoSum();
    form->do_sum_uorg(0);
    EXPECT_EQ(rows(), "2000:10+ 2100:10+ 2110:10+ 2111:13+ 2210:3+ 9999:15T+ ");
    EXPECT_TRUE(form->l_uorg_sum);
    form->DoSum();
    EXPECT_EQ(rows(), "2000:16+ 2100:13+ 2110:13+ 2111:13+ 2200:3+ 2210:3+ 9999:16T+ ")
        << "rebuilt rows keep the report's mark";

    // Taking back subtracts the same amounts: 2111 returns to 13 - 3 = 10, 2210 to 0 and the total
    // to 16 - 5 = 11. The parents keep 16 and 13.
    form->do_sum_uorg(1);
    EXPECT_FALSE(form->l_uorg_sum);
    EXPECT_EQ(rows(), "2000:16 2100:13 2110:13 2111:10 2200:3 2210:0 9999:11T ")
        << "the appended code stays with nothing in it; the parents wait for the totals";
}

// Nothing was added beforehand, so the 4 of A1 has no row to be subtracted from. An appended row
// holds it as -4, with n4r at -40, and has no name.
TEST_F(Annex16, TakingBackACodeTheReportLacksAppendsItNegated) {
    row(2111, 10);
    row(2210, 4, kKpk, 1, "A1");
    auto form = open();
    form->do_sum_uorg(1);
    EXPECT_EQ(rows(), "2111:10+ 2210:-4+ ");
    const auto appended = table("A").fetch({.where = "kekv = 2210"});
    EXPECT_EQ(appended.front()["cname"].text(), "");
    EXPECT_EQ(framework::report::amountOf(appended.front()["n4r"]).toString(0), "-40");
}

// A cell holding -1 is kept, so 2111 stays -1 and does not become 1 + 10. The 7 typed on 2300
// drops to 0 because no programme has that code, and the total is 3 + 30 = 33. Codes missing from
// the report are appended with the name found in the programme.
TEST_F(Annex16, AllProgrammesAddEveryProgrammeIntoItsCodesKeepingMinusOne) {
    row(2111, 1, 110);
    row(2120, 2, 110);
    row(9999, 3, 110);
    row(2111, 10, 120);
    row(2210, 20, 120);
    row(9999, 30, 120);
    row(2111, -1, -1);
    row(2300, 7, -1);
    auto form = open(-1);
    form->do_sum_for_all_kpk();
    EXPECT_EQ(rows(-1), "2111:-1 2120:2 2210:20 2300:0 9999:33T ");
    const auto appended = table("A").fetch({.where = "kpk = -1 AND kekv = 2120"});
    EXPECT_EQ(appended.front()["cname"].text(), "рядок 2120");
    EXPECT_EQ(framework::report::amountOf(appended.front()["n2"]).toString(0), "3");
}

// Rounding turns n1 into 1235 and leaves n4 alone. Dividing then works on the rounded value: 1235
// / 1000 = 1.235 reads 1.24, while 1234.56 / 1000 = 1.23456 reads 1.23.
TEST_F(Annex16, RoundingKeepsTheKopecksOfN4AndThousandsDivideAll) {
    table("A").insert(db::FieldValues{{"datvz", kDate},
                                      {"p_adi_tp", 1},
                                      {"kpk", kKpk},
                                      {"kekv", 2111},
                                      {"n1", *db::Decimal::parse("1234.56")},
                                      {"n4", *db::Decimal::parse("1234.56")}});
    auto form = open();
    form->do_round(0);
    const auto read = [this](const char* f) {
        return framework::report::amountOf(table("A").fetch().front()[f]).toString(2);
    };
    EXPECT_EQ(read("n1"), "1235.00");
    EXPECT_EQ(read("n4"), "1234.56");
    form->do_div_1000();
    EXPECT_EQ(read("n1"), "1.24");
    EXPECT_EQ(read("n4"), "1.23");
}

TEST_F(Annex16, PrintsTheTotalledRowsWithTheDayAfter) {
    row(2111, 10);
    auto form = open();
    form->DoSum();
    // Both layouts are put into the same field in turn, so each is rendered from identical rows.
    // The report is dated 30 September and the printed month is October, that of the following
    // day.
    for (const char* layout : {"d_30y_n", "_d_30y_n"}) {
        framework::annex::AnnexDeclaration annex = annex16();
        annex.formPrint.layout = layout;
        const print::PrintJob job = formPrintJob(annex, table("A").fetch({.order = "nstr"}), reportOf(kKpk),
                                                 {{kKpk, "Програма"}}, {});
        const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_NE(result.html.find("Разом:"), std::string::npos);
        EXPECT_NE(result.html.find("Жовтня"), std::string::npos);
    }
}

// One declaration serves two annex numbers, picked by the argument: 1 gives 16 and 3 gives 29.
TEST(Annex16Caption, FollowsThePeriodKind) {
    EXPECT_EQ(annex16(1).caption, "Додаток 16");
    EXPECT_EQ(annex16(3).caption, "Додаток 29");
}

}  // namespace
}  // namespace pelt::reports::annexes::kpk
