// The form print and the KPK-group print: the rows that reach the print and the rendered layouts.
#include <gtest/gtest.h>

#include "framework/print/print_service.h"
#include "reports/treasury/core/treasury_fixture.h"
#include "reports/treasury/prints/form_print_job.h"
#include "reports/treasury/prints/replacement_print.h"
#include "schema/reference_books.h"

namespace pelt::reports::treasury::prints {
namespace {

using test::Row;
using test::TreasuryDb;

// Checks which stored rows reach a print and what the layouts make of them, for the plain form
// print, the replacement print and the KPK group print. Each path first gathers FormPrintRow
// values from the form's table and the KPK book, then makes a job from them, and render() turns
// the job into HTML. Row selection is tested on the gathered values and appearance on the HTML.
// The replacement and group prints work out new amounts, so their tests also look at the stored
// table afterwards.
struct FormPrint : ::testing::Test {
    FormPrint() : kpk((db::ensureTable(t.db, schema::kpk()), db::Table(t.db, schema::kpk()))) {
        // The name is stored with trailing blanks, and the rows are expected to carry it without
        // them.
        kpk.insert({{"kpk", test::kKpk}, {"ckpk", "Освіта  "}});
    }
    // Builds a new identity per call, so a test can ask for another period without affecting the
    // rest; mk 3 is the yearly one.
    framework::report::ReportIdentity id(std::int64_t mk = 1) const {
        return {.ddate = test::kDate,
                .nkpk = test::kKpk,
                .naditp = 1,
                .dm = 1,
                .mk = mk,
                .tp = 1,
                .oderg = false};
    }
    std::string render(const print::PrintJob& job) {
        const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
        EXPECT_TRUE(result.ok) << result.error;
        return result.html;
    }

    TreasuryDb t;
    db::Table kpk;
};

TEST_F(FormPrint, PlainPrintTakesRowsOfTensWithAKnownKpk) {
    // Three rows must fall out, each for its own reason: 15 is no multiple of ten, 555 is not in
    // the KPK book, and the last has type 2 while the identity asks for 1. Rows 20 and 10 are
    // stored in reverse to show that the result is sorted by number.
    t.add(form2Layout(), {{.nstr = 20, .kekv = 2000, .cells = {{"sum_kas", "12.5"}}},
                          {.nstr = 10, .kekv = 0, .cells = {{"sum_kas", "12.5"}, {"sum_fak", "-1"}}},
                          {.nstr = 15, .kekv = 2100},
                          {.nstr = 30, .kekv = 2200, .kpk = 555},
                          {.type = 2, .nstr = 40, .kekv = 2210}});
    const std::vector<FormPrintRow> rows = plainPrintRows(form2Layout(), *t.form2, kpk, id());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].nstr, 10);
    EXPECT_EQ(rows[1].nstr, 20);
    EXPECT_EQ(rows[0].ckpk, "Освіта");
    EXPECT_TRUE(rows[0].amounts.at("sum_fak").isCross());
}

TEST_F(FormPrint, LayoutsShowHeadingRowsCrossMarksAndTheSignatureRows) {
    t.add(form2Layout(), {{.nstr = 10, .cells = {{"sum_kas", "1234.5"}, {"sum_fak", "-1"}}},
                          {.nstr = 20, .kekv = 2000, .cells = {{"sum_kas", "7"}}},
                          {.nstr = 30, .kekv = 2100}});
    std::vector<FormPrintRow> rows = plainPrintRows(form2Layout(), *t.form2, kpk, id());
    // Marks the last row, here row 30, for the signatures page. It changes the rows in place, so
    // it has to run before the job is made from them.
    markSignatureRows(rows, 1);
    print::PrintRequisites school;
    school.organisation = "Школа № 1";
    const print::PrintJob job = formPrintJob(form2Layout(), rows, id(), {}, school);
    EXPECT_EQ(job.layout, "_2km_2010");
    const std::string html = render(job);
    EXPECT_NE(html.find("Школа № 1"), std::string::npos);
    EXPECT_NE(html.find("на 1 Квітня 2010 року</p>"), std::string::npos) << html;
    EXPECT_NE(html.find(">1234.50<"), std::string::npos);
    EXPECT_NE(html.find(">X<"), std::string::npos);
    // The row moved to the signatures page prints after the body and before the signatures.
    const auto body = html.find("рядок 20");
    const auto moved = html.find("рядок 30");
    // A missing row would give npos, which is larger than any position, and the comparison with
    // `body` would then pass; hence the ASSERT first.
    ASSERT_NE(moved, std::string::npos);
    EXPECT_LT(body, moved);
    EXPECT_LT(moved, html.find("class=\"signatures\""));
}

