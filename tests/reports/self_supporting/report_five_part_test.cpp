/*
 * Runs the five-part report against seeded tables and checks what its operations leave in them. A
 * test seeds rows, and where needed a row book, through the tree, opens a report, calls one form
 * operation and reads the table back as a compact string or as records. The table is the shared
 * state: the form is handed no rows directly, so seeding has to come before the call under test.
 * The print tests differ in that they build a print job from fetched records and then also render
 * the report itself.
 */
#include <gtest/gtest.h>

#include "framework/print/print_service.h"
#include "framework/report/cells.h"
#include "reports/self_supporting/report_five_part_report.h"
#include "statement_fixture.h"

namespace pelt::test {
namespace {

namespace self_supporting = reports::self_supporting;
using self_supporting::reportFivePartOne;

constexpr const char* kHeader = "H1";

// Owns the reports it opens, so the form references handed out by open() stay valid until the test
// ends. Rows are keyed by header, date and programme, and the defaults make a plain row() belong
// to the report that a plain open() shows.
struct PartTree : StatementTree {
    // The last day of the year is chosen on purpose: the print is dated one day later, so both
    // month and year must roll over. The 2 in naditp is what addList() must write to p_adi_tp.
    framework::report::ReportIdentity id{.ddate = {2011, 12, 31}, .nkpk = kStatement.nkpk, .naditp = 2};

