/*
 * Checks the text helpers of the labour printout and the print jobs built from the rows of trud.
 * The fixture inserts rows into trud, hands the table to printKind or labourPrintJobs, and reads
 * the rows back from table 0 of a job and the named values from table 1. The rows present in trud
 * settle which report kind is printed, and the kind settles the layouts and their sections. The
 * finished jobs are also rendered, so a layout that fails to load or drops a value is noticed.
 */
#include <gtest/gtest.h>

#include "framework/print/print_service.h"
#include "platform/text/ini_file.h"
#include "reports/payroll/labour/labour_print.h"
#include "reports/payroll/labour/labour_settings.h"
#include "reports/payroll/labour/labour_tables.h"
#include "reports/payroll/labour/labour_window.h"
#include "reports/payroll/labour/monthly_report.h"
#include "support/payroll_folder.h"

namespace pelt::reports::payroll::labour {
namespace {

// Kind 67 yields the following month in the genitive, kind 62 the same month. December is the case
// that must carry the year: "грудень 2026 року" gives "січня 2027 року". Leading blanks are
// ignored, the ending "року" or "р." is kept, and text without a month gives an empty string.
TEST(LabourPrint, MonthiiNamesTheMonthAfterTheReportOrTheQuarterItself) {
    struct Case {
        int kind;
        const char* monthi;
        const char* monthii;
    };
    const Case cases[] = {
        {67, "с\x69чень 2026 року", "лютого 2026 року"},  // urmonth's Latin i
        {67, "січень 2026 року", "лютого 2026 року"},     // the Ukrainian i alike
        {67, "кв\x69тень 2026 року", "травня 2026 року"},
        {67, "грудень 2026 року", "січня 2027 року"},
        {67, "  листопад 2026 року", "грудня 2026 року"},
        {62, "березень 2026 р.", "березня 2026 р."},
        {62, "***", ""},
        {67, "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(monthiiOf(c.kind, c.monthi), c.monthii) << c.monthi;
}

// The width counts characters, not bytes: the eight Cyrillic letters of "Директор" get 27
// underscores to make 35. A longer position is cut to 35, so the name starts at the same place in
// either case.
TEST(LabourPrint, SignaturePositionsTakeExactlyThirtyFiveCharacters) {
    EXPECT_EQ(signatureLine("Директор", "Іваненко І.І."),
              "Директор" + std::string(27, '_') + "Іваненко І.І.");
    EXPECT_EQ(signatureLine(std::string(40, 'x'), "N"), std::string(35, 'x') + "N");
    EXPECT_EQ(signatureLine("", ""), std::string(35, '_'));
}

// Any day is moved back to the 1st, and the blank date mask passes through unchanged.
TEST(LabourPrint, TheStartDateBoxKeepsTheFirstOfAMonth) {
    EXPECT_EQ(normalisedStartDate("15/03/2026"), "01/03/2026");
    EXPECT_EQ(normalisedStartDate("01/03/2026"), "01/03/2026");
    EXPECT_EQ(normalisedStartDate("  /  /    "), "  /  /    ");
    EXPECT_EQ(startDateOf({2026, 12, 28}), "01/12/2026");
}

struct LabourPrintJobs : test::PayrollFolderFixture {
    db::Table trud = table(trudTable());
    // The default month is December, so the named value monthii has to cross into the next year.
    void add(const char* rad, int razdel, const char* monthi = "грудень 2026 року") {
        trud.insert({{"rad", rad}, {"razdel", razdel}, {"monthi", monthi}, {"summe", db::Decimal(7)}});
    }
    std::vector<std::string> rads(const print::PrintJob& job) {
        std::vector<std::string> out;
        for (const auto& row : job.tables.at(0).rows) out.push_back(std::get<std::string>(row[0]));
        return out;
    }
    // An absent name gives "?", which keeps it apart from a value that is present but empty, as
    // monthii is in trud1_mes.
    std::string value(const print::PrintJob& job, const char* name) {
        const print::PrintTable& val = job.tables.at(1);
        for (std::size_t i = 0; i < val.fields.size(); ++i)
            if (val.fields[i].name == name) return std::get<std::string>(val.rows[0][i]);
        return "?";
    }
};

// With no rows the kind stored in the ini file is returned as it stands, even 5, for which there
// are no print jobs. One row of razdel 1 then gives 67 although 5 is still stored, and adding a
// row of razdel 4 turns it into 62.
TEST_F(LabourPrintJobs, TheRowsDecideTheKindAndTheStoredKindOnlyAnEmptyTable) {
    EXPECT_EQ(printKind(trud, ini), 62);
    storeReportKind(ini, 67);
    EXPECT_EQ(printKind(trud, ini), 67);
    storeReportKind(ini, 5);
    EXPECT_EQ(printKind(trud, ini), 5);
    EXPECT_TRUE(labourPrintJobs(trud, 5, {}, "1").empty());
    add("1010", 1);
    EXPECT_EQ(printKind(trud, ini), 67);
    add("6010", 4);
    EXPECT_EQ(printKind(trud, ini), 62);
    EXPECT_TRUE(holdsQuarterlyReport(trud));
}

TEST_F(LabourPrintJobs, EachLayoutGetsItsSectionsInOrderWithTheNamedValues) {
    // The rows go in backwards so that the expected order can only come from sorting, not from
    // insertion.
    add("2010", 2);
    add("1020", 1);
    add("1010", 1);
    // The address is 100 letters followed by a word: the first 100 characters are split off, and
    // the word alone arrives in Fadres2.
    LabourPrintValues values{.kopfg = "420",
                             .kodu = "07",
                             .edrpou = "12345678",
                             .boss = "Петренко",
                             .bossName = "Ректор",
                             .fadres = std::string(100, 'a') + "кінець"};
    const auto jobs = labourPrintJobs(trud, 67, values, "3");
    ASSERT_EQ(jobs.size(), 2U);
    EXPECT_EQ(jobs[0].layout, "trud1_mes");
    EXPECT_EQ(rads(jobs[0]), (std::vector<std::string>{"1010", "1020"}));
    EXPECT_EQ(value(jobs[0], "monthii"), "");
    EXPECT_EQ(jobs[1].layout, "trud2_mes");
    EXPECT_EQ(rads(jobs[1]), (std::vector<std::string>{"1010", "1020", "2010"}));
    EXPECT_EQ(value(jobs[1], "monthii"), "січня 2027 року");
    EXPECT_EQ(value(jobs[1], "KOPFG"), "420");
    EXPECT_EQ(value(jobs[1], "OKPO"), "12345678");
    EXPECT_EQ(value(jobs[1], "FirmOKPO"), "12345678");
    EXPECT_EQ(value(jobs[1], "nn"), "3");
    EXPECT_EQ(value(jobs[1], "Fadres2"), "кінець");
    // bossName holds the position and boss the person: 6 letters and 29 underscores fill the 35
    // places before the name.
    EXPECT_EQ(value(jobs[1], "Dir1"), "Ректор" + std::string(29, '_') + "Петренко");
    EXPECT_EQ(value(jobs[1], "mm4"), "квітня");

    // The marks are matched to the jobs by index, so their order must follow that of the layouts.
    const char* marks[] = {"420", "Петренко"};  // the title page's code, the signatures
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const print::PrintResult page = print::renderPrint(jobs[i], print::programRepFolder());
        ASSERT_TRUE(page.ok) << page.error;
        EXPECT_NE(page.html.find(marks[i]), std::string::npos);
    }
    EXPECT_NE(print::renderPrint(jobs[1], print::programRepFolder()).html.find("січня 2027 року"),
              std::string::npos);
    EXPECT_NE(
        print::renderPrint(missingEmployeesJob({{"архiвi звiльнених", 12, 345}}), print::programRepFolder())
            .html.find("345"),
        std::string::npos);

    // The same rows printed as kind 62 give four layouts. The first has an empty row table and
    // must still render.
    const auto quarterly = labourPrintJobs(trud, 62, values, "1");
    ASSERT_EQ(quarterly.size(), 4U);
    EXPECT_EQ(quarterly[0].layout, "trud1");
    EXPECT_TRUE(quarterly[0].tables[0].rows.empty());
    EXPECT_EQ(rads(quarterly[1]), (std::vector<std::string>{"2010"}));
    EXPECT_EQ(quarterly[3].layout, "trud4");
    for (const print::PrintJob& job : quarterly)
        EXPECT_TRUE(print::renderPrint(job, print::programRepFolder()).ok);
}

}  // namespace
}  // namespace pelt::reports::payroll::labour
