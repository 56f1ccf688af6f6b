/*
 * Checks the benefit application from its creation to its printed forms, on a database made anew
 * for each test of the fixture. An application is a head row with part 1 and part 2 rows tied to
 * it by the head's pkey: creating it copies the book's rows into part 1, part 2 is filled row by
 * row, and totalPart1 sums the first part. From there the rows go to the two print layouts or to
 * the DBF tables. A stored -1 stands for a cross in part 1, a rule that the totals and the texts
 * both follow.
 */
#include <gtest/gtest.h>

#include "framework/print/print_service.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/dbf/reader.h"
#include "reports/tax/bol.h"
#include "reports/tax/bol_print.h"
#include "schema/report_schema.h"
#include "support/temp_dir.h"

namespace pelt::reports::tax {
namespace {

db::Decimal amt(const char* text) { return *db::Decimal::parse(text); }

// Takes off the blanks that pad a character field on the right, so expected texts can be written
// short. A value that is not text comes back empty, and the field has to exist in the table, as
// its index is dereferenced.
std::string textOf(const dbf::Reader& reader, const dbf::Row& row, const char* field) {
    const auto* s = std::get_if<std::string>(&row.values[*reader.fieldIndex(field)]);
    std::string t = s ? *s : std::string();
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

struct BenefitTest : ::testing::Test {
    // The order of these members matters: the database file lies in dir, make works on db, and
    // tables is built from the four tables. Destruction runs the other way, so db goes before dir.
    test::TempDir dir;
    db::Container db{dir / "kazna.db", db::OpenMode::OpenOrCreate};
    db::Table heads = make(bolMainTable());
    db::Table part1 = make(bolAdd1Table());
    db::Table part2 = make(bolAdd2Table());
    db::Table book = make(*schema::reportSchema().find("bol_spr"));
    BenefitTables tables{heads, part1, part2, book};

    db::Table make(const db::TableDecl& decl) {
        db::ensureTable(db, decl);
        return db::Table(db, decl);
    }
    // A marked row stays in the book with its deletion mark, which gives a new application a row
    // that it has to skip.
    void bookRow(const char* code, const char* name, bool marked = false) {
        const auto recno = book.insert(db::FieldValues{{"nstr", code}, {"cname", name}});
        if (marked) book.markDeleted(recno);
    }
    std::string keyOf(std::int64_t recno) { return std::string((*heads.get(recno))["pkey"].text()); }
    // Row 2 is marked, so an application gets three rows: 1, 3 and the total, which has no number.
    // The first name has blanks around it that must be trimmed on the way into part 1.
    std::int64_t withBook() {
        bookRow("1", "  Тимчасова непрацездатність ");
        bookRow("2", "Вилучений рядок", true);
        bookRow("3", "Вагітність та пологи");
        bookRow("", "Разом");
        return createBenefit(tables, {2011, 3, 15}, {2011, 4, 10});
    }
    // A null sum leaves its row untouched, and rows beyond the list, such as the total, are not
    // written either. Each written row gets 7 days, so a total that added up days would show.
    void part1Sums(const std::string& key, const std::vector<const char*>& sums) {
        const auto rows = benefitRows(part1, key);
        for (std::size_t i = 0; i < rows.size() && i < sums.size(); ++i)
            if (sums[i]) part1.update(rows[i].recno(), {{"n2", amt(sums[i])}, {"n1", db::Decimal(7)}});
    }
};

TEST_F(BenefitTest, ANewApplicationTakesTheUnmarkedBookRowsAndNoPart2) {
    const auto recno = withBook();
    const auto rows = benefitRows(part1, keyOf(recno));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["cname"].text(), "Тимчасова непрацездатність");
    EXPECT_EQ(rows[1]["nstr"].text(), "3");
    EXPECT_EQ(rows[2]["nstr"].text(), "");
    EXPECT_TRUE(benefitRows(part2, keyOf(recno)).empty());
    EXPECT_EQ(benefitListLine(*heads.get(recno)), "15/03/2011 - 10/04/2011");
    // An end date left empty stays empty.
    EXPECT_EQ(benefitListLine(*heads.get(createBenefit(tables, {2011, 5, 1}, {}))), "01/05/2011 - ");
}

TEST_F(BenefitTest, TheTotalRowSumsTheNumberedRowsWithoutTheirCrosses) {
    struct TotalCase {
        const char* what;
        std::vector<const char*> sums;  // of rows 1 and 3
        const char* total;
    };
    // In the second case the cross is skipped: adding its stored -1 would give 99 instead of 100.
    const TotalCase cases[] = {
        {"two sums", {"100.50", "200"}, "300.50"},
        {"a cross adds nothing", {"100", "-1"}, "100"},
        {"no sums", {nullptr, nullptr}, "0"},
    };
    for (const TotalCase& c : cases) {
        const std::string key = keyOf(withBook());
        part1Sums(key, c.sums);
        totalPart1(part1, key);
        totalPart1(part1, key);  // a redraw again gives the same
        const auto rows = benefitRows(part1, key);
        // The total's own days are a cross, not 7 + 7.
        EXPECT_EQ(rows[2]["n1"].decimal(), db::Decimal(-1)) << c.what;
        EXPECT_EQ(rows[2]["n2"].decimal(), amt(c.total)) << c.what;
        EXPECT_EQ(rows[0]["n2"].decimal(), c.sums[0] ? amt(c.sums[0]) : db::Decimal()) << c.what;
        // The cases share one book. Without emptying it, withBook would add its rows a second time
        // and the next application would get six rows instead of three.
        book.zap();
    }
}

TEST_F(BenefitTest, Part2KeepsNoRowNumbered9999AndDeletingTouchesOnlyItsApplication) {
    const std::string first = keyOf(withBook()), second = keyOf(createBenefit(tables, {2011, 6, 1}, {}));
    const auto total = addPart2Row(part2, first);
    // The number has a leading blank and must still be recognised as the reserved one.
    part2.update(total, {{"nstr", " 9999"}});
    const auto person = addPart2Row(part2, first);
    const auto other = addPart2Row(part2, second);
    // The reserved row can't be deleted singly: the call hands back a refusal text and both rows
    // stay. dropReservedRows removes it and leaves the person's row, whose own deletion then
    // succeeds and returns nullopt.
    EXPECT_EQ(deletePart2Row(part2, total), std::string(kReservedRefused));
    EXPECT_EQ(benefitRows(part2, first).size(), 2u);
    dropReservedRows(part2, first);
    ASSERT_EQ(benefitRows(part2, first).size(), 1u);
    EXPECT_EQ(deletePart2Row(part2, person), std::nullopt);
    EXPECT_TRUE(benefitRows(part2, first).empty());

    deleteBenefit(tables, second);
    // Deletion marks the row, and get still returns it with its mark. The first application keeps
    // its head and its three part 1 rows.
    EXPECT_TRUE(part2.get(other)->deleted());
    EXPECT_EQ(benefitRows(part1, first).size(), 3u);
    EXPECT_EQ(heads.fetch().size(), 1u);
}

TEST_F(BenefitTest, TheHeaderComesFromTheOrganisation) {
    const auto recno = withBook();
    takeBenefitHeader(heads, recno,
                      {.rName = "Університет",
                       .address = "вул. Січова, 5",
                       .edrpou = "12345678",
                       .mfo = "305299",
                       .telef = "7460000",
                       .rs = "26001234  ",
                       .bank = " ПриватБанк ",
                       .nomerFss = "",
                       .nomerFss11 = ""});
    const db::Record head = *heads.get(recno);
    EXPECT_EQ(head["c1"].text(), "Університет");
    EXPECT_EQ(head["c5"].text(), "12345678");
    // The account's two trailing blanks stay and the bank's outer ones go, so with the joining
    // blank three stand between them.
    EXPECT_EQ(head["c7"].text(),
              "26001234   ПриватБанк");  // the account at its full width, a blank, the bank
    EXPECT_EQ(head["c8"].text(), "305299");
    EXPECT_EQ(head["c3"].text(), "");
    EXPECT_EQ(head["c4"].text(), "");
}

TEST_F(BenefitTest, TheLastRowsAskedForMoveOntoTheSignaturePage) {
    const std::string key = keyOf(withBook());
    for (const char* name : {"Перший", "Другий", "Третій"})
        part2.update(addPart2Row(part2, key), {{"cname", std::string(name)}});
    struct MoveCase {
        int asked;
        std::size_t body, moved;
    };
    // Asking for more rows than there are moves them all: 5 asked of 3 leaves none in the body.
    // The result has three tables in every case, even when one of them is empty.
    for (const MoveCase c : {MoveCase{0, 3, 0}, MoveCase{1, 2, 1}, MoveCase{5, 0, 3}}) {
        const auto tables = bol2Print(part2, benefitRows(part2, key), c.asked, {});
        ASSERT_EQ(tables.size(), 3u);
        EXPECT_EQ(tables[0].rows.size(), c.body) << c.asked;
        ASSERT_EQ(tables[1].rows.size(), c.moved) << c.asked;
        if (c.moved == 1) {
            // Rows are moved from the end of the list, so with one asked it is the third person
            // who goes.
            EXPECT_EQ(std::get<std::string>(tables[1].rows[0][3]), "Третій");
        }
        for (const auto& row : tables[1].rows) EXPECT_EQ(std::get<db::Decimal>(row.back()), db::Decimal(1));
    }
}

TEST_F(BenefitTest, BothLayoutsPrintTheApplication) {
    const auto recno = withBook();
    const std::string key = keyOf(recno);
    takeBenefitHeader(heads, recno, {.rName = "Університет"});
    part1Sums(key, {"120.50", nullptr});
    part2.update(addPart2Row(part2, key), {{"cname", std::string("Петренко")}});
    part2.update(addPart2Row(part2, key), {{"cname", std::string("Сидоренко")}});
    const BenefitPrintSettings s{.fondName = "Фонд соціального страхування", .boss = "Іваненко"};
    // Rendering uses the program's own report folder, so the layout and the tables made for it are
    // tested together; a name that differs between them would show here.
    const auto one = print::renderPrint(
        {.layout = "bol1", .tables = bol1Print(heads, *heads.get(recno), benefitRows(part1, key), s)},
        print::programRepFolder());
    ASSERT_TRUE(one.ok) << one.error;
    EXPECT_NE(one.html.find("Університет"), std::string::npos);
    EXPECT_NE(one.html.find("120.50"), std::string::npos);
    EXPECT_NE(one.html.find("Фонд соціального страхування"), std::string::npos);
    // One row is asked onto the signature page, so the second person has to come between the first
    // and the signatory.
    const auto two =
        print::renderPrint({.layout = "bol2", .tables = bol2Print(part2, benefitRows(part2, key), 1, s)},
                           print::programRepFolder());
    ASSERT_TRUE(two.ok) << two.error;
    // The last row stands after the first, on the signature page with the signatories.
    EXPECT_LT(two.html.find("Петренко"), two.html.find("Сидоренко"));
    EXPECT_LT(two.html.find("Сидоренко"), two.html.find("Іваненко"));
}

TEST(BenefitNumbers, TextsFollowNlAndTheCross) {
    struct NumberCase {
        const char* value;
        NumberColumn column;
        int nl;
        const char* text;
    };
    // nl decides how a zero reads: empty for 0, a number for 1, dashes for 2. A -1 becomes X in
    // the days and sum columns but stays the number -1.00 in part 2. Days are written without
    // decimals, the other columns with two.
    const NumberCase cases[] = {
        {"-1", NumberColumn::Days, 0, "X"},      {"-1", NumberColumn::Sum, 2, "X"},
        {"-1", NumberColumn::Part2, 0, "-1.00"}, {"0", NumberColumn::Days, 1, "0"},
        {"0", NumberColumn::Sum, 1, "0.00"},     {"0", NumberColumn::Part2, 1, "0.00"},
        {"0", NumberColumn::Sum, 0, ""},         {"0", NumberColumn::Part2, 2, "---"},
        {"14", NumberColumn::Days, 2, "14"},     {"1250.5", NumberColumn::Sum, 0, "1250.50"},
    };
    for (const NumberCase& c : cases) {
        std::string expected = c.text;
        // The texts are padded to 20 places, so X is followed by 19 blanks.
        expected.resize(20, ' ');
        EXPECT_EQ(numberText(amt(c.value), c.column, c.nl), expected) << c.value << " nl " << c.nl;
    }
}

TEST(BenefitNumbers, APeriodSplitsAtItsFirstDash) {
    using Split = std::pair<std::string, std::string>;
    EXPECT_EQ(splitPeriod("15.03.2011 - 10.04.2011"), (Split{"15.03.2011", "10.04.2011"}));
    EXPECT_EQ(splitPeriod(""), (Split{"", ""}));
    EXPECT_EQ(splitPeriod("1-2-3"), (Split{"1", "2-3"}));
    // Without a dash the whole text is taken as the end of the period, not as its start, and it
    // loses its outer blanks.
    EXPECT_EQ(splitPeriod(" 15.03.2011 "), (Split{"", "15.03.2011"}));
}

TEST(BenefitNumbers, TheRoubleEditionTakesItsOwnTemplates) {
    EXPECT_EQ(wordTemplates("грн").part1, "boln1.sab");
    // The label's leading blank doesn't hinder the match. For Word the part 1 template changes
    // while the main one stays; for Excel the main one changes.
    EXPECT_EQ(wordTemplates(" руб.").part1, "boln2.sab");
    EXPECT_EQ(wordTemplates(" руб.").main, "boln.sab");
    EXPECT_EQ(excelTemplates("руб").main, "boln_rus.sbx");
    EXPECT_EQ(excelTemplates("грн, руб").main, "boln.sbx");  // "руб" further on changes the label alone
    // The label test finds the word anywhere in the text, whereas the choice of templates depends
    // on how the text begins.
    EXPECT_TRUE(roubleLabel("грн, руб"));
    EXPECT_FALSE(roubleLabel("грн"));
}

TEST_F(BenefitTest, TheGeneratorTablesAreWrittenIn1251WithTheirTexts) {
    const std::string key = keyOf(withBook());
    // The first row's sum is a cross, so the total that follows is 250, not 249.
    part1Sums(key, {"-1", "250"});
    totalPart1(part1, key);
    const auto person = addPart2Row(part2, key);
    part2.update(person, {{"nstr", "1"},
                          {"cname", "Петренко"},
                          {"n4", "15.03.2011 - 10.04.2011"},
                          {"n5", amt("5")},
                          {"n7", amt("-1")}});
    const BenefitPrintSettings s{.fondName = "Фонд", .boss = "Іваненко", .nl = 2};
    // The application is the first one in this test's new database, hence record 1.
    writeBoln1(dir / "boln1.dbf", *heads.get(1), benefitRows(part1, key), s);
    writeBoln(dir / "boln.dbf", benefitRows(part2, key), s);

    const std::string one = test::readBytes(dir / "boln1.dbf");
    EXPECT_EQ(static_cast<unsigned char>(one[29]), 0xC9);  // code page 1251
    // The cross is stored with the padding that numberText gives it, filling 20 places.
    EXPECT_NE(one.find("X" + std::string(19, ' ')), std::string::npos);
    dbf::Reader r1(dir / "boln1.dbf");
    dbf::Row row;
    ASSERT_TRUE(r1.next(row));
    EXPECT_EQ(textOf(r1, row, "n1"), "7");
    EXPECT_EQ(textOf(r1, row, "fond_name"), "Фонд");
    ASSERT_TRUE(r1.next(row));
    EXPECT_EQ(textOf(r1, row, "n2"), "250.00");
    ASSERT_TRUE(r1.next(row));  // the total row: a cross of days, the 250 alone
    EXPECT_EQ(textOf(r1, row, "n1"), "X");
    EXPECT_EQ(textOf(r1, row, "n2"), "250.00");

    dbf::Reader r2(dir / "boln.dbf");
    ASSERT_TRUE(r2.next(row));
    EXPECT_EQ(textOf(r2, row, "n41"), "15.03.2011");
    EXPECT_EQ(textOf(r2, row, "n42"), "10.04.2011");
    EXPECT_EQ(textOf(r2, row, "n5"), "5.00");
    // n6 was not set on the row, so it counts as zero, and nl 2 turns it into dashes.
    EXPECT_EQ(textOf(r2, row, "n6"), "---");
    // In part 2 a -1 is an ordinary number and not a cross. Beside the text in n7, the table
    // carries the same value as a number in nn7.
    EXPECT_EQ(textOf(r2, row, "n7"), "-1.00");
    EXPECT_EQ(row.values[*r2.fieldIndex("nn7")], dbf::Value(amt("-1.00")));
    EXPECT_EQ(textOf(r2, row, "boss"), "Іваненко");
    // One person gives one record: unlike the part 1 table, this one gets no total row.
    EXPECT_FALSE(r2.next(row));
}

}  // namespace
}  // namespace pelt::reports::tax
