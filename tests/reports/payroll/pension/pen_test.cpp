/*
 * Checks the pension-fund report's functions without any window, on a database in a temporary
 * folder. A head is created for a date and known by the key createHead returns; annex rows are
 * stored under that key, and annexPrint joins the two into tables that renderPrint turns into a
 * page. Several heads share the same tables, so deleting or printing one must not reach the rows
 * of another. The type and row books are tested on tables of their own.
 */
#include <gtest/gtest.h>

#include "framework/print/print_service.h"
#include "framework/rowbook/row_book.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "reports/payroll/pension/pen_books.h"
#include "reports/payroll/pension/pen_report.h"
#include "reports/payroll/pension/pen_tables.h"
#include "schema/report_schema.h"
#include "support/installed_layouts.h"
#include "support/rendered_layout.h"
#include "support/temp_dir.h"

namespace pelt::reports::payroll::pension {
namespace {

// The text has to be a valid number, since the parse result is dereferenced at once.
db::Decimal amt(const char* t) { return *db::Decimal::parse(t); }

// Members are initialised in the order written: the folder, the database in it, then the tables
// made through db. Destruction runs backwards, so the database is closed before its folder goes.
struct Pension : ::testing::Test {
    test::TempDir dir;
    db::Container db{dir / "kazna.db", db::OpenMode::OpenOrCreate};
    // ensureTable comes first, so that the Table opens on a table that exists in the new database.
    db::Table table(const db::TableDecl& decl) {
        db::ensureTable(db, decl);
        return db::Table(db, decl);
    }
    db::Table heads = table(penTable());
    db::Table annex = table(penDodTable());
    db::Table types = table(*schema::reportSchema().find("pen_tp"));
    db::Table rows = table(*schema::reportSchema().find("pen_spr"));

