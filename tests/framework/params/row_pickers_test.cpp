/*
 * Tests the pickers in two halves: pickerLists builds the code and KPK entries for a kind of
 * picker from the book tables, and PickerSession keeps the choices made from such lists and
 * decides whether they may be confirmed.
 */
#include "framework/params/row_pickers.h"

#include <gtest/gtest.h>

#include "books_fixture.h"

namespace pelt::framework::params {
namespace {

class RowPickersTest : public ::testing::Test {
protected:
    // Rows go in out of code order so that sorted lists differ from table order. K2120 has row
    // number 0, which counts as none, K2240 is numbered but marked deleted, and 7511010 belongs to
    // unit 751.
    RowPickersTest() {
        books.addRow("K2210", 2210, "Предмети, матеріали, обладнання та інвентар", 90);
        books.addRow("K2111", 2111, "  Заробітна плата", 20);
        books.addRow("K2120", 2120, "Нарахування на оплату праці", 0);
        books.addRow("K2240", 2240, "Оплата послуг", 100, true);
        books.addKpk(7501010, "  Керівництво  ", 750);
        books.addKpk(7500000, "Усього по розпоряднику", 750);
        books.addKpk(750, "Код без програми", 750);
        books.addKpk(7511010, "Видалена", 751);
        books.addKpk(7502020, "Видалена", 750, true);
    }

    // The row numbers come from the column rad2k, and 750 is the spending unit whose KPK rows are
    // offered.
    PickerLists lists(PickerKind kind) { return pickerLists(kind, books.zachto(), *books.kpk, "rad2k", 750); }

    test::BooksFixture books;
};

TEST_F(RowPickersTest, CodeListsOfEachPicker) {
    // K2120 is missing because it has no number and K2240 because it is deleted; the leading
    // blanks of a name stay.
    const ListEntries numbered = {
        {"2111 | Строка: 20 |   Заробітна плата", "K2111"},
        {"2210 | Строка: 90 | Предмети, матеріали, обладнання та інвентар", "K2210"}};
    EXPECT_EQ(lists(PickerKind::I).codes, numbered);

    // Here the name comes first, trimmed, with the row number after it.
    const ListEntries byName = {{"Заробітна плата | 20", "K2111"},
                                {"Предмети, матеріали, обладнання та інвентар | 90", "K2210"}};
    EXPECT_EQ(lists(PickerKind::I2).codes, byName);

    // Rows without a number in this report are offered where the whole book is.
    const ListEntries byKekv = {{"2111 |   Заробітна плата", "K2111"},
                                {"2120 | Нарахування на оплату праці", "K2120"},
                                {"2210 | Предмети, матеріали, обладнання та інвентар", "K2210"}};
    EXPECT_EQ(lists(PickerKind::I3).codes, byKekv);
    EXPECT_EQ(lists(PickerKind::I1).codes, byKekv);
    EXPECT_TRUE(lists(PickerKind::I3).kpks.empty());
    EXPECT_TRUE(lists(PickerKind::KpkInsert).codes.empty());
}

TEST_F(RowPickersTest, KpkListsOfferTheSpendingUnitsCodes) {
    // i1: table order, names trimmed; kpk_insert: by code, names as stored.
    const ListEntries tableOrder = {{"7501010 | Керівництво", "7501010"},
                                    {"7500000 | Усього по розпоряднику", "7500000"},
                                    {"750 | Код без програми", "750"}};
    EXPECT_EQ(lists(PickerKind::I1).kpks, tableOrder);
    // The leading blanks of the name stay, the trailing ones are gone.
    const ListEntries byCode = {{"750 | Код без програми", "750"},
                                {"7500000 | Усього по розпоряднику", "7500000"},
                                {"7501010 |   Керівництво", "7501010"}};
    EXPECT_EQ(lists(PickerKind::KpkInsert).kpks, byCode);
}

TEST_F(RowPickersTest, AddNeedsACodeAndTheKpkShownIsHandedBackEvenAfterCancel) {
    // 7500000 is the second KPK entry, hence index 1; no code is preselected, so confirm refuses.
    PickerSession i1(PickerKind::I1, lists(PickerKind::I1), "7500000");
    EXPECT_EQ(i1.kpkIndex(), 1);
    EXPECT_EQ(i1.codeIndex(), -1);
    EXPECT_FALSE(i1.confirm());
    // The third entry carries 750, which result() reports at once, without a confirm.
    i1.chooseKpk(2);
    EXPECT_FALSE(i1.result().confirmed);
    EXPECT_EQ(i1.result().kpk, "750");  // what a caller reads after Cancel

    // Index 2 is K2210 because this picker also lists the unnumbered K2120, at index 1.
    i1.chooseCode(2);
    EXPECT_TRUE(i1.confirm());
    EXPECT_TRUE(i1.result().confirmed);
    EXPECT_EQ(i1.result().zachtoKey, "K2210");

    // OK of kpk_insert confirms with nothing chosen and hands back the KPK it was given.
    PickerSession insert(PickerKind::KpkInsert, lists(PickerKind::KpkInsert), "2201160");
    // 2201160 is not among the entries of unit 750, so no index matches it, yet the session keeps
    // the value.
    EXPECT_EQ(insert.kpkIndex(), -1);
    EXPECT_TRUE(insert.confirm());
    EXPECT_EQ(insert.result().kpk, "2201160");

    // With no entries there is no code to choose, so this picker cannot be confirmed.
    PickerSession empty(PickerKind::I, {}, "");
    EXPECT_FALSE(empty.confirm());
}

}  // namespace
}  // namespace pelt::framework::params