    // Inserts one row straight into the table of the given organisation, bypassing the form, and
    // returns what insert() gives back. Columns not named here, p_adi_tp among them, are left to
    // the table.
    std::int64_t row(std::int64_t nstr, const std::vector<const char*>& cells, const char* header = kHeader,
                     std::int64_t kpk = kStatement.nkpk, const std::string& org = "A") {
        db::FieldValues values{{"g_vuz", header},
                               {"ddate", db::DateText{text::toStorageText(id.ddate)}},
                               {"kpk", kpk},
                               {"nstr", nstr},
                               {"cname", "рядок"}};
        // Amounts start at col3, so {"5", "-1"} sets col3 to 5 and col4 to -1. Each literal must
        // parse, because the result is dereferenced without a check.
        for (std::size_t i = 0; i < cells.size(); ++i)
            values.emplace_back("col" + std::to_string(i + 3), *db::Decimal::parse(cells[i]));
        return tableOf(org, "g_1").insert(values);
    }
    // nstr:col3|col4|... of the header's rows, in row-code order.
    std::string rows(int cells, const char* header = kHeader, std::int64_t kpk = kStatement.nkpk) {
        std::string out;
        for (const db::Record& r : tableOf("A", "g_1").fetch({.order = "nstr"})) {
            // Rows of other headers or programmes are skipped here rather than in the query, so a
            // test can read one report out of a table that holds several.
            if (r["g_vuz"].text() != header || r["kpk"].decimal().rescaled(0).mantissa() != kpk) continue;
            out += (out.empty() ? "" : " ") + r["nstr"].decimal().rescaled(0).toString() + ":";
            for (int i = 3; i < 3 + cells; ++i)
                out += (i > 3 ? "|" : "") + r["col" + std::to_string(i)].decimal().rescaled(0).toString();
        }
        return out;
    }
    // Each call builds a new report over the same tables. The programme can be overridden, which
    // is how a test opens the all-programme report with -1.
    self_supporting::ReportFivePartForm& open(const char* header = kHeader,
                                              std::int64_t kpk = kStatement.nkpk) {
        framework::report::ReportIdentity at = id;
        at.nkpk = kpk;
        reports.push_back(std::make_unique<self_supporting::ReportFivePartReport>(
            reportFivePartOne(), self_supporting::PartIdentity{header, at}, framework::report::ReportEnv{},
            framework::report::currentPlaces(shell::appState())));
        return reports.back()->form();
    }
    // Held by pointer so that growth of the vector moves no report and breaks no reference from an
    // earlier open().
    std::vector<std::unique_ptr<self_supporting::ReportFivePartReport>> reports;
};

// Traced by column: col3 gives 5+3=8, and col4 skips the -1 and gives 4. The total's own -1 in
// col5 and -3 in col7 stay, although col7 has 9+9 above it. In col6 the 7 is replaced by 0, since
// 0 and -5 offer nothing positive.
TEST(ReportFivePartTest, TheHighestRowTakesThePositiveSumsOfTheOthers) {
    PartTree t;
    t.row(10, {"5", "-1", "0", "0", "9"});
    t.row(20, {"3", "4", "-2", "-5", "9"});
    t.row(30, {"1", "1", "-1", "7", "-3"});  // the total row
    t.row(10, {"100"}, "H2");                // another header of the same date and KPK
    t.open().DoSum();
    // A crossed or negative total cell keeps its value; nothing positive totals 0.
    EXPECT_EQ(t.rows(5), "10:5|-1|0|0|9 20:3|4|-2|-5|9 30:8|4|-1|0|-3");
    EXPECT_EQ(t.rows(1, "H2"), "10:100");

    // A report with one row has no others to add. The row keeps its 5 instead of being overwritten
    // by an empty sum of 0.
    PartTree single;
    single.row(10, {"5"});
    single.open().DoSum();
    EXPECT_EQ(single.rows(1), "10:5");
}

TEST(ReportFivePartTest, TheListTakesTheFirstBookRowOfANumberWithTheHeader) {
    PartTree t;
    db::Table& book = t.tableOf("A", "g_1_spr");
    book.insert(db::FieldValues{{"nstr", 20}, {"cname", "Права"}});
    book.insert(db::FieldValues{{"nstr", 10}, {"cname", "Ліцензії"}});
    book.insert(db::FieldValues{{"nstr", 20}, {"cname", "Друга двадцятка"}});
    // insert() returns the record number that markDeleted() needs. A deleted book entry must not
    // be listed, hence 2 added rows and not 3.
    book.markDeleted(book.insert(db::FieldValues{{"nstr", 30}, {"cname", "Вилучено"}}));
    auto& form = t.open();
    EXPECT_EQ(form.addList(), 2);
    // Numbers already in the report are not added again, so a repeated call changes nothing.
    EXPECT_EQ(form.addList(), 0);
    const auto rows = t.tableOf("A", "g_1").fetch({.order = "nstr"});
    ASSERT_EQ(rows.size(), 2U);
    // The book holds number 20 twice, and the entry inserted first supplies the name.
    EXPECT_EQ(rows[1]["cname"].text(), "Права");
    for (const db::Record& r : rows) {
        EXPECT_EQ(r["g_vuz"].text(), kHeader);
        EXPECT_EQ(r["p_adi_tp"].decimal().rescaled(0).mantissa(), 2);
    }
}

// Row 10 becomes 3+5+7=15, which replaces the old 50, so the report's own amount is not part of
// the sum. The second column would give 4+7=11, but the crossed total keeps its -1.
TEST(ReportFivePartTest, AllKpkSumsEveryHeadersProgrammes) {
    PartTree t;
    t.row(10, {"50", "-1"}, "ALL", -1);
    t.row(10, {"3", "4"}, "K1", 1);
    t.row(10, {"5", "-1"}, "K2", 2);
    t.row(10, {"7", "7"}, "K2B", 2);
    t.row(25, {"9", "9"}, "K1", 1);  // a row the all-KPK report lacks
    t.open("ALL", -1).do_sum_for_all_kpk();
    EXPECT_EQ(t.rows(2, "ALL", -1), "10:15|-1");
}

// Only rows of the same programme whose number the report holds are merged: row 25 is not in the
// book and the 100 belongs to another programme, so neither counts. The crossed -1 in row 20 is
// taken as 0.
TEST(ReportFivePartTest, SubordinatesMergeByNumberWhateverTheirHeader) {
    PartTree t;
    t.tableOf("A", "g_1_spr").insert(db::FieldValues{{"nstr", 10}, {"cname", "Ліцензії"}});
    t.tableOf("A", "g_1_spr").insert(db::FieldValues{{"nstr", 20}, {"cname", "Права"}});
    t.row(25, {"1000"}, "S1", kStatement.nkpk, "A1");
    t.row(20, {"5", "-1", "2"}, "S1", kStatement.nkpk, "A1");
    t.row(10, {"7", "1", "1"}, "S2", kStatement.nkpk, "A2");
    t.row(10, {"100"}, "S2", kStatement.nkpk + 1, "A2");  // another programme
    auto& form = t.open();
    form.do_sum_uorg(0);  // the empty report is listed from the book first
    EXPECT_EQ(t.rows(3), "10:7|1|1 20:5|0|2");
    EXPECT_TRUE(form.l_uorg_sum);
    // Argument 1 undoes the merge: the listed rows remain, their amounts return to 0 and the flag
    // is cleared.
    form.do_sum_uorg(1);
    EXPECT_EQ(t.rows(3), "10:0|0|0 20:0|0|0");
    EXPECT_FALSE(form.l_uorg_sum);
}

// Rows 81 and 85 leave the row table and reappear as single values, and row 95 is not printed
// among the rows either. That leaves 10, 80 and 90.
TEST(ReportFivePartTest, ThePrintTakesItsRangeAndTheSingleValues) {
    PartTree t;
    for (const std::int64_t nstr : {10, 80, 81, 85, 90, 95}) {
        std::vector<const char*> cells(13, "1");
        // Thirteen cells reach col15. Putting the row number in that last cell alone shows that
        // the single value is read from col15 of its own row.
        cells.back() = nstr == 81 ? "81" : nstr == 85 ? "85" : "1";
        t.row(nstr, cells);
    }
    const auto job = self_supporting::reportFivePartPrintJob(reportFivePartOne(),
                                                             t.tableOf("A", "g_1").fetch(), t.id, 0, {});
    std::vector<std::int32_t> printed;
    // The fourth field of a printed row holds the row code as a 32-bit integer.
    for (const auto& values : job.tables[0].rows) printed.push_back(std::get<std::int32_t>(values[3]));
    EXPECT_EQ(printed, (std::vector<std::int32_t>{10, 80, 90}));
    const auto& val = job.tables[1];
    ASSERT_EQ(val.fields.size(), 8U);  // the five single values, then the date words
    EXPECT_EQ(val.fields[0].name, "s81");
    EXPECT_EQ(std::get<db::Decimal>(val.rows[0][0]).rescaled(0).toString(), "81");
    EXPECT_EQ(std::get<db::Decimal>(val.rows[0][4]).rescaled(0).toString(), "85");
    EXPECT_EQ(std::get<db::Decimal>(val.rows[0][1]).rescaled(0).toString(), "0");  // no row 82

    // The comma makes open() run first, and then the report it appended is taken. The render
    // function needs the report, while open() returns only its form.
    auto& report = *(t.open(), t.reports.back());
    const print::PrintResult result =
        self_supporting::renderReportFivePartPrint(report, 0, print::programRepFolder());
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_NE(result.html.find("Січня 2012"), std::string::npos) << "the day after the report";
}

// Type 2 is deleted, so book row 10, which refers to it, is listed with type 0 and an empty type
// name. Rows 20 and 30 get the number and name of type 1.
TEST(ReportFivePartTest, PartFiveCopiesTheTypesAndPrintsByType) {
    PartTree t;
    db::Table& types = t.tableOf("A", "g5_tp");
    types.insert(db::FieldValues{{"id", 1}, {"cname", "Доходи"}});
    types.markDeleted(types.insert(db::FieldValues{{"id", 2}, {"cname", "Вилучений"}}));
    db::Table& book = t.tableOf("A", "g5_spr");
    book.insert(db::FieldValues{{"tp", 1}, {"nstr", 30}, {"cname", "Оренда"}});
    book.insert(db::FieldValues{{"tp", 2}, {"nstr", 10}, {"cname", "Без типу"}});
    book.insert(db::FieldValues{{"tp", 1}, {"nstr", 20}, {"cname", "Послуги"}});
    // Built directly because open() is tied to the declaration of part one.
    self_supporting::ReportFivePartReport report(self_supporting::reportFivePartFive(),
                                                 self_supporting::PartIdentity{kHeader, t.id}, {},
                                                 framework::report::currentPlaces(shell::appState()));
    auto& form = report.form();
    EXPECT_EQ(form.addList(), 3);
    std::vector<std::string> listed;
    for (const db::Record& r : t.tableOf("A", "g5").fetch({.order = "nstr"}))
        listed.push_back(framework::report::codeOf(r["nstr"]) + ":" + framework::report::codeOf(r["tp"]) +
                         ":" + std::string(r["tpname"].text()));
    EXPECT_EQ(listed, (std::vector<std::string>{"10:0:", "20:1:Доходи", "30:1:Доходи"}));
    form.DoSum();  // nothing is totalled
    const auto job = self_supporting::reportFivePartPrintJob(self_supporting::reportFivePartFive(),
                                                             t.tableOf("A", "g5").fetch(), t.id, 0, {});
    std::vector<std::int32_t> printed;
    for (const auto& values : job.tables[0].rows) printed.push_back(std::get<std::int32_t>(values[3]));
    EXPECT_EQ(printed, (std::vector<std::int32_t>{10, 20, 30}));
    EXPECT_TRUE(self_supporting::renderReportFivePartPrint(report, 0, print::programRepFolder()).ok);
}

}  // namespace
}  // namespace pelt::test
