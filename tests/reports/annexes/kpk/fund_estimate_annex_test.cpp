/*
 * Tests the fund estimate annex from its rows to its printed sheets. The form takes its lines from
 * the zachto table, merges the amounts of two subordinates into them and keeps crosses apart from
 * numbers. For printing, a single form job is built from the rows and fundSheets splits it into
 * four, one per fund column. The last test renders these jobs, and those of annex 24, through the
 * layouts in the program's report folder.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/print/print_service.h"
#include "framework/report/cells.h"
#include "reports/annexes/annex_prints.h"
#include "reports/annexes/annex_tables.h"
#include "reports/annexes/kpk/annex24.h"
#include "reports/annexes/kpk/fund_estimate_annex.h"
#include "reports/annexes/kpk/kpk_fixture.h"

namespace pelt::reports::annexes::kpk {
namespace {

// Adds the annex tables to the shared report schema, which has to happen before the fixture opens
// any of them.
struct Registered {
    Registered() { addAnnexTables(schema::reportSchema()); }
};

// Base classes are constructed in the order listed, so Registered must stay in front of
// KpkAnnexFixture.
class FundEstimate : private Registered, public KpkAnnexFixture {
protected:
    db::Table& rows(const std::string& org) { return table(org, "dod_akb_2006"); }
    // The form is built by hand because it needs zachto as its second table. childCount matches
    // the two subordinates, A1 and A2, whose rows the merge test adds.
    std::unique_ptr<framework::annex::AnnexForm> open() {
        makeCurrent("A");
        auto form = std::make_unique<framework::annex::AnnexForm>(
            fundEstimateAnnex(), framework::annex::AnnexHooks{},
            framework::report::ReportTables{rows("A"), table("A", "zachto")},
            framework::report::ReportEnv{.childCount = 2});
        form->open(reportOf(-1));
        return form;
    }
    // Columns missing from the map are not passed to the insert at all, so a test names just the
    // amounts it is about.
    void row(const std::string& org, std::int64_t nstr, std::map<std::string, const char*> cells) {
        db::FieldValues values{{"datvz", kDate}, {"p_adi_tp", 1}, {"kpk", -1}, {"nstr", nstr}};
        for (const auto& [field, amount] : cells) values.emplace_back(field, *db::Decimal::parse(amount));
        rows(org).insert(values);
    }
    std::string cell(std::int64_t nstr, const char* field) {
        framework::report::ReportCondition shown;
        shown.add("datvz", kDate).add("p_adi_tp", 1).add("nstr", nstr);
        // The loop returns on its first pass, so it yields the first matching row, or "none" when
        // there is none.
        for (const db::Record& r : rows("A").fetch(shown.toQuery(rows("A").decl())))
            return framework::report::amountOf(r[field]).toString(2);
        return "none";
    }
};

TEST_F(FundEstimate, ListsTheBookLinesOnceAndMergesSubordinatesBesideCrossMarks) {
    for (const auto& [nstr, name] : std::map<int, const char*>{{10, "Залишок"}, {20, "Надійшло"}})
        table("A", "zachto").insert(db::FieldValues{{"cname", name}, {"rad_akb_2006", nstr}});
    auto form = open();
    form->insert_list();
    form->insert_list();
    EXPECT_EQ(rows("A").count(), 2) << "a report with rows gets nothing more";
    rows("A").update(rows("A").fetch().front().recno(), {{"c1", *db::Decimal::parse("-1")},
                                                         {"c2", *db::Decimal::parse("1")},
                                                         {"c5", *db::Decimal::parse("2")}});
    row("A1", 10, {{"c1", "10"}, {"c2", "-1"}, {"c5", "3"}});
    row("A2", 10, {{"c2", "20"}, {"c5", "4"}});
    // c2 becomes 1 + 20 = 21, as A1's cross is skipped, and c5 becomes 2 + 3 + 4 = 9. Had the
    // cross in c1 been taken as a number, A1's 10 would have turned it into 9.
    form->do_sum_uorg(0);
    EXPECT_EQ(cell(10, "c1"), "-1.00") << "an own cross stays";
    EXPECT_EQ(cell(10, "c2"), "21.00") << "a subordinate's cross adds nothing";
    EXPECT_EQ(cell(10, "c5"), "9.00");
    EXPECT_TRUE(form->l_uorg_sum);
}

TEST_F(FundEstimate, PrintsOneSheetPerFundWithItsColumnAndMonth) {
    // Every column holds its own number, so sheet k must show k + 1 and a mixed-up column is
    // noticed.
    row("A", 10, {{"c1", "1"}, {"c2", "2"}, {"c3", "3"}, {"c4", "4"}});
    const framework::report::ReportIdentity id{.ddate = {2026, 3, 31}, .nkpk = -1, .naditp = 1, .mk = 1};
    const print::PrintJob form = formPrintJob(fundEstimateAnnex(), rows("A").fetch(), id, {}, {});
    const std::vector<print::PrintJob> sheets = fundSheets(form, id.ddate, id.mk);
    // Stops the test on a different count, because months below has exactly four entries.
    ASSERT_EQ(sheets.size(), 4u);
    // Looks a field up by table and name and returns its value from the first row. The table name
    // is tested in the inner loop condition, so other tables are passed over without a pass of the
    // loop.
    const auto valueOf = [](const print::PrintJob& job, const char* table, const char* field) {
        for (const print::PrintTable& t : job.tables)
            for (std::size_t i = 0; t.name == table && i < t.fields.size(); ++i)
                if (t.fields[i].name == field) return t.rows.front()[i];
        return lotrix::MemoryValue{};
    };
    // For a report of 31 March the first sheet names the report's own month, the other three the
    // month after it.
    const char* months[] = {"Березень", "Квітень", "Квітень", "Квітень"};
    for (std::size_t k = 0; k < sheets.size(); ++k) {
        EXPECT_EQ(sheets[k].layout, "_d_akb_2010");
        EXPECT_EQ(std::get<db::Decimal>(valueOf(sheets[k], "rescur", "summe")), db::Decimal(int(k) + 1));
        EXPECT_EQ(std::get<std::string>(valueOf(sheets[k], "rescur", "MyMonth")), months[k]) << k;
        EXPECT_EQ(std::get<std::int32_t>(valueOf(sheets[k], "val", "_m_k")), 1);
        ASSERT_FALSE(sheets[k].bands.empty());
        EXPECT_EQ(sheets[k].bands.front().columns.back().name, "summe");
    }
    EXPECT_EQ(std::get<std::string>(valueOf(sheets[0], "val", "nazva_fondu")), "Пенсійний фонд України");
}

TEST(FundAndCurrencyLayouts, EachPrintRendersThroughItsLayout) {
    const framework::report::ReportIdentity id = reportOf(-1);
    // Built without rows, so the layouts must also render for an empty report.
    std::vector<print::PrintJob> jobs =
        fundSheets(formPrintJob(fundEstimateAnnex(), {}, id, {}, {}), id.ddate, id.mk);
    for (const framework::annex::AnnexDeclaration& annex : {fundEstimateAnnex(), annex24()}) {
        jobs.push_back(linesPrintJob(annex, *annex.subordinatePrint, {}, id, {}, "Бюджет"));
        // The form print is added only for the declaration whose form is named d_16; the fund
        // annex's form print is already in the list as four sheets.
        if (annex.form.formName == "d_16") jobs.push_back(formPrintJob(annex, {}, id, {}, {}));
    }
    for (const print::PrintJob& job : jobs) {
        const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
        EXPECT_TRUE(result.ok) << job.layout << ": " << result.error;
        EXPECT_NE(result.html.find("(додаток"), std::string::npos) << job.layout;
    }
    // The fund sheets were put in first, so the front job is the sheet that names the pension
    // fund.
    EXPECT_NE(print::renderPrint(jobs.front(), print::programRepFolder()).html.find("Пенсійний фонд України"),
              std::string::npos);
}

}  // namespace
}  // namespace pelt::reports::annexes::kpk
