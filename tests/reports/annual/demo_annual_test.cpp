// The demo installation's annual Forms 5 and 6 of 31 December: listed from the installed books,
// imported from the demo's accounting tables and totalled, they hold the figures of the demo's year.
#include "reports/annual/demo_annual.h"

#include "reports/annual/annual_tables.h"
#include "reports/annual/demo_annual_reports.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>
#include <type_traits>
#include <variant>

#include "framework/imports/source_files.h"
#include "framework/report/cells.h"
#include "framework/rules/scan_err.h"
#include "framework/two_part/two_part_session.h"
#include "platform/db/schema_sync.h"
#include "platform/dbf/reader.h"
#include "platform/fs/program_folder.h"
#include "reports/annual/demo_annual_reports.h"
#include "reports/annual/form5.h"
#include "reports/annual/form6.h"
#include "reports/annual/form9.h"
#include "reports/balance/demo_balance.h"
#include "reports/treasury/imports/demo_debts.h"
#include "reports/treasury/imports/demo_sources.h"
#include "support/demo_state.h"
#include "support/demo_tree.h"
#include "support/recording_messages.h"

namespace pelt::reports::annual {
namespace {

// Takes the annual forms from the demo's accounting tables to finished figures and compares chosen
// cells with amounts worked out beforehand. Each test builds its own installation in a temporary
// directory but works through the one shell::appState(), so the installation is opened before
// paths or settings are read from it. For Forms 5 and 6 the order is then fixed: write the tables,
// open the report, list its rows, import, total. The root's test goes on from there to add the
// subordinates and carry last year's closing amounts. The last test leaves reports aside and
// checks what writing the annual tables does to records already in the files.
constexpr int kYear = 2026;

// The outside tables as make_demo writes them, the annual ones last unless `withAnnual` is false.
void writeDemoTables(bool withAnnual) {
    const auto& ini = shell::appState().lcfileini;
    treasury::imports::writeDemoSources(ini, kYear);
    balance::writeDemoBalanceSources(ini, kYear);
    treasury::imports::addDemoDebtFields(ini);
    // The test of the other writers' fields passes false, reads the tables as they stand without
    // this step, and then calls writeDemoAnnualSources itself.
    if (withAnnual) writeDemoAnnualSources(ini, kYear);
}

// One expected cell. The part counts from 0, though failure messages print it from 1, and the
// amount is text that must parse as a decimal because the result is dereferenced unchecked.
struct Figure {
    std::size_t part;
    std::int64_t nstr;
    const char* column;
    const char* amount;
};

TEST(DemoAnnualTest, FormsFiveAndSixImportedAndTotalledHoldTheDemoFigures) {
    test::TempDir dir;
    test::openDemoInstallation(dir.path());
    auto& state = shell::appState();
    state.PATH_MAIN_DB = state.MAIN_DB_PATH;
    writeDemoTables(true);
    // Pairs a form's declaration with its expected cells, so both forms go through the same steps
    // below. The array outlives each session, whose callback refers to the declaration by
    // reference.
    const struct {
        AnnualTwoPartDecl decl;
        std::vector<Figure> figures;
    } forms[] = {
        {form5(),
         {{0, 10, "sum_b", "1430000"},
          {0, 10, "sum_e", "1506000"},
          {0, 40, "sum_er", "37000"},
          {0, 100, "sum_b", "1492000"},
          {0, 100, "sum_e", "1578500"},
          // Wear (131) is a credit balance: 250 000 at the start, 290 000 at the end. Row 200 is
          // 1 492 000 - 250 000 = 1 242 000 and 1 578 500 - 290 000 = 1 288 500.
          {0, 110, "sum_b", "250000"},
          {0, 110, "sum_er", "290000"},
          {0, 200, "sum_b", "1242000"},
          {0, 200, "sum_er", "1288500"},
          {1, 611, "sum", "48500"},
          {1, 630, "sum", "25000"},
          {1, 680, "sum", "5000"},
          {1, 601, "sum", "126500"},
          {1, 730, "sum", "15000"},
          {1, 700, "sum", "40000"}}},
        {form6(),
         {{0, 10, "zal_b", "12000"},
          {0, 10, "vitr", "50500"},
          {0, 100, "zal_b", "36000"},
          {0, 100, "zal_er", "33000"},
          {0, 100, "vitr", "64500"},
          {1, 110, "sum", "61500"},
          // 50 500 + 12 000 + 2 000 of this year, not last December's 1 500.
          {1, 180, "sum", "64500"}}},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.decl.caption);
        // Made anew for each form, so a message shown for one is not counted against the other.
        test::ScopedMessages messages;
        framework::two_part::TwoPartSession session(
            form.decl.session, framework::report::currentPlaces(state), state.PATH_MAIN_DB,
            framework::report::ReportEnv{},
            [&form](framework::two_part::TwoPartReport& r, framework::report::ReportHost& host) {
                totalAndReport(form.decl, r, host.reportTypes());
            });
        auto& report = session.report();
        // The same date, -1 and 1 are given to DoScanErr at the end of the test, so that the rules
        // look at the report filled here.
        report.open({.ddate = {kYear, 12, 31}, .nkpk = -1, .naditp = 1});
        report.insertList();
        form.decl.importData(report, state.lcfileini, {});
        // Totals come after the import because they are reckoned from imported cells: row 200 of
        // Form 5 is row 100 less row 110, and would be stale if the import ran later.
        report.DoSum();
        // Last December's posting, still in the file, is of neither form: rows 100 and 180 of Form 6 agree.
        EXPECT_TRUE(messages->shown.empty());

        using Cell = std::tuple<std::size_t, std::int64_t, std::string>;
        // Holds just the cells that are expected. A row absent from the report leaves no entry,
        // and the lookup below then creates a default Decimal, which fails against the expected
        // amount since none of them is zero.
        std::map<Cell, db::Decimal> cells;
        for (std::size_t p = 0; p < 2; ++p) {
            auto& part = report.part(p);
            for (const db::Record& r : part.table().fetch(part.condition().toQuery(part.table().decl())))
                for (const Figure& f : form.figures)
                    if (f.part == p && framework::report::wholeOf(r["nstr"]) == f.nstr)
                        cells[Cell{p, f.nstr, f.column}] = framework::report::amountOf(r[f.column]);
        }
        for (const Figure& f : form.figures)
            EXPECT_EQ((cells[Cell{f.part, f.nstr, f.column}]), *db::Decimal::parse(f.amount))
                << "part " << f.part + 1 << " row " << f.nstr << " " << f.column;
    }

