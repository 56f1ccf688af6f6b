/*
 * Tests the report whose rows are spread over five pages, each with its own table and row book.
 * The tests seed pages by number, open one report that spans them all, run an operation and read
 * single pages back as strings. Page numbers in the helpers start at 1 and those passed to
 * addList() at 0. Several rules cross page borders, so a test often has to seed more pages than
 * the one it checks.
 */
#include <gtest/gtest.h>

#include "framework/print/print_service.h"
#include "reports/self_supporting/report_five_third.h"
#include "statement_fixture.h"

namespace pelt::test {
namespace {

namespace self_supporting = reports::self_supporting;

// Supplies books and rows per page and keeps the opened reports alive for the references that
// open() returns.
struct ThirdTree : StatementTree {
    framework::report::ReportIdentity id{.ddate = {2011, 12, 31}, .nkpk = kStatement.nkpk, .naditp = 2};

    void book(int page, std::int64_t nstr, const char* name = "рядок") {
        tableOf("A", "g3_" + std::to_string(page) + "_spr")
            .insert(db::FieldValues{{"nstr", nstr}, {"cname", name}});
    }
    // Amounts are passed by column name because the pages do not share one set of columns: page 1
    // is seeded with r and e, page 3 with d, page 4 with k. A column left out is not set.
    void row(int page, std::int64_t nstr, const db::FieldValues& cells, const std::string& org = "A",
             const char* header = "H") {
        db::FieldValues values{{"g_vuz", header},
                               {"ddate", db::DateText{text::toStorageText(id.ddate)}},
                               {"kpk", kStatement.nkpk},
                               {"nstr", nstr}};
        // The amounts are appended to the identifying fields, so a caller passes nothing but
        // amounts.
        values.insert(values.end(), cells.begin(), cells.end());
        tableOf(org, "g3_" + std::to_string(page)).insert(values);
    }
    // nstr:amounts of a page's rows of the header, in row-code order.
    std::string rows(int page, const std::vector<std::string>& columns) {
        // With an empty column list only the row codes remain, as in "30:", which is enough to
        // check a listing.
        std::string out;
        for (const db::Record& r : tableOf("A", "g3_" + std::to_string(page)).fetch({.order = "nstr"})) {
            if (r["g_vuz"].text() != "H") continue;
            out += (out.empty() ? "" : " ") + r["nstr"].decimal().rescaled(0).toString() + ":";
            for (std::size_t i = 0; i < columns.size(); ++i)
                out += (i > 0 ? "|" : "") + r[columns[i]].decimal().rescaled(0).toString();
        }
        return out;
    }
    self_supporting::ReportFiveThird& open() {
        reports.push_back(std::make_unique<self_supporting::ReportFiveThird>(
            self_supporting::PartIdentity{"H", id}, framework::report::ReportEnv{},
            framework::report::currentPlaces(shell::appState())));
        return *reports.back();
    }
    std::vector<std::unique_ptr<self_supporting::ReportFiveThird>> reports;
};

// The literal must be a valid decimal, since the parse result is dereferenced unchecked.
db::Decimal amount(const char* text) { return *db::Decimal::parse(text); }

TEST(ReportFiveThirdTest, ARowNumberStandsOnOnePageOnly) {
    ThirdTree t;
    t.book(1, 10);
    t.book(1, 20);
    t.book(2, 20);
    t.book(2, 30);
    auto& report = t.open();
    EXPECT_EQ(report.addList(0), 2);
    // Index 1 is page 2. Its book offers 20 and 30, but 20 already stands on page 1, so one row is
    // added and the message names the refused number.
    EXPECT_EQ(report.addList(1), 1);
    EXPECT_EQ(t.messages->shown.back().text, "Рядки 20 вже є на іншій сторінці звіту і не додані.");
    EXPECT_EQ(t.rows(2, {}), "30:");
    EXPECT_EQ(report.addList(0), 0);
}

// Row 90 gets 100+50=150 in r, with -1 and -20 left out; a signed sum would give 129. Its crossed
// e keeps the -1. Page 3 has no total, so its highest row keeps 7 and does not become 5.
TEST(ReportFiveThirdTest, PagesOneTwoAndFourTotalTheirHighestRow) {
    ThirdTree t;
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

TEST(ReportFiveThirdTest, SubordinatesWaitForEveryPageAndMergeByNumber) {
    ThirdTree t;
    // The numbers 10 to 40 differ from page to page, so the rule of one page per number refuses
    // none of them.
    for (int page = 1; page <= 4; ++page) t.book(page, page * 10);
    t.row(1, 10, {{"r", amount("7")}, {"e", amount("-1")}}, "A1", "OTHER");
    t.row(1, 10, {{"r", amount("1000")}}, "A1", "SECOND");  // only the first row of a number counts
    auto& report = t.open();
    report.doSumUorg(0);  // page 5's book is empty: nothing is merged
    // Page 1 was still listed from its book, which is why row 10 exists with 0. The merge itself
    // did not run, and the flag stays false.
    EXPECT_EQ(t.rows(1, {"r"}), "10:0");
    EXPECT_FALSE(report.l_uorg_sum());
    // With the last book filled the same call goes through. Row 10 gets 7, not 1007, whatever
    // header the subordinate used, and its crossed e counts as 0.
    t.book(5, 50);
    report.doSumUorg(0);
    EXPECT_EQ(t.rows(1, {"r", "e"}), "10:7|0");
    EXPECT_TRUE(report.l_uorg_sum());
}

// A field name is the column followed by the row code, so k in row 10 becomes k10. The fields
// follow the numeric order of the codes, not the order of insertion or of text, which would put
// k10 before k2. Pages without rows add no fields.
TEST(ReportFiveThirdTest, ThePrintIsOneRecordOfNamedCells) {
    ThirdTree t;
    t.row(4, 10, {{"k", amount("3.5")}});
    t.row(4, 1, {{"k", amount("-1")}});
    t.row(4, 2, {{"k", amount("2")}});
    auto& report = t.open();
    const print::PrintJob job = report.printJob({});
    const auto& record = job.tables[0];
    std::vector<std::string> names;
    for (const auto& field : record.fields) names.push_back(field.name);
    EXPECT_EQ(names, (std::vector<std::string>{"k1", "k2", "k10", "is_sum"}));
    // Amounts come out with two decimal places, and a crossed cell reaches the job as -1 without
    // being blanked.
    EXPECT_EQ(std::get<db::Decimal>(record.rows[0][0]).toString(), "-1.00");
    EXPECT_EQ(std::get<db::Decimal>(record.rows[0][2]).toString(), "3.50");
    const print::PrintResult printed = print::renderPrint(job, print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    EXPECT_NE(printed.html.find("VI. Грошові кошти"), std::string::npos);
}

}  // namespace
}  // namespace pelt::test
