/*
 * Checks the book that gives expenditure codes their row numbers in each report. The columns after
 * the standard fields hold those numbers, and the report catalogue ties a column to a title.
 * setFilter() picks one such column, and from then on lines(), editable(), GetMaxPlusStr() and
 * newLine() all work by it until clearFilter(). Tests therefore set the filter before asking for a
 * number, and read the table to see what was stored.
 */
#include "schema/books/kekv_row_book.h"

#include "book_fixture.h"
#include "platform/db/field_decl.h"
#include "schema/reference_books.h"
#include "schema/system_tables.h"

namespace pelt::schema::books {
namespace {

using namespace db::fields;

class KekvRowBookTest : public test::BookFixture {
protected:
    KekvRowBookTest() {
        // Three columns are added to a copy of the declaration, and two of them are named in the
        // catalogue. The padding and capitals in the catalogue rows make the tests prove that
        // names are matched regardless of both.
        db::TableDecl decl = zachto();
        decl.fields.push_back(N("rad2k", 4, 0));
        decl.fields.push_back(N("rad7k", 4, 0));
        decl.fields.push_back(N("dod32y", 4, 0));
        zachto_ = &open(decl);
        vuz_ = &open(vuz_info());
        vuz_->insert({{"c_name", "  Звіт 2  "}, {"c_rad_name", " RAD2K "}});
        vuz_->insert({{"c_name", "Без стовпця"}, {"c_rad_name", ""}});
        vuz_->insert({{"c_name", "Звіт 7"}, {"c_rad_name", "rad7k"}});
    }

    // Returns the record number, so a caller can mark or fetch the line it has just added.
    std::int64_t line(std::int64_t kekv, std::int64_t rad2k, std::int64_t rad7k = 0) {
        return zachto_->insert({{"kekv", kekv}, {"cname", " Назва "}, {"rad2k", rad2k}, {"rad7k", rad7k}});
    }

    db::Table* zachto_;
    db::Table* vuz_;
};

TEST_F(KekvRowBookTest, ColumnsHeadersAndFilterChoicesComeFromTheCatalogue) {
    KekvRowBook book(*zachto_, *vuz_);
    EXPECT_EQ(book.rowColumns(), (std::vector<std::string>{"rad2k", "rad7k", "dod32y"}));
    EXPECT_EQ(book.GetHdr("rad2k"), "Звіт 2");
    EXPECT_EQ(book.GetHdr("RAD7K"), "Звіт 7");
    EXPECT_EQ(book.GetHdr("dod32y"), "");
    // The catalogue row without a column is left out, which leaves two choices. Their column names
    // are trimmed but keep the catalogue's capitals.
    const auto choices = book.filterChoices();
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].column, "RAD2K");
    EXPECT_EQ(choices[1].caption, "Звіт 7");
}

TEST_F(KekvRowBookTest, FilterShowsTheReportsLinesByItsColumnAndLocksTheOthers) {
    line(2210, 30);
    line(2110, 0, 10);
    const auto marked = line(2120, 20);
    zachto_->markDeleted(marked);
    KekvRowBook book(*zachto_, *vuz_);

    // Without a filter the lines are ordered by code, and the one marked deleted is included.
    EXPECT_EQ(book.lines().size(), 3u);
    EXPECT_EQ(book.lines().front()["kekv"].decimal(), db::Decimal(2110));

    // A refused filter, blank or unknown, leaves the book unfiltered.
    EXPECT_EQ(book.setFilter(" "), std::string(kNoFilterChosen));
    EXPECT_FALSE(book.filter());
    EXPECT_TRUE(book.setFilter("nosuch").has_value());
    EXPECT_FALSE(book.filter());

    // The accepted name is kept in the table's own spelling. Lines with 0 in that column drop out
    // and the others are ordered by it, so the marked 20 comes before 30.
    EXPECT_FALSE(book.setFilter(" RAD2K "));
    EXPECT_EQ(*book.filter(), "rad2k");
    const auto rows = book.lines();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].recno(), marked);
    EXPECT_TRUE(rows[0].deleted());
    EXPECT_TRUE(book.editable("rad2k"));
    EXPECT_TRUE(book.editable("cname"));
    EXPECT_FALSE(book.editable("rad7k"));

    book.clearFilter();
    EXPECT_TRUE(book.editable("rad7k"));
    EXPECT_EQ(book.lines().size(), 3u);
}

