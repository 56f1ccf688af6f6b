// The demo installation's annual reports of 31 December below the root: the root adds up Forms 14 and
// 15 and annex 22 by account, rebuilds annex 23 from them, and the installed rules hold on the sums until
// a cell is changed by hand.
#include "reports/annual/demo_annual_late.h"
#include "reports/annual/demo_annual_reports.h"

#include <gtest/gtest.h>

#include <map>

#include "framework/report/cells.h"
#include "framework/rules/scan_err.h"
#include "platform/db/schema_sync.h"
#include "reports/annexes/annex_report.h"
#include "reports/annual/annual_tables.h"
#include "reports/annual/balance_annexes.h"
#include "reports/annual/form14.h"
#include "reports/annual/form15.h"
#include "schema/report_schema.h"
#include "support/demo_state.h"
#include "support/demo_tree.h"
#include "support/recording_messages.h"

namespace pelt::reports::annual {
namespace {

namespace report = framework::report;

// Sets up the demo installation in a temporary directory, enters its root and sums the
// subordinates' stored reports into it. One test runs the whole sequence, and its later steps rely
// on what earlier ones left in the reports database. The sums are read back as text by amounts,
// while failedRules opens that database afresh and runs the installed year rules on it. The rules
// run twice, on the untouched sums and after one cell is overwritten, so both a pass and a failure
// are seen.
constexpr int kYear = 2026;

// Amounts are rendered with two decimals, so a zero compares as "0.00". Records sharing an nstr
// share a key and the later one replaces the earlier, so the size of the map counts distinct row
// numbers, not records.
std::map<std::int64_t, std::string> amounts(db::Table& table, const report::ReportCondition& rows,
                                            const std::string& field) {
    std::map<std::int64_t, std::string> out;
    for (const db::Record& r : table.fetch(rows.toQuery(table.decl())))
        out[report::wholeOf(r["nstr"])] = report::amountOf(r[field]).toString(2);
    return out;
}

// The installed year rules of Forms 14 and 15 over the root's report; their failures' texts.
std::string failedRules(const shell::AppState& state) {
    db::Container reports(shell::reportDatabaseOf(state.DB_R_PATH));
    db::Container templates(fs::programFolder() / "db_template" / "my" / "kazna.db", db::OpenMode::ReadOnly);
    const db::Table installed = db::Table::stored(templates, "is_err_year");
    test::TempDir scratchDir;
    // Declared after scratchDir and so destroyed before it: the database closes before its
    // directory goes.
    db::Container scratch(scratchDir / "rules.db", db::OpenMode::Create);
    db::ensureTable(scratch, installed.decl());
    db::Table rules(scratch, installed.decl());
    for (const db::Record& rule : installed.fetch())
        if (const auto expr = rule["expr1"].text();
            expr.starts_with("[form_dod2y;") || expr.starts_with("[d_26y_n;"))
            rules.insert(rule);
    // Without this count, a filter that matched nothing would leave the text empty and look like
    // rules that hold. An ASSERT would not compile here, since it returns without a value from a
    // function that returns a string.
    EXPECT_EQ(rules.count(), 2);
    std::string failures;
    framework::rules::DoScanErr(
        failures, rules, reports,
        {.date = {kYear, 12, 31}, .kpk = -1, .adiTp = 1, .isPer = framework::rules::kYearPeriod}, {});
    return failures;
}

TEST(DemoAnnualLateTest, TheRootAddsUpItsSubordinatesReports) {
    addAnnualTables(schema::reportSchema());
    test::TempDir dir;
    test::openDemoInstallation(dir.path());
    auto& state = shell::appState();
    // The report writer below takes MAIN_DB_PATH but the sessions take PATH_MAIN_DB, so both must
    // name the same place.
    state.PATH_MAIN_DB = state.MAIN_DB_PATH;
    test::enterDemoRoot();
    writeDemoLateAnnualReports(state.MAIN_DB_PATH, state.lcfileini, kYear);
    const report::ReportIdentity id = demoAnnualReport(kYear);
    test::ScopedMessages messages;

    // Three subordinates one level down, each with the same figures; formula rows come merged.
    const struct {
        AnnualFormDecl decl;
        std::string amount;
        std::map<std::int64_t, std::string> expected;
    } forms[] = {
        {form15(), "sumr", {{10, "16800.00"}, {20, "6000.00"}, {110, "22200.00"}, {130, "2400.00"}}},
        {form14(), "n1", {{100, "828000.00"}, {110, "735000.00"}, {180, "93000.00"}, {190, "0.00"}}},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.decl.caption);
        AnnualFormSession session(form.decl, report::currentPlaces(state), state.PATH_MAIN_DB,
                                  report::currentEnv(state));
        session.open(id);
        session.form().insert_list();
        session.form().do_sum_uorg(0);
        // No DoSum is called before this reading. Row 100 of Form 14 is 3 x 276000 = 828000 and
        // still equals rows 110 and 180 together, 735000 + 93000.
        const auto sums = amounts(session.form().table(), session.form().condition(), form.amount);
        for (const auto& [nstr, amount] : form.expected) EXPECT_EQ(sums.at(nstr), amount) << "row " << nstr;
    }
    EXPECT_EQ(failedRules(state), "");

