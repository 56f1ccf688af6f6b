// Form 7's form print and its statement across subordinates, rendered through their layouts.
#include <gtest/gtest.h>

#include "debt_print_fixture.h"
#include "reports/treasury/prints/consolidated_print.h"
#include "reports/treasury/prints/form_print_job.h"
#include "reports/treasury/prints/replacement_print.h"

namespace pelt::reports::treasury::prints {
namespace {

// Tests Form 7 along three paths: stored rows to the form print, subordinates' records to the
// statement, and hand-made rows to the replacement copy. The first two use the DebtPrint base,
// which is given the form, the identity and the names of two amount cells; the last two arguments
// of row() are the amounts. The replacement test needs no database and compares the amounts
// themselves instead of HTML.
struct Form7Print : DebtPrint {
    Form7Print()
        : DebtPrint(form7kd(), {.ddate = {2011, 3, 31}, .nkpk = test::kKpk, .naditp = 1, .dm = 1, .mk = 1},
                    "f1", "ff2") {}
};

TEST_F(Form7Print, FormPrintShowsTheDebtColumnsCrossMarksAndTheHeading) {
    // The -1 is a cross mark and must come out as X, while 1234.5 gets two decimals.
    for (const db::Record& r : {row(20, 0, "1234.5", "-1"), row(60, 2111, "7", "0"), row(65, 2112, "9", "0")})
        report.insert(r);
    const std::vector<FormPrintRow> rows = plainPrintRows(form7Layout(), report, kpk, id);
    ASSERT_EQ(rows.size(), 2U);  // row 65 is not a multiple of 10
    const print::PrintJob job = formPrintJob(form7Layout(), rows, id, {}, {});
    EXPECT_EQ(job.layout, "_7km_nk_2010");
    const std::string html = render(job);
    EXPECT_NE(html.find("форма № 7д"), std::string::npos);
    // The heading takes the day after the report date, so 31 March 2011 gives 1 April. The closing
    // tag in the searched text makes sure nothing follows the year.
    EXPECT_NE(html.find("на 1 Квітня 2011 року</p>"), std::string::npos);
    EXPECT_NE(html.find("Кредиторська заборгованість"), std::string::npos);
    EXPECT_NE(html.find(">1234.50<"), std::string::npos);
    EXPECT_NE(html.find(">X<"), std::string::npos);
    EXPECT_NE(html.find("Освіта"), std::string::npos);
}

TEST_F(Form7Print, StatementAddsTheSubordinatesRowByRow) {
    // The two schools report the same row and code, so their amounts are added: 7 + 8 = 15.00, a
    // figure neither of them has by itself. The -1 of the second school is a cross mark, not an
    // amount to subtract.
    const std::vector<SubordinateReport> subs = {{"A", "Школа А", 1, {row(60, 2111, "500", "7")}},
                                                 {"B", "Школа Б", 2, {row(60, 2111, "-1", "8")}}};
    const auto lines = linesBySubordinate(form7Layout(), subs, false);
    const print::PrintJob job = consolidatedPrintJob(form7Layout(), lines, id, "Власний", {});
    EXPECT_EQ(job.layout, "a7kd");
    const std::string html = render(job);
    EXPECT_NE(html.find("Школа Б"), std::string::npos);
    EXPECT_NE(html.find(">15.00<"), std::string::npos);
    EXPECT_NE(html.find(">500.00<"), std::string::npos);
    EXPECT_NE(html.find("форма № 7Д(квартальна)"), std::string::npos);
}

// Rows 10 and 20 both carry no code: the moved amounts reach only row 20's tree, row 10 keeps its own.
TEST(Form7Replacement, MovesAlongThePairAndKeepsRow10Apart) {
    auto line = [](std::int64_t nstr, std::int64_t kekv, const char* f1, const char* f3 = "0") {
        FormPrintRow r{.cname = "рядок", .nstr = nstr, .kpk = test::kKpk, .kekv = kekv};
        // Each printed field gets a 0 first, so the amounts map is complete; f1 and f3 are then
        // overwritten.
        for (const std::string& f : form7Layout().prints.fields) r.amounts[f] = 0;
        r.amounts["f1"] = *db::Decimal::parse(f1);
        r.amounts["f3"] = *db::Decimal::parse(f3);
        return r;
    };
    // In f1 rows 60 and 70 add up, 10 + 5 = 15, and that sum is repeated up the tree through rows
    // 50, 40 and 30 to row 20. Row 10 holds 4 and belongs to no sum.
    const std::vector<FormPrintRow> stored = {
        line(10, 0, "4"),     line(20, 0, "15", "-1"),    line(30, 2000, "15"),    line(40, 2100, "15"),
        line(50, 2110, "15"), line(60, 2111, "10", "-1"), line(70, 2112, "5", "2")};
    // The pair reads from, to: code 2111 gives its amounts to 2112.
    const std::vector<FormPrintRow> copy = replacementCopy(form7Layout(), stored, {{2111, 2112}});
    std::map<std::int64_t, std::string> f1, f3;
    for (const FormPrintRow& r : copy) {
        f1[r.nstr] = r.amounts.at("f1").toString(2);
        f3[r.nstr] = r.amounts.at("f3").toString(2);
    }
    // Row 70 becomes 5 + 10 = 15 and row 60 drops to 0, so the totals above them stay at 15.
    // Comparing whole maps also catches a missing or an extra row.
    EXPECT_EQ(f1, (std::map<std::int64_t, std::string>{{10, "4.00"},
                                                       {20, "15.00"},
                                                       {30, "15.00"},
                                                       {40, "15.00"},
                                                       {50, "15.00"},
                                                       {60, "0.00"},
                                                       {70, "15.00"}}));
    EXPECT_EQ(f3[20], "-1.00");  // crossed in the report and 0 in the copy: X again
    EXPECT_EQ(f3[60], "-1.00");
    // Had the -1 of row 60 been moved like an amount, this would be 2 - 1 = 1.00.
    EXPECT_EQ(f3[70], "2.00");  // a crossed cell moves nothing
}

}  // namespace
}  // namespace pelt::reports::treasury::prints
