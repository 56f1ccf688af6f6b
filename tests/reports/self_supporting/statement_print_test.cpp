/*
 * Checks the printed side of three report forms, from the words in the heading down to the
 * finished page. A test books lines into a temporary organisation tree, lets the report's addList
 * turn them into rows, and then looks at the print job's tables before anything is rendered. Two
 * tests go on to render through the program's layout folder and search the HTML for the same
 * texts, so a wrong table and a wrong layout fail at different points. The order matters: the book
 * has to be filled before addList, and addList has to run before the job is built.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/print/print_service.h"
#include "reports/self_supporting/small_balance_print.h"
#include "reports/self_supporting/small_balance_report.h"
#include "reports/self_supporting/statement_print.h"
#include "reports/self_supporting/statement_report.h"
#include "statement_fixture.h"
#include "support/installed_layouts.h"
#include "support/rendered_layout.h"

namespace pelt::test {
namespace {

using reports::self_supporting::form2;
using reports::self_supporting::form2m;
using reports::self_supporting::StatementReport;

TEST(StatementPrintTest, DateWordsOfEachForm) {
    struct Case {
        const reports::self_supporting::StatementDecl* decl;
        text::Date reportDate;
        text::Date printed;
        const char* period;
    };
    // Form 2 prints the day after the report date and form 2-m the date itself. The words for the
    // period come from the report month in both forms, so 31 December 2011 prints as 1 January
    // 2012 and still reads "рік". The 15 June case shows that the extra day is added to a
    // mid-month date too.
    for (const Case& c : {Case{&form2(), {2011, 3, 31}, {2011, 4, 1}, "перший квартал"},
                          Case{&form2(), {2011, 12, 31}, {2012, 1, 1}, "рік"},
                          Case{&form2(), {2011, 6, 15}, {2011, 6, 16}, "перше півріччя"},
                          Case{&form2m(), {2011, 3, 31}, {2011, 3, 31}, "перший квартал"},
                          Case{&form2m(), {2011, 9, 30}, {2011, 9, 30}, "9 місяців"}}) {
        const text::Date d = reports::self_supporting::printedDate(*c.decl, c.reportDate);
        // Year, month and day are folded into one number, 1 April 2011 giving 20110401, so one
        // comparison covers the whole date.
        EXPECT_EQ(d.year * 10000 + d.month * 100 + d.day,
                  c.printed.year * 10000 + c.printed.month * 100 + c.printed.day)
            << c.decl->formName << " " << c.reportDate.month;
        EXPECT_EQ(reports::self_supporting::periodWords(c.reportDate.month), c.period);
    }
}

TEST(StatementPrintTest, TheReportPrintsThroughItsLayoutWithTheSignatureRowsMarked) {
    StatementTree t;
    t.book("A", form2(), 10, "", "Чистий дохід");
    t.book("A", form2(), 50, "s10", "Прибуток");
    t.book("A", form2(), 55, "s50", "Збиток");
    StatementReport report(form2(), kStatement, {}, framework::report::currentPlaces(shell::appState()));
    report.form().addList();

    // Sorted by nstr because the signature mark goes by position: row 55 has to come last for the
    // flag below to land on it.
    const std::vector<db::Record> rows = t.tableOf("A", "f_2").fetch({.order = "nstr"});
    const print::PrintJob job = reports::self_supporting::statementPrintJob(form2(), rows, kStatement, 1, {});
    const auto& tmp = job.tables.front();
    ASSERT_EQ(tmp.rows.size(), 3U);
    // The last column of a row is the mark: 0 keeps the row in the body of the table, 1 sends it
    // to the signatures.
    EXPECT_EQ(std::get<std::int32_t>(tmp.rows[1].back()), 0);
    EXPECT_EQ(std::get<std::int32_t>(tmp.rows[2].back()), 1) << "the last row goes to the signatures";

    const print::PrintResult printed =
        reports::self_supporting::renderStatementPrint(report, 0, print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    // "Липня" is the month of the printed date, a day after the report's, while "перше півріччя"
    // is worded from the report month itself.
    for (const char* text :
         {"ЗВІТ ПРО ФІНАНСОВІ РЕЗУЛЬТАТИ", "Чистий дохід", "Збиток", "Липня", "перше півріччя"})
        EXPECT_NE(printed.html.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace pelt::test

namespace pelt::test {
namespace {

TEST(StatementPrintTest, FormOneMPrintsItsLinesInBookOrderWithTheDayAfter) {
    StatementTree t;
    // The groups are stored in the same container as m_1. A book entry points to its group through
    // p_bal_type, which has to match a pkey here.
    db::Table groups = db::Table::stored(t.tableOf("A", "m_1").container(), "bal_type");
    groups.insert(db::FieldValues{{"pkey", "_GROUPA"}, {"a_p", 0}, {"ctype", "Необоротні активи"}});
    db::Table& book = t.tableOf("A", "m_1_spr");
    const auto entry = [&](std::int64_t nstr, const char* name, const char* group) {
        book.insert(db::FieldValues{
            {"p_bal_type", group}, {"nstr", nstr}, {"cname", name}, {"p_adi_tp", kStatement.naditp}});
    };
    // Entered as 20 before 10, so finding "Основні засоби" in the first printed row shows that
    // nstr decides the order and not the order of insertion.
    entry(20, "Запаси", "_GROUPA");
    entry(10, "Основні засоби", "_GROUPA");
    // No row of bal_type has this key, which is why three entries give two printed rows.
    entry(30, "Без групи", "_NOGROUP");
    const framework::report::ReportIdentity march{
        .ddate = {2011, 3, 31}, .nkpk = 1, .naditp = kStatement.naditp};
    reports::self_supporting::SmallBalanceReport report(march, {},
                                                        framework::report::currentPlaces(shell::appState()));
    report.form().addList();

    const print::PrintJob job = reports::self_supporting::smallBalancePrintJob(report, {});
    ASSERT_EQ(job.tables[0].rows.size(), 2U) << "a row without its group is left out";
    EXPECT_EQ(std::get<std::string>(job.tables[0].rows[0][5]), "Основні засоби");
    // The second table holds the heading's words in one row. 31 March becomes day 1 and month
    // "Квітня", as in form 2 and unlike form 2-m, while the period stays "перший квартал".
    const auto& val = job.tables[1].rows.front();
    EXPECT_EQ(std::get<std::string>(val[0]), "1");
    EXPECT_EQ(std::get<std::string>(val[1]), "Квітня");
    EXPECT_EQ(std::get<std::string>(val[5]), "перший квартал");

    const print::PrintResult printed =
        reports::self_supporting::renderSmallBalancePrint(report, print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    EXPECT_NE(printed.html.find("Запаси"), std::string::npos);
}

// Form 1-m through its installed layout with three lines at 30 September and 31 December 2026: each line
// with its opening and closing amounts, the day after the report in the heading and no placeholder left.
TEST(StatementPrintTest, FormOneMsLayoutPrintsEveryLineAndTheHeadingsDate) {
    // Passed to the check of each date and read once after the loop, so it has to outlive the
    // trees made inside it.
    std::set<std::string> printed;
    for (const HeadingDate& date : kHeadingDates) {
        StatementTree t;
        db::Table groups = db::Table::stored(t.tableOf("A", "m_1").container(), "bal_type");
        groups.insert(db::FieldValues{{"pkey", "_GROUPA"}, {"a_p", 0}, {"ctype", "Необоротні активи"}});
        for (int r = 1; r <= 3; ++r)
            t.tableOf("A", "m_1_spr")
                .insert(db::FieldValues{{"p_bal_type", "_GROUPA"},
                                        {"nstr", r * 10},
                                        {"cname", "Рядок " + std::to_string(r)},
                                        {"p_adi_tp", kStatement.naditp}});
        const framework::report::ReportIdentity id{
            .ddate = date.date, .nkpk = 1, .naditp = kStatement.naditp};
        reports::self_supporting::SmallBalanceReport report(
            id, {}, framework::report::currentPlaces(shell::appState()));
        report.form().addList();
        db::Table& rows = t.tableOf("A", "m_1");
        int r = 0;
        for (const db::Record& row : rows.fetch({.order = "nord"})) {
            ++r;
            // Amounts follow the row's place in nord order: the third row gets 303 and 606, which
            // must print as "303.00" and "606.00" beside "Рядок 3".
            rows.update(row.recno(), {{"beg", db::Decimal(r * 101)}, {"end", db::Decimal(r * 202)}});
        }
        // Stops here if addList made another number of rows, since the expected lines below assume
        // three.
        ASSERT_EQ(r, 3);
        std::vector<ExpectedRow> lines;
        for (int l = 1; l <= 3; ++l)
            lines.push_back({"Рядок " + std::to_string(l),
                             {std::to_string(l * 101) + ".00", std::to_string(l * 202) + ".00"}});
        expectPrintedJob(reports::self_supporting::smallBalancePrintJob(report, {}), date, false, lines,
                         printed);
    }
    expectListedLayouts(printed);
}

}  // namespace
}  // namespace pelt::test
