// The printed reports across subordinates and across KPKs: how lines are made, added and dropped.
#include <gtest/gtest.h>

#include "framework/print/print_service.h"
#include "reports/treasury/core/treasury_fixture.h"
#include "reports/treasury/prints/consolidated_print.h"

namespace pelt::reports::treasury::prints {
namespace {

// Most of these tests need no stored rows: they hand records straight to the line builders and
// compare the resulting lines as "name amount" texts, so one vector comparison checks order, names
// and sums together. Only the selection test fills and queries the tables.
struct Consolidated : ::testing::Test {
    // The kekv depends on both KPK and row number: 1011001 % 100 + 10 * 100 gives 1001, while KPK
    // 1011002 gives 1002. With the KPK in cname as well, a finished line shows which source row
    // opened it.
    db::Record row(std::int64_t kpk, std::int64_t nstr, std::string lim, std::string kas = "0") const {
        db::Record r = t.form2->blank();
        r["kpk"] = kpk;
        r["nstr"] = nstr;
        r["kekv"] = kpk % 100 + nstr * 100;
        r["cname"] = "рядок " + std::to_string(kpk);
        r["sum_lim"] = *db::Decimal::parse(lim);
        r["sum_kas"] = *db::Decimal::parse(kas);
        return r;
    }
    static std::vector<std::string> column(const std::vector<ConsolidatedLine>& lines,
                                           const std::string& field) {
        std::vector<std::string> out;
        for (const ConsolidatedLine& l : lines)
            out.push_back(l.cname + " " + l.amounts.at(field).toString(2));
        return out;
    }
    test::TreasuryDb t;
};

TEST_F(Consolidated, AllKpkWindowAddsEachSubordinatesRowsPerRowNumber) {
    // Rows come ordered by KPK, then row number; the lower KPK makes the line.
    const std::vector<SubordinateReport> subs = {
        {"B", "Школа", 3, {row(1011001, 10, "-1", "2"), row(1011002, 10, "40", "3"), row(1011002, 20, "1")}},
        {"A", "Школа", 1, {row(1011001, 10, "500", "-1"), row(1011002, 10, "-1", "4")}}};
    const std::vector<ConsolidatedLine> lines = linesBySubordinate(form2Layout(), subs, true);
    ASSERT_EQ(lines.size(), 3u);
    // iord 1 first within row 10; two subordinates of one name keep their own lines.
    EXPECT_EQ(lines[0].iord, 1);
    // A limit of -1 is a cross mark, not a number. Added to an open line it is skipped, so A's 500
    // and -1 stay 500.00; when it opens the line it stays, so B's -1 followed by 40 is still
    // -1.00.
    EXPECT_EQ(column(lines, "sum_lim"),
              (std::vector<std::string>{"Школа 500.00", "Школа -1.00", "Школа 1.00"}));
    // The same rule seen from the other side: A opens with -1 and keeps it although 4 follows,
    // while B has two plain amounts, 2 + 3 = 5.
    EXPECT_EQ(column(lines, "sum_kas"),
              (std::vector<std::string>{"Школа -1.00", "Школа 5.00", "Школа 0.00"}));
    // B's line in row 10 joins kekv 1001 and 1002; the kekv and the row name come from the first
    // row, that of the lower KPK.
    EXPECT_EQ(lines[1].kekv, 1001);
    EXPECT_EQ(lines[1].rad, "рядок 1011001");
    // A window of one KPK prints every row as it is.
    EXPECT_EQ(linesBySubordinate(form2Layout(), subs, false).size(), 5u);
}

TEST_F(Consolidated, AcrossKpksOnlyKnownKpksAndEmptyLinesDropped) {
    const std::map<std::int64_t, std::string> names = {{1011001, "Освіта"}, {1011002, "Наука"}};
    std::vector<ConsolidatedLine> lines =
        linesByKpk(form2Layout(),
                   {row(1011002, 10, "0.01"), row(1011001, 10, "-25"), row(1011001, 10, "5"),
                    row(9999999, 10, "9"), row(1011001, 20, "-1")},
                   names);
    // Lines go by row number first and by KPK within it, whatever the input order. KPK 9999999 has
    // no name in the map, so its 9 gives no line. -25 is an ordinary negative, hence -25 + 5 =
    // -20.
    EXPECT_EQ(
        column(lines, "sum_lim"),
        (std::vector<std::string>{"1011001 Освіта -20.00", "1011002 Наука 0.01", "1011001 Освіта -1.00"}));
    // A line holding nothing but zeros and cross marks counts as empty, so row 20 with its -1
    // goes; 0.01 and a negative sum are enough to keep a line.
    dropEmptyLines(lines);
    EXPECT_EQ(column(lines, "sum_lim"),
              (std::vector<std::string>{"1011001 Освіта -20.00", "1011002 Наука 0.01"}));
}

TEST_F(Consolidated, SelectionTakesTheRecipientsFlagOnlyForOwnTypes) {
    framework::report::ReportIdentity id{
        .ddate = test::kDate, .nkpk = -1, .naditp = 4, .dm = 1, .mk = 1, .oderg = false};
    t.add(form2Layout(), {{.type = 4, .nstr = 10, .kpk = 5},
                          {.type = 4, .nstr = 10, .kpk = 6, .oderg = true},
                          {.type = 4, .nstr = 10, .kpk = -1}});
    // The lambda captures id by reference and builds the query anew on each call, so changing
    // naditp below changes what the next call selects.
    const auto rows = [&] {
        return t.form2->fetch(allKpkRowsOf(form2Layout(), id).toQuery(t.form2->decl())).size();
    };
    // For type 4 the rows of KPKs 5 and 6 both count, although their oderg differs; the row stored
    // under KPK -1 is not taken.
    EXPECT_EQ(rows(), 2u);
    id.naditp = 2;
    t.add(form2Layout(),
          {{.type = 2, .nstr = 10, .kpk = 5}, {.type = 2, .nstr = 10, .kpk = 6, .oderg = true}});
    // For type 2 the flag does select: id.oderg is false, so the row of KPK 6 is left out.
    EXPECT_EQ(rows(), 1u);
}

TEST_F(Consolidated, LayoutPrintsLinesTotalsAndHeadingValues) {
    const std::vector<SubordinateReport> subs = {{"A", "Школа А", 1, {row(1011001, 10, "500", "7")}},
                                                 {"B", "Школа Б", 2, {row(1011001, 10, "-1", "8")}}};
    const framework::report::ReportIdentity id{
        .ddate = {2010, 12, 31}, .nkpk = -1, .naditp = 1, .dm = 2, .mk = 3};
    // The same Form 2 records feed both layouts. The expectations below tell the forms apart by
    // address, which relies on form2Layout() returning a reference to the same object on each
    // call.
    for (const TreasuryLayout* each : {&form2Layout(), &form2vLayout()}) {
        const TreasuryLayout& formDecl = *each;
        const print::PrintJob job =
            consolidatedPrintJob(formDecl, linesBySubordinate(formDecl, subs, true), id, "Власний", {});
        EXPECT_EQ(job.layout, "a2kd");
        const print::PrintResult printed = print::renderPrint(job, print::programRepFolder());
        ASSERT_TRUE(printed.ok) << printed.error;
        const std::string& html = printed.html;
        EXPECT_NE(html.find("Разом: рядок 1011001"), std::string::npos);
        EXPECT_NE(html.find(">500.00<"), std::string::npos);  // the total skips the crossed limit
        // 7 + 8 = 15 stands in neither subordinate's line, so finding it proves that the total was
        // printed.
        EXPECT_NE(html.find(">15.00<"), std::string::npos);
        EXPECT_NE(html.find("Власний"), std::string::npos);
        // Form 2 heads with the day after the report date, Form 2 in currency with the date itself.
        EXPECT_NE(html.find(&formDecl == &form2Layout() ? "1 Січня 2011" : "31 Грудня 2010"),
                  std::string::npos);
        // One and the same mk of 3 is worded as a year by Form 2 and as a quarter by Form 2 in
        // currency.
        EXPECT_NE(html.find(&formDecl == &form2Layout() ? "(річна)" : "(квартальна)"), std::string::npos);
    }
    EXPECT_EQ(consolidatedPrintJob(form41Layout(), {}, id, "", {}).layout, "a4_1kd");
}

}  // namespace
}  // namespace pelt::reports::treasury::prints
