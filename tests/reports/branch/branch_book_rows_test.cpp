/*
 * Pins down how cost groups and indicators are added to a branch database and how section captions
 * are padded. Each table test builds its own database in a temporary folder, adds rows through the
 * functions under test and reads them back from the same table. Refusals show in the captured
 * messages and in what the add call returns.
 */
#include "reports/branch/branch_book_rows.h"

#include <gtest/gtest.h>

#include "branch_fixture.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

TEST(BranchBooks, SectionsPadToTwentyFourCharacters) {
    // The width counts characters and includes the inner space: 18 here plus 6 spaces make 24.
    EXPECT_EQ(paddedSection(0), "Повна собівартість      ");
    EXPECT_EQ(paddedSection(3), "Витрати на збут         ");
    EXPECT_EQ(paddedSection(2), "Адміністративні витрати ");
}

TEST(BranchBooks, CostGroupsNeedANameAndListBySectionInTheOrderAdded) {
    pelt::test::TempDir dir;
    test::BranchFolder org(dir / "org");
    auto groups = db::Table::stored(org.db(), "zatr_gr_spr");
    pelt::test::ScopedMessages messages;
    EXPECT_FALSE(addCostGroup(groups, 1, "   "));
    EXPECT_EQ(messages->shown.back().text, "Вы не ввели наименование группы.");
    ASSERT_TRUE(addCostGroup(groups, 1, " Матеріальні витрати "));
    ASSERT_TRUE(addCostGroup(groups, 0, "Повна"));
    ASSERT_TRUE(addCostGroup(groups, 1, "Амортизація"));
    std::vector<std::string> listed;
    for (const auto& row : costGroupRows(groups)) listed.emplace_back(row["cname"].text());
    // "Повна" was added second but belongs to section 0, so it leads. The two groups of section 1
    // keep the order of adding, which here is not alphabetical.
    EXPECT_EQ(listed, (std::vector<std::string>{"Повна", "Матеріальні витрати", "Амортизація"}));
    EXPECT_EQ(costGroupRows(groups)[1]["nstr"].decimal(), db::Decimal(0));
}

TEST(BranchBooks, IndicatorsNeedNumberAndNameAndTakeTheSectionDigit) {
    pelt::test::TempDir dir;
    test::BranchFolder org(dir / "org");
    auto book = db::Table::stored(org.db(), "tep_spr");
    pelt::test::ScopedMessages messages;
    EXPECT_EQ(addIndicator(book, " ", "Видобуток", "1 Розділ").focus, MissingBox::Number);
    EXPECT_EQ(addIndicator(book, "12", "  ", "1 Розділ").focus, MissingBox::Name);
    EXPECT_EQ(messages->shown.back().title, "Добавление новой записи");
    // Both refused calls must leave the table empty.
    EXPECT_EQ(book.count(), 0);
    ASSERT_TRUE(addIndicator(book, "12", " Видобуток ", "2 Розділ").recno);
    ASSERT_TRUE(addIndicator(book, "3", "Без розділу", "").recno);
    const auto rows = book.fetch();
    // The section comes from the digit that opens the caption: "2 Розділ" stores 2, and an empty
    // caption stores 0.
    EXPECT_EQ(rows[0]["tp"].integer(), 2);
    EXPECT_EQ(rows[0]["cname"].text(), "Видобуток");
    EXPECT_EQ(rows[1]["tp"].integer(), 0);
}

}  // namespace
}  // namespace pelt::reports::branch
