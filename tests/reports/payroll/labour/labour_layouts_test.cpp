// Every print of the labour statistics over its installed layout shows every row it is given: three rows
// each, rendered as the windows render them and read back cell by cell.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/print/print_service.h"
#include "reports/payroll/labour/labour_print.h"
#include "reports/payroll/labour/labour_tables.h"
#include "reports/payroll/labour/labour_window.h"
#include "reports/payroll/labour/monthly_report.h"
#include "reports/payroll/labour/quarterly_report.h"
#include "reports/payroll/labour/selections/average_headcount.h"
#include "reports/payroll/labour/selections/grading.h"
#include "reports/payroll/labour/selections/leave_accruals.h"
#include "reports/payroll/labour/selections/part_timers.h"
#include "support/installed_layouts.h"
#include "support/payroll_folder.h"
#include "support/printed_cells.h"
#include "support/rendered_layout.h"

namespace pelt::reports::payroll::labour {
namespace {

using Rows = std::vector<std::vector<std::string>>;
// The text has to be a well-formed decimal, as the parse result is dereferenced straight away.
db::Decimal amount(const char* text) { return *db::Decimal::parse(text); }

// The layouts the running test has printed.
std::set<std::string> printed;

// The cells of each expected row, found in the print by its first cell that names it, and no placeholder
// left.
void expectRows(const print::PrintJob& job, const Rows& rows, std::size_t key = 0) {
    // Noted before rendering, so a layout that fails to render still counts as printed and is
    // reported once, by the assertion below. The set is shared by the tests of this program, which
    // is why each test clears it first.
    printed.insert(job.layout);
    const print::PrintResult page = print::renderPrint(job, print::programRepFolder());
    // The assertion leaves this helper only; the calling test goes on with its next print.
    ASSERT_TRUE(page.ok) << job.layout << ": " << page.error;
    EXPECT_EQ(test::leftPlaceholder(test::renderedText(page.html)), "") << job.layout;
    // Cell `key` must differ between the rows and name one row of the print, since the row is
    // looked up by it. The whole row is then compared, so a missing, extra or swapped cell fails
    // as well.
    for (const auto& row : rows)
        EXPECT_EQ(test::printedRow(page.html, row[key]), row) << job.layout << ": " << row[key];
}

// Fills each selection's result by hand, without payroll tables, so that a failure points to the
// print job or its layout and not to the selection. The three rows of a selection differ in a name
// or number only, which is what the lookup needs.
TEST(LabourLayouts, EachSelectionPrintsEveryRow) {
    printed.clear();
    std::vector<PartTimerRow> timers;
    for (const auto& [fio, tbn] : {std::pair{"Антоненко А.", 11}, {"Бойко Б.", 12}, {"Вовк В.", 13}})
        timers.push_back({.fio = fio,
                          .datap = {2025, 9, 1},
                          .npr = "доцент",
                          .no = "Кафедра",
                          .kdo = 5,
                          .tbn = tbn,
                          .clock = amount("40"),
                          .clockW = amount("8.5"),
                          .zarpl = amount("1200"),
                          .zarplW = amount("300.25"),
                          .procent = amount("50"),
                          .pfuf = amount("25")});
    // Several fields share a cell: `fio` is joined with `npr`, and the rates 50 and 25 print as
    // "50.00 / 25.00". The cell after the start date is empty and still has to be there, or the
    // cells after it would shift.
    expectRows(partTimersJob(timers, {2026, 1, 1}, {2026, 3, 31}),
               {{"Антоненко А. доцент", "5", "11", "Кафедра", "01/09/2025", "", "50.00 / 25.00", "40.00",
                 "8.50", "1200.00", "300.25"},
                {"Бойко Б. доцент", "5", "12", "Кафедра", "01/09/2025", "", "50.00 / 25.00", "40.00", "8.50",
                 "1200.00", "300.25"},
                {"Вовк В. доцент", "5", "13", "Кафедра", "01/09/2025", "", "50.00 / 25.00", "40.00", "8.50",
                 "1200.00", "300.25"}});

    LeaveList leave;
    for (int tbn : {21, 22, 23})
        leave.rows.push_back({.tbn = tbn,
                              .kdo = 7,
                              .fio = "Гнат " + std::to_string(tbn),
                              .npr = "лаборант",
                              .no = "Відділ",
                              .nnu = "Відпустка",
                              .smp = amount("500.5"),
                              .datnu = {2026, 2, 2},
                              .datku = {2026, 2, 6},
                              .t = amount("5"),
                              .clock = amount("40"),
                              .tr = amount("100.1"),
                              .procent = amount("100"),
                              .kdnu = 6101});
    // Here the employee number comes before the department, and it is the key, because 7 is the
    // department of all three. The days in `t` print as "5" without decimals, while the amounts
    // and hours get two.
    expectRows(leaveJob(leave, {.from = {2026, 2, 1}, .to = {2026, 2, 28}}),
               {{"21", "7", "Гнат 21 лаборант", "Відділ", "6101", "Відпустка", "500.50", "02/02/2026",
                 "06/02/2026", "5", "100.10", "40.00", "100.00"},
                {"22", "7", "Гнат 22 лаборант", "Відділ", "6101", "Відпустка", "500.50", "02/02/2026",
                 "06/02/2026", "5", "100.10", "40.00", "100.00"},
                {"23", "7", "Гнат 23 лаборант", "Відділ", "6101", "Відпустка", "500.50", "02/02/2026",
                 "06/02/2026", "5", "100.10", "40.00", "100.00"}});

    std::vector<HeadcountRow> heads;
    for (const char* name : {"Бухгалтерія", "Деканат", "Кафедра"})
        heads.push_back({.kdo = 1,
                         .kol = amount("2.5"),
                         .kolW = amount("1"),
                         .faki = 3,
                         .fakiname = "Група",
                         .cname = name,
                         .fot = amount("9000"),
                         .fotW = amount("3000"),
                         .frv = amount("320"),
                         .frvW = amount("160"),
                         .poln = 2});
    // `kind` decides what the last two cells show: 0 prints `fot` and `fotW`, 9000.00 and 3000.00,
    // and 1 prints `frv` and `frvW`, 320.00 and 160.00. The first cell, "3 Група", is the same in
    // every row, so the name in cell 1 is the key.
    for (const int kind : {0, 1})
        expectRows(headcountJob(heads, {.from = {2026, 1, 15}, .to = {2026, 3, 31}, .kind = kind}),
                   {{"3 Група", "Бухгалтерія", "2.50", "1.00", "2", kind ? "320.00" : "9000.00",
                     kind ? "160.00" : "3000.00"},
                    {"3 Група", "Деканат", "2.50", "1.00", "2", kind ? "320.00" : "9000.00",
                     kind ? "160.00" : "3000.00"},
                    {"3 Група", "Кафедра", "2.50", "1.00", "2", kind ? "320.00" : "9000.00",
                     kind ? "160.00" : "3000.00"}},
                   1);

    Grading grading;
    for (const auto& [kdo, no] : {std::pair{31, "Ректорат"}, {32, "Бібліотека"}, {33, "Гуртожиток"}}) {
        GradeDepartment d{.no = no, .kdo = kdo, .faki = 1, .fakiname = "Група"};
        // Department 31 gets 1 employee here, 32 gets 2 and 33 gets 3. With the one in the last
        // interval the sums are 2, 3 and 4, so no department can pass with another's row.
        d.counts[0] = kdo - 30;
        d.counts[13] = 1;
        d.sumall = d.counts[0] + 1;
        grading.departments.push_back(d);
        grading.notGraded.push_back(
            {.fio = std::string("Працівник ") + no, .sotd = no, .primit = kNoAccruals, .kdo = kdo});
    }
    // The order of the jobs matters below: the employees not graded come first, the counts second.
    const std::vector<print::PrintJob> graded = gradingJobs(grading, defaultGradeBounds(), true);
    ASSERT_EQ(graded.size(), 2u);
    expectRows(graded[0],
               {{"31", "Ректорат", "Працівник Ректорат", kNoAccruals},
                {"32", "Бібліотека", "Працівник Бібліотека", kNoAccruals},
                {"33", "Гуртожиток", "Працівник Гуртожиток", kNoAccruals}},
               1);
    // Department 3n: n employees in the first interval, one in the last, n + 1 in all.
    Rows gradeRows;
    for (const auto& [n, no] : {std::pair{1, "Ректорат"}, {2, "Бібліотека"}, {3, "Гуртожиток"}}) {
        std::vector<std::string> row = {std::to_string(30 + n), no, std::to_string(n)};
        // The intervals between the first and the last, columns 1 to 12, stay at zero. With
        // number, name, first count, last count and sum the row has 17 cells.
        row.insert(row.end(), 12, "0");
        row.insert(row.end(), {"1", std::to_string(n + 1)});
        gradeRows.push_back(std::move(row));
    }
    expectRows(graded[1], gradeRows, 1);

    std::vector<UndatedRecord> undated;
    for (const auto& [tbn, fio] : {std::pair{41, "Дмитренко Д."}, {42, "Єременко Є."}, {43, "Жук Ж."}})
        undated.push_back({.kdo = 8,
                           .tbn = tbn,
                           .ngraf = 4,
                           .bso = 6001,
                           .faki = 2,
                           .vidr = 0,
                           .procent = amount("100"),
                           .pfuf = amount("25"),
                           .fio = fio,
                           .pol = "Ч"});
    // The cells do not follow the order of the fields: `vidr` and `pol` stand right after the
    // name, then schedule and rates, with `bso` and `faki` at the end. The key is the name in cell
    // 2.
    expectRows(undatedArchiveJob(undated),
               {{"8", "41", "Дмитренко Д.", "0", "Ч", "4", "100.00", "25.00", "6001", "2"},
                {"8", "42", "Єременко Є.", "0", "Ч", "4", "100.00", "25.00", "6001", "2"},
                {"8", "43", "Жук Ж.", "0", "Ч", "4", "100.00", "25.00", "6001", "2"}},
               2);

    // The fields are given as text, department, number and print as department, number, text.
    // Department 12 and "картотеці" both occur twice, so only the number in cell 1 can be the key.
    expectRows(
        missingEmployeesJob({{"архiвi звiльнених", 12, 345}, {"картотеці", 12, 346}, {"картотеці", 14, 7}}),
        {{"12", "345", "архiвi звiльнених"}, {"12", "346", "картотеці"}, {"14", "7", "картотеці"}}, 1);
    // Has to come last, once every print above has added its layout to the set.
    test::expectListedLayouts(printed);
}

// Puts rows straight into the report table that labourPrintJobs reads, so the prints are tested
// without running a monthly or quarterly report.
struct LabourReportLayouts : test::PayrollFolderFixture {
    db::Table trud = table(trudTable());
    // Every numeric column gets a value of its own, so a layout that takes the wrong column shows
    // a wrong number: 4.25 can only come from `summe`, 11.5 only from `sr_kol`.
    void add(const char* rad, int razdel, const char* what) {
        trud.insert({{"rad", rad},
                     {"razdel", razdel},
                     {"what", what},
                     {"sum_mon", amount("1.3")},
                     {"summe", amount("4.25")},
                     {"kol", amount("12")},
                     {"sumall", amount("30")},
                     {"sr_kol", amount("11.5")},
                     {"fot", amount("250.75")},
                     {"chas", amount("160")},
                     {"monthi", "березень 2026 року"}});
    }
};

TEST_F(LabourReportLayouts, EachSectionOfNumbers67And62PrintsEveryRow) {
    printed.clear();
    for (const auto& [rad, what] : {std::pair{"1010", "Облікова кількість"},
                                    {"1020", "Фонд оплати праці"},
                                    {"1030", "Податок"},
                                    {"2010", "Відпрацьовано"},
                                    {"2020", "Невідпрацьовано"},
                                    {"2030", "Простої"}})
        add(rad, rad[0] == '1' ? 1 : 2, what);
    // Number 67 gives two prints. The first is checked for the rows of section 1, the second for
    // rows of both sections.
    const auto monthly = labourPrintJobs(trud, 67, {}, "1");
    ASSERT_EQ(monthly.size(), 2u);
    expectRows(monthly[0], {{"Облікова кількість", "1010", "1.30", "4.25"},
                            {"Фонд оплати праці", "1020", "1.30", "4.25"},
                            {"Податок", "1030", "1.30", "4.25"}});
    // This print has an extra cell, the section, between the row code and the amounts. Rows 1030
    // and 2020 are not looked up in it.
    expectRows(monthly[1], {{"Облікова кількість", "1010", "1", "1.30", "4.25"},
                            {"Фонд оплати праці", "1020", "1", "1.30", "4.25"},
                            {"Відпрацьовано", "2010", "2", "1.30", "4.25"},
                            {"Простої", "2030", "2", "1.30", "4.25"}});

    // The rows of number 67 must go first: the codes 1010, 1020 and 1030 are used again below for
    // section 0.
    trud.zap();
    for (int razdel = 0; razdel <= 6; ++razdel)
        for (int n = 1; n <= 3; ++n) {
            // Section 0 gives 1010 to 1030 and section 6 gives 7010 to 7030, so the code starts
            // one thousand above the section. The code also goes into the row's text, which makes
            // that text a unique key.
            const std::string rad = std::to_string(razdel * 1000 + 10 * n + 1000);
            add(rad.c_str(), razdel, ("Рядок " + rad).c_str());
        }
    const auto quarterly = labourPrintJobs(trud, 62, {}, "1");
    ASSERT_EQ(quarterly.size(), 4u);
    // Builds the expected rows of some sections, each followed by the same `cells`. Its code
    // formula has to stay in step with the one used for the inserts above, or the lookup finds no
    // row.
    const auto rows = [](std::initializer_list<int> razdels, std::vector<std::string> cells) {
        Rows out;
        for (int razdel : razdels)
            for (int n = 1; n <= 3; ++n) {
                const std::string rad = std::to_string(razdel * 1000 + 10 * n + 1000);
                std::vector<std::string> row = {"Рядок " + rad, rad};
                row.insert(row.end(), cells.begin(), cells.end());
                out.push_back(std::move(row));
            }
        return out;
    };
    // Each print takes its own columns of the same data: section 0 shows `kol` and `sumall`,
    // sections 2 and 3 `summe`, sections 4 and 5 `kol`, `sr_kol`, `fot` and `chas`, and section 6
    // `kol` alone. Counts and hours print as whole numbers, 12 and 160, the others here with two
    // decimals except `sumall`, 30.
    expectRows(quarterly[0], rows({0}, {"12", "30"}));
    expectRows(quarterly[1], rows({2, 3}, {"4.25"}));
    expectRows(quarterly[2], rows({4, 5}, {"12", "11.50", "250.75", "160"}));
    expectRows(quarterly[3], rows({6}, {"12"}));
    test::expectListedLayouts(printed);
}

}  // namespace
}  // namespace pelt::reports::payroll::labour