TEST_F(KekvRowBookTest, NextRowNumberFollowsTheLargestInViewMarkedLinesIncluded) {
    KekvRowBook book(*zachto_, *vuz_);
    ASSERT_FALSE(book.setFilter("rad2k"));
    // With no lines in view, numbering starts at 10.
    EXPECT_EQ(book.GetMaxPlusStr("rad2k"), 10);

    struct Case {
        std::int64_t largest;
        std::int64_t next;
    };
    // From 120, a full ten, the next number is ten higher; 125 is followed by 126. The largest
    // line is marked deleted, so skipping marked lines would continue from 40 instead. The table
    // is emptied between the cases while the filter stays set.
    for (const Case c : {Case{120, 130}, Case{125, 126}}) {
        zachto_->zap();
        line(1, 40);
        zachto_->markDeleted(line(2, c.largest));
        EXPECT_EQ(book.GetMaxPlusStr("rad2k"), c.next) << c.largest;
    }
}

TEST_F(KekvRowBookTest, NewLineIsNumberedUnderAFilterAndBlankWithout) {
    line(2210, 30, 70);
    KekvRowBook book(*zachto_, *vuz_);
    const auto blank = zachto_->get(book.newLine());
    ASSERT_TRUE(blank);
    EXPECT_EQ((*blank)["rad2k"].decimal(), db::Decimal(0));

    ASSERT_FALSE(book.setFilter("rad2k"));
    const auto numbered = zachto_->get(book.newLine());
    ASSERT_TRUE(numbered);
    // The largest rad2k is 30, so the new line gets 40. Its rad7k stays 0 even though another line
    // has 70 there, as the number goes to the filtered column.
    EXPECT_EQ((*numbered)["rad2k"].decimal(), db::Decimal(40));
    EXPECT_EQ((*numbered)["rad7k"].decimal(), db::Decimal(0));
    EXPECT_EQ((*numbered)["kekv"].decimal(), db::Decimal(0));
    EXPECT_FALSE((*numbered)["pkey"].text().empty());
    EXPECT_NE((*numbered)["pkey"], (*blank)["pkey"]);
    EXPECT_EQ(book.lines().back().recno(), numbered->recno());
}

TEST_F(KekvRowBookTest, DeleteTogglesTheMarkAndInfoLineShowsXForCodeZero) {
    const auto recno = line(0, 10);
    KekvRowBook book(*zachto_, *vuz_);
    ASSERT_TRUE(book.toggleDeleted(recno));
    EXPECT_TRUE(zachto_->get(recno)->deleted());
    ASSERT_TRUE(book.toggleDeleted(recno));
    EXPECT_FALSE(zachto_->get(recno)->deleted());
    // A record number that does not exist is reported as false.
    EXPECT_FALSE(book.toggleDeleted(999));

    const auto row = zachto_->get(recno);
    const InfoLine info = KekvRowBook::infoLine(&*row);
    EXPECT_EQ(info.code, "X");
    EXPECT_EQ(info.name, "Назва");
    const auto coded = zachto_->get(line(2210, 0));
    EXPECT_EQ(KekvRowBook::infoLine(&*coded).code, "2210");
    // With no current line the code is empty, which differs from the X of a line whose code is
    // zero.
    EXPECT_EQ(KekvRowBook::infoLine(nullptr).code, "");
}

}  // namespace
}  // namespace pelt::schema::books
