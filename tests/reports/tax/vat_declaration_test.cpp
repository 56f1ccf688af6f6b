// The VAT declaration: creation from the row book, the fourteen totalling steps by position and the
// print values.
#include "reports/tax/vat_declaration.h"

#include "framework/print/print_service.h"
#include "reports/tax/nds_book.h"
#include "support/rendered_layout.h"
#include "tax_fixture.h"

namespace pelt::reports::tax {
namespace {

// A new database and new tables stand behind every test here, so record numbers start afresh and
// one test's rows can't reach another. Tests that need a book with changed or marked rows prepare
// it before calling create.
struct Declaration : ::testing::Test {
    test::TaxDb t;
    // Member order matters: t must be built first because the tables come from it, and the
    // DeclarationTables below is put together from these three.
    db::Table heads = t.table("nds_main"), lines = t.table("nds_add"), book = t.table("nds_spr");
    DeclarationTables tables{heads, lines, book};

    // Fills the book just when it is empty, so a book prepared by the test is kept and the row
    // count passed in then has no effect. Returns the head's pkey, not its record number, because
    // the lines are looked up by that key.
    std::string create(int rows) {
        if (book.count() == 0) test::fillBook(book, rows);
        const auto recno = createDeclaration(tables, {2009, 3, 31});
        return std::string((*heads.get(recno))["pkey"].text());
    }
    // Positions count from 1 in the order declarationLines returns, hence the minus one; a
    // position past the end throws from at(). The record is a copy, so nothing is stored until
    // update.
    void set(const std::string& key, int position, const char* column, const char* value) {
        db::Record line = declarationLines(lines, key).at(position - 1);
        line[column] = value;
        lines.update(line);
    }
    // Reads the lines again on every call, so a check sees what totalDeclaration stored and not a
    // record held from before.
    std::string cell(const std::string& key, int position, const char* column) {
        return std::string(declarationLines(lines, key).at(position - 1)[column].text());
    }
};

// A comma and a point both separate decimals, and text after a leading number is dropped. A cross
// counts as 0 in sums but prints as X, in Latin or Cyrillic and in either case. Printing rounds
// halves away from zero, -2.5 to -3, and whatever rounds to 0 becomes two dashes: -0.4 keeps its
// amount but prints as "--".
TEST(DeclarationCells, ReadAndPrintAlikeWithCommaOrPoint) {
    struct Case {
        const char* cell;
        const char* amount;
        const char* printed;
    };
    for (const Case& c : {Case{"12,7", "12.7", "13"},
                          {"  4.4", "4.4", "4"},
                          {"-0.4", "-0.4", "--"},
                          {"x", "0", "X"},
                          {"х", "0", "X"},
                          {"Х ", "0", "X"},
                          {"", "0", "--"},
                          {"7 грн", "7", "7"},
                          {"-2,5", "-2.5", "-3"},
                          {"abc", "0", "--"}}) {
        EXPECT_EQ(cellAmount(c.cell), test::amt(c.amount)) << c.cell;
        EXPECT_EQ(printCell(c.cell), c.printed) << c.cell;
    }
}

TEST(DeclarationLabels, CodeAndThreeWrappedNameLines) {
    // The first paragraph has 56 characters and breaks before "kappa", after 50. Line breaks in
    // the name are kept and the double blank is squeezed. With "second paragraph" the three lines
    // are used up, so "third" and "fourth" are lost.
    const std::string name =
        "Alpha beta gamma delta epsilon zeta eta theta iota kappa\nsecond  paragraph\nthird\nfourth";
    EXPECT_EQ(nameLines(name), (std::vector<std::string>{"Alpha beta gamma delta epsilon zeta eta theta iota",
                                                         "kappa", "second paragraph"}));
    EXPECT_EQ(lineLabel(" 01.1 ", name),
              "01.1 Alpha beta gamma delta epsilon zeta eta theta iota kappa second paragraph");
    // The label joins the code and three name lines with single blanks. Two missing lines still
    // bring their blanks, which gives the two at the end.
    EXPECT_EQ(lineLabel("5", "Один"), "5 Один  ");
}

TEST_F(Declaration, CreationCopiesTheUnmarkedBookRowsInOrder) {
    // The book is filled before create so that row 2 can be changed and row 3 marked first; create
    // then leaves it alone.
    test::fillBook(book, 5);
    book.update(2, {{"col1", "X"}});
    book.markDeleted(3);
    const std::string key = create(5);
    const auto rows = declarationLines(lines, key);
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[1]["cname"].text(), "02 Рядок 02");  // stored without its trailing blanks
    EXPECT_EQ(rows[1]["col1"].text(), "X");
    EXPECT_EQ(rows[2]["cname"].text(), "04 Рядок 04");  // the marked row 3 left out: 4 is position 3
    // Each copied line holds the pkey of its book row in "add". The position can't serve as the
    // link, since the marked row has already shifted it.
    EXPECT_EQ(rows[2]["add"], (*book.get(4))["pkey"]);

