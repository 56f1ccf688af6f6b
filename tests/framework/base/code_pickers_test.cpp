/*
 * Checks the pick lists behind coded fields. rowOf turns a stored value into its row's index, or
 * nothing when no row holds it, and findPicker, oznaka and kod reach a list by name or by number.
 * The counts and the uniqueness of the values are pinned too.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/base/code_pickers.h"

namespace pelt::framework {
namespace {

TEST(CodePickers, StoredValueShowsItsRowNotItsPosition) {
    const PickerDecl& aditp = aditpcombobox();
    EXPECT_EQ(aditp.rows[*rowOf(aditp, 4L)].shown, "Бюджет+Одержувачи");
    EXPECT_EQ(std::get<long>(aditp.rows[3].value), 3);
    EXPECT_FALSE(aditp.deleteClears);

    EXPECT_EQ(rowOf(oznaka(4), std::string_view{"07"}), 6U);
    EXPECT_EQ(rowOf(oznaka(2), std::string_view{"XX"}), std::nullopt);
    // The value 0 sits at index 3 of kod2's four rows, so using a value as an index would show the
    // wrong row.
    EXPECT_EQ(rowOf(kod(2), 0L), 3U);
    // A number never matches a text value of the same digits.
    EXPECT_EQ(rowOf(oznaka(4), 7L), std::nullopt);
    EXPECT_TRUE(oznaka(1).deleteClears);
}

TEST(CodePickers, ListsAreCompleteAndValuesUnique) {
    const std::pair<const char*, std::size_t> sizes[] = {
        {"aditpcombobox", 6}, {"oznaka_1", 2},  {"oznaka_2", 7}, {"oznaka_3", 2}, {"oznaka_4", 15},
        {"oznaka_5", 1},      {"oznaka_6", 14}, {"oznaka_7", 1}, {"kod1", 48},    {"kod2", 4},
        {"kod3", 5},          {"kod4", 9},      {"kod5", 13},    {"kod6", 3},
    };
    for (const auto& [name, size] : sizes) {
        const PickerDecl* picker = findPicker(name);
        ASSERT_NE(picker, nullptr) << name;
        EXPECT_EQ(picker->rows.size(), size) << name;
        // A set drops duplicates, so its size matches the row count only when no two rows share a
        // value.
        std::set<PickerValue> values;
        for (const PickerRow& row : picker->rows) values.insert(row.value);
        EXPECT_EQ(values.size(), size) << name;
    }
    EXPECT_EQ(pickers().size(), std::size(sizes));
    EXPECT_EQ(findPicker("kod7"), nullptr);
    EXPECT_THROW(kod(7), std::out_of_range);
}

}  // namespace
}  // namespace pelt::framework
