/*
 * Checks what the payroll reports print, at two levels. Print jobs are built directly to look at
 * the layout name, the rows and the one-row table of texts and totals; printReport and
 * printSubordinates are run as a whole, with a preview that keeps the HTML in a list. The rows
 * come from the fixture's tables, and a report is opened for the organisation that is current at
 * that moment. Messages go to the fixture's recorder, which also gives the answers to questions.
 */
#include "reports/payroll/pay_print.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "framework/print/print_service.h"
#include "reports/payroll/pay_fixture.h"
#include "reports/payroll/pay_print_actions.h"

namespace pelt::reports::payroll {
namespace {

// The flag picks between the plain layout name and the one with a leading underscore. The month
// word changes at 2 and at 5, and monthsOfQuarter runs to the end of the quarter, so May already
// gives "січень-червень".
TEST(PayPrintWords, LayoutsAndMonthCounts) {
    EXPECT_EQ(reportLayout(payDeclaration("d_5"), true), "d_5");
    EXPECT_EQ(reportLayout(payDeclaration("dr_6"), false), "_dr_6");
    const std::pair<int, const char*> counts[] = {
        {1, "1 місяць"}, {2, "2 місяця"}, {4, "4 місяця"}, {5, "5 місяців"}, {12, "12 місяців"}};
    for (const auto& [month, text] : counts) EXPECT_EQ(monthCount(month), text);
    EXPECT_EQ(monthsOfQuarter(5), "січень-червень");
    EXPECT_EQ(monthsOfQuarter(12), "січень-грудень");
}

class PayPrints : public ::testing::Test, protected test::PayTree {
protected:
    // Takes its places from the application state at the time of the call, so a test that changes
    // the current organisation must do so first.
    std::unique_ptr<PayReport> open(const std::string& name) {
        return std::make_unique<PayReport>(payDeclaration(name), test::kPayReport,
                                           framework::report::ReportEnv{},
                                           framework::report::currentPlaces(shell::appState()));
    }
    // Sets only the preview, which stores the HTML in the member list; a test that needs the
    // document path adds runRep and sabFolder itself. The lambda holds this, so the dialogs must
    // not outlive the test object.
    PrintDialogs capture() {
        return {.preview = [this](const std::string& html) { printed.push_back(html); }};
    }
    std::vector<std::string> printed;
};

TEST_F(PayPrints, Annex5PrintsItsRowsDatesAndTextsThroughTheLayoutOfTheSetting) {
    bookRow("A", "d_5_spr", {{"nstr", 1}, {"kod", "1"}, {"cname", "Оклади"}, {"type_id", 1}});
    auto report = open("d_5");
    report->form().addList();
    report->form().storeInRows("vid1", std::string("Затримок немає"));
    db::Table& table = report->form().table();
    // The row is found by its caption because addList has just created it from the book; the
    // amounts are then written straight to the table, past the form.
    table.update(table.fetch({.where = "cname = 'Оклади'"}).front().recno(),
                 {{"n1", db::Decimal(300)}, {"n2", *db::Decimal::parse("1234.5")}});
    // Fetched after the update, so that the job gets the new amounts, and in nstr order, on which
    // the row indexes below depend.
    const std::vector<db::Record> rows = report->form().table().fetch(
        report->form().condition().toQuery(report->form().table().decl(), "nstr"));
    const print::PrintJob job = reportPrintJob(payDeclaration("d_5"), report->form().table().decl(), rows,
                                               test::kPayReport, false, 2, {});
    EXPECT_EQ(job.layout, "_d_5");
    // One row from the book and ten fixed ones.
    ASSERT_EQ(job.tables.front().rows.size(), 11u);
    // The group mark is the last field of the lines table. With 2 passed to reportPrintJob, index
    // 8 is still in group 0 and index 9, the last but one of 11, is in group 1.
    const auto grAt = job.tables.front().fields.size() - 1;
    EXPECT_EQ(std::get<std::int32_t>(job.tables.front().rows[8][grAt]), 0);
    EXPECT_EQ(std::get<std::int32_t>(job.tables.front().rows[9][grAt]), 1)
        << "the last two rows go to the signatures";

    printReport(*report, capture(), print::programRepFolder());
    ASSERT_EQ(printed.size(), 1u) << (messages->shown.empty() ? "" : messages->shown.front().text);
    for (const char* text : {"Оклади", "Призначено на 2012 рік", "Затримок немає", "січень-червень"})
        EXPECT_NE(printed[0].find(text), std::string::npos) << text;
    // 300 persons, 1234.50 hryvnias.
    EXPECT_NE(printed[0].find(">300</td>"), std::string::npos);
    // Headcounts print whole while money keeps two decimals, so 300.00 must not appear anywhere.
    EXPECT_EQ(printed[0].find("300.00"), std::string::npos);
    EXPECT_NE(printed[0].find(">1234.50</td>"), std::string::npos);
}

TEST_F(PayPrints, TheConsolidatedListHasALinePerSubordinateAndRowInListOrder) {
    db::Table org = db::Table::stored(*system, "org");
    // The list order is set against the order of the names, A2 before A1, so a result sorted by
    // name would not pass.
    org.update(org.fetch({.where = "napos = 'A1'"}).front().recno(), {{"iord", 2}});
    org.update(org.fetch({.where = "napos = 'A2'"}).front().recno(), {{"iord", 1}});
    row("A1", "d_5", 2, {{"type_id", 1}, {"n1", 3}, {"n2", 100}, {"cname", "Оклади"}});
    row("A1", "d_5", 101, {{"type_id", 3}, {"n2", 40}, {"cname", "Призначено"}});
    // The -1 in n2 is a crossed cell, which the section total below must leave out.
    row("A2", "d_5", 2, {{"type_id", 1}, {"n1", 1}, {"n2", -1}, {"cname", "Оклади"}});
    row("A2", "d_5", 20, {{"type_id", 2}, {"n1", 7}, {"cname", "Чисельність"}});
    // A3 works in A's folder: its rows are A's own, not a subordinate's.
    addSharingOrg("A3", "A");
    auto report = open("d_5");
    const auto tree = treeAt("A");
    const std::vector<SubordinateRows> subordinates =
        subordinateRows(tree, "d_5", reportRows(test::kPayReport));
    ASSERT_EQ(subordinates.size(), 2u);
    EXPECT_EQ(subordinates[0].name, "A2");
    // A3 listed before or after the others: the same two are read.
    for (const int iord : {0, 3}) {
        org.update(org.fetch({.where = "napos = 'A3'"}).front().recno(), {{"iord", iord}});
        std::vector<std::string> names;
        for (const SubordinateRows& read : subordinateRows(tree, "d_5", reportRows(test::kPayReport)))
            names.push_back(read.name);
        EXPECT_EQ(names, (std::vector<std::string>{"A2", "A1"})) << iord;
    }
    const print::PrintJob job =
        consolidatedPrintJob(payDeclaration("d_5"), subordinates, test::kPayReport, "Фонд", {});
    EXPECT_EQ(job.layout, "d_5_svod");
    std::vector<std::string> lines;
    // Column 0 holds the row number and column 3 the subordinate's name.
    for (const auto& line : job.tables[0].rows)
        lines.push_back(std::to_string(std::get<std::int32_t>(line[0])) + " " +
                        std::get<std::string>(line[3]));
    // Lines go by row number first and by list order within a number: both rows 2 come before A2's
    // row 20, and A1's 101 is last.
    EXPECT_EQ(lines, (std::vector<std::string>{"2 A2", "2 A1", "20 A2", "101 A1"}));
    const print::PrintTable& val = job.tables[1];
    // Looks a total up by field name in the only row of the second table. A missing field gives
    // -999, which equals none of the expected totals, so the check fails with a readable value.
    const auto valueOf = [&](const char* name) {
        for (std::size_t i = 0; i < val.fields.size(); ++i)
            if (val.fields[i].name == name) return std::get<db::Decimal>(val.rows[0][i]);
        return db::Decimal(-999);
    };
    // sum_1 is the headcount of section 1, 3+1 = 4, and sum_2 its money: 100 from A1, where adding
    // A2's -1 would give 99. sum_3 is the 7 persons of section 2 and sum_4 the 40 of section 3.
    EXPECT_EQ(valueOf("sum_1"), db::Decimal(4));
    EXPECT_EQ(valueOf("sum_2"), db::Decimal(100)) << "a crossed cell adds nothing";
    EXPECT_EQ(valueOf("sum_3"), db::Decimal(7));
    EXPECT_EQ(valueOf("sum_4"), db::Decimal(40));

    printSubordinates(*report, capture(), print::programRepFolder());
    ASSERT_EQ(printed.size(), 1u) << (messages->shown.empty() ? "" : messages->shown.front().text);
    EXPECT_NE(printed[0].find("Чисельність"), std::string::npos);
    // Persons whole, in the lines and in the sections' totals.
    EXPECT_NE(printed[0].find("осіб 4, "), std::string::npos);
    EXPECT_NE(printed[0].find("осіб 7;"), std::string::npos);
    EXPECT_NE(printed[0].find(">7</td>"), std::string::npos);
}

// A subordinate that cannot be read stops the consolidated print with one message naming it.
TEST_F(PayPrints, AnUnreadableSubordinateStopsTheConsolidatedPrintNamingIt) {
    // A1 stays readable and has a row, so an empty result comes from A2 and not from a lack of
    // data.
    row("A1", "d_5", 2, {{"type_id", 1}, {"n1", 3}, {"n2", 100}, {"cname", "Оклади"}});
    auto report = open("d_5");
    // The faults build on each other: first the table is dropped from A2's database, then the
    // whole file is removed.
    const std::function<void()> faults[] = {[&] { db::Container(reportDb("A2")).dropTable("d_5"); },
                                            [&] { std::filesystem::remove(reportDb("A2")); }};
    for (const auto& fault : faults) {
        fault();
        // Cleared for each fault, because exactly one message is expected from each print.
        messages->shown.clear();
        printSubordinates(*report, capture(), print::programRepFolder());
        EXPECT_TRUE(printed.empty());
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_NE(messages->shown.front().text.find("«A2»"), std::string::npos)
            << messages->shown.front().text;
    }
}

TEST_F(PayPrints, TheBreakdownAsksForTheDocumentAndPrintsThroughItsLayoutOtherwise) {
    row("A", "roz1", 10, {{"kekv", 2110}, {"cname", "Оплата праці"}, {"f2", 5}});
    auto report = open("raz1");
    std::vector<std::filesystem::path> ran;
    PrintDialogs dialogs = capture();
    // Only records the template's path, so no document is made here; the test looks at which way
    // the print went and what was written beforehand.
    dialogs.runRep = [&](const std::filesystem::path& templ) { ran.push_back(templ); };
    dialogs.sabFolder = dir.path();
    // The answers are used in turn: the first print is told no and goes to the preview, the second
    // is told yes and goes to runRep.
    messages->answers = {false, true};
    printReport(*report, dialogs, print::programRepFolder());
    ASSERT_EQ(printed.size(), 1u) << "Cancel prints through the layout";
    EXPECT_NE(printed[0].find("Оплата праці"), std::string::npos);
    EXPECT_TRUE(ran.empty());
    printReport(*report, dialogs, print::programRepFolder());
    // Still 1: the document replaces the preview and does not come in addition to it.
    EXPECT_EQ(printed.size(), 1u);
    EXPECT_EQ(ran, (std::vector<std::filesystem::path>{dir.path() / "roz1.sab"}));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "roz1.dbf"));
    EXPECT_EQ(messages->shown.front().text, "Печатать в MS Word?");
}

