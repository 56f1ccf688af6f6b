// The prints of the named-column Form 7 and Form 7.1's KPK group layouts, rendered through the layouts.
#include <gtest/gtest.h>

#include "debt_print_fixture.h"
#include "reports/treasury/prints/consolidated_print.h"
#include "reports/treasury/prints/form_print_job.h"

namespace pelt::reports::treasury::prints {
namespace {

// Covers how the layout is chosen for the named-column Form 7 and for the KPK group print of Form
// 7.1, and checks what those layouts show. The first two tests use the DebtPrint base with begin_d
// and unfit_k as the two cells that row() fills, and go from records to a job to HTML. The group
// print test has no rows or database: it varies digit grouping and period and looks at the
// layout's name.
struct Form7kmPrint : DebtPrint {
    Form7kmPrint()
        : DebtPrint(form7km(), {.ddate = {2011, 6, 30}, .nkpk = test::kKpk, .naditp = 1, .dm = 1, .mk = 1},
                    "begin_d", "unfit_k") {}
};

TEST_F(Form7kmPrint, FormPrintChoosesItsLayoutByDigitGrouping) {
    for (const db::Record& r : {row(20, 0, "1234.5", "-1"), row(60, 1111, "7", "3"), row(65, 1112, "9", "0")})
        report.insert(r);
    const std::vector<FormPrintRow> rows = plainPrintRows(form7kmLayout(), report, kpk, id);
    ASSERT_EQ(rows.size(), 2U);  // row 65 is not a multiple of 10
    // The rows and the identity are the same for both jobs, so the difference in layout comes from
    // the grouping flag alone.
    EXPECT_EQ(formPrintJob(form7kmLayout(), rows, id, {.grouped = true}, {}).layout, "7km");
    const print::PrintJob job = formPrintJob(form7kmLayout(), rows, id, {}, {});
    EXPECT_EQ(job.layout, "_7km");
    const std::string html = render(job);
    // 30 June plus one day.
    EXPECT_NE(html.find("на 1 Липня 2011 року</p>"), std::string::npos);
    EXPECT_NE(html.find("термін оплати якої не настав"), std::string::npos);
    EXPECT_NE(html.find(">1234.50<"), std::string::npos);
    EXPECT_NE(html.find(">X<"), std::string::npos);
    EXPECT_NE(html.find(">3.00<"), std::string::npos) << "unfit_k is printed";
}

TEST_F(Form7kmPrint, StatementAddsTheSubordinatesAcrossTheFourteenCells) {
    // The amounts in unfit_k add up to 7 + 8 = 15.00; the -1 in begin_d is a cross mark.
    const std::vector<SubordinateReport> subs = {{"A", "Школа А", 1, {row(60, 1111, "500", "7")}},
                                                 {"B", "Школа Б", 2, {row(60, 1111, "-1", "8")}}};
    const auto lines = linesBySubordinate(form7kmLayout(), subs, false);
    const print::PrintJob job = consolidatedPrintJob(form7kmLayout(), lines, id, "Власний", {});
    EXPECT_EQ(job.layout, "a7km");
    const std::string html = render(job);
    EXPECT_NE(html.find("Школа Б"), std::string::npos);
    EXPECT_NE(html.find(">15.00<"), std::string::npos);
    EXPECT_NE(html.find(">500.00<"), std::string::npos);
    EXPECT_NE(html.find("Кредиторська, термін оплати якої не настав"), std::string::npos);
    EXPECT_NE(html.find("форма № 7Д(квартальна)"), std::string::npos);
}

TEST(Form71GroupPrint, GroupedAmountsChooseTheLayoutOfThePeriod) {
    // The period counts just when digits are grouped: mk 3 then takes 7kd_1, and 1 and 2 share
    // 7km_1. Without grouping, mk 3 gives the layout the form print uses.
    const struct {
        bool grouped;
        std::int64_t mk;
        const char* layout;
    } cases[] = {{true, 3, "7kd_1"}, {true, 1, "7km_1"}, {true, 2, "7km_1"}, {false, 3, "_7km_1_2010"}};
    // Both form declarations must lead to the same layouts.
    for (const TreasuryLayout* form : {&form71Layout(), &form7kd1Layout()})
        for (const auto& c : cases) {
            const framework::report::ReportIdentity id{
                .ddate = {2010, 12, 31}, .nkpk = -1, .naditp = 1, .dm = 1, .mk = c.mk};
            const print::PrintJob job = kpkGroupPrintJob(*form, {}, id, {.grouped = c.grouped}, {});
            EXPECT_EQ(job.layout, c.layout) << form->formName << " " << c.mk;
            // Rendering without rows shows that the chosen layout can be found and opened.
            EXPECT_TRUE(print::renderPrint(job, print::programRepFolder()).ok) << c.layout;
        }
    EXPECT_EQ(formPrintJob(form71Layout(), {}, {.mk = 3}, {.grouped = true}, {}).layout, "_7km_1_2010")
        << "the form print keeps its layout";
}

}  // namespace
}  // namespace pelt::reports::treasury::prints
