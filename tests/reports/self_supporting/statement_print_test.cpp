#include <gtest/gtest.h>

#include "framework/print/print_service.h"
#include "reports/self_supporting/statement_print.h"
#include "reports/self_supporting/statement_report.h"
#include "statement_fixture.h"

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
    for (const Case& c : {Case{&form2(), {2011, 3, 31}, {2011, 4, 1}, "перший квартал"},
                          Case{&form2(), {2011, 12, 31}, {2012, 1, 1}, "год"},
                          Case{&form2(), {2011, 6, 15}, {2011, 6, 16}, "перше півріччя"},
                          Case{&form2m(), {2011, 3, 31}, {2011, 3, 31}, "перший квартал"},
                          Case{&form2m(), {2011, 9, 30}, {2011, 9, 30}, "9 місяців"}}) {
        const text::Date d = reports::self_supporting::printedDate(*c.decl, c.reportDate);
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

    const std::vector<db::Record> rows = t.tableOf("A", "f_2").fetch({.order = "nstr"});
    const print::PrintJob job = reports::self_supporting::statementPrintJob(form2(), rows, kStatement, 1, {});
    const auto& tmp = job.tables.front();
    ASSERT_EQ(tmp.rows.size(), 3U);
    EXPECT_EQ(std::get<std::int32_t>(tmp.rows[1].back()), 0);
    EXPECT_EQ(std::get<std::int32_t>(tmp.rows[2].back()), 1) << "the last row goes to the signatures";

    const print::PrintResult printed =
        reports::self_supporting::renderStatementPrint(report, 0, print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    for (const char* text :
         {"ЗВІТ ПРО ФІНАНСОВІ РЕЗУЛЬТАТИ", "Чистий дохід", "Збиток", "Липня", "перше півріччя"})
        EXPECT_NE(printed.html.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace pelt::test