    annexes::AnnexReport accounts(annex22(), id, report::currentEnv(state), report::currentPlaces(state),
                                  annex22Hooks());
    accounts.form().do_sum_uorg(0);
    accounts.form().DoSum();
    const auto balances = amounts(accounts.form().table(), accounts.form().condition(), "sum_z");
    EXPECT_EQ(balances.size(), std::size_t{8}) << "six own accounts, the shared one and the total";
    EXPECT_EQ(balances.at(9999), "66600.00");
    std::size_t shared = 0;
    // Walks the records themselves, not the map: the shared account must be merged into one row
    // holding the whole 12600.00, not repeated for its subordinates.
    for (const db::Record& r :
         accounts.form().table().fetch(accounts.form().condition().toQuery(accounts.form().table().decl())))
        if (r["num"].text() == "35223099000000") {
            ++shared;
            EXPECT_EQ(report::amountOf(r["sum_z"]).toString(2), "12600.00");
        }
    EXPECT_EQ(shared, std::size_t{1});

    annexes::AnnexReport institutions(annex23(), id, report::currentEnv(state), report::currentPlaces(state),
                                      annex23Hooks());
    institutions.form().do_sum_uorg(0);
    institutions.form().DoSum();
    const auto treasury = amounts(institutions.form().table(), institutions.form().condition(), "sum_1_z");
    // Whole maps are compared, so an extra or missing row fails too; the total is 3 x 15400 =
    // 46200.
    EXPECT_EQ(treasury, (std::map<std::int64_t, std::string>{
                            {1, "15400.00"}, {2, "15400.00"}, {3, "15400.00"}, {9999, "46200.00"}}));
    EXPECT_TRUE(messages->shown.empty());

    // A total typed over by hand is what the check on closing lists.
    {
        db::Container reports(shell::reportDatabaseOf(state.DB_R_PATH));
        db::Table spending = db::Table::stored(reports, "d_26y_n");
        const auto row = spending.fetch(report::ReportCondition().add("nstr", 100).toQuery(spending.decl()));
        ASSERT_EQ(row.size(), std::size_t{1});
        // Row 100 drops from 828000 to 5 and no longer agrees with its parts. The enclosing block
        // ends before failedRules opens the database again, so this handle is gone by then.
        spending.update(row[0].recno(), {{"n1", db::Decimal(5)}});
    }
    EXPECT_NE(failedRules(state).find("Форма 14, рядок 100"), std::string::npos);
}

}  // namespace
}  // namespace pelt::reports::annual