    // The installed year rules of both forms hold.
    db::Container installed(fs::programFolder() / "db_template" / "my" / "kazna.db", db::OpenMode::ReadOnly);
    const db::Table installedRules = db::Table::stored(installed, "is_err_year");
    db::Container scratch(dir / "rules.db", db::OpenMode::Create);
    db::ensureTable(scratch, installedRules.decl());
    db::Table rules(scratch, installedRules.decl());
    // The sessions of the loop have ended by now, and the rules read what they stored. The rules
    // are picked by the table names in their first expression, wherever in it these stand.
    for (const db::Record& rule : installedRules.fetch())
        if (const auto expr = rule["expr1"].text(); expr.find("[form_dod14y") != std::string_view::npos ||
                                                    expr.find("[form_dod15y") != std::string_view::npos)
            rules.insert(rule);
    // Stops the test here, since a scan with no rules copied would pass without having checked
    // anything.
    ASSERT_EQ(rules.count(), 2);
    db::Container reports(shell::reportDatabaseOf(state.DB_R_PATH));
    std::string failures;
    EXPECT_TRUE(framework::rules::DoScanErr(
        failures, rules, reports,
        {.date = {kYear, 12, 31}, .kpk = -1, .adiTp = 1, .isPer = framework::rules::kYearPeriod}, {}))
        << failures;
}

// Returns the first record with this row number. A missing row is recorded as a failure and a
// default amount returned, so the caller goes on to its remaining checks instead of stopping.
db::Decimal cellOf(const framework::two_part::PartForm& part, std::int64_t nstr, const char* column) {
    for (const db::Record& r : part.table().fetch(part.condition().toQuery(part.table().decl())))
        if (framework::report::wholeOf(r["nstr"]) == nstr) return framework::report::amountOf(r[column]);
    ADD_FAILURE() << "no row " << nstr;
    return {};
}

// The root of the demo adds its three subordinates' reports (a quarter of its own figures each) and
// carries last year's closing amounts, its subordinates' included, into this year's opening column.
TEST(DemoAnnualTest, TheRootAddsItsSubordinatesAndCarriesLastYear) {
    addAnnualTables(schema::reportSchema());  // Form 9 lists its rows by its zachto column
    test::TempDir dir;
    test::openDemoInstallation(dir.path());
    auto& state = shell::appState();
    state.PATH_MAIN_DB = state.MAIN_DB_PATH;
    writeDemoTables(true);
    writeDemoAnnualReports(state.MAIN_DB_PATH, state.lcfileini, kYear);
    // The sessions below take their places from state when they are built, so the root is entered
    // before the first of them.
    test::enterDemoRoot();
    test::ScopedMessages messages;
    const framework::report::ReportIdentity id = demoAnnualReport(kYear);

    // Must outlive the session, whose callback keeps a reference to it.
    const AnnualTwoPartDecl fifth = form5();
    framework::two_part::TwoPartSession session(
        fifth.session, framework::report::currentPlaces(state), state.PATH_MAIN_DB,
        framework::report::ReportEnv{},
        [&fifth](framework::two_part::TwoPartReport& r, framework::report::ReportHost& host) {
            totalAndReport(fifth, r, host.reportTypes());
        });
    auto& five = session.report();
    five.open(id);
    five.insertList();
    fifth.importData(five, state.lcfileini, {});
    five.DoSum();
    // Adds to the root's own imported and totalled figures rather than replacing them. A
    // subordinate holds a quarter of these: 1430000 / 4 = 357500 for row 10, 48500 / 4 = 12125 for
    // row 611.
    five.doSumUorg(0);
    EXPECT_EQ(cellOf(five.part(0), 10, "sum_b"), *db::Decimal::parse("2502500"));  // 1430000 + 3 x 357500
    EXPECT_EQ(cellOf(five.part(1), 611, "sum"), *db::Decimal::parse("84875"));     // 48500 + 3 x 12125
    auto& first = five.part(0);
    // Clears the opening column, which already holds the very sums expected below. Without this
    // the checks would pass even if carryOpening wrote nothing.
    for (const db::Record& r : first.table().fetch(first.condition().toQuery(first.table().decl())))
        first.table().update(r.recno(), {{"sum_b", db::Decimal()}});
    carryOpening(fifth, five);  // last year's closing of the root with its subordinates: the sums above
    EXPECT_EQ(cellOf(first, 10, "sum_b"), *db::Decimal::parse("2502500"));
    // By the same quarters this is 30000 + 3 x 7500 = 52500.
    EXPECT_EQ(cellOf(first, 40, "sum_b"), *db::Decimal::parse("52500"));

    const AnnualFormDecl ninth = form9();
    AnnualFormSession nine(ninth, framework::report::currentPlaces(state), state.PATH_MAIN_DB,
                           framework::report::ReportEnv{});
    nine.open(id);
    nine.form().insert_list();
    // Form 9 has no import step in this test: the subordinates' amounts are added to the listed
    // rows first, and DoSum then totals over them. The order is the reverse of Form 5's above.
    nine.form().do_sum_uorg(0);
    nine.DoSum();
    nine.carryOpening();
    // The first entry spells out std::tuple so that the element type can be deduced; the bare
    // braces after it are converted to that type.
    for (const auto& [nstr, column, amount] : {std::tuple{110, "now_y", "45000"},
                                               {110, "pred_y", "40500"},
                                               {900, "now_y", "35250"},
                                               {90, "pred_y", "70000"},
                                               {900, "pred_y", "82250"}})
        EXPECT_EQ(cellOf(nine.form(), nstr, column), *db::Decimal::parse(amount)) << nstr << " " << column;
    // Each message becomes a failure of its own with its title and text, so the log tells what was
    // shown.
    for (const auto& shown : messages->shown) ADD_FAILURE() << shown.title << ": " << shown.text;
}

// Every record of a table as text, field by field, with the names of its fields.
std::vector<std::map<std::string, std::string>> records(const std::filesystem::path& file) {
    dbf::Reader reader(file);
    std::vector<std::map<std::string, std::string>> out;
    for (dbf::Row row; reader.next(row);) {
        auto& record = out.emplace_back();
        // The values of a row run parallel to the reader's fields, so one index gives both the
        // name and the value.
        for (std::size_t i = 0; i < reader.fields().size(); ++i)
            record[reader.fields()[i].name] = std::visit(
                [](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    // std::visit needs one return type for all alternatives, so each branch yields
                    // a std::string. Dates are written without padding, as in 2026-1-5, which is
                    // enough for comparing. An alternative not named here becomes an empty string,
                    // so a change in such a value would go unnoticed.
                    if constexpr (std::is_same_v<V, std::string>)
                        return v;
                    else if constexpr (std::is_same_v<V, db::Decimal>)
                        return v.toString();
                    else if constexpr (std::is_same_v<V, std::chrono::year_month_day>)
                        return std::to_string(static_cast<int>(v.year())) + "-" +
                               std::to_string(static_cast<unsigned>(v.month())) + "-" +
                               std::to_string(static_cast<unsigned>(v.day()));
                    else if constexpr (std::is_same_v<V, bool>)
                        return std::string(v ? "T" : "F");
                    else
                        return std::string();
                },
                row.values[i]);
    }
    return out;
}

// Keeps both tables in memory as text, lets the annual writer change the files, and reads them
// again. Old records are matched by position, so they must stay in front and in order; new rows
// may only follow them.
TEST(DemoAnnualTest, KeepsTheOtherWritersFieldsAndRows) {
    test::TempDir dir;
    test::openDemoInstallation(dir.path());
    const auto& ini = shell::appState().lcfileini;
    writeDemoTables(false);
    const std::filesystem::path ostatok = framework::imports::configuredPath(ini, "VORLEN_PATH_TO_OSTATOK");
    const std::filesystem::path balans = framework::imports::configuredPath(ini, "VORLEN_PATH_TO_BALANS");
    const auto ostatokBefore = records(ostatok);
    const auto balansBefore = records(balans);
    // The reader is a temporary, destroyed at the end of this statement and so not holding the
    // file when it is written to below.
    const auto pageBefore = dbf::Reader(balans).codePage();
    writeDemoAnnualSources(ini, kYear);

    for (const auto& [file, before] : {std::pair{ostatok, ostatokBefore}, std::pair{balans, balansBefore}}) {
        SCOPED_TRACE(file.string());
        const auto after = records(file);
        // Shows that the writer did add rows, and keeps the index into after within range in the
        // loop below.
        ASSERT_GT(after.size(), before.size());
        // Goes through the fields of the earlier record only, so added fields are allowed, while a
        // dropped one makes at() throw and fails the test.
        for (std::size_t i = 0; i < before.size(); ++i)
            for (const auto& [field, value] : before[i]) EXPECT_EQ(after[i].at(field), value) << field;
    }
    // Equal field values would not show a changed code page mark by themselves, so it is compared
    // separately.
    EXPECT_EQ(dbf::Reader(balans).codePage(), pageBefore);
}

}  // namespace
}  // namespace pelt::reports::annual