    // The text of a print table's field in a row.
    static std::string value(const print::PrintTable& t, std::size_t row, std::string_view field) {
        for (std::size_t i = 0; i < t.fields.size(); ++i)
            if (t.fields[i].name == field) {
                const auto& v = t.rows.at(row)[i];
                if (const auto* s = std::get_if<std::string>(&v)) return *s;
                if (const auto* d = std::get_if<db::Decimal>(&v)) return d->toString(2);
            }
        return "<none>";
    }
};

TEST_F(Pension, TheTypeBookRefusesARowWithoutNameOrNumberAndTakesAUsedNumber) {
    using R = TypeRefusal;
    struct Case {
        const char *name, *number;
        // The reasons expected, name before number; an empty list means the row is stored.
        std::vector<R> refused;
    };
    const std::vector<Case> cases = {
        {"", "", {R::NoName, R::NoNumber}}, {"  ", "3", {R::NoName}}, {"Звіт", "", {R::NoNumber}},
        {"Звіт", "x", {R::NoNumber}},       {" Звіт ", "3", {}},      {"Другий", "3", {}}};
    // The cases share one table, so the last one finds number 3 already taken by the one before
    // it.
    for (const Case& c : cases)
        EXPECT_EQ(addType(types, c.name, c.number, " примітка "), c.refused) << c.name;
    const auto all = types.fetch();
    // Only the last two cases were stored; the four refused ones wrote nothing.
    ASSERT_EQ(all.size(), 2u);
    // The spaces typed around the name and the comment are not stored.
    EXPECT_EQ(all[0]["cname"].text(), "Звіт");
    EXPECT_EQ(all[0]["ccomment"].text(), "примітка");
    EXPECT_EQ(all[1]["id"].decimal(), amt("3"));
}

TEST_F(Pension, DeleteTwiceInABookLeavesTheRowUnmarked) {
    addType(types, "Б", "2", "");
    addType(types, "А", "1", "");
    const auto choices = typeChoices(types);
    ASSERT_EQ(choices.size(), 2u);
    // The choices are not in the order of adding: А was added second.
    EXPECT_EQ(choices[0].name, "А");
    const std::int64_t r = addBookRow(rows, "010", true, "Рядок", choices[0].id);
    framework::rowbook::toggleBookMark(rows, r);
    EXPECT_TRUE(rows.get(r)->deleted());
    framework::rowbook::toggleBookMark(rows, r);
    EXPECT_FALSE(rows.get(r)->deleted());
    // lerr is still true after both toggles.
    EXPECT_TRUE((*rows.get(r))["lerr"].logical());
}

TEST_F(Pension, DeletingAHeadOrItsAnnexTouchesThatHeadOnly) {
    const std::string old = createHead(heads, {2006, 12, 31});
    const std::string next = createHead(heads, {2007, 1, 1});
    const auto list = headList(heads);
    ASSERT_EQ(list.size(), 2u);
    // The later date is listed first.
    EXPECT_EQ(list[0].date, "01/01/2007");
    EXPECT_EQ(list[0].key, next);
    for (int i = 0; i < 2; ++i) addAnnexRow(annex, old);
    for (int i = 0; i < 3; ++i) addAnnexRow(annex, next);
    // Returns the number of rows deleted, here the two under old; the three under next stay.
    EXPECT_EQ(deleteAnnex(annex, old), 2);
    EXPECT_TRUE(annexRows(annex, old).empty());
    EXPECT_EQ(annexRows(annex, next).size(), 3u);
    // Gives old a row again, so that deleting next can be seen to spare it.
    addAnnexRow(annex, old);
    deleteHead(heads, annex, next);
    EXPECT_TRUE(annexRows(annex, next).empty());
    EXPECT_EQ(annexRows(annex, old).size(), 1u);
    ASSERT_EQ(headList(heads).size(), 1u);
    EXPECT_EQ(headList(heads)[0].key, old);
    deleteHead(heads, annex, "");
    EXPECT_EQ(headList(heads).size(), 1u);
}

TEST_F(Pension, TheAnnexPrintJoinsTheHeadWithItsRowsAndChoosesTheLayoutByDate) {
    const std::string key = createHead(heads, {2006, 12, 31});
    // findHead turns the key into the record number that update and annexPrint take.
    const std::int64_t head = *findHead(heads, key);
    heads.update(head, {{"zoborgst", amt("1500")}, {"totalsum", amt("98000.50")}});
    EXPECT_EQ(annexLayout({2006, 12, 31}), "dod23a");
    EXPECT_EQ(annexLayout({2007, 1, 1}), "dod23a2007");

    // A head without annex rows still yields one joined row, with its annex fields empty.
    const auto alone = annexPrint(heads, annex, head);
    ASSERT_EQ(alone[1].name, "tmp");
    ASSERT_EQ(alone[1].rows.size(), 1u);
    EXPECT_EQ(value(alone[1], 0, "zoborgst"), "1500.00");
    EXPECT_EQ(value(alone[1], 0, "monthi2"), "");
    EXPECT_EQ(value(alone[1], 0, "MyMonth"), "Грудень");
    EXPECT_EQ(value(alone[1], 0, "MyYear"), "2006");

    const std::int64_t second = addAnnexRow(annex, key);
    // Added first but numbered 2, so the order checked below is not the order of adding.
    annex.update(second, {{"monthi2", "листопад"}, {"nstr", 2}, {"fond", amt("1000")}});
    const std::int64_t first = addAnnexRow(annex, key);
    annex.update(first, {{"monthi2", "жовтень"}, {"nstr", 1}});
    // A third row, marked deleted: the join leaves it out and has two rows.
    annex.markDeleted(addAnnexRow(annex, key));
    const auto joined = annexPrint(heads, annex, head);
    ASSERT_EQ(joined[1].rows.size(), 2u);
    EXPECT_EQ(value(joined[1], 0, "monthi2"), "жовтень");
    EXPECT_EQ(value(joined[1], 1, "monthi2"), "листопад");
    EXPECT_EQ(value(joined[1], 1, "fond"), "1000.00");
    // The head's amounts are repeated on the joined rows, while the first table keeps the head as
    // a single row.
    EXPECT_EQ(value(joined[1], 1, "totalsum"), "98000.50");
    ASSERT_EQ(joined[0].rows.size(), 1u);

    // Both layouts are rendered from the same tables, whichever one the date would choose, so the
    // joined fields have to serve both.
    for (const char* layout : {"dod23a", "dod23a2007"}) {
        const auto page = print::renderPrint({.layout = layout, .tables = joined}, print::programRepFolder());
        ASSERT_TRUE(page.ok) << page.error;
        for (const char* text : {"Грудень", "2006", "1500.00", "98000.50", "жовтень", "листопад", "1000.00"})
            EXPECT_NE(page.html.find(text), std::string::npos) << layout << " " << text;
    }
}

// The layout chosen by the head's date, at the ends of September and December of 2026 and of 2006 (the
// older layout's last year): part I once, every annex row with its amounts, the head's own month.
TEST_F(Pension, EachAnnexLayoutPrintsPartOneEveryRowAndTheHeadsMonth) {
    std::set<std::string> printed;
    // The trailing underscore keeps the fixture's heads table visible, which the loop still needs.
    const struct {
        text::Date date;
        const char* month;
    } heads_[] = {{{2026, 9, 30}, "за Вересень 2026 року"},
                  {{2026, 12, 31}, "за Грудень 2026 року"},
                  {{2006, 9, 30}, "за Вересень 2006 року"},
                  {{2006, 12, 31}, "за Грудень 2006 року"}};
    for (const auto& h : heads_) {
        // Earlier heads and their rows stay in the database, so a print that did not select by
        // head would bring in rows of previous rounds.
        const std::string key = createHead(heads, h.date);
        const std::int64_t head = *findHead(heads, key);
        heads.update(head,
                     {{"zoborgst", amt("1500")}, {"penya", amt("12.5")}, {"totalsum", amt("98000.50")}});
        const char* const months[] = {"липень", "серпень", "вересень"};
        // Fond and summe grow with the row number: the second row has 2000 * 0.332 = 664.
        for (int r = 0; r < 3; ++r)
            annex.update(addAnnexRow(annex, key), {{"monthi2", months[r]},
                                                   {"nstr", r + 1},
                                                   {"fond", db::Decimal(1000 * (r + 1))},
                                                   {"koef", amt("0.332")},
                                                   {"summe", db::Decimal(332 * (r + 1))}});
        const print::PrintJob job{.layout = annexLayout(h.date), .tables = annexPrint(heads, annex, head)};
        const test::HeadingDate date{h.date, "", "", "", ""};
        test::expectPrintedJob(job, date, false,
                               {{"липень", {"1000.00", "0.3320", "332.00"}},
                                {"серпень", {"2000.00", "0.3320", "664.00"}},
                                {"вересень", {"3000.00", "0.3320", "996.00"}},
                                {"пеня", {"12.50"}},
                                {"Довідково", {"98000.50 / 0.00"}}},
                               printed);
        const std::string text = test::renderedText(print::renderPrint(job, print::programRepFolder()).html);
        EXPECT_NE(text.find(h.month), std::string::npos) << text;
        std::size_t parts = 0;
        for (auto at = text.find("Частина I "); at != std::string::npos; at = text.find("Частина I ", at + 1))
            ++parts;
        EXPECT_EQ(parts, 1u) << text;
    }
    // The set is filled over all four rounds, so this check belongs after the loop.
    test::expectListedLayouts(printed);
}

}  // namespace
}  // namespace pelt::reports::payroll::pension
