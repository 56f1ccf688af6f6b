/*
 * Runs the period print and the list by subordinate against real database folders, then reads back
 * the tables and layouts they produce. The fixture gives a parent folder its book and one report
 * per month end. The tests build subordinate folders beside it, pass them in a request or straight
 * to the list job, and check the files in the SAB folder or the rows of the job. A folder has to
 * hold its book and values before the print or the list is asked for, because both read the
 * subordinates from disk. Expected figures are worked out by hand from the monthly values.
 */
#include "reports/branch/prints/labour_period_print.h"

#include <gtest/gtest.h>

#include <set>

#include "branch_fixture.h"
#include "framework/consolidation/consolidation_error.h"
#include "framework/print/print_service.h"
#include "platform/dbf/reader.h"
#include "reports/branch/labour_report.h"
#include "reports/branch/prints/labour_list.h"
#include "support/installed_layouts.h"
#include "support/rendered_layout.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

using test::amount;
using test::BranchFolder;

// Field `name` of the print row of that row code.
db::Decimal printed(const std::filesystem::path& table, int code, const char* name) {
    // The table must hold both `name` and `nstr`, since the looked-up positions are dereferenced
    // directly. Rows are read in file order and the first one with the code wins.
    dbf::Reader in(table);
    const auto at = *in.fieldIndex(name);
    const auto nstrAt = *in.fieldIndex("nstr");
    dbf::Row row;
    while (in.next(row))
        if (std::get<db::Decimal>(row.values[nstrAt]) == db::Decimal(code))
            return std::get<db::Decimal>(row.values[at]);
    // ADD_FAILURE marks the test as failed but lets it go on, so the caller still gets a value to
    // compare: a default decimal.
    ADD_FAILURE() << "no row " << code;
    return {};
}

// Holds a parent with a report for each month end of the first quarter of 2026 and no values of
// its own, so the printed figures come from the subordinates.
class LabourPeriodPrint : public ::testing::Test {
protected:
    // Declared first because `parent` and `sab` build their paths from it, and members are
    // destroyed in reverse order, so the directory outlives the parent's database.
    pelt::test::TempDir dir;
    BranchFolder parent{dir / "parent"};
    std::filesystem::path sab = dir / "SAB";

    LabourPeriodPrint() {
        // The book has to come before the loop: addFromBook makes the report rows of a date out of
        // the book rows present at that moment.
        parent.book("_P", {6, 7, 15});
        for (const char* date : {"2026-01-31", "2026-02-28", "2026-03-31"})
            LabourReport(parent.db(), *text::parseStorageDate(date)).addFromBook();
    }

    // Makes a subordinate of kind 1 with a folder of its own. Its book has rows 6 and 15 but no
    // row 7, so a printed row 7 has to be reckoned. With `withRows` false the folder and book
    // exist but hold no values, which is enough where just the number of subordinates matters.
    LabourSubordinate shaft(const std::string& name, bool withRows = true) {
        BranchFolder org(dir / name);
        org.book("_S", {6, 15});
        if (withRows) {
            // Row 15: 300, 303 and 306; row 6 totals 2727.
            const std::vector<std::tuple<const char*, const char*, const char*>> months = {
                {"2026-01-31", "900", "300"}, {"2026-02-28", "909", "303"}, {"2026-03-31", "918", "306"}};
            for (const auto& [date, fund, count] : months) {
                org.value("_S", date, 6, fund, "0");
                org.value("_S", date, 15, count, "0");
            }
            // If April were taken in, row 6 would total 7727 instead of 2727.
            org.value("_S", "2026-04-30", 6, "5000", "0");  // outside the period
        }
        return {{.key = name, .name = name, .folder = dir / name, .reportDb = {}}, 1};
    }

    // The period runs from 1 January to 31 March, so averages divide by three months. Empty rows
    // are kept, and the output goes to `sab`.
    LabourPrintRequest request(std::vector<LabourSubordinate> subordinates, bool isRoot = false) {
        return {.period = {{2026, 1, 1}, {2026, 3, 31}},
                .ownName = "Об'єднання",
                .ownKind = 0,
                .subordinates = std::move(subordinates),
                .isRoot = isRoot,
                .rootName = "Міністерство",
                .rNameD = "об'єднанню",
                .signatures = {},
                .printEmptyRows = true,
                .sabFolder = sab};
    }
};

