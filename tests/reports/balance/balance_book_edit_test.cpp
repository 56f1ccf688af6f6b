/*
 * Checks how groups and rows are added to the balance's row book: blank required input is refused
 * with a message and stores nothing, and accepted input is read back from the tables.
 */
#include <gtest/gtest.h>

#include "balance_fixture.h"
#include "reports/balance/balance_book_edit.h"
#include "reports/balance/balance_books.h"
#include "support/recording_messages.h"

namespace pelt::test {
namespace {

using namespace reports::balance;
using framework::rowbook::addGroupedRow;

TEST(BalanceBookEditTest, EmptyBoxesAreRefusedWithTheirMessageAndAddNothing) {
    BalanceDb db;
    ScopedMessages messages;
    EXPECT_FALSE(addGroup(db.groups, 0, "   "));
    EXPECT_FALSE(addGroupedRow(db.book, "G", " ", "Рядок", false, 1));
    EXPECT_EQ(db.groups.count(), 0);
    EXPECT_EQ(db.book.count(), 0);
    ASSERT_EQ(messages->shown.size(), 2U);
    EXPECT_EQ(messages->shown[0].text, kNoGroupName);
    EXPECT_EQ(messages->shown[1].text, "Вы не ввели номер строки.");
    EXPECT_EQ(messages->shown[1].title, "Ввод данных");

    // Kind 4 goes in before kind 0 but is listed after it, so the choices do not follow insertion
    // order. The blanks around the name are gone in the caption.
    ASSERT_TRUE(addGroup(db.groups, 4, "  Позабалансові  "));
    ASSERT_TRUE(addGroup(db.groups, 0, "Активи"));
    const auto choices = framework::rowbook::groupChoices(db.groups, kindCaption);
    ASSERT_EQ(choices.size(), 2U);
    EXPECT_EQ(choices[0].first, "Актив | Активи");
    EXPECT_EQ(choices[1].first, "Забалансовие рахунки | Позабалансові");

    // A choice pairs a caption with the group's key, which ends up in p_bal_type. Only the number
    // is required: "0" counts as one, and a blank name is stored empty.
    const auto row = addGroupedRow(db.book, choices[1].second, "0", "  ", true, 2);
    ASSERT_TRUE(row);
    const auto stored = *db.book.get(*row);
    EXPECT_EQ(stored["nstr"].decimal(), db::Decimal(0));
    EXPECT_EQ(stored["cname"].text(), "");
    EXPECT_TRUE(stored["is_group"].logical());
    EXPECT_EQ(stored["p_adi_tp"].decimal(), db::Decimal(2));
    EXPECT_EQ(stored["p_bal_type"].text(), choices[1].second);
}

}  // namespace
}  // namespace pelt::test
