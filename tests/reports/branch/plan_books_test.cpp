/*
 * Checks the fixed tables behind the plan reports against each other and tries the entry of new
 * plan rows. The legend of the previous year's codes must match the inputs of the brand report,
 * and the columns of the row book must match the report's columns by field, letter and page. These
 * two comparisons need no database. The last test adds rows to a marka_plan table in a temporary
 * folder, and its steps depend on the rows stored by the steps before them.
 */
#include <gtest/gtest.h>

#include <set>

#include "branch_fixture.h"
#include "reports/branch/brand_map.h"
#include "reports/branch/plan_legend.h"
#include "reports/branch/plan_report.h"
#include "reports/branch/plan_row_book.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

TEST(PlanLegend, ListsTheBrandReportsPreviousYearCodesInCapitals) {
    std::set<std::string_view> legend, inputs;
    // insert() reports a repeated code, which the comparison of the two sets below could not show
    // because a set drops duplicates.
    for (const auto& line : kPreviousYearLegend) EXPECT_TRUE(legend.insert(line.code).second) << line.code;
    for (const auto& input : brandInputs()) inputs.insert(input.code);
    // Sets compare without regard to order, so the order of the legend is sampled by the three
    // lines that follow.
    EXPECT_EQ(legend, inputs);
    EXPECT_EQ(legendLine(kPreviousYearLegend.front()), "O - Факт- Ціна 1 тонн без ПДВ");
    EXPECT_EQ(legendLine(kPreviousYearLegend[11]), "QO - ГТВП-Волога-Факт");
    EXPECT_EQ(legendLine(kPreviousYearLegend.back()), "QJ - ГТВП-Вартість-Факт");
}

TEST(PlanRowBook, ThePagesHoldTheReportsCodesInTheirOrderOnScreen) {
    // the book's letters are the report's codes; page 2 shows bs before bt
    for (std::size_t i = 0; i < kPlanBookColumns.size(); ++i) {
        const auto& column = kPlanBookColumns[i];
        // Columns are paired by field name and not by index, because the book and the report order
        // some of them differently.
        const auto found = std::find_if(kPlanColumns.begin(), kPlanColumns.end(),
                                        [&](const LetterColumn& c) { return c.formula == column.field; });
        ASSERT_NE(found, kPlanColumns.end()) << column.field;
        std::string letter(column.letter);
        for (auto& c : letter) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(found->code, letter) << column.field;
        // Only the page is compared, not the exact place: a column is on the book's first page
        // exactly when its zero-based place in the report is below 28.
        EXPECT_EQ(i < kPlanBookFirstPage, found - kPlanColumns.begin() < 28) << column.field;
    }
    EXPECT_EQ(kPlanBookColumns[46].field, "gtv1_20");
    EXPECT_EQ(kPlanBookColumns[47].field, "gtv1_19");
    EXPECT_EQ(planBookHeader(kPlanBookColumns[1]), "Видобуток\nСклад\nЗольність\nb");
    // A column without a quality name gets a header of three lines, not a blank line in the
    // middle.
    EXPECT_EQ(planBookHeader(kPlanBookColumns[0]), "Видобуток\nОбсяг\na");
}

TEST(PlanRowBook, AddingRefusesBlanksAndANumberAnUnmarkedRowHolds) {
    pelt::test::TempDir dir;
    test::BranchFolder org(dir / "org");
    auto book = db::Table::stored(org.db(), "marka_plan");
    pelt::test::ScopedMessages messages;
    struct Case {
        const char* number;
        const char* name;
        bool added;
        MissingBox focus;
        const char* said;
    };
    const char* blank = "Введите пожалуйста значения, необходимые для ввода.";
    // The cases run in order against one table: the third stores number 12, so the fifth is
    // refused. The number 0 counts as filled in, while a name made of blanks does not. Where a row
    // is accepted, focus stays at Number and no message is expected.
    const std::vector<Case> cases = {
        {"", "Шахта", false, MissingBox::Number, blank},
        {"12", "  ", false, MissingBox::Name, blank},
        {"12", " Шахта 12 ", true, MissingBox::Number, nullptr},
        {"0", "Нульовий", true, MissingBox::Number, nullptr},
        {"12", "Ще раз", false, MissingBox::Number, "Рядок № 12 вже є в довіднику."},
        {"5", "П'ятий", true, MissingBox::Number, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.number) + "/" + c.name);
        // Cleared for each case, so that the count of one below means a message from this case
        // alone.
        messages->shown.clear();
        const auto added = addPlanRow(book, c.number, c.name);
        EXPECT_EQ(added.recno.has_value(), c.added);
        EXPECT_EQ(added.focus, c.focus);
        if (c.said) {
            ASSERT_EQ(messages->shown.size(), 1u);
            EXPECT_EQ(messages->shown[0].text, c.said);
        } else {
            EXPECT_TRUE(messages->shown.empty());
        }
    }
    // a marked row's number is free again; a new row comes last in stored order
    book.markDeleted(1);
    ASSERT_TRUE(addPlanRow(book, "12", "Новий 12").recno);
    const auto rows = book.fetch({.withDeleted = true});
    // Three accepted cases and the new row make four, because withDeleted keeps the marked one in
    // the result.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]["cname"].text(), "Шахта 12");
    EXPECT_TRUE(rows[0].deleted());
    EXPECT_EQ(rows[3]["cname"].text(), "Новий 12");
    // The figures of a new row are left blank, not set to zero.
    EXPECT_EQ(rows[3]["pvg1_1"].text(), "");
}

}  // namespace
}  // namespace pelt::reports::branch
