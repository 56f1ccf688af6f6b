/*
 * Builds the Form 7 and Form 7.1 registers from report rows and checks which rows enter, how
 * amounts combine, how lines are numbered and how they print. Rows are put into the form tables
 * first, then a build writes numbered lines for one date into the register table, and the print
 * reads those lines with the type book. A build refuses to run over its own earlier lines, so
 * every test starts from empty tables.
 */
#include "reports/annexes/registers_form7.h"

#include "framework/print/print_service.h"
#include "framework/register/register_build.h"
#include "framework/report/column_operations.h"
#include "framework/report/report_condition.h"
#include "register_fixture.h"

namespace pelt::reports::annexes {
namespace {

// Matches the default date of the fixture's report rows; without that match a build would find
// nothing.
const text::Date kDate{2026, 9, 30};

class Form7Registers : public regtest::RegisterFixture {
protected:
    Form7Registers()
        : RegisterFixture(
              {regtest::ownedTable("form7kd"), regtest::ownedTable("form7km_1"), r_form7(), r_form7_1()}) {}
    // The name of the building window is stored with the lines, so two windows can each hold a set
    // for the same date.
    int build7(const std::string& by = "r_f_7") {
        return buildReportRegister(table("r_form7"), table("form7kd"), form7Lines(), {kDate, by});
    }
    int build71() {
        return buildReportRegister(table("r_form7_1"), table("form7km_1"), form71Lines(), {kDate});
    }
};

// Nine rows go in. Row 30, programme -1 and the June report drop out, and rows 10 and 20 of the
// first report merge, which leaves five lines.
TEST_F(Form7Registers, Form7SumsTheTwoTotalRowsOfEachReportCrossesAsZero) {
    add("form7kd", {200, 1, 10, {{"f1", "100"}, {"f2r", "7"}, {"f3", "300"}, {"f9r", "9"}, {"ff2", "4"}}});
    add("form7kd", {200, 1, 20, {{"f1", "50"}, {"f3", "-1"}, {"f9r", "1"}, {"f14", "6"}}});
    add("form7kd", {200, 1, 30, {{"f1", "1000"}}});                       // not a total row
    add("form7kd", {200, 1, 10, {{"f1", "5"}}, true});                    // the recipients' report
    add("form7kd", {200, 1, 10, {{"f1", "8"}}, false, 3});                // the annual report of the date
    add("form7kd", {100, 3, 10, {{"f1", "2"}}});                          // a type summing others is listed
    add("form7kd", {-1, 1, 10, {{"f1", "9"}}});                           // all programmes: not listed
    add("form7kd", {300, 9, 20, {{"f1", "3"}}});                          // a type the book lacks
    add("form7kd", {200, 1, 10, {{"f1", "4"}}, false, 1, "2026-06-30"});  // another date

    EXPECT_EQ(build7(), 5);
    EXPECT_EQ(lines("r_form7", {"f1", "f2", "f3", "f9", "ff2", "f14"}),
              "1:200:1:O:150:7:300:10:4:6 2:200:1:O:8:0:0:0:0:0 3:200:1:R:5:0:0:0:0:0 "
              "4:100:3:O:2:0:0:0:0:0 5:300:9:O:3:0:0:0:0:0 ");

    // Lines of window r_f_7 exist for this date, so the build throws before it writes.
    EXPECT_THROW(build7(), framework::reg::RegisterError);
    EXPECT_EQ(table("r_form7").count(), 5) << "a second build changes nothing";
    EXPECT_EQ(build7("r_f_7k"), 5) << "another window keeps its own lines in the same table";
}

// Here one row is copied and nothing is summed, so a -1 must arrive as -1: f2r becomes now_d with
// its cross kept.
TEST_F(Form7Registers, Form71CopiesRow10ByKpkKeepingCrossesThroughRounding) {
    add("form7km_1", {300, 1, 10, {{"f1", "1.40"}, {"f2r", "-1"}, {"f4r", "4"}}});
    add("form7km_1", {100, 2, 10, {{"f1", "2.60"}, {"f6", "6"}}, true});
    add("form7km_1", {100, 1, 10, {{"f1", "3"}}});
    add("form7km_1", {100, 1, 20, {{"f1", "9"}}});
    add("form7km_1", {200, 3, 10, {{"f1", "9"}}});  // type 3 is left out
    add("form7km_1", {-1, 1, 10, {{"f1", "9"}}});

    // Six rows give three lines: row 20, type 3 and programme -1 are left out. Numbering goes by
    // programme, with recipients before own inside programme 100.
    EXPECT_EQ(build71(), 3);
    framework::report::ReportCondition date;
    date.add("datvz", db::DateText{"2026-09-30"});
    // Rounds the stored lines of the date to whole units: 1.40 becomes 1, 2.60 becomes 3, and the
    // cross is still -1.
    framework::report::roundColumns(table("r_form7_1"), date, form71Register().roundFields, 0);
    EXPECT_EQ(lines("r_form7_1", {"begin_d", "now_d", "total1_k", "ne_budget1_k"}),
              "1:100:2:R:3:0:0:6 2:100:1:O:3:0:0:0 3:300:1:O:1:-1:4:0 ");
    EXPECT_THROW(build71(), framework::reg::RegisterError);
}

TEST_F(Form7Registers, PrintsInTheirOrdersUntypedLinesIncluded) {
    add("form7kd", {300, 2, 10, {{"f1", "1"}}});
    add("form7kd", {100, 1, 10, {{"f1", "2"}}, true});
    add("form7kd", {200, 1, 10, {{"f1", "3"}}});
    add("form7kd", {400, 9, 10, {{"f1", "4"}}});
    build7();
    // A second set of the same date under another window; the print must pick the lines of r_f_7
    // only, or eight rows would show instead of four.
    build7("r_f_7k");
    const print::PrintJob job7 = form7RegisterPrint(table("r_form7"), table("adi_tp"), {kDate, "r_f_7"}, {});
    EXPECT_EQ(job7.layout, "r_f_7_new1");
    const print::PrintTable& tmp7 = job7.tables.front();
    EXPECT_EQ(regtest::printedColumn(tmp7, "kpk"), "200 100 300 400") << "by type, own first, then KPK";
    // The trailing blank is the empty name of the fourth line, whose type 9 is not in the book.
    // The line is printed all the same and keeps its type number.
    EXPECT_EQ(regtest::printedColumn(tmp7, "tp_name"), "Бюджет Бюджет Спецфонд ");
    EXPECT_EQ(regtest::printedColumn(tmp7, "tp_id"), "1 1 2 9");
    EXPECT_EQ(regtest::printed(tmp7, 0, "MyQuarter"), "9 місяців");
    EXPECT_EQ(regtest::printed(tmp7, 0, "MyMonth"), "Вересень");

    add("form7km_1", {300, 2, 10, {{"f1", "1"}}});
    add("form7km_1", {200, 1, 10, {{"f1", "1"}}, true});
    add("form7km_1", {100, 1, 10, {{"f1", "1"}}});
    build71();
    const print::PrintJob job71 = form71RegisterPrint(table("r_form7_1"), table("adi_tp"), {kDate}, {});
    EXPECT_EQ(job71.layout, "r_f_7_new");
    // The build numbers these lines by programme as 100, 200, 300, so the print has its own order:
    // 200 of the recipients comes before 100.
    EXPECT_EQ(regtest::printedColumn(job71.tables.front(), "kpk"), "200 100 300") << "recipients first";

    // Both jobs are also rendered with the program's layouts, which shows that the layouts exist
    // and that the type names reach the page.
    for (const print::PrintJob& job : {job7, job71}) {
        const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_NE(result.html.find("Бюджет"), std::string::npos);
    }
}

}  // namespace
}  // namespace pelt::reports::annexes
