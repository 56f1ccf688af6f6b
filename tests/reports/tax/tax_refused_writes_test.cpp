// A write refused half-way leaves the report database as it was: creating a declaration, its import,
// deleting an annex with its rows, filling an annex's sections.
#include "reports/tax/annex5.h"
#include "reports/tax/nds_filling.h"
#include "support/balans_postings.h"
#include "support/database_digest.h"
#include "support/refused_writes.h"
#include "tax_fixture.h"

namespace pelt::reports::tax {
namespace {

// Prepares data on which four writes have work to do, then makes SQLite refuse one step of each. A
// write must throw, and the digest of the database must be the same as before it.
TEST(TaxRefusedWrites, AHalfDoneWriteLeavesNothing) {
    test::TaxDb t;
    const auto file = t.dir / "kazna.db";
    {
        db::Table book = t.table("nds_spr"), heads = t.table("nds_main"), lines = t.table("nds_add");
        // Thirty lines reach into two sections: 19 in the first and 11 in the second.
        test::fillBook(book, 30);
        // This declaration provides the head and lines that the import case updates.
        createDeclaration({heads, lines, book}, {2009, 3, 31});
        db::Table annexes = t.table("nal5_main"), buyers = t.table("nal5_1"), suppliers = t.table("nal5_2");
        annexes.insert(db::FieldValues{{"ddate", test::date(2009, 4, 30)}});
        // The key is generated on insert, so it is read back and given to one buyer and one
        // supplier row. They make the first annex the one with rows for the deletion case.
        const std::string key((*annexes.get(1))["pkey"].text());
        buyers.insert(db::FieldValues{{"main", key}, {"cname", "111"}});
        suppliers.insert(db::FieldValues{{"main", key}, {"cname", "222"}});
        // One invoice in each register, dated 2 May, lies within the period of the second annex.
        // Without them the filling would have no rows to insert.
        t.table("nal2_1").insert(db::FieldValues{
            {"f1", test::date(2009, 5, 2)}, {"f17", test::amt("1")}, {"f28", test::amt("1")}});
        t.table("nal1_1").insert(
            db::FieldValues{{"f2", test::date(2009, 5, 2)}, {"f7", test::amt("1")}, {"f8", test::amt("1")}});
        annexes.insert(db::FieldValues{{"ddate", test::date(2009, 5, 31)}});
    }
    const std::string ini = (t.dir / "vuz.ini").string();
    {
        // The posting is dated 2 March 2009, within the quarter of the declaration prepared above.
        // The ini file written next leads the import to this table.
        test::writeBalans(t.dir / "balans.dbf",
                          {{std::chrono::year_month_day{std::chrono::year(2009), std::chrono::month(3),
                                                        std::chrono::day(2)},
                            1, 40, 0, "товар", "5"}});
        test::writeBytes(ini,
                         "[VORLEN_PATH]\nVORLEN_PATH_TO_BALANS=" + (t.dir / "balans.dbf").string() + "\n");
    }
    // Pairs the SQLite action and table to refuse with the write that is expected to run into
    // them.
    struct Case {
        int action;
        const char* table;
        std::function<void(db::Container&)> write;
    };
    const Case cases[] = {
        {SQLITE_INSERT, "nds_add",
         [](db::Container& db) {
             // The refusal hits the lines in nds_add, so a head row added for the new declaration
             // must be gone as well.
             db::Table heads = db::Table::stored(db, "nds_main"), lines = db::Table::stored(db, "nds_add"),
                       book = db::Table::stored(db, "nds_spr");
             createDeclaration({heads, lines, book}, {2009, 6, 30});
         }},
        {SQLITE_UPDATE, "nds_add",
         [&ini](db::Container& db) {
             db::Table heads = db::Table::stored(db, "nds_main"), lines = db::Table::stored(db, "nds_add");
             FillingPage page;
             page.boxes = {{"h3", "2009"}, {"h5", "3"}, {"h9", "Назва"}};
             takeFromVorlen(page, heads, lines, 1, ini, 2009);
         }},
        {SQLITE_UPDATE, "nal5_main",
         [](db::Container& db) {
             // What is refused here is an update of nal5_main, not a delete. The case depends on
             // the deletion touching the head by an update, and the annex's rows must still be
             // there afterwards.
             db::Table heads = db::Table::stored(db, "nal5_main"), buyers = db::Table::stored(db, "nal5_1"),
                       suppliers = db::Table::stored(db, "nal5_2");
             deleteAnnex({heads, buyers, suppliers}, (*heads.get(1))["pkey"].text());
         }},
        {SQLITE_INSERT, "nal5_2",
         [](db::Container& db) {
             // Record 2 is the May annex. The refusal concerns the supplier rows, so buyer rows
             // already added must not stay.
             db::Table heads = db::Table::stored(db, "nal5_main"), buyers = db::Table::stored(db, "nal5_1"),
                       suppliers = db::Table::stored(db, "nal5_2"), issued = db::Table::stored(db, "nal2_1"),
                       received = db::Table::stored(db, "nal1_1");
             fillSections({heads, buyers, suppliers}, &issued, &received, (*heads.get(2))["pkey"].text(),
                          {2009, 5, 1}, {2009, 5, 31});
         }},
    };
    // The cases share one database. They can run in sequence because each is expected to leave it
    // unchanged, which keeps records 1 and 2 valid.
    for (const Case& c : cases) {
        const std::string before = test::databaseDigest(file);
        {
            // Set up before the connection is opened and destroyed after it is closed, as locals
            // go in reverse order. The digest below is therefore taken with both gone.
            test::RefusedWrites refused(c.action, c.table);
            db::Container db(file);
            EXPECT_THROW(c.write(db), db::DbError) << c.table;
        }
        EXPECT_EQ(test::databaseDigest(file), before) << c.table;
    }
}

}  // namespace
}  // namespace pelt::reports::tax
