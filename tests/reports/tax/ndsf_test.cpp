/*
 * Tests the income tax declaration itself, without the payroll import: creating it, taking its
 * header again, totalling, deleting and printing. Creation copies the row book into rows tied to
 * the head by its pkey, and later steps find the rows through that key, so a test fills the book
 * first and then creates. The fixture gives each test a new database in a temporary folder, plus
 * the organisation data that fills the header.
 */
#include <gtest/gtest.h>

#include "framework/print/print_service.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "reports/tax/ndsf.h"
#include "schema/report_schema.h"
#include "support/temp_dir.h"

namespace pelt::reports::tax {
namespace {

db::Decimal amt(const char* text) { return *db::Decimal::parse(text); }

// Member order matters: the database path needs dir, the tables need db, and tables needs the
// three tables before it. Destruction runs in reverse, so the database goes before its folder.
struct NdsfTest : ::testing::Test {
    test::TempDir dir;
    db::Container db{dir / "kazna.db", db::OpenMode::OpenOrCreate};
    db::Table heads = make(ndsfMainTable());
    db::Table rows = make(ndsfAddTable());
    db::Table book = make(*schema::reportSchema().find("ndsf_spr"));
    IncomeTaxTables tables{heads, rows, book};
    IncomeTaxOrg org{.rName = "Університет",
                     .card = IncomeTaxOrg::Card{"вул. Січова, 5", "7460000", "49005", "056"},
                     .kodDpi = "2650",
                     .dpi = "ДПІ у м. Дніпро"};

    // The table has to exist in the database before it is opened, hence ensureTable first.
    db::Table make(const db::TableDecl& decl) {
        db::ensureTable(db, decl);
        return db::Table(db, decl);
    }
    void bookRow(const char* code, int section, const char* name, bool marked = false) {
        const auto recno =
            book.insert(db::FieldValues{{"nstr", code}, {"gr", db::Decimal(section)}, {"cname", name}});
        if (marked) book.markDeleted(recno);
    }
    std::string keyOf(std::int64_t recno) { return std::string((*heads.get(recno))["pkey"].text()); }
    // The amounts of the declaration's rows in stored order.
    std::vector<db::Decimal> amounts(const std::string& key) {
        std::vector<db::Decimal> out;
        for (const db::Record& r : incomeTaxRows(rows, key)) out.push_back(r["summe"].decimal());
        return out;
    }
};

// Of three book rows the marked one is left out, so two reach the declaration, with names trimmed
// and the book's gr stored as gr_id. h1 and h2 come from the start date: 5 March 2011 gives 03 and
// 2011.
TEST_F(NdsfTest, CreateCopiesTheUnmarkedBookRowsAndTakesTheHeader) {
    bookRow("01", 1, "  Нараховано доходу  ");
    bookRow("02", 1, "Вилучений рядок", true);
    bookRow("11.1", 2, "Рядок 11.1");
    const auto recno = createIncomeTax(tables, {2011, 3, 5}, {2011, 12, 31}, 3, org);
    const db::Record head = *heads.get(recno);
    const auto lines = incomeTaxRows(rows, keyOf(recno));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["cname"].text(), "Нараховано доходу");
    EXPECT_EQ(rowCode(lines[1]), "11.1");
    EXPECT_EQ(lines[1]["gr_id"].decimal(), db::Decimal(2));
    EXPECT_EQ(head["h1"].text(), "03");
    EXPECT_EQ(head["h2"].text(), "2011");
    EXPECT_EQ(head["h5"].text(), "Університет");
    EXPECT_EQ(head["h9"].text(), "вул. Січова, 5");
    EXPECT_EQ(head["h12"].text(), "056");
    EXPECT_EQ(head["h25"].text(), "2650");
    EXPECT_TRUE(head["l1"].logical());
    EXPECT_TRUE(head["l7"].logical());
    EXPECT_EQ(incomeTaxListLine(head), "05/03/2011 - 31/12/2011 група 3");

