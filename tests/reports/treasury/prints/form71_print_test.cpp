// Form 7.1's form print and its statement across subordinates, rendered through their layouts.
#include <gtest/gtest.h>

#include "debt_print_fixture.h"
#include "reports/treasury/prints/consolidated_print.h"
#include "reports/treasury/prints/form_print_job.h"

namespace pelt::reports::treasury::prints {
namespace {

struct Form71Print : DebtPrint {
    Form71Print()
        : DebtPrint(form7km_1(), {.ddate = {2010, 12, 31}, .nkpk = test::kKpk, .naditp = 1, .dm = 1, .mk = 3},
                    "f1", "f3") {}
};

// The yearly report of 31 December is headed 1 January of the next year.
TEST_F(Form71Print, FormPrintOfTheYearIsHeadedTheNextYear) {
    for (const db::Record& r :
         {row(20, 2000, "1234.5", "-1"), row(50, 2210, "7", "0"), row(55, 2211, "9", "0")})
        report.insert(r);
    const std::vector<FormPrintRow> rows = plainPrintRows(form71Layout(), report, kpk, id);
    ASSERT_EQ(rows.size(), 2U);  // row 55 is not a multiple of 10
    const print::PrintJob job = formPrintJob(form71Layout(), rows, id, {}, {});
    EXPECT_EQ(job.layout, "_7km_1_2010");
    const std::string html = render(job);
    EXPECT_NE(html.find("форма № 7д.1"), std::string::npos);
    EXPECT_NE(html.find("на 1 Січня 2011 року</p>"), std::string::npos);
    EXPECT_NE(html.find(">1234.50<"), std::string::npos);
    EXPECT_NE(html.find(">X<"), std::string::npos);
    EXPECT_NE(html.find("Освіта"), std::string::npos);
}

// The statement names Form 7.1's own cells: its f3 is the payables at the start of the year.
TEST_F(Form71Print, StatementAddsTheSubordinatesUnderTheFormsCaptions) {
    const std::vector<SubordinateReport> subs = {{"A", "Школа А", 1, {row(50, 2210, "500", "7")}},
                                                 {"B", "Школа Б", 2, {row(50, 2210, "-1", "8")}}};
    const auto lines = linesBySubordinate(form71Layout(), subs, false);
    const print::PrintJob job = consolidatedPrintJob(form71Layout(), lines, id, "Власний", {});
    EXPECT_EQ(job.layout, "a7km_1");
    const std::string html = render(job);
    EXPECT_NE(html.find("Школа Б"), std::string::npos);
    EXPECT_NE(html.find(">15.00<"), std::string::npos);
    EXPECT_NE(html.find(">500.00<"), std::string::npos);
    EXPECT_NE(html.find("Кредиторська на початок року"), std::string::npos);
    EXPECT_EQ(html.find("Дебіторська прострочена"), std::string::npos);
    EXPECT_NE(html.find("форма № 7.1Д"), std::string::npos);
    EXPECT_NE(html.find("(річна)"), std::string::npos);
}

}  // namespace
}  // namespace pelt::reports::treasury::prints
