/*
 * Exercises the two brand tables of a branch, coal brands and brand rows, and then the fixed map
 * of brand columns. The table tests work on a new database from the fixture: refused input is
 * judged by the returned focus and the last message, accepted input by reading the rows back. The
 * map test needs no database and checks counts, uniqueness and a few known positions.
 */
#include "reports/branch/brand_books.h"

#include <gtest/gtest.h>

#include <set>

#include "branch_fixture.h"
#include "framework/rowbook/row_book.h"
#include "reports/branch/brand_map.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

constexpr std::string_view kMissing = "Введите пожалуйста значения, необходимые для ввода.";

class BrandBooks : public ::testing::Test {
protected:
    // Declared before org, which takes its path from it. Members are destroyed in reverse order,
    // so the database is closed before this object goes.
    pelt::test::TempDir dir;
    test::BranchFolder org{dir / "org"};
    pelt::test::ScopedMessages messages;
};

TEST_F(BrandBooks, CoalBrandsNeedNumberAndCode) {
    auto brands = db::Table::stored(org.db(), "vid_marka_spr");
    struct Case {
        const char *number, *code, *name;
        BrandBox focus;
    };
    // The number is looked at first, so a case that lacks both boxes reports Number. A box holding
    // just a blank counts as empty.
    for (const Case& c :
         {Case{"", "", "", BrandBox::Number}, Case{"", "Д", "Довгополум'яне", BrandBox::Number},
          Case{"1", " ", "Газове", BrandBox::Code}}) {
        const auto added = addCoalBrand(brands, c.number, c.code, c.name);
        EXPECT_FALSE(added.recno) << c.number << "|" << c.code;
        EXPECT_EQ(added.focus, c.focus) << c.number << "|" << c.code;
        EXPECT_EQ(messages->shown.back().text, kMissing);
        EXPECT_EQ(messages->shown.back().title, "Добавление новой записи");
    }
    // Marked rows are counted too, so a refused call may not leave even a marked row behind.
    EXPECT_EQ(brands.count({.withDeleted = true}), 0);

    // the name may stay empty; the code is trimmed and cut to five characters; numbers may repeat
    ASSERT_TRUE(addCoalBrand(brands, "7", " ДГ ", "").recno);
    // Number 0 is accepted. The code is trimmed before it is cut: "  Антрацит " becomes "Антра",
    // where cutting first would leave three letters.
    ASSERT_TRUE(addCoalBrand(brands, "0", "  Антрацит ", " Антрацит ").recno);
    ASSERT_TRUE(addCoalBrand(brands, "7", "ДГ", "").recno);
    const auto rows = coalBrandRows(brands);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["kod"].text(), "ДГ");
    EXPECT_EQ(rows[0]["cname"].text(), "");
    EXPECT_EQ(rows[1]["nstr"].integer(), 0);
    EXPECT_EQ(rows[1]["kod"].text(), "Антра");
    EXPECT_EQ(rows[1]["cname"].text(), "Антрацит");
    // The first and third rows share number and code, so the key can't be made from those two
    // alone.
    EXPECT_NE(rows[0]["pkey"].text(), rows[2]["pkey"].text());

    // marking twice restores; a marked brand stays listed in its place
    framework::rowbook::toggleBookMark(brands, rows[1].recno());
    // The list is fetched again after each toggle; from the earlier rows just the record number is
    // reused.
    EXPECT_TRUE(coalBrandRows(brands)[1].deleted());
    framework::rowbook::toggleBookMark(brands, rows[1].recno());
    EXPECT_FALSE(coalBrandRows(brands)[1].deleted());
}