TEST_F(PayPrints, ADecemberBreakdownNamesJanuaryOfTheNextYear) {
    framework::report::ReportIdentity december = test::kPayReport;
    december.ddate = {2012, 12, 31};
    // No rows are passed, yet the table of texts still has its one row.
    const print::PrintJob job =
        reportPrintJob(payDeclaration("raz1"), tableOf("A", "roz1").decl(), {}, december, false, 0, {});
    EXPECT_EQ(job.layout, "roz1");
    const print::PrintTable& val = job.tables[1];
    std::map<std::string, std::string> texts;
    // Keeps only the fields that hold text. A name that is absent reads as an empty string from
    // the map and fails its check.
    for (std::size_t i = 0; i < val.fields.size(); ++i)
        if (const auto* t = std::get_if<std::string>(&val.rows[0][i])) texts[val.fields[i].name] = *t;
    // The date shown is the day after the report's: 31 December 2012 gives 1 January 2013, so day,
    // month and year all roll over. The year comes padded with six spaces in front.
    EXPECT_EQ(texts["_MyDay"], "01");
    EXPECT_EQ(texts["_MyMonth"], "Січня");
    EXPECT_EQ(texts["_MyYear"], "      2013");
    EXPECT_EQ(texts["MyQuarter"], "рік");
}

TEST_F(PayPrints, WithoutSubordinatesTheConsolidatedListSaysSoAndPrintsNothing) {
    // Must come before open, which reads the current organisation. A2 has no subordinates in the
    // tree.
    makeCurrent("A2");
    auto report = open("dr_5_1");
    printSubordinates(*report, capture(), print::programRepFolder());
    EXPECT_TRUE(printed.empty());
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, kNoSubordinateData);
}

}  // namespace
}  // namespace pelt::reports::payroll
