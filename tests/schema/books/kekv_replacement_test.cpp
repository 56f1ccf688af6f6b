/*
 * Checks the book that replaces one expenditure code by another within a programme. kekvChoices()
 * turns the code table into choices, add() stores a pair of them under the programme given to the
 * constructor, and pairs() reads the pairs back for display. Pairs keep the keys of code rows as
 * well as the codes themselves, so the tests look at both the displayed text and the stored
 * fields.
 */
#include "schema/books/kekv_replacement.h"

#include "book_fixture.h"
#include "schema/reference_books.h"

namespace pelt::schema::books {
namespace {

class KekvReplacementTest : public test::BookFixture {
protected:
    KekvReplacementTest() : zam_(open(zam_kekv())), zachto_(open(zachto())) {
        // Of these five, 221 and 0 lack four digits and are not offered. The rest are out of order
        // and one name is padded, to test sorting and trimming.
        for (const auto& [code, name] : {std::pair{2210, " Предмети "},
                                         {2110, "Оплата праці"},
                                         {221, "Розділ"},
                                         {0, "Без коду"},
                                         {2111, "Заробітна плата"}})
            zachto_.insert({{"kekv", code}, {"cname", name}});
    }

    db::Table& zam_;
    db::Table& zachto_;
};

TEST_F(KekvReplacementTest, ListsOfferFourDigitCodesInOrder) {
    const auto choices = kekvChoices(zachto_);
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0].caption, "2110 | Оплата праці");
    EXPECT_EQ(choices[2].caption, "2210 | Предмети");
    EXPECT_FALSE(choices[0].key.empty());
}

TEST_F(KekvReplacementTest, PairsBelongToTheirKpkAndShowByCode) {
    const auto choices = kekvChoices(zachto_);
    KekvReplacement all(zam_, zachto_, -1);
    KekvReplacement other(zam_, zachto_, 2201010);
    // Choices are 2110, 2111 and 2210 at positions 0 to 2, so this stores 2210 replaced by 2110.
    // It is added first but shown second, because pairs() orders by the replaced code.
    all.add(choices[2], choices[0]);
    all.add(choices[1], choices[2]);
    // A pair with neither side chosen is still stored, with zero codes, and shows as two empty
    // texts.
    other.add(std::nullopt, std::nullopt);

    const auto pairs = all.pairs();
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].replaced, "2111");
    EXPECT_EQ(pairs[0].replacing, "2210");
    EXPECT_EQ(pairs[1].replaced, "2210");
    const auto stored = zam_.fetch({.where = "kpk = '-1'"});
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0]["chto_kekv"].decimal(), db::Decimal(2210));
    EXPECT_EQ(stored[0]["nachto_kekv"].decimal(), db::Decimal(2110));

    const auto empty = other.pairs();
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].replaced, "");
    EXPECT_EQ(empty[0].replacing, "");
    const auto blank = zam_.fetch({.where = "kpk = '2201010'"});
    ASSERT_EQ(blank.size(), 1u);
    EXPECT_EQ(blank[0]["chto_kekv"].decimal(), db::Decimal(0));
}

TEST_F(KekvReplacementTest, KeysWithoutARowShowUnchangedAndDeletingHidesThePair) {
    // These keys match no code row, so the key itself is displayed in place of a code.
    zam_.insert({{"chto", "_LOSTKEY01"}, {"nachto", "_LOSTKEY02"}, {"kpk", "5"}});
    KekvReplacement book(zam_, zachto_, 5);
    auto pairs = book.pairs();
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].replaced, "_LOSTKEY01");

    // An empty or unknown key removes nothing. A key taken from pairs() marks its row deleted, and
    // the row still counts when deleted ones are included.
    book.remove("");
    book.remove("_NOSUCHKEY");
    EXPECT_EQ(book.pairs().size(), 1u);
    book.remove(pairs[0].pkey);
    EXPECT_TRUE(book.pairs().empty());
    EXPECT_EQ(zam_.count({.withDeleted = true}), 1);
}

}  // namespace
}  // namespace pelt::schema::books
