// The execution and working-time imports run on the accounting tables of the demo installation as the
// demo builder leaves them (every family's writer having added to them), with the settings the demo's
// vuz.ini holds. The builder's folder comes in PELT_DEMO; the imports work on a copy of its vuz.ini.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "reports/payroll/execution/execution_tables.h"
#include "reports/payroll/execution/inf_import.h"
#include "reports/payroll/working_time/time_import.h"
#include "reports/payroll/working_time/work_time.h"
#include "reports/payroll/working_time/work_time_tables.h"
#include "shell/core/local_time.h"
#include "support/temp_dir.h"

namespace pelt::reports::payroll {
namespace {

struct DemoImports : ::testing::Test {
    test::TempDir dir;
    std::filesystem::path vuzIni = dir / "vuz.ini";
    db::Container reports{dir / "kazna.db", db::OpenMode::OpenOrCreate};
    int year = shell::today().year;

    void SetUp() override {
        const char* demo = std::getenv("PELT_DEMO");
        ASSERT_NE(demo, nullptr) << "PELT_DEMO names the demo builder's folder";
        std::filesystem::copy_file(std::filesystem::path(demo) / "vuz.ini", vuzIni);
    }
    static std::string cell(const db::Record& r, const std::string& field) {
        return r[field].decimal().toString(2);
    }
};

TEST_F(DemoImports, TheExecutionReportOfTheFirstQuarterImportsARowPerDepartment) {
    db::ensureTable(reports, execution::infKekvTable());
    db::Table inf(reports, execution::infKekvTable());
    const execution::InfPeriod quarter{{year, 1, 1}, {year, 3, 31}};
    const auto values = framework::params::loadIniSection(execution::infImportSettings(), vuzIni);
    const auto result = execution::runInfImport(inf, quarter, quarter, values, vuzIni);
    ASSERT_FALSE(result.stop) << result.stop->text;
    ASSERT_EQ(result.rows, 2);
    const auto rows = execution::reportRows(inf, quarter);
    ASSERT_EQ(rows.size(), 2U);
    // Department 2: salaries (110) 30000 + 31000, bonus (120) 5000, holiday pay (130) 4000; code 140 is in
    // no list and April is outside. Charges on the credit of 659/ 1 7700 twice; a debit balance of 1540.
    // Department 3: salaries 12000 twice; a charge on the debit of 659/ 1, 2640, is cash only.
    const std::pair<const char*, std::vector<std::pair<const char*, const char*>>> expected[] = {
        {"Кафедра математики",
         {{"nstr", "1.00"},
          {"kdo", "2.00"},
          {"kpk", "2201160.00"},
          {"n5", "61000.00"},
          {"n9", "5000.00"},
          {"n10", "4000.00"},
          {"n4", "70000.00"},
          {"n16", "15400.00"},
          {"n17", "85400.00"},
          {"n18", "70000.00"},
          {"n19", "1540.00"},
          {"n20", "71540.00"},
          {"n3", "0.00"},
          {"n21", "0.00"}}},
        {"Деканат",
         {{"nstr", "2.00"},
          {"kdo", "3.00"},
          {"n5", "24000.00"},
          {"n4", "24000.00"},
          {"n16", "0.00"},
          {"n17", "24000.00"},
          {"n19", "2640.00"},
          {"n20", "26640.00"}}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]["cname"].text(), expected[i].first);
        for (const auto& [field, value] : expected[i].second) EXPECT_EQ(cell(rows[i], field), value) << field;
    }
}

TEST_F(DemoImports, TheWorkingTimeReportOfMarchTakesGroupTwosTimesheets) {
    db::ensureTable(reports, working_time::workTimeTable());
    db::Table wt(reports, working_time::workTimeTable());
    const std::int64_t recno = working_time::createReport(wt, {year, 3, 31}, 2);
    const auto stop = working_time::importTimesheets(wt, recno, vuzIni);
    ASSERT_FALSE(stop) << stop->text;
    const db::Record r = *wt.get(recno);
    // 201 (main job): January 22 days of 8 hours; March 20 days of 8, 5 of leave "О" and 2 sick "Б" at
    // the schedule's 8 hours, its archived March sheet replaced. 202 (second job): 10 days of 4 hours and
    // a business trip "К". 301: 20 days of 8 and 3 days "А". 302, of the second staff table: 5 days "Д".
    // Fund: 176 + 160 + 40 + 40 + 8 + 160 + 40 = 624; worked at the main job: 176 + 160 + 160 + 40 = 536;
    // persons of "О", "К", "Д": 201, 202, 302. Overtime 2 on the current sheet and 1.5 on the archived
    // one. Not worked: 40 + 16 + 8 + 24 = 88.
    const std::pair<const char*, const char*> expected[] = {
        {"nsum3010_1", "624.00"}, {"nsum3010_2", "3.00"},  {"nsum3020_1", "536.00"}, {"nsum3030_1", "3.50"},
        {"nsum3040_1", "88.00"},  {"nsum3050_1", "40.00"}, {"nsum3050_2", "1.00"},   {"nsum3060_1", "16.00"},
        {"nsum3060_2", "1.00"},   {"nsum3070_1", "0.00"},  {"nsum3080_1", "8.00"},   {"nsum3080_2", "1.00"},
        {"nsum3100_1", "24.00"},  {"nsum3100_2", "1.00"},  {"nsum3130_1", "0.00"},   {"nsum3150_1", "0.00"}};
    for (const auto& [field, value] : expected) EXPECT_EQ(cell(r, field), value) << field;
}

}  // namespace
}  // namespace pelt::reports::payroll