TEST_F(LabourPeriodPrint, AQuarterOfOneShaftPrintsItsAveragesAndRatio) {
    const auto templates = printLabourPeriod(parent.db(), request({shaft("s1")}));
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_EQ(templates[0], sab / "workzvit1.sab");
    const auto cur = sab / "workzvit_cur.dbf";
    // The average headcount goes to the underscored field, (300 + 303 + 306) / 3 = 303, while the
    // field without the underscore takes the fund's sum, 900 + 909 + 918 = 2727.
    EXPECT_EQ(printed(cur, 15, "_sum_plan1"), amount("303"));
    EXPECT_EQ(printed(cur, 6, "sum_plan1"), amount("2727"));
    // 2727 x 1000 / (303 x 3) = 3000. With a single subordinate of kind 1 the shafts' pair has to
    // show the same ratio.
    EXPECT_EQ(printed(cur, 7, "sum_plan1"), amount("3000"));
    EXPECT_EQ(printed(cur, 7, "shaht_plan"), amount("3000"));
    EXPECT_EQ(printed(cur, 15, "_al_plan"), amount("303"));
    dbf::Reader head(sab / "workzvit_head.dbf");
    dbf::Row row;
    ASSERT_TRUE(head.next(row));
    EXPECT_EQ(std::get<std::string>(row.values[0]), "Звіт з праці за I квартал 2026 року");
    // The heading joins "по" with the request's `rNameD`, and the next value is the name of the
    // first subordinate.
    EXPECT_EQ(std::get<std::string>(row.values[3]), "по об'єднанню");
    EXPECT_EQ(std::get<std::string>(row.values[4]), "s1");
    // The request carries no signatures, yet the footer table is still written, with no records.
    EXPECT_EQ(dbf::Reader(sab / "Foot.dbf").recordCount(), 0u);
}

// February's crossed fund adds nothing: row 6 is 900 + 918 = 1818 (not 1817), and the ratio row 7 is
// 1818 x 1000 / (303 x 3) = 2000.00 (not 1998.90).
TEST_F(LabourPeriodPrint, ACrossedMonthAddsNothing) {
    BranchFolder org(dir / "s1");
    org.book("_S", {6, 15});
    // The fund of February is the one crossed value, stored as -1. That month's headcount still
    // counts, so the average stays 909 / 3 = 303 and the divisor still covers three months.
    for (const auto& [date, fund, count] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"2026-01-31", "900", "300"}, {"2026-02-28", "-1", "303"}, {"2026-03-31", "918", "306"}}) {
        org.value("_S", date, 6, fund, "0");
        org.value("_S", date, 15, count, "0");
    }
    printLabourPeriod(parent.db(), request({{{.key = "s1", .name = "s1", .folder = dir / "s1"}, 1}}));
    const auto cur = sab / "workzvit_cur.dbf";
    EXPECT_EQ(printed(cur, 6, "sum_plan1"), amount("1818"));
    EXPECT_EQ(printed(cur, 15, "_sum_plan1"), amount("303"));
    EXPECT_EQ(printed(cur, 7, "sum_plan1"), amount("2000"));
}

TEST_F(LabourPeriodPrint, ALongCyrillicNameIsCutByCharactersToItsField) {
    // 60 characters, 112 bytes of UTF-8; the heading field holds 50 (its trailing blank dropped).
    const std::string name = "Шахтоуправління «Прикордонне» імені героїв праці, дільниця 7";
    auto sub = shaft("s1");
    // Changes the printed name alone; the key and the folder stay "s1", so the values are still
    // found.
    sub.org.name = name;
    printLabourPeriod(parent.db(), request({sub}));
    dbf::Reader head(sab / "workzvit_head.dbf");
    dbf::Row row;
    ASSERT_TRUE(head.next(row));
    EXPECT_EQ(std::get<std::string>(row.values[4]), "Шахтоуправління «Прикордонне» імені героїв праці,");
    // The column heading in the main table is a wider field, so the same name arrives there uncut.
    dbf::Reader cur(sab / "workzvit_cur.dbf");
    ASSERT_TRUE(cur.next(row));
    EXPECT_EQ(std::get<std::string>(row.values[*cur.fieldIndex("org1")]), name);
}

TEST_F(LabourPeriodPrint, SheetsFollowTheNumberOfSubordinatesAndTheRootGetsItsSummary) {
    struct Case {
        int subordinates;
        bool root;
        std::vector<const char*> templates;
    };
    // Seven subordinates and the total still share one sheet; an eighth opens the second, which is
    // enough up to thirteen. The root gets a template of its own, and a print without subordinates
    // still yields one sheet.
    for (const auto& c : std::vector<Case>{{7, false, {"workzvit1.sab"}},
                                           {8, false, {"workzvit1.sab", "workzvit2.sab"}},
                                           {13, false, {"workzvit1.sab", "workzvit2.sab"}},
                                           {2, true, {"workzvit_1.sab"}},
                                           {0, false, {"workzvit1.sab"}}}) {
        std::vector<LabourSubordinate> subs;
        for (int i = 0; i < c.subordinates; ++i) subs.push_back(shaft("n" + std::to_string(i), false));
        const auto templates = printLabourPeriod(parent.db(), request(subs, c.root));
        std::vector<std::string> names;
        for (const auto& t : templates) names.push_back(t.filename().string());
        EXPECT_EQ(names, std::vector<std::string>(c.templates.begin(), c.templates.end())) << c.subordinates;
        // Fresh folders for the next case.
        for (int i = 0; i < c.subordinates; ++i) std::filesystem::remove_all(dir / ("n" + std::to_string(i)));
    }
}

