/*
 * Checks the paged parts 3 and 4 of a report: listing rows from the books, totalling, merging
 * subordinates, rebuilding the all-programmes report and printing. PagesTree writes book entries
 * and rows straight into the page tables, a ReportFivePages opened on them does the work, and the
 * tables or the print job are then compared. The helpers count pages from 1, as the table names
 * do, while addList() and page() count from 0. A test on part 4 has to set the table prefix as
 * well as open that part.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/print/print_service.h"
#include "reports/self_supporting/report_five_pages.h"
#include "statement_fixture.h"
#include "support/installed_layouts.h"
#include "support/rendered_layout.h"

namespace pelt::test {
namespace {

namespace self_supporting = reports::self_supporting;

// Rows stored with the defaults carry the header "H", the date of id and the kpk of kStatement,
// which is the report that open() works on. A test that changes id has to do so before storing
// rows.
struct PagesTree : StatementTree {
    framework::report::ReportIdentity id{.ddate = {2011, 12, 31}, .nkpk = kStatement.nkpk, .naditp = 2};

    std::string part = "g3_";  // the tables' prefix: part 3 or 4
    // Fills the list of permitted rows of one page, for example g3_1_spr for page 1 of part 3.
    void book(int page, std::int64_t nstr, const char* name = "рядок") {
        tableOf("A", part + std::to_string(page) + "_spr")
            .insert(db::FieldValues{{"nstr", nstr}, {"cname", name}});
    }
    void row(int page, std::int64_t nstr, const db::FieldValues& cells, const std::string& org = "A",
             const char* header = "H") {
        db::FieldValues values{{"g_vuz", header},
                               {"ddate", db::DateText{text::toStorageText(id.ddate)}},
                               {"kpk", kStatement.nkpk},
                               {"nstr", nstr}};
        // The amounts follow the identity columns, so a caller passes just the columns it cares
        // about.
        values.insert(values.end(), cells.begin(), cells.end());
        tableOf(org, part + std::to_string(page)).insert(values);
    }
    // nstr:amounts of a page's rows of the header, in row-code order.
    std::string rows(int page, const std::vector<std::string>& columns) {
        // Gives text such as "10:100|-1 20:-1|0". With no columns named it lists the bare row
        // numbers, as in "30:". Rows of other headers are skipped.
        std::string out;
        for (const db::Record& r : tableOf("A", part + std::to_string(page)).fetch({.order = "nstr"})) {
            if (r["g_vuz"].text() != "H") continue;
            out += (out.empty() ? "" : " ") + r["nstr"].decimal().rescaled(0).toString() + ":";
            for (std::size_t i = 0; i < columns.size(); ++i)
                out += (i > 0 ? "|" : "") + r[columns[i]].decimal().rescaled(0).toString();
        }
        return out;
    }
    // The parameter hides the member of the same name and does not change it: the declaration
    // chosen here and the prefix used by row() and rows() are set separately. The reference stays
    // valid when more reports are opened.
    self_supporting::ReportFivePages& open(
        const self_supporting::PagedPartDecl& part = self_supporting::reportFiveThirdPart()) {
        reports.push_back(std::make_unique<self_supporting::ReportFivePages>(
            part, self_supporting::PartIdentity{"H", id}, framework::report::ReportEnv{},
            framework::report::currentPlaces(shell::appState())));
        return *reports.back();
    }
    // Destroyed before the StatementTree base, so the reports go before the tables.
    std::vector<std::unique_ptr<self_supporting::ReportFivePages>> reports;
};

// The text has to be a valid decimal, since the parse result is dereferenced.
db::Decimal amount(const char* text) { return *db::Decimal::parse(text); }

// The page filled first keeps the number. Row 20 is in both books, so page 2 adds just 30 and the
// message names 20.
TEST(ReportFivePagesTest, ARowNumberStandsOnOnePageOnly) {
    PagesTree t;
    t.book(1, 10);
    t.book(1, 20);
    t.book(2, 20);
    t.book(2, 30);
    auto& report = t.open();
    EXPECT_EQ(report.addList(0), 2);
    EXPECT_EQ(report.addList(1), 1);
    EXPECT_EQ(t.messages->shown.back().text, "Рядки 20 вже є на іншій сторінці звіту і не додані.");
    EXPECT_EQ(t.rows(2, {}), "30:");
    EXPECT_EQ(report.addList(0), 0);
}

// On page 1 row 90 is the highest, so its r becomes 100 + 50 = 150: the crossed -1 and also the
// -20 count 0. Its own crossed e stays -1. Page 3 is not totalled, otherwise its row 20 would turn
// from 7 into 5.
TEST(ReportFivePagesTest, PagesOneTwoAndFourTotalTheirHighestRow) {
    PagesTree t;
    t.row(1, 10, {{"r", amount("100")}, {"e", amount("-1")}});
    t.row(1, 20, {{"r", amount("-1")}, {"e", amount("0")}});
    t.row(1, 30, {{"r", amount("50")}, {"e", amount("0")}});
    t.row(1, 40, {{"r", amount("-20")}, {"e", amount("0")}});
    t.row(1, 90, {{"r", amount("0")}, {"e", amount("-1")}});
    t.row(3, 10, {{"d", amount("5")}});
    t.row(3, 20, {{"d", amount("7")}});
    t.open().DoSum();
    EXPECT_EQ(t.rows(1, {"r", "e"}), "10:100|-1 20:-1|0 30:50|0 40:-20|0 90:150|-1");
    EXPECT_EQ(t.rows(3, {"d"}), "10:5 20:7");
}

// Merging needs a list on all five pages. The first press still creates page 1's row from the
// book, with 0, but adds no amounts; once page 5 has a book entry the second press brings in A1's
// 7.
TEST(ReportFivePagesTest, SubordinatesWaitForEveryPageAndMergeByNumber) {
    PagesTree t;
    for (int page = 1; page <= 4; ++page) t.book(page, page * 10);
    // The row stands under a header key of A1's own and is still merged, so header keys need not
    // agree between organisations. Its crossed e adds 0, not -1.
    t.row(1, 10, {{"r", amount("7")}, {"e", amount("-1")}}, "A1", "OTHER");
    t.row(1, 10, {{"r", amount("1000")}}, "A1", "SECOND");  // only the first row of a number counts
    auto& report = t.open();
    report.doSumUorg(0);  // page 5's book is empty: nothing is merged
    EXPECT_EQ(t.rows(1, {"r"}), "10:0");
    EXPECT_FALSE(report.l_uorg_sum());
    t.book(5, 50);
    report.doSumUorg(0);
    EXPECT_EQ(t.rows(1, {"r", "e"}), "10:7|0");
    EXPECT_TRUE(report.l_uorg_sum());
}

// One press adds every page or none: a subordinate lacking page 3's table, read before or after the
// other, leaves pages 1 and 4 as they were too, and the message names it.
TEST(ReportFivePagesTest, ASubordinateLackingOnePagesTableLeavesEveryPageAsItWas) {
    for (const char* lacking : {"A1", "A2"}) {
        SCOPED_TRACE(lacking);
        PagesTree t;
        // All five books are filled, so an empty list cannot be what stops the merge.
        for (int page = 1; page <= 5; ++page) t.book(page, page * 10);
        t.row(1, 10, {{"r", amount("7")}}, "A1", "OTHER");
        t.row(4, 40, {{"k", amount("3")}}, "A1", "OTHER");
        t.row(1, 10, {{"r", amount("2")}}, "A2", "OTHER");
        // Drops page 3 in the one subordinate; its other page tables stay.
        t.tableOf(lacking, "g3_3").container().dropTable("g3_3");
        auto& report = t.open();
        report.doSumUorg(0);
        // The row was created from the book but holds neither A1's 7 nor A2's 2.
        EXPECT_EQ(t.rows(1, {"r"}), "10:0");
        EXPECT_EQ(t.rows(4, {"k"}), "40:0");
        EXPECT_FALSE(report.l_uorg_sum());
        // The mark of a finished merge is kept per page, so each page is asked as well as the
        // report.
        for (std::size_t page = 0; page < self_supporting::kPartPages; ++page)
            EXPECT_FALSE(framework::consolidation::is_uorg_sum(report.page(page).table(),
                                                               report.page(page).condition()))
                << "page " << page + 1;
        ASSERT_FALSE(t.messages->shown.empty());
        EXPECT_NE(t.messages->shown.back().text.find(std::string("«") + lacking + "»"), std::string::npos)
            << t.messages->shown.back().text;
    }
}

// The rows are stored as 10, 1, 2 and come out as k1, k2, k10, in order of number and not of text
// or insertion. The field name joins the column and the row code, and is_sum closes the record.
TEST(ReportFivePagesTest, ThePrintIsOneRecordOfNamedCells) {
    PagesTree t;
    t.row(4, 10, {{"k", amount("3.5")}});
    t.row(4, 1, {{"k", amount("-1")}});
    t.row(4, 2, {{"k", amount("2")}});
    auto& report = t.open();
    const print::PrintJob job = report.printJob({});
    const auto& record = job.tables[0];
    std::vector<std::string> names;
    for (const auto& field : record.fields) names.push_back(field.name);
    EXPECT_EQ(names, (std::vector<std::string>{"k1", "k2", "k10", "is_sum"}));
    // A crossed amount reaches the job as the number -1, and amounts carry two decimals.
    EXPECT_EQ(std::get<db::Decimal>(record.rows[0][0]).toString(), "-1.00");
    EXPECT_EQ(std::get<db::Decimal>(record.rows[0][2]).toString(), "3.50");
    const print::PrintResult printed = print::renderPrint(job, print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    EXPECT_NE(printed.html.find("VI. Грошові кошти"), std::string::npos);
}

TEST(ReportFivePagesTest, PartFourTotalsAndSumsItsListedColumnsAndNamesItsPrintFields) {
    PagesTree t;
    // Has to match the part opened below, or the rows would go into the tables of part 3.
    t.part = "g4_";
    const auto cells = [](const char* a, const char* b, const char* c) {
        return db::FieldValues{{"col1", amount(a)}, {"col2", amount(b)}, {"col3", amount(c)}};
    };
    t.row(2, 10, cells("5", "6", "7"));
    t.row(2, 20, cells("0", "0", "9"));  // the total row: col3 is not totalled
    t.open(self_supporting::reportFiveFourthPart()).DoSum();
    EXPECT_EQ(t.rows(2, {"col1", "col2", "col3"}), "10:5|6|7 20:5|6|9");

    // The ALL report starts with 4 in every column and programme 1 holds 3. After the rebuild col6
    // is 3, so the old value is replaced and not added to (4 + 3 would give 7), while col7 keeps
    // its 4.
    db::FieldValues seven;
    for (int c = 1; c <= 7; ++c) seven.emplace_back("col" + std::to_string(c), amount("4"));
    db::FieldValues all = {{"g_vuz", "ALL"},
                           {"ddate", db::DateText{text::toStorageText(t.id.ddate)}},
                           {"kpk", -1},
                           {"nstr", 10}};
    all.insert(all.end(), seven.begin(), seven.end());
    t.tableOf("A", "g4_1").insert(all);
    db::FieldValues programme = all;
    // Changes fields by position: 0 is g_vuz, 2 is kpk, and the amounts begin at 4, after the four
    // identity columns. Reordering the list above would break this.
    programme[0].second = "K1";
    programme[2].second = 1;
    for (std::size_t i = 4; i < programme.size(); ++i) programme[i].second = amount("3");
    t.tableOf("A", "g4_1").insert(programme);
    const framework::report::ReportIdentity allKpk{.ddate = t.id.ddate, .nkpk = -1, .naditp = 2};
    // Built directly, because open() is tied to the header "H" and the date and kpk in id.
    self_supporting::ReportFivePages report(
        self_supporting::reportFiveFourthPart(), self_supporting::PartIdentity{"ALL", allKpk},
        framework::report::ReportEnv{}, framework::report::currentPlaces(shell::appState()));
    report.doSumForAllKpk();
    const auto row = t.tableOf("A", "g4_1").fetch().front();
    EXPECT_EQ(row["col6"].decimal().rescaled(0).toString(), "3");
    EXPECT_EQ(row["col7"].decimal().rescaled(0).toString(), "4");  // not rebuilt

    const print::PrintJob job = report.printJob({});
    EXPECT_EQ(job.layout, "g4");
    // Part 4 puts an underscore between column and row code, as col1 and 10 would otherwise run
    // together as col110.
    EXPECT_EQ(job.tables[0].fields.front().name, "col1_10");
    EXPECT_TRUE(print::renderPrint(job, print::programRepFolder()).ok);
}

// Parts 3 and 4 through their installed layouts with three rows on the first page at 30 September and
// 31 December 2026: each row with its first amount and no placeholder left.
TEST(ReportFivePagesTest, EachPartsLayoutPrintsTheRowsOfItsPages) {
    std::set<std::string> printed;
    for (const HeadingDate& date : kHeadingDates) {
        for (const auto* part :
             {&self_supporting::reportFiveThirdPart(), &self_supporting::reportFiveFourthPart()}) {
            PagesTree t;
            t.id.ddate = date.date;
            // The first three characters of the page table's name are the prefix that row() needs,
            // such as "g3_".
            t.part = part->pages[0].table.substr(0, 3);
            std::vector<ExpectedRow> rows;
            for (int r = 1; r <= 3; ++r) {
                db::FieldValues cells{{"cname", "Рядок " + std::to_string(r)}};
                // Multiples of 101 give the rows distinct amounts: 101, 202 and 303. All amount
                // columns of a row share one value, and the first is expected in print as
                // "101.00".
                for (const std::string& column : part->pages[0].amounts)
                    cells.emplace_back(column, db::Decimal(r * 101));
                t.row(1, r * 10, cells);
                rows.push_back({"Рядок " + std::to_string(r), {std::to_string(r * 101) + ".00"}});
            }
            expectPrintedJob(t.open(*part).printJob({}), date, false, rows, printed);
        }
    }
    // Runs after both loops, when printed has gathered the layouts of both parts and all dates.
    expectListedLayouts(printed);
}

}  // namespace
}  // namespace pelt::test
