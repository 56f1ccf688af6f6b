// Form 4-2's form print and its statement across subordinates, rendered through their layouts.
#include <gtest/gtest.h>

#include "framework/print/print_service.h"
#include "reports/treasury/core/treasury_fixture.h"
#include "reports/treasury/prints/consolidated_print.h"
#include "reports/treasury/prints/form_print_job.h"
#include "schema/reference_books.h"

namespace pelt::reports::treasury::prints {
namespace {

// Covers two ways to a page: the form print reads stored rows back through plainPrintRows, while
// the statement takes records directly from memory. Both end in render(), which uses the installed
// layouts.
struct Form42Print : ::testing::Test {
    Form42Print() : kpk((db::ensureTable(t.db, schema::kpk()), db::Table(t.db, schema::kpk()))) {
        kpk.insert({{"kpk", test::kKpk}, {"ckpk", "Освіта"}});
    }
    // Date, KPK, type, d_m and m_k agree with id, so tp alone decides whether a stored row belongs
    // to the report; passing 2 makes a row of another one.
    db::Record row(std::int64_t nstr, std::int64_t kekv, const char* zat, const char* finans,
                   std::int64_t tp = 1) {
        db::Record r = t.form42->blank();
        r["datvz"] = db::DateText{text::toStorageText(id.ddate)};
        r["kpk"] = test::kKpk;
        r["nstr"] = nstr;
        r["kekv"] = kekv;
        r["cname"] = "рядок " + std::to_string(nstr);
        r["p_adi_tp"] = 1;
        r["d_m"] = 1;
        r["m_k"] = 1;
        r["tp"] = tp;
        r["zat"] = *db::Decimal::parse(zat);
        r["finans"] = *db::Decimal::parse(finans);
        return r;
    }
    static std::string render(const print::PrintJob& job) {
        const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
        EXPECT_TRUE(result.ok) << result.error;
        return result.html;
    }

    framework::report::ReportIdentity id{
        .ddate = {2011, 6, 30}, .nkpk = test::kKpk, .naditp = 1, .dm = 1, .mk = 1, .tp = 1};
    test::TreasuryDb t;
    db::Table kpk;
};

TEST_F(Form42Print, FormPrintShowsTheReportsMaterialKindWithCrossMarksAndNegativeAmounts) {
    for (const db::Record& r :
         {row(20, 2, "1234.5", "-1"), row(120, 2111, "-7", "0"), row(120, 2111, "99", "0", 2)})
        t.form42->insert(r);
    // The selection follows id.tp, which is 1: rows 20 and 120 are taken and the second row 120,
    // with tp 2, is not.
    const std::vector<FormPrintRow> rows = plainPrintRows(form42Layout(), *t.form42, kpk, id);
    ASSERT_EQ(rows.size(), 2U);  // the other material kind is another report
    const print::PrintJob job = formPrintJob(form42Layout(), rows, id, {}, {});
    EXPECT_EQ(job.layout, "_4_2km_n_2010");
    const std::string html = render(job);
    EXPECT_NE(html.find("форма № 4-2д"), std::string::npos);
    // The angle brackets tie each search to a whole cell, so an amount cannot be matched inside a
    // longer number.
    EXPECT_NE(html.find(">1234.50<"), std::string::npos);
    EXPECT_NE(html.find(">-7.00<"), std::string::npos);
    // The X comes from the finans of -1 in row 20; the -7 above is an ordinary negative and keeps
    // its value.
    EXPECT_NE(html.find(">X<"), std::string::npos);
    EXPECT_EQ(html.find(">99.00<"), std::string::npos);
    // formPrintJob gets no KPK table, so the name has to travel in the rows that plainPrintRows
    // made.
    EXPECT_NE(html.find("Освіта"), std::string::npos);
}

// The statement across subordinates prints through Form 4-2's own layout and heading.
TEST_F(Form42Print, StatementHasItsOwnLayoutAndHeading) {
    // This record is never inserted; linesBySubordinate works on the reports it is given.
    const std::vector<SubordinateReport> subs = {{"A", "Школа А", 1, {row(120, 2111, "500", "7")}}};
    const print::PrintJob job = consolidatedPrintJob(
        form42Layout(), linesBySubordinate(form42Layout(), subs, false), id, "Власний", {});
    EXPECT_EQ(job.layout, "a4_2kd");
    const std::string html = render(job);
    EXPECT_NE(html.find("Зведений звіт про надходження і використання коштів, отриманих за іншими джерелами"),
              std::string::npos);
    // The search is case-sensitive: the statement ends its form number with a capital letter, the
    // form print with a small one.
    EXPECT_NE(html.find("форма № 4-2Д"), std::string::npos);
}

}  // namespace
}  // namespace pelt::reports::treasury::prints
