/*
 * Runs a two-part report against real tables in a temporary database. The fixture opens the report
 * for the end of 2011 with one KPK and type; tests then fill the row book, let the report build
 * its rows and check the tables directly. Amounts are written past the report, straight into the
 * tables, so the checks show what each operation reads and stores.
 */
#include "framework/two_part/two_part_report.h"

#include <gtest/gtest.h>

#include "support/recording_messages.h"
#include "two_part_fixture.h"

namespace pelt::framework::two_part {
namespace {

// Declares one page whose amount columns serve all four operations: summing, merging, rounding and
// division by 1000. The row range decides which book rows the page receives.
PartDecl part(std::string page, std::string table, std::vector<std::string> amounts, std::int64_t first,
              std::int64_t last) {
    report::FormDeclaration form;
    form.formName = "d_two";
    form.table = std::move(table);
    form.rowMode = report::RowMode::Numbered;
    form.amountFields = form.mergeFields = form.roundFields = form.div1000Fields = amounts;
    form.carryUp = report::CarryUp{.policy = report::CarryPolicy::Merge, .key = {"nstr"}};
    return {.page = std::move(page), .form = std::move(form), .firstRow = first, .lastRow = last};
}

class TwoPartReportTest : public ::testing::Test {
protected:
    // The ranges meet without overlap: 600 is the last row of the first part and 601 the first of
    // the second. The callback only counts its calls.
    TwoPartReportTest()
        : data("form_dod14y_1", "form_dod14y_2", "d_14y_spr"),
          report({part("Первая часть", "form_dod14y_1", {"sum_b", "sum_er"}, 0, 600),
                  part("Вторая часть", "form_dod14y_2", {"sum"}, 601, 999999)},
                 data.tables(), {}, [this](TwoPartReport&) { ++totalled; }) {
        report.open({.ddate = {2011, 12, 31}, .nkpk = -1, .naditp = 1});
    }

    // Updates the rows with this number and date. If none matches, nothing changes and no error is
    // raised, so the rows must be inserted first.
    void setAmount(std::size_t part, std::int64_t nstr, std::string_view field, std::string_view value,
                   std::string_view date = "2011-12-31") {
        for (const db::Record& r : data.parts[part]->fetch())
            if (report::wholeOf(r["nstr"]) == nstr && r["datvz"].date() == date)
                data.parts[part]->update(r.recno(), {{std::string(field), *db::Decimal::parse(value)}});
    }

