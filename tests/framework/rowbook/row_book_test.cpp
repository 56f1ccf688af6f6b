/*
 * Exercises adding, listing and marking rows of a row book against a database file in a temporary
 * directory. Each fixture test starts with an empty table, opened once and passed to the functions
 * under test. Shown messages are recorded, so a refused input is checked by its message as well as
 * by the unchanged table.
 */
#include "framework/rowbook/row_book.h"

#include <gtest/gtest.h>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::framework::rowbook {
namespace {

db::TableDecl bookDecl() {
    using namespace db::fields;
    return db::TableDecl{.name = "d_22y_spr",
                         .fields = {N("nstr", 3, 0), M("cname"), M("formula"), M("formula2")},
                         .tags = {"nstr"}};
}

class RowBookTest : public ::testing::Test {
protected:
    // The table has to exist in the container before it is opened, so the optional stays empty
    // until ensureTable has run.
    RowBookTest() : db(dir.path() / "kazna.db", db::OpenMode::Create) {
        db::ensureTable(db, bookDecl());
        book.emplace(db, bookDecl());
    }

    std::vector<std::int64_t> listedNumbers() const {
        std::vector<std::int64_t> numbers;
        for (const auto& row : bookRows(*book))
            numbers.push_back(row["nstr"].decimal().rescaled(0).mantissa());
        return numbers;
    }

    // Declaration order matters: db is built from dir.path(), and destruction runs in reverse, so
    // the table goes before its container and the container before the directory.
    test::TempDir dir;
    db::Container db;
    std::optional<db::Table> book;
};

TEST(RowNumberBox, ReadsSignAndDigits) {
    // Reading stops at the first character after the digits, so "1 2" gives 1. A lone sign gives
    // 0, not an empty result, and "010" is read as decimal 10.
    const std::vector<std::pair<std::string_view, std::optional<std::int64_t>>> cases = {
        {"", std::nullopt}, {"   ", std::nullopt}, {"100", 100}, {" 42", 42}, {"7  ", 7},
        {"-5", -5},         {"+12", 12},           {"1 2", 1},   {"-", 0},    {"010", 10},
    };
    for (const auto& [box, expected] : cases) EXPECT_EQ(rowNumberOf(box), expected) << '"' << box << '"';
}

TEST_F(RowBookTest, AddsByNumberListsInOrderAndKeepsDuplicates) {
    test::ScopedMessages messages;
    const auto first = addBookRow(*book, "300", "  Разом  ");
    addBookRow(*book, "100", "");
    addBookRow(*book, "100", "Друга");
    ASSERT_TRUE(first);
    EXPECT_EQ(listedNumbers(), (std::vector<std::int64_t>{100, 100, 300}));
    const auto stored = *book->get(*first);
    EXPECT_EQ(stored["cname"].text(), "Разом");
    EXPECT_EQ(stored["formula"].text(), "");
    EXPECT_EQ(stored["formula2"].text(), "");
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(RowBookTest, BlankNumberShowsTheMessageAndAddsNothing) {
    test::ScopedMessages messages;
    EXPECT_EQ(addBookRow(*book, "  ", "Без номера"), std::nullopt);
    // Counting marked rows too proves that not even a deleted row was left behind.
    EXPECT_EQ(book->count({.withDeleted = true}), 0);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].icon, shell::MessageIcon::Information);
    EXPECT_EQ(messages->shown[0].title, kInputTitle);
    EXPECT_EQ(messages->shown[0].text, kNoRowNumber);
}

TEST_F(RowBookTest, MarkToggleKeepsMarkedRowsListed) {
    toggleBookMark(*book, std::nullopt);
    toggleBookMark(*book, 1);  // no row at all: nothing happens
    const auto row = *addBookRow(*book, "200", "Рядок");
    addBookRow(*book, "100", "Інший");

    toggleBookMark(*book, row);
    EXPECT_TRUE(book->get(row)->deleted());
    // The plain count() leaves marked rows out, while bookRows still returns them in number order,
    // so the marked 200 is the last one listed.
    EXPECT_EQ(book->count(), 1);
    EXPECT_EQ(listedNumbers(), (std::vector<std::int64_t>{100, 200}));
    EXPECT_TRUE(bookRows(*book).back().deleted());

    toggleBookMark(*book, row);
    EXPECT_FALSE(book->get(row)->deleted());
    EXPECT_EQ(book->count(), 2);
}

}  // namespace
}  // namespace pelt::framework::rowbook