    // Deleting takes the head and its lines but leaves the book, so the next creation again copies
    // 4 of the 5 rows.
    deleteDeclaration(tables, key);
    EXPECT_TRUE(declarationLines(lines, key).empty());
    EXPECT_EQ(heads.count(), 0);
    EXPECT_EQ(declarationLines(lines, create(5)).size(), 4U);
}

TEST_F(Declaration, FourteenStepsByPosition) {
    // The second declaration comes from the same book and gets no amounts. It is there to show at
    // the end that totalling keeps to the lines of its own key.
    const std::string key = create(67), other = create(67);
    // Besides plain amounts, the input has crosses that must add 0 (6, 27), a cross in a total
    // cell that must be overwritten (7), and old values in 44 and 67 that must outlast the first
    // run.
    for (auto [pos, col, value] : std::vector<std::tuple<int, const char*, const char*>>{
             {1, "col1", "100"},   {1, "col2", "20"},   {3, "col1", "10"},  {4, "col1", "5,5"},
             {5, "col1", "7"},     {6, "col1", "X"},    {9, "col2", "3"},   {10, "col2", "4.4"},
             {12, "col2", "12,7"}, {20, "col2", "10"},  {26, "col2", "2"},  {27, "col2", "х"},
             {29, "col2", "1"},    {37, "col2", "5"},   {13, "col2", "50"}, {38, "col2", "30"},
             {47, "col1", "6"},    {49, "col1", "9"},   {50, "col1", "4"},  {54, "col1", "1"},
             {55, "col1", "2"},    {56, "col1", "3"},   {57, "col1", "4"},  {60, "col1", "2"},
             {61, "col1", "3"},    {44, "col1", "999"}, {67, "col1", "77"}, {7, "col1", "X"}})
        set(key, pos, col, value);
    // An empty result means no step was skipped: with 67 lines, the highest position the steps
    // write to exists. Later steps read earlier totals: 17 and 41 give 43, 43 goes into 48, and 48
    // less 53 gives 58 and 63. In another order they would work on the previous run's figures.
    EXPECT_TRUE(totalDeclaration(lines, key).empty());
    using Expect = std::tuple<int, const char*, const char*>;
    // Compares the stored text, so the rounding to whole numbers is checked as well: 122.5 must be
    // stored as 123 and 7.4 as 7.
    const auto check = [&](std::initializer_list<Expect> expected) {
        for (auto [pos, col, value] : expected) EXPECT_EQ(cell(key, pos, col), value) << pos << col;
    };
    // 100 + 10 + 5.5 + 7 + 0 = 122.5; 100 + 10 + 5.5 = 115.5; 20 + 3 + 4.4 + 12.7 = 40.1; 10 + 2 + 1 + 5
    // = 18.
    check({{7, "col1", "123"},
           {8, "col1", "116"},
           {17, "col2", "40"},
           {41, "col2", "18"},
           // 40 - 18 = 22 into 43, 44 kept; 3 + 4.4; 22 + 6; 9 - 4; 1 + 2 + 3 + 4
           {43, "col1", "22"},
           {44, "col1", "999"},
           {46, "col1", "7"},
           {48, "col1", "28"},
           {52, "col1", "5"},
           {53, "col1", "10"},
           // 28 - 10 = 18 into 58 and 63; 2 + 3; 18 - 5; 50 - 30 = 20 into 66, 67 kept
           {58, "col1", "18"},
           {59, "col1", "5"},
           {62, "col1", "13"},
           {63, "col1", "18"},
           {66, "col1", "20"},
           {67, "col1", "77"}});

    // Credit above liabilities, a nil difference in step 14 and a non-positive one in steps 10 and 13.
    set(key, 20, "col2", "100");
    set(key, 38, "col2", "50");
    set(key, 47, "col1", "-18");
    // The second run works on the cells the first one left, with nothing cleared between. That is
    // how a kept cell shows: 43 still holds 22 although the difference went to 44 as -68. A nil
    // difference counts as not positive: 50 - 50 = 0 replaces the 77 in 67, and 66 stays at 20.
    EXPECT_TRUE(totalDeclaration(lines, key).empty());
    // 41 = 100 + 2 + 1 + 5 = 108; D = 40 - 108; 48 = 22 (kept) - 18 = 4; 4 - 10 < 0: 58, 63 kept.
    check({{41, "col2", "108"},
           {44, "col1", "-68"},
           {43, "col1", "22"},
           {48, "col1", "4"},
           {58, "col1", "18"},
           {63, "col1", "18"},
           {62, "col1", "13"},
           {66, "col1", "20"},
           {67, "col1", "0"}});
    // The untouched declaration must still have empty cells, not zeros.
    for (const db::Record& line : declarationLines(lines, other)) {
        EXPECT_EQ(line["col1"].text(), "");
        EXPECT_EQ(line["col2"].text(), "");
    }
}

TEST_F(Declaration, AShortDeclarationSkipsAndListsTheStepsBeyondIt) {
    const std::string key = create(10);
    set(key, 1, "col1", "1");
    set(key, 3, "col1", "2");
    // Ten lines hold the targets of steps 1 and 2, positions 7 and 8, but not those of the later
    // steps. The steps that fit are still carried out, 1 + 2 = 3 in both cells, and the rest come
    // back by number in ascending order.
    std::vector<int> expected;
    for (int s = 3; s <= 14; ++s) expected.push_back(s);
    EXPECT_EQ(totalDeclaration(lines, key), expected);
    EXPECT_EQ(cell(key, 7, "col1"), "3");
    EXPECT_EQ(cell(key, 8, "col1"), "3");
    // The message lists the step numbers separated by blanks. With nothing skipped it is empty, so
    // a caller can test the text itself.
    EXPECT_NE(skippedStepsMessage(expected).find(" 3 4 5"), std::string::npos);
    EXPECT_EQ(skippedStepsMessage({}), "");
}

TEST_F(Declaration, PrintValuesAndRows) {
    const std::string key = create(6);
    // The head created first in a new table is record 1. It is read back after the update so that
    // headerValues gets the stored values, not the ones typed here.
    db::Record head = *heads.get(1);
    head["h1"] = true;
    head["h3"] = "2009";
    head["h5"] = "3";
    head["h10"] = "12345";
    head["h13"] = " 1/2/2009";
    head["h19"] = db::Decimal(1001);
    head["h23"] = " Київ ";
    heads.update(head);
    head = *heads.get(1);
    const auto v = headerValues(head);
    ASSERT_EQ(v.size(), 80U);
    // Names in the result are print cells, not head fields, and the two numberings differ: field
    // h5 prints in h9, h13 in h47 and h23 in h80.
    EXPECT_EQ(v.at("h1"), "X");
    EXPECT_EQ(v.at("h2"), "");
    // The year is spread one digit to a cell. The same holds for 12345 from field h10, whose last
    // digit falls in h24 and leaves blanks in the cells after it.
    EXPECT_EQ(v.at("h3") + v.at("h4") + v.at("h5") + v.at("h6"), "2009");
    EXPECT_EQ(v.at("h9"), "3");
    EXPECT_EQ(v.at("h10"), " ");
    EXPECT_EQ(v.at("h24") + v.at("h25") + v.at("h26") + v.at("h27"), "5   ");
    EXPECT_EQ(v.at("h47"), " 1/2/2009");
    // Five cells for a four-digit number: the postcode is aligned to the right and the first cell
    // holds a blank, not a 0.
    EXPECT_EQ(v.at("h71") + v.at("h72") + v.at("h73") + v.at("h74") + v.at("h75"), " 1001");
    EXPECT_EQ(v.at("h80"), "Київ");

    set(key, 1, "col1", "12,7");
    set(key, 2, "col2", "x");
    // These book changes come after the declaration was created. Code, name and section are
    // therefore taken from the book at print time, while the amounts come from the declaration's
    // own lines.
    book.update(5, {{"cnum", "00"}, {"cname", "Новий"}});  // renamed in the book: the print follows it
    book.update(2, {{"rozdil", db::Decimal(3)}});
    book.markDeleted(6);  // drops out of the print
    const auto print = declarationPrint(tables, head);
    ASSERT_EQ(print.size(), 2U);
    const auto& rep = print[1].rows;
    ASSERT_EQ(rep.size(), 5U);
    // std::get throws if a field isn't text, so the row checks also pin the type. Fields 1 to 4
    // are code, name and the two amount columns.
    const auto text = [&](std::size_t row, std::size_t field) {
        return std::get<std::string>(rep[row][field]);
    };
    EXPECT_EQ(text(0, 1), "00");  // section 1 by code: 00, 01, 03, 04, then section 3: 02
    EXPECT_EQ(text(0, 2), "Новий");
    EXPECT_EQ(text(1, 1), "01");
    EXPECT_EQ(text(1, 2), "Рядок 01");
    EXPECT_EQ(text(1, 3), "13");
    EXPECT_EQ(text(1, 4), "--");
    // Both cells are empty in the declaration, like the one above that prints "--", yet these two
    // rows print 0.
    EXPECT_EQ(text(2, 4), "0");  // the third and fourth rows
    EXPECT_EQ(text(3, 4), "0");
    EXPECT_EQ(text(4, 1), "02");
    EXPECT_EQ(text(4, 4), "X");
}

// The address line of the print: the typed postcode in its five cells, else the address's own, else
// nothing (never a 0).
TEST_F(Declaration, ThePrintedPostcodeIsTypedOrTheAddresssOrNone) {
    struct Case {
        const char* address;
        std::int64_t postcode;
        const char* line;
    };
    // One declaration serves all three cases; each rewrites the address and postcode of record 1.
    // A stored postcode of 0 stands for none typed, which lets the 49000 at the head of the
    // address take its place.
    create(6);
    for (const Case& c :
         {Case{"м. Київ, вул. Хрещатик, 1", 1001,
               "06 Місце знаходження платника: м. Київ, вул. Хрещатик, 1 &nbsp; Поштовий індекс 1 0 0 1 "
               "Телефон:"},
          {"49000, м. Дніпро, вул. Січова, 5", 0,
           "06 Місце знаходження платника: 49000, м. Дніпро, вул. Січова, 5 &nbsp; Поштовий індекс 4 9 0 0 0 "
           "Телефон:"},
          {"м. Київ, вул. Хрещатик, 1", 0,
           "06 Місце знаходження платника: м. Київ, вул. Хрещатик, 1 &nbsp; Поштовий індекс Телефон:"}}) {
        db::Record head = *heads.get(1);
        head["h18"] = c.address;
        head["h19"] = db::Decimal(c.postcode);
        heads.update(head);
        const print::PrintResult page = print::renderPrint(
            {.layout = "nds", .tables = declarationPrint(tables, *heads.get(1))}, print::programRepFolder());
        ASSERT_TRUE(page.ok) << page.error;
        const std::string text = test::renderedText(page.html);
        // Cuts the line from its number to the end of the next "Телефон:". The check on from must
        // come first, since substr throws when it starts at npos.
        const auto from = text.find("06 Місце");
        ASSERT_NE(from, std::string::npos);
        EXPECT_EQ(text.substr(from, text.find("Телефон:", from) + std::string("Телефон:").size() - from),
                  c.line)
            << c.address;
    }
}

TEST_F(Declaration, ABookLineAddedLastAndAMarkedOneMoveLaterPositions) {
    test::fillBook(book, 3);
    // The result holds either a refusal text or the new record number, and std::get throws on the
    // wrong one. Each refused call has a single fault, blanks counting as empty, and the count of
    // 3 shows that none of them stored a row.
    EXPECT_EQ(std::get<std::string>(addNdsBookRow(book, "  ", 1, "Назва")), kNoCode);
    EXPECT_EQ(std::get<std::string>(addNdsBookRow(book, "04", 0, "Назва")), kNoSection);
    EXPECT_EQ(std::get<std::string>(addNdsBookRow(book, "04", 2, " ")), kNoName);
    EXPECT_EQ(book.count(), 3);
    ASSERT_EQ(std::get<std::int64_t>(addNdsBookRow(book, " 04 ", 7, " Нова ")), 4);
    book.markDeleted(2);
    // The book already has rows, so the 4 passed here fills nothing: 3 rows plus the added one
    // less the marked one give 3 lines. The blanks typed around the code and name are gone from
    // the copied "04 Нова".
    const auto rows = declarationLines(lines, create(4));
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[1]["cname"].text(), "03 Рядок 03");  // one position earlier
    EXPECT_EQ(rows[2]["cname"].text(), "04 Нова");
    EXPECT_EQ(rows[2]["rozdil"].decimal(), db::Decimal(7));  // an unchecked section is still copied
}

}  // namespace
}  // namespace pelt::reports::tax