    // The report is built from the tables in data and its callback uses the counter, so both are
    // declared before it.
    test::TwoPartDb data;
    int totalled = 0;
    TwoPartReport report;
};

TEST_F(TwoPartReportTest, ListSplitsTheBookAndKeepsWhatIsThere) {
    // Rows are added out of order, with one on each side of the boundary. The row marked deleted
    // must not reach the report.
    data.addBookRow(601, "Друга частина", "", "s600");
    data.addBookRow(600, "Межа", "s100");
    const auto marked = data.addBookRow(300, "Вилучений");
    data.book->markDeleted(marked);
    data.addBookRow(100, "Перший");
    report.insertList();
    EXPECT_EQ(data.cells(0, "cname"), "100:Перший 600:Межа");
    EXPECT_EQ(data.cells(1, "formula2"), "601:s600");
    EXPECT_EQ(data.cells(0, "kpk"), "100:-1 600:-1");

    setAmount(0, 100, "sum_b", "12.50");
    data.addBookRow(200, "Новий");
    // The second run adds only the missing row 200; the 12.50 typed into row 100 stays, and the
    // second part gets no duplicate.
    report.insertList();
    EXPECT_EQ(data.cells(0, "sum_b"), "100:12.50 200:0.00 600:0.00");
    EXPECT_EQ(data.parts[1]->count(), 1);
}

TEST_F(TwoPartReportTest, FormulasTakenUpToTheLastRowInBothParts) {
    data.addBookRow(100, "Перший", "s1", "s2");
    data.addBookRow(700, "Другий", "", "s100");
    data.addBookRow(1001, "Поза межею", "", "s100");
    report.insertList();
    // The book is updated by record number, 1 to 3 in the order of insertion, not by row number.
    data.book->update(1, {{"formula", std::string()}, {"formula2", std::string("s3")}});
    data.book->update(2, {{"formula2", std::string("s100+s1")}});
    data.book->update(3, {{"formula2", std::string("s5")}});
    test::ScopedMessages messages;
    // Row 1001 lies past the limit and keeps "s100" although the book now says "s5". An empty
    // formula in the book counts too: it clears the old "s1" in row 100.
    report.takeFormulas(1000);
    EXPECT_EQ(data.cells(0, "formula"), "100:");
    EXPECT_EQ(data.cells(0, "formula2"), "100:s3");
    EXPECT_EQ(data.cells(1, "formula2"), "700:s100+s1 1001:s100");
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, kFormulasTaken);
}

TEST_F(TwoPartReportTest, OpeningTakesLastYearsClosingOfTheSameTypeAndKpk) {
    data.addBookRow(100, "Перший");
    data.addBookRow(200, "Другий");
    report.insertList();
    // Inserts a closing amount dated one year before the report, bypassing the report itself.
    const auto lastYear = [&](std::int64_t nstr, std::int64_t kpk, std::int64_t type, const char* closing) {
        data.parts[0]->insert(db::FieldValues{{"datvz", db::DateText{"2010-12-31"}},
                                              {"kpk", kpk},
                                              {"p_adi_tp", type},
                                              {"nstr", nstr},
                                              {"sum_er", *db::Decimal::parse(closing)}});
    };
    lastYear(100, -1, 1, "40.00");
    lastYear(200, -1, 2, "99.00");  // another type
    lastYear(200, 5, 1, "98.00");   // another KPK
    // Neither of last year's rows for 200 matches on both type and KPK, so this 7 must survive the
    // carry.
    setAmount(0, 200, "sum_b", "7");
    report.carryOpening(0, "sum_er", "sum_b");
    EXPECT_EQ(data.cells(0, "sum_b"), "100:40.00 200:7.00");
}

TEST_F(TwoPartReportTest, OperationsRunOverBothParts) {
    data.addBookRow(100, "Перший");
    data.addBookRow(700, "Другий");
    report.insertList();
    setAmount(0, 100, "sum_b", "1234.56");
    setAmount(0, 100, "sum_er", "-1");
    setAmount(1, 700, "sum", "2500.49");
    report.doRound(0);
    EXPECT_EQ(data.cells(0, "sum_b"), "100:1235.00");
    EXPECT_EQ(data.cells(0, "sum_er"), "100:-1.00");
    EXPECT_EQ(data.cells(1, "sum"), "700:2500.00");
    // Division works on the amounts already rounded: 1235 / 1000 is 1.235, stored as 1.24, and
    // 2500 / 1000 is stored as 2.50.
    report.doDiv1000();
    EXPECT_EQ(data.cells(0, "sum_b"), "100:1.24");
    EXPECT_EQ(data.cells(1, "sum"), "700:2.50");

    report.DoSum();
    // One call runs the totals callback once, not once for each part.
    EXPECT_EQ(totalled, 1);

    // Each part asks for itself: No for the first, Yes for the second.
    test::ScopedMessages messages;
    // Answers are used in order, so the first part keeps its row and the second loses its own.
    messages->answers = {false, true};
    report.deleteAll();
    EXPECT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(data.parts[0]->count(), 1);
    EXPECT_EQ(data.parts[1]->count(), 0);
    EXPECT_TRUE(report.changed());
}

// Each part remembers its own copied column. The copy on page 1 leaves the buffer name of page 0
// empty, and pasting there is refused.
TEST_F(TwoPartReportTest, ColumnCopyWorksOnThePageShown) {
    data.addBookRow(700, "Другий");
    report.insertList();
    setAmount(1, 700, "sum", "15");
    shell::menu::ToolbarSwitches switches;
    report.copyColumn(1, "form_dod14y_2.sum", true, switches);
    EXPECT_EQ(report.part(1).c_f_buf_name(), "form_dod14y_2.sum");
    EXPECT_TRUE(report.part(0).c_f_buf_name().empty());
    EXPECT_FALSE(report.pasteColumn(0, "form_dod14y_1.sum_b"));
}

}  // namespace
}  // namespace pelt::framework::two_part
