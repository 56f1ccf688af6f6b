/*
 * Checks the functions that add rows to the shared reference books. Each takes the texts of the
 * entry boxes, tests them, and either stores a row or returns a refusal with the message and, for
 * report types, the box to go back to. An empty result means that the row was added, so the tests
 * assert false for success and then read the row back.
 */
#include "schema/books/shared_books.h"

#include "book_fixture.h"
#include "schema/books/book_rows.h"
#include "schema/reference_books.h"

namespace pelt::schema::books {
namespace {

class SharedBooksTest : public test::BookFixture {};

TEST_F(SharedBooksTest, ReportTypeNeedsTheAccessCodeThenBothBoxes) {
    db::Table& types = open(adi_tp());
    const shell::config::AccessCodeStore codes(dir_ / "vuz.ini", 1);
    // A missing or wrong access code is refused before the boxes are looked at. The refusal
    // carries an empty text, so checking has_value() alone does not tell whether there is
    // something to say.
    EXPECT_EQ(addReportType(types, codes, std::nullopt, "Бюджет", "5")->text, "");
    EXPECT_EQ(addReportType(types, codes, std::string("000000"), "Бюджет", "5")->text, "");
    EXPECT_EQ(types.count(), 0);

    const std::string right = " 730492 ";
    const auto noName = addReportType(types, codes, right, " ", "5");
    ASSERT_TRUE(noName);
    EXPECT_EQ(noName->focus, EntryBox::Name);
    EXPECT_EQ(noName->title, "Добавление новой записи");
    // With both boxes empty the focus goes to the code, so that box takes precedence over the
    // name.
    EXPECT_EQ(addReportType(types, codes, right, "", "")->focus, EntryBox::Code);
    EXPECT_EQ(types.count(), 0);

    ASSERT_FALSE(addReportType(types, codes, right, "  Спецрахунок ", "12"));
    const auto rows = types.fetch();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["uid"].decimal(), db::Decimal(12));
    EXPECT_EQ(rows[0]["cname"].text(), "Спецрахунок");
    // The class is not among the arguments and starts at 0.
    EXPECT_EQ(rows[0]["tp"].decimal(), db::Decimal(0));
}

TEST_F(SharedBooksTest, ProgrammeCodeNeedsOnlyTheCodeAndMayRepeat) {
    db::Table& kpk = open(schema::kpk());
    EXPECT_EQ(addProgrammeCode(kpk, " ", "Назва", "1")->text, "Для добавления записи необходимо ввести КПК.");
    // Just the programme code is required. It may be negative, and the empty name and chapter are
    // stored as an empty text and 0.
    ASSERT_FALSE(addProgrammeCode(kpk, "-1", "", ""));
    ASSERT_FALSE(addProgrammeCode(kpk, "2201010", " Освіта ", "220"));
    ASSERT_FALSE(addProgrammeCode(kpk, "2201010", "", "220"));
    // A code that is not a number is refused with a message, which is why three rows are counted
    // below and not four.
    EXPECT_TRUE(addProgrammeCode(kpk, "22x", "", "")->text.size() > 0);
    const auto rows = kpk.fetch();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["kpk"].decimal(), db::Decimal(-1));
    EXPECT_EQ(rows[0]["ckpk"].text(), "");
    EXPECT_EQ(rows[0]["kvk"].decimal(), db::Decimal(0));
    EXPECT_EQ(rows[1]["ckpk"].text(), "Освіта");
    EXPECT_EQ(rows[2]["kpk"], rows[1]["kpk"]);

    // Each call flips the mark, so two calls leave the row as it was.
    ASSERT_TRUE(toggleDeletionMark(kpk, rows[1].recno()));
    ASSERT_TRUE(toggleDeletionMark(kpk, rows[1].recno()));
    EXPECT_FALSE(kpk.get(rows[1].recno())->deleted());
}

TEST_F(SharedBooksTest, TaxOfficeNeedsANonZeroEdrpouAndAName) {
    db::Table& nal = open(schema::nal());
    // An empty number, one made up of zeros and a blank name get the same refusal. The optional
    // last box may stay empty and is stored as 0.
    for (const auto& [edrpou, name] : {std::pair{"", "ДПІ"}, {"00000000", "ДПІ"}, {"12345678", "  "}}) {
        const auto refused = addTaxOffice(nal, edrpou, name, "");
        ASSERT_TRUE(refused) << edrpou;
        EXPECT_EQ(refused->text, "Заповніть обов'язкові поля!");
    }
    EXPECT_EQ(nal.count(), 0);
    ASSERT_FALSE(addTaxOffice(nal, "12345678", " ДПІ у Печерському районі ", ""));
    const auto rows = nal.fetch();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["cname"].text(), "ДПІ у Печерському районі");
    EXPECT_EQ(rows[0]["gr"].decimal(), db::Decimal(0));
}

TEST_F(SharedBooksTest, EnterpriseTypeIsAddedWithoutTests) {
    db::Table& types = open(pred_tp());
    // Nothing is required in this book: two empty boxes still add a row, with number 0.
    ASSERT_FALSE(addEnterpriseType(types, "", ""));
    ASSERT_FALSE(addEnterpriseType(types, "3", " Казенне "));
    const auto rows = types.fetch();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["id"].decimal(), db::Decimal(0));
    EXPECT_EQ(rows[1]["cname"].text(), "Казенне");
}

}  // namespace
}  // namespace pelt::schema::books
