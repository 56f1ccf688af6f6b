// The form prints and statements of Forms 4-4 and 4-5, rendered through their layouts.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/print/print_service.h"
#include "reports/treasury/core/treasury_fixture.h"
#include "reports/treasury/prints/consolidated_print.h"
#include "reports/treasury/prints/form_print_job.h"
#include "schema/reference_books.h"

namespace pelt::reports::treasury::prints {
namespace {

// Checks the two stages of a print separately: firstValue() reads what a job hands to its layout,
// and render() turns the job into HTML to be searched for headings and amounts. Form prints start
// from rows stored in the test database, while the statements start from a record kept in memory
// or from no lines at all. The tests share the fixture's identity, and the statement test changes
// its period before making its jobs; the change stays in that test, as each one gets a new
// fixture.
std::string render(const print::PrintJob& job) {
    const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
    EXPECT_TRUE(result.ok) << result.error;
    return result.html;
}

// The value of `field` in the first row of the job's table `table`.
lotrix::MemoryValue firstValue(const print::PrintJob& job, std::string_view table, std::string_view field) {
    const auto t =
        std::ranges::find_if(job.tables, [&](const print::PrintTable& p) { return p.name == table; });
    EXPECT_NE(t, job.tables.end());
    const auto f =
        std::ranges::find_if(t->fields, [&](const lotrix::MemoryField& m) { return m.name == field; });
    EXPECT_NE(f, t->fields.end()) << field;
    // A row holds its values in the order of the table's `fields`, so the distance from the first
    // field is also the column's index in the row. The table must have at least one row.
    return t->rows.front()[static_cast<std::size_t>(f - t->fields.begin())];
}

struct FormPrints : ::testing::Test {
    // The KPK entered here equals id.nkpk, so the rows being printed have a known code. The table
    // is created before it is opened, and both steps need t to be initialised first.
    FormPrints() : kpk((db::ensureTable(t.db, schema::kpk()), db::Table(t.db, schema::kpk()))) {
        kpk.insert({{"kpk", test::kKpk}, {"ckpk", "Освіта"}});
    }
    framework::report::ReportIdentity id{
        .ddate = test::kDate, .nkpk = test::kKpk, .naditp = 1, .dm = 1, .mk = 1, .tp = 1};
    test::TreasuryDb t;
    db::Table kpk;
};

// 31 March prints as of 1 April with the first quarter's name; Form 4-4 hands its material kind twice.
TEST_F(FormPrints, FormPrintsThroughTheirLayoutsWithTheDayAfterTheReportDate) {
    struct Case {
        const TreasuryLayout& form;
        std::string layout, title, field;
    };
    for (const Case& c : {Case{form44Layout(), "_4_4kd_n_2010", "форма № 4-4д", "f5"},
                          Case{form45Layout(), "_4_5km_2010", "форма № 4-5д", "sum_kas"}}) {
        SCOPED_TRACE(c.layout);
        // One ordinary amount and one cross mark per form: 1234.5 is looked for as 1234.50 and -1
        // as X. Both row numbers are multiples of ten, so both rows reach the print.
        t.add(c.form, {{.nstr = 50, .kekv = 2111, .cells = {{c.field, "1234.5"}}},
                       {.nstr = 60, .kekv = 2112, .cells = {{c.field, "-1"}}}});
        const print::PrintJob job =
            formPrintJob(c.form, plainPrintRows(c.form, t.table(c.form), kpk, id), id, {}, {});
        EXPECT_EQ(job.layout, c.layout);
        // The month comes from the day after the report date, but the quarter comes from the
        // report itself: 1 April already lies in the second quarter and the name is still that of
        // the first.
        EXPECT_EQ(std::get<std::string>(firstValue(job, "tmp", "MyMonth")), "Квітня");
        EXPECT_EQ(std::get<std::string>(firstValue(job, "tmp", "MyQuarter")), "перший квартал");
        const std::string html = render(job);
        EXPECT_NE(html.find(c.title), std::string::npos);
        EXPECT_NE(html.find(">1234.50<"), std::string::npos);
        EXPECT_NE(html.find(">X<"), std::string::npos);
    }
    // Uses the rows the loop left in Form 4-4's table. The two fields are compared with each
    // other, so the check holds whatever value they carry.
    const print::PrintJob job = formPrintJob(
        form44Layout(), plainPrintRows(form44Layout(), t.table(form44Layout()), kpk, id), id, {}, {});
    EXPECT_EQ(firstValue(job, "tmp", "vuz_tp"), firstValue(job, "tmp", "tp"));
}

// The statements across subordinates: their own layouts; a yearly Form 4-5 statement says " (річна)".
TEST_F(FormPrints, StatementsHaveTheirOwnLayoutsAndHeadings) {
    // The blank record supplies the columns of Form 4-5 and is never inserted; the statement takes
    // it from the subordinate's list.
    db::Record r = t.table(form45Layout()).blank();
    r["nstr"] = 50;
    r["kekv"] = 2111;
    r["sum_fin"] = db::Decimal(7);
    const std::vector<SubordinateReport> subs = {{"A", "Школа А", 1, {r}}};
    // This alone makes the heading yearly, as the date stays 31 March. It must come before the job
    // is made, since the identity is passed in there.
    id.mk = 3;
    const print::PrintJob job45 = consolidatedPrintJob(
        form45Layout(), linesBySubordinate(form45Layout(), subs, false), id, "Власний", {});
    EXPECT_EQ(job45.layout, "a4_5kd");
    const std::string html = render(job45);
    EXPECT_NE(html.find("форма № 4-5Д (річна)"), std::string::npos);
    EXPECT_NE(html.find("Школа А"), std::string::npos);
    // With no lines at all the job still chooses its layout, and the heading still prints.
    const print::PrintJob job44 = consolidatedPrintJob(form44Layout(), {}, id, "Власний", {});
    EXPECT_EQ(job44.layout, "a4_4kd");
    EXPECT_NE(render(job44).find("форма № 4-4Д"), std::string::npos);
}

}  // namespace
}  // namespace pelt::reports::treasury::prints