TEST_F(LabourPeriodPrint, ASubordinateWithoutItsDatabaseStopsBeforeAnyFileIsWritten) {
    // No BranchFolder is ever made for this path, so there is no database to open.
    const LabourSubordinate lost{{.key = "x", .name = "Шахта Нова", .folder = dir / "lost", .reportDb = {}},
                                 1};
    // The readable subordinate stands first, so a print that wrote its output while still reading
    // would leave a table behind.
    EXPECT_THROW(printLabourPeriod(parent.db(), request({shaft("s1"), lost})),
                 framework::consolidation::ConsolidationError);
    EXPECT_FALSE(std::filesystem::exists(sab / "workzvit_cur.dbf"));
}

TEST_F(LabourPeriodPrint, TheListBySubordinateShowsTheirRowsOfTheDateByRowCode) {
    const auto first = shaft("s1");
    const auto second = shaft("s2");
    // Without subordinates there is no job at all, rather than a job with an empty table.
    EXPECT_FALSE(labourListJob({}, {2026, 2, 28}, parent.db().path()));
    const auto job = labourListJob({first, second}, {2026, 2, 28}, parent.db().path());
    ASSERT_TRUE(job);
    const auto& list = job->tables[0];
    // Two row codes times two subordinates. The cells checked are the row code at 0, the
    // subordinate's name at 2 and the plan value at 3.
    ASSERT_EQ(list.rows.size(), 4u);
    // Row 6 of both (the last subordinate first), then row 15 of both.
    EXPECT_EQ(std::get<std::int32_t>(list.rows[0][0]), 6);
    EXPECT_EQ(std::get<std::string>(list.rows[0][2]), "s2");
    EXPECT_EQ(std::get<std::string>(list.rows[1][2]), "s1");
    EXPECT_EQ(std::get<db::Decimal>(list.rows[2][3]), amount("303"));
    // The heading shows the day after the report date, 28 February becoming 01/03/2026. The
    // amounts 909.00 and 303.00 are February's, so neither January nor March has been mixed in.
    const auto printed = print::renderPrint(*job, print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    for (const char* text : {"на 01/03/2026", "Показник 15", "909.00", "303.00"})
        EXPECT_NE(printed.html.find(text), std::string::npos) << text;
}

// The list through its installed layout with three rows of two subordinates at 30 September and 31 December
// 2026: each row with the last subordinate's values, the heading's date (the day after) and no placeholder.
TEST_F(LabourPeriodPrint, TheListsLayoutPrintsEveryRowAndTheHeadingsDate) {
    // Shared by both dates and checked once after the loop, when both jobs have been through their
    // layout.
    std::set<std::string> printed;
    for (const auto& [date, heading] : {std::pair{pelt::test::kHeadingDates[0], "на 01/10/2026"},
                                        std::pair{pelt::test::kHeadingDates[1], "на 01/01/2027"}}) {
        std::vector<LabourSubordinate> subordinates;
        for (const auto& [name, prefix] : {std::pair{"Шахта Перша", "p"}, std::pair{"Шахта Друга", "d"}}) {
            // The month in the folder name keeps the two dates apart, so the second pass doesn't
            // write into the books of the first.
            const std::string folder = prefix + std::to_string(date.date.month);
            BranchFolder org(dir / folder);
            org.book("_S", {6, 15, 20});
            for (int code : {6, 15, 20}) {
                const std::string day = text::toStorageText(date.date);
                // Multiplying by 101 gives each code its own amount, 606, 1515 and 2020, so a
                // value printed on the wrong row would be noticed.
                org.value("_S", day.c_str(), code, std::to_string(code * 101).c_str(), "1");
            }
            subordinates.push_back(
                {{.key = folder, .name = name, .folder = dir / folder, .reportDb = {}}, 1});
        }
        const auto job = labourListJob(subordinates, date.date, parent.db().path());
        ASSERT_TRUE(job);
        std::vector<pelt::test::ExpectedRow> rows;
        // The job covers two subordinates, but one line per code is expected, carrying the name of
        // the one added last: row 6 with "Шахта Друга" and 606.00.
        for (int code : {6, 15, 20})
            rows.push_back(
                {"Показник " + std::to_string(code), {"Шахта Друга", std::to_string(code * 101) + ".00"}});
        pelt::test::expectPrintedJob(*job, date, false, rows, printed);
        pelt::test::expectRenderedWords(*job, heading);
    }
    pelt::test::expectListedLayouts(printed);
}

}  // namespace
}  // namespace pelt::reports::branch