    // The book changed afterwards reaches only new declarations; an empty book gives none.
    book.zap();
    const auto second = createIncomeTax(tables, {2011, 4, 1}, {2011, 4, 30}, 0, org);
    EXPECT_TRUE(incomeTaxRows(rows, keyOf(second)).empty());
    EXPECT_EQ(incomeTaxRows(rows, keyOf(recno)).size(), 2u);
}

TEST_F(NdsfTest, TakingTheHeaderAgainClearsTheOtherKindsAndKeepsTheOfficeWithoutSettings) {
    const auto recno = createIncomeTax(tables, {2011, 3, 5}, {2011, 3, 31}, 0, org);
    heads.update(recno, {{"l1", false}, {"l5", true}, {"l8", true}, {"h25", "1111"}, {"h24", "Стара"}});
    // With no card the address fields are emptied, but with no tax office set the stored h24 and
    // h25 stay. Reading a missing office as empty text would wipe them.
    IncomeTaxOrg bare{.rName = "Інша назва"};
    takeHeader(heads, recno, bare);
    const db::Record head = *heads.get(recno);
    EXPECT_TRUE(head["l1"].logical());
    EXPECT_FALSE(head["l5"].logical());
    EXPECT_TRUE(head["l8"].logical());  // kept
    EXPECT_EQ(head["h9"].text(), "");   // no card: the address fields empty
    EXPECT_EQ(head["h13"].text(), "");
    EXPECT_EQ(head["h25"].text(), "1111");
    EXPECT_EQ(head["h24"].text(), "Стара");
    EXPECT_EQ(head["h5"].text(), "Інша назва");
}

TEST_F(NdsfTest, TheBookAddsARowOnlyWithSectionNameAndCode) {
    struct Case {
        const char* code;
        int section;
        const char* name;
        std::string_view refusal;  // empty: added
    };
    // The order of the checks shows here: the first case lacks section, name and code and is
    // refused for the section, and the second lacks name and code and is refused for the name.
    // Text of blanks counts as missing.
    const Case cases[] = {
        {"", 0, "", kBookNoSection},
        {"", 2, "  ", kBookNoName},
        {"  ", 2, "Рядок", kBookNoCode},
        {" 11.1 ", 2, " Рядок 11.1 ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const auto added = addIncomeTaxBookRow(book, c.code, c.section, c.name);
        if (!c.refusal.empty()) {
            EXPECT_EQ(std::get<std::string>(added), c.refusal);
            continue;
        }
        const db::Record row = *book.get(std::get<std::int64_t>(added));
        EXPECT_EQ(row["nstr"].text(), "11.1");
        EXPECT_EQ(row["cname"].text(), "Рядок 11.1");
        EXPECT_EQ(row["gr"].decimal(), db::Decimal(2));
    }
    // The three refusals must leave no record behind, so the one accepted row is the whole book.
    EXPECT_EQ(book.count(), 1);
}

// markClick returns the states to set, not just the clicked one. Among l1 to l6 a click clears the
// other five, and unticking l5 leaves the six clear, with no fallback to l1. l7 and l8 mirror each
// other: unticking l7 ticks l8.
TEST(NdsfMarks, KindsAreExclusiveAndThePersonMarksOpposite) {
    using States = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(
        markClick("l5", true),
        (States{{"l1", false}, {"l2", false}, {"l3", false}, {"l4", false}, {"l5", true}, {"l6", false}}));
    EXPECT_EQ(
        markClick("l5", false),
        (States{{"l1", false}, {"l2", false}, {"l3", false}, {"l4", false}, {"l5", false}, {"l6", false}}));
    EXPECT_EQ(markClick("l7", true), (States{{"l7", true}, {"l8", false}}));
    EXPECT_EQ(markClick("l7", false), (States{{"l7", false}, {"l8", true}}));
    EXPECT_EQ(markClick("l8", true), (States{{"l8", true}, {"l7", false}}));
}

TEST_F(NdsfTest, RowSevenIsThreePlusFiveMinusSix) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> lines;  // code, amount
        std::vector<const char*> expected;
    };
    // The old amount of row 07 is overwritten: 100 + 20 - 30 = 90 replaces 5, and with none of the
    // three present it becomes 0. Repeated codes are summed, 1.50 + 2.25 = 3.75, and both rows 07
    // get the result. Blanks around a code are ignored, and a missing row 07 is not added.
    const Case cases[] = {
        {"example",
         {{"03", "100.00"}, {"05", "20.00"}, {"06", "30.00"}, {"07", "5.00"}},
         {"100.00", "20.00", "30.00", "90.00"}},
        {"none of the three", {{"07", "5.00"}, {"08", "1.00"}}, {"0", "1.00"}},
        {"two 03 and two 07, blanks",
         {{" 03 ", "1.50"}, {"03", "2.25"}, {"07", "0"}, {"07 ", "9"}},
         {"1.50", "2.25", "3.75", "3.75"}},
        {"no row 07", {{"03", "4.00"}, {"06", "1.00"}}, {"4.00", "1.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The book is empty in this test, so the declaration starts without rows and holds just
        // those inserted below.
        const auto recno = createIncomeTax(tables, {2011, 1, 1}, {2011, 1, 31}, 0, org);
        const std::string key = keyOf(recno);
        for (const auto& [code, amount] : c.lines)
            rows.insert(db::FieldValues{{"ndsf_main_id", key}, {"nstr", code}, {"summe", amt(amount)}});
        totalRow07(rows, key);
        totalRow07(rows, key);  // a second press gives the same
        std::vector<db::Decimal> expected;
        for (const char* e : c.expected) expected.push_back(amt(e));
        EXPECT_EQ(amounts(key), expected);
    }
}

// The head is marked and can still be read by its number, while its rows drop out of
// incomeTaxRows. The second declaration keeps its row because deletion goes by key.
TEST_F(NdsfTest, DeleteMarksTheHeadWithItsRowsOnly) {
    bookRow("01", 1, "Рядок");
    const auto first = createIncomeTax(tables, {2011, 1, 1}, {2011, 1, 31}, 0, org);
    const auto second = createIncomeTax(tables, {2011, 2, 1}, {2011, 2, 28}, 0, org);
    deleteIncomeTax(tables, keyOf(first));
    EXPECT_TRUE(heads.get(first)->deleted());
    EXPECT_TRUE(incomeTaxRows(rows, keyOf(first)).empty());
    EXPECT_EQ(incomeTaxRows(rows, keyOf(second)).size(), 1u);
}

TEST_F(NdsfTest, PrintPadsTheStaffCountsAndNamesTheSections) {
    bookRow("01", 1, "Рядок 01");
    // Section 4 lies outside the named sections; its row must still be printed, with an empty
    // gr_name.
    bookRow("16", 4, "Рядок поза розділами");
    const auto recno = createIncomeTax(tables, {2011, 1, 1}, {2011, 1, 31}, 0, org);
    heads.update(recno, {{"h27", " 15"}});
    org.bossIdkod = "1234567890";
    const auto data = incomeTaxPrint(tables, *heads.get(recno), org);
    ASSERT_EQ(data.size(), 3u);
    const print::PrintTable& rep = data[0];
    ASSERT_EQ(rep.rows.size(), 2u);
    // Finds a column by its field name, so the checks do not depend on column order. An unknown
    // name is reported as a failure and gives empty text.
    const auto value = [&](std::size_t row, const std::string& name) {
        for (std::size_t i = 0; i < rep.fields.size(); ++i)
            if (rep.fields[i].name == name) return std::get<std::string>(rep.rows[row][i]);
        ADD_FAILURE() << name;
        return std::string();
    };
    // Counts are trimmed and filled with zeros to seven digits, so " 15" becomes 0000015 and an
    // empty count becomes seven zeros.
    EXPECT_EQ(value(0, "h27"), "0000015");
    EXPECT_EQ(value(0, "h28"), "0000000");
    EXPECT_EQ(value(0, "gr_name"), "Показники");
    EXPECT_EQ(value(1, "gr_name"), "");
    EXPECT_EQ((*heads.get(recno))["h27"].text(), " 15");  // stored value unchanged

    // Renders with the program's own layout, so the field names in the print tables have to fit it
    // for the four texts below to appear.
    const auto page = print::renderPrint({.layout = "ndsf", .tables = data}, print::programRepFolder());
    ASSERT_TRUE(page.ok) << page.error;
    for (const char* text : {"0000015", "Рядок 01", "1234567890", "Університет"})
        EXPECT_NE(page.html.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace pelt::reports::tax