TEST_F(BrandBooks, BrandRowsNeedNumberAndNameAndAFreeNumber) {
    auto book = db::Table::stored(org.db(), "marka_spr");
    struct Case {
        const char *number, *name;
        BrandBox focus;
    };
    for (const Case& c : {Case{"", "", BrandBox::Number}, Case{"12", "  ", BrandBox::Name},
                          Case{" ", "Концентрат", BrandBox::Number}}) {
        const auto added = addBrandRow(book, c.number, c.name);
        EXPECT_FALSE(added.recno) << c.number << "|" << c.name;
        EXPECT_EQ(added.focus, c.focus) << c.number << "|" << c.name;
        EXPECT_EQ(messages->shown.back().text, kMissing);
    }
    // rows of the template carry print positions; rows added here carry 0 and come first
    book.insert(
        db::FieldValues{{"nstr", db::Decimal(5)}, {"cname", "Шихта"}, {"nstr_plan", db::Decimal(20)}});
    book.insert(
        db::FieldValues{{"nstr", db::Decimal(6)}, {"cname", "Відсів"}, {"nstr_plan", db::Decimal(10)}});
    ASSERT_TRUE(addBrandRow(book, "0", " Концентрат ").recno);
    ASSERT_TRUE(addBrandRow(book, "9", "Штиб").recno);
    // a number an unmarked row holds is refused; once that row is marked the number is free again
    const auto taken = addBrandRow(book, "5", "Ще шихта");
    EXPECT_FALSE(taken.recno);
    EXPECT_EQ(taken.focus, BrandBox::Number);
    EXPECT_EQ(messages->shown.back().text, "Строка с таким номером уже есть.");
    // Record 1 is "Шихта", the first row stored, since the refused calls before it added nothing.
    book.markDeleted(1);
    ASSERT_TRUE(addBrandRow(book, "5", "Нова шихта").recno);

    std::vector<std::string> listed;
    std::vector<bool> marked;
    for (const auto& row : brandRows(book)) {
        listed.emplace_back(row["cname"].text());
        marked.push_back(row.deleted());
    }
    // Sorted by print position: three rows at 0, then 10, then 20. Rows at the same position keep
    // the order of adding, so "Штиб" with number 9 stays ahead of "Нова шихта" with number 5.
    EXPECT_EQ(listed, (std::vector<std::string>{"Концентрат", "Штиб", "Нова шихта", "Відсів", "Шихта"}));
    EXPECT_EQ(marked, (std::vector<bool>{false, false, false, false, true}));
    const auto added = brandRows(book).front();
    EXPECT_EQ(added["nstr"].decimal(), db::Decimal(0));
    EXPECT_EQ(added["nstr_plan"].decimal(), db::Decimal(0));
    EXPECT_EQ(added["fv_p_obsyag"].text(), "");
}

TEST(BrandMap, OneTableOfColumnsPagesAndInputs) {
    const auto map = brandLetterMap();
    ASSERT_EQ(map.size(), 186u);
    // codes are unique but for the four inputs that carry two
    std::set<std::string_view> codes;
    for (const auto& column : map) EXPECT_TRUE(codes.insert(column.code).second) << column.code;
    // Indexes start at 0 and column numbers at 1, so map[0] is column 1.
    EXPECT_EQ(map[0].code, "a");
    EXPECT_EQ(map[0].value, "v_p_obsyag");
    EXPECT_EQ(map[64].code, "o");  // column 65, an input
    EXPECT_EQ(map[64].value, "ft_f_cin");
    EXPECT_TRUE(map[64].formula.empty());
    // Codes are unique but values are not: columns 65 and 185 both lead to ft_f_cin.
    EXPECT_EQ(map[184].code, "qu");  // column 185, the same sum as o
    EXPECT_EQ(map[184].value, "ft_f_cin");
    EXPECT_EQ(map[130].value, "g_p_p4");  // column 131
    EXPECT_EQ(map[130].code, "mr");
    // The 154 values and 32 inputs add up to the 186 columns of the map.
    EXPECT_EQ(brandValues().size(), 154u);
    EXPECT_EQ(brandInputs().size(), 32u);

    // the pages show 148 fields, each once, the six calorific and unnamed ones on none
    std::set<std::string_view> shown;
    std::vector<std::size_t> sizes;
    for (const auto& page : brandPages()) {
        sizes.push_back(page.columns.size());
        for (const auto& column : page.columns) EXPECT_TRUE(shown.insert(column.field).second);
    }
    // The sizes add up to 148, which leaves 6 of the 154 values off the pages.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{20, 20, 34, 34, 30, 10}));
    // Page 0 stands for a value shown on no page. Comparing the two conditions catches both a
    // value missing from its page and one that appears without having a page.
    for (const auto& value : brandValues())
        EXPECT_EQ(shown.contains(value.field), value.page != 0) << value.field;
    EXPECT_EQ(brandPages()[1].columns[3].bookHeader, "Факт\nпит. вага\nL");
    EXPECT_EQ(brandPages()[3].columns[4].field, "vtv_vip_plus");
}

}  // namespace
}  // namespace pelt::reports::branch