TEST_F(FormPrint, CurrencyLayoutFollowsDigitGroupingAndZeroStyle) {
    t.add(form2vLayout(), {{.nstr = 10, .cells = {{"sum_kas", "1234.5"}}}});
    const std::vector<FormPrintRow> rows = plainPrintRows(form2vLayout(), *t.form2v, kpk, id());
    struct Case {
        AmountStyle style;
        std::string layout, amount, zero;
    };
    // The style is digit grouping, then zero style. Grouping picks the layout and writes 1234.5 as
    // "1 234.50"; zero styles 0, 1 and 2 give an empty cell, 0.00 and a dash.
    for (const Case& c : std::vector<Case>{{{true, 0}, "2kd_v", ">1 234.50<", "\"></td>"},
                                           {{false, 1}, "_2kd_v", ">1234.50<", ">0.00<"},
                                           {{false, 2}, "_2kd_v", ">1234.50<", ">-<"}}) {
        // The yearly period matters here: a quarterly Form 2 print of the same date is headed 1
        // April, this one 31 March.
        const print::PrintJob job = formPrintJob(form2vLayout(), rows, id(3), c.style, {});
        EXPECT_EQ(job.layout, c.layout);
        const std::string html = render(job);
        EXPECT_NE(html.find(c.amount), std::string::npos) << c.layout;
        EXPECT_NE(html.find(c.zero), std::string::npos) << c.layout;
        // A yearly currency report heads with the report date itself.
        EXPECT_NE(html.find("31 Березня 2010"), std::string::npos);
    }
}

TEST_F(FormPrint, EveryLayoutOpensOverAnEmptyRecordSet) {
    // Three forms with and without grouping make six jobs, all without rows, so that no layout
    // depends on a first record being there.
    for (const TreasuryLayout* formDecl : {&form2Layout(), &form2vLayout(), &form41Layout()})
        for (bool grouped : {false, true}) {
            const std::string html = render(formPrintJob(*formDecl, {}, id(), {grouped, 0}, {}));
            EXPECT_NE(html.find("class=\"signatures\""), std::string::npos) << formLayout(*formDecl, grouped);
            EXPECT_EQ(html.find("[<"), std::string::npos) << html;  // no markup left unfilled
        }
}

TEST_F(FormPrint, ReplacementPrintWorksOnACopyOfTheWholeReport) {
    // Row 25 (code 2282) is no row of tens, yet its amounts move into 2281 and roll up into 2280.
    t.add(form2Layout(), {{.nstr = 10, .kekv = 2280, .cells = {{"sum_kas", "0"}}},
                          {.nstr = 20, .kekv = 2281, .cells = {{"sum_kas", "1"}}},
                          {.nstr = 25, .kekv = 2282, .cells = {{"sum_kas", "4"}}}});
    db::ensureTable(t.db, schema::zam_kekv());
    db::Table pairs(t.db, schema::zam_kekv());
    // Code 2282 is to be replaced by 2281.
    pairs.insert({{"kpk", std::to_string(test::kKpk)}, {"chto_kekv", 2282}, {"nachto_kekv", 2281}});
    // The 4 of row 25 moves first, giving 1 + 4 = 5 in row 20, and row 10 is summed again from 0
    // to 5. Row 25 is dropped after that; dropping it earlier would lose its 4 and leave row 20 at
    // 1.00.
    const std::vector<FormPrintRow> rows = replacementPrintRows(form2Layout(), *t.form2, kpk, pairs, id());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].amounts.at("sum_kas").toString(2), "5.00");
    EXPECT_EQ(rows[1].amounts.at("sum_kas").toString(2), "5.00");
    EXPECT_EQ(rows[1].ckpk, "Освіта");
    // Reads the table itself, where row 25 still has its amount.
    EXPECT_EQ(t.cell(form2Layout(), {1, 25, "sum_kas", "", test::kKpk}), "4.00");  // stored as it was
}

TEST_F(FormPrint, GroupPrintCarriesTheGroupCodeAndLeavesTheReportAlone) {
    kpk.insert({{"kpk", 1011000}, {"ckpk", "Група"}});
    // The same row under two neighbouring KPK codes of the group; they merge into one row with 5 +
    // 6 = 11.00.
    t.add(form2Layout(), {{.nstr = 40, .cells = {{"sum_kas", "5"}}},
                          {.nstr = 40, .cells = {{"sum_kas", "6"}}, .kpk = test::kKpk + 1}});
    const auto before = t.form2->fetch();
    const std::vector<FormPrintRow> rows =
        groupPrintRows(kpkGroupRows(form2Layout(), *t.form2, kpk, id(), 1011000));
    const print::PrintJob job = kpkGroupPrintJob(form2Layout(), rows, id(), {}, {});
    const print::PrintTable& tmp = job.tables.front();
    // The group code is the last field, so back() on the row below reads the same column.
    EXPECT_EQ(tmp.fields.back().name, "kpk_kod");
    ASSERT_EQ(tmp.rows.size(), 1u);
    EXPECT_EQ(std::get<std::int32_t>(tmp.rows[0].back()), 1011000);
    const std::string html = render(job);
    EXPECT_NE(html.find("1011000 Група"), std::string::npos);
    EXPECT_NE(html.find(">11.00<"), std::string::npos);
    EXPECT_EQ(t.form2->fetch().size(), before.size());
    // Form 4-1 takes the same group print without the extra code field.
    EXPECT_FALSE(kpkGroupPrintJob(form41Layout(), {}, id(), {}, {}).tables.front().fields.back().name ==
                 "kpk_kod");
}

}  // namespace
}  // namespace pelt::reports::treasury::prints
