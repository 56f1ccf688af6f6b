// The form prints and statements across subordinates of Forms 4-3 and 4-3.1, rendered through their
// layouts.
#include <gtest/gtest.h>

#include "framework/print/print_service.h"
#include "reports/treasury/core/treasury_fixture.h"
#include "reports/treasury/prints/consolidated_print.h"
#include "reports/treasury/prints/form_print_job.h"
#include "schema/reference_books.h"

namespace pelt::reports::treasury::prints {
namespace {

// Takes treasury rows through to rendered HTML and checks the text that comes out. A test builds
// records with row(), either inserts them in the form's table and selects them for the form print
// or hands them over as a subordinate's list for the statement, makes a print job and passes it to
// render(). The identity `id` is shared by both ends: row() copies its date, d_m and m_k into the
// record, and the print is made for the same identity, so the two cannot drift apart.
struct Form43Print : ::testing::Test {
    // The comma expression creates the table before db::Table is opened on it. It needs t.db, so t
    // has to stay declared above kpk: members are initialised in declaration order.
    Form43Print() : kpk((db::ensureTable(t.db, schema::kpk()), db::Table(t.db, schema::kpk()))) {
        kpk.insert({{"kpk", test::kKpk}, {"ckpk", "Освіта"}});
        t.addTable(form43());
        t.addTable(form431());
    }
    // Starts from the form's blank record, so columns not set here keep their blank values. The
    // cell texts must be valid decimals, as the parse result is dereferenced at once.
    db::Record row(const TreasuryLayout& form, std::int64_t nstr, std::int64_t kekv,
                   std::map<std::string, std::string> cells) {
        db::Record r = t.table(form).blank();
        r["datvz"] = db::DateText{text::toStorageText(id.ddate)};
        r["kpk"] = test::kKpk;
        r["nstr"] = nstr;
        r["kekv"] = kekv;
        r["cname"] = "рядок " + std::to_string(nstr);
        r["p_adi_tp"] = 1;
        r["d_m"] = id.dm;
        r["m_k"] = id.mk;
        for (const auto& [field, value] : cells) r[field] = *db::Decimal::parse(value);
        return r;
    }
    static std::string render(const print::PrintJob& job) {
        // A failed print is reported with EXPECT, because ASSERT macros cannot be used in a
        // function that returns a value; the test goes on with whatever HTML came back.
        const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
        EXPECT_TRUE(result.ok) << result.error;
        return result.html;
    }
    static bool has(const std::string& html, std::string_view text) {
        return html.find(text) != std::string::npos;
    }

    // With mk 3 the statements below are headed as yearly.
    framework::report::ReportIdentity id{
        .ddate = {2011, 12, 31}, .nkpk = test::kKpk, .naditp = 1, .dm = 2, .mk = 3};
    test::TreasuryDb t;
    db::Table kpk;
};

// The form print takes the rows numbered in tens, crossed cells as "X", the period's limit of Form 4-3
// and the paired cells of Form 4-3.1 with its currency code.
TEST_F(Form43Print, FormPrintsThroughTheirOwnLayouts) {
    // The texts in `shown` carry the closing and opening brackets of the tags around them, so
    // ">X<" matches an element holding just X and not a letter inside a word.
    struct Case {
        const TreasuryLayout& form;
        std::map<std::string, std::string> cells;
        const char *layout, *heading;
        std::vector<std::string> shown;
    };
    // A stored -1 is the cross mark and prints as X. Amounts get two decimals, 12.5 becoming
    // 12.50, while the currency code 840 prints as it stands.
    const Case cases[] = {
        {form43Layout(),
         {{"lim", "4321.5"}, {"rasx", "-1"}},
         "_4_3km_2010",
         "форма № 4-3д, № 4-3м",
         {">4321.50<", ">X<"}},
        {form431Layout(),
         {{"nkodval", "840"}, {"ostn_c", "12.5"}, {"ostn", "500"}, {"rate_odd", "-1"}},
         "_4_3kd_1_n2010",
         "форма № 4-3д.1, № 4-3м.1",
         {">840<", ">12.50<", ">500.00<", ">X<"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        t.table(c.form).insert(row(c.form, 50, 2111, c.cells));
        // The amount 777 occurs nowhere else in the data, so its absence from the HTML shows that
        // row 55 was dropped.
        t.table(c.form).insert(row(c.form, 55, 2111, {{"zat", "777"}}));  // not a multiple of 10
        const std::vector<FormPrintRow> rows = plainPrintRows(c.form, t.table(c.form), kpk, id);
        // Each case fills its own form's table, so the count is 1 on the second pass too.
        ASSERT_EQ(rows.size(), 1U);
        const print::PrintJob job = formPrintJob(c.form, rows, id, {}, {});
        EXPECT_EQ(job.layout, c.layout);
        const std::string html = render(job);
        EXPECT_TRUE(has(html, c.heading));
        for (const std::string& text : c.shown) EXPECT_TRUE(has(html, text)) << text;
        EXPECT_FALSE(has(html, "777"));
        EXPECT_TRUE(has(html, "Освіта"));
    }
}

// The statements across subordinates print through each form's own layout, a yearly one called so.
TEST_F(Form43Print, StatementsHaveTheirOwnLayoutsAndYearlyPeriod) {
    struct Case {
        const TreasuryLayout& form;
        const char *layout, *heading;
    };
    const Case cases[] = {{form42Layout(), "a4_2kd", "(форма № 4-2M) (річна)"},
                          {form43Layout(), "a4_3kd", "(форма № 4-3M) (річна)"},
                          {form431Layout(), "a4_3kd_1", "(форма № 4-3M.1) (річна)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // The record goes straight into the subordinate's list and is not inserted in a table: the
        // statement works from the lists it is given.
        const std::vector<SubordinateReport> subs = {
            {"A", "Школа А", 1, {row(c.form, 50, 2111, {{"zat", "500"}})}}};
        const print::PrintJob job =
            consolidatedPrintJob(c.form, linesBySubordinate(c.form, subs, false), id, "Власний", {});
        EXPECT_EQ(job.layout, c.layout);
        const std::string html = render(job);
        EXPECT_TRUE(has(html, c.heading));
        EXPECT_TRUE(has(html, "Школа А"));
        EXPECT_TRUE(has(html, ">500.00<"));
    }
}

}  // namespace
}  // namespace pelt::reports::treasury::prints
