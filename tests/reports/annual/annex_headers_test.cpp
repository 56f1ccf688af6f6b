/*
 * Checks the dated headers under which annex reports are kept, over a fresh database in a
 * temporary folder. Headers are created from typed text, listed, found and deleted by key, and a
 * deletion is followed into the table holding the header's rows. The date is no identity: two
 * headers may share one, so the tests tell them apart by pkey.
 */
#include "reports/annual/annex_headers.h"

#include <gtest/gtest.h>

#include "framework/two_part/two_part_fixture.h"
#include "platform/db/schema_sync.h"

namespace pelt::reports::annual {
namespace {

TEST(AnnexHeaders, EachWindowKeepsItsHeadersInItsOwnTable) {
    EXPECT_EQ(headerTableOf(kAnnex15Form), "dod15_pre");
    EXPECT_EQ(headerTableOf(kOverdueNoteForm), "dovidka15_pre");
}

TEST(AnnexHeaders, CreatedListedNewestFirstAndDeletedByKey) {
    test::TempDir dir;
    db::Container reports(dir / "kazna.db", db::OpenMode::Create);
    db::ensureTable(reports, test::ownedTable("dod15_pre"));
    db::Table table(reports, test::ownedTable("dod15_pre"));
    AnnexHeaders headers(table);

    // Nothing typed, an untouched input mask, a day February lacks and a date without its year.
    for (const char* typed : {"", "  /  /    ", "31/02/2012", "31.12"})
        EXPECT_FALSE(headers.create(typed)) << typed;
    EXPECT_EQ(table.count(), 0) << "no date, no header";

    const auto first = headers.create("31/12/2012");
    const auto second = headers.create("31/12/2012");
    const auto older = headers.create("30/06/2011");
    const auto newest = headers.create("01/01/2013");
    ASSERT_TRUE(first && second && older && newest);
    EXPECT_NE(first->pkey, second->pkey) << "one date, two reports";
    EXPECT_EQ(first->datvz, (text::Date{2012, 12, 31}));

    std::vector<std::string> keys;
    for (const AnnexHeader& h : headers.list()) keys.push_back(h.pkey);
    // The latest date leads, and the two headers of 31 December 2012 stay in the order they were
    // created.
    EXPECT_EQ(keys, (std::vector<std::string>{newest->pkey, first->pkey, second->pkey, older->pkey}));

    EXPECT_TRUE(headers.remove(first->pkey));
    EXPECT_FALSE(headers.remove(first->pkey)) << "already gone";
    EXPECT_FALSE(headers.find(first->pkey));
    EXPECT_EQ(headers.find(second->pkey)->datvz, (text::Date{2012, 12, 31}));
    EXPECT_EQ(headers.list().size(), 3u);
    // Four headers were created and one deleted: the list shows 3, while a count that includes
    // marked rows still gives 4.
    EXPECT_EQ(table.count({.withDeleted = true}), 4) << "marked, not removed, until the database is packed";
}

TEST(AnnexHeaders, DeletingAHeaderDeletesItsRowsInTheirTable) {
    test::TempDir dir;
    db::Container reports(dir / "kazna.db", db::OpenMode::Create);
    using namespace db::fields;
    struct Case {
        const char* headers;
        const char* rows;
        const char* field;
    };
    // The rows point at their header through a differently named field in each table, so both
    // pairs are tried.
    for (const Case& c :
         {Case{"dod15_pre", "dod15", "pkey"}, Case{"dovidka15_pre", "dovidka15_n", "vuz_head"}}) {
        db::ensureTable(reports, test::ownedTable(c.headers));
        const db::TableDecl rowsDecl{.name = c.rows, .fields = {C(c.field, 10), D("datvz"), C("p2", 20)}};
        db::ensureTable(reports, rowsDecl);
        db::Table table(reports, test::ownedTable(c.headers)), rows(reports, rowsDecl);
        AnnexHeaders headers(table);
        // Both headers have the same date, so a deletion that went by date would take the rows of
        // both.
        const auto gone = headers.create("31/12/2012"), kept = headers.create("31/12/2012");
        ASSERT_TRUE(gone && kept);
        // Two rows for the header to be deleted show that its deletion does not stop at the first
        // one; the single row left over belongs to the other.
        for (const auto& header : {*gone, *gone, *kept})
            rows.insert(db::FieldValues{{c.field, header.pkey}, {"p2", std::string("рядок")}});
        EXPECT_TRUE(headers.remove(gone->pkey));
        ASSERT_EQ(rows.count(), 1) << c.rows;
        EXPECT_EQ(rows.fetch().at(0)[c.field].text(), kept->pkey) << "the other header's row stays";
    }
}

}  // namespace
}  // namespace pelt::reports::annual
