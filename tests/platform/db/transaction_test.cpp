/*
 * Checks that a transaction over a database and a second file attached to it is kept whole or
 * undone whole. The fixture makes both files with one row each, and the tests then write through
 * Table objects while Transaction objects open and close around them. A transaction that leaves
 * its scope without commit rolls back, also when an exception unwinds it. Two tests reopen the
 * files afterwards to see what really reached them.
 */
#include "platform/db/transaction.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "support/temp_dir.h"

namespace pelt::db {
namespace {

using namespace fields;

const TableDecl kTotals{"form2", {N("kpk", 7, 0), N("s1", 12, 2)}};

// Row count of the table in a file, read through a connection of its own.
std::int64_t rowsIn(const std::filesystem::path& file) {
    Container reader(file, OpenMode::ReadOnly);
    return Table(reader, kTotals).count();
}

class TransactionTest : public ::testing::Test {
protected:
    // The paths below are initialised before this body runs, and folder has to stay declared ahead
    // of them because both are built from it.
    TransactionTest() {
        for (const auto& file : {own, parent}) {
            Container c(file, OpenMode::Create);
            ensureTable(c, kTotals);
            Table(c, kTotals).insert({{"kpk", 1}, {"s1", 5}});
        }
    }

    test::TempDir folder;
    std::filesystem::path own = folder / "own.db";
    std::filesystem::path parent = folder / "parent.db";
};

TEST_F(TransactionTest, FailureHalfWayLeavesBothFilesAsTheyWere) {
    {
        Container db(own);
        db.attach(parent, "up");
        Table mine(db, kTotals);
        Table theirs(db, kTotals, "up");
        try {
            // Declared inside the try block, so unwinding destroys it and rolls back before the
            // handler ends and the counts below are taken.
            Transaction tx(db);
            mine.insert({{"kpk", 2}, {"s1", 7}});
            // Had this update survived, the sum below would be 12.00 and not the 5.00 the fixture
            // stored.
            theirs.update(1, {{"s1", 12}});
            theirs.insert({{"kpk", 2}, {"s1", "не число"}});
            tx.commit();
            FAIL() << "the bad amount must stop the write";
        } catch (const DbError&) {
        }
        EXPECT_EQ(mine.count(), 1);
        EXPECT_EQ(theirs.sum("s1").toString(), "5.00");
    }
    EXPECT_EQ(rowsIn(own), 1);
    EXPECT_EQ(rowsIn(parent), 1);
}

TEST_F(TransactionTest, CommitWritesEveryAttachedFile) {
    {
        Container db(own);
        db.attach(parent, "up");
        Transaction tx(db);
        Table(db, kTotals).insert({{"kpk", 2}});
        Table(db, kTotals, "up").insert({{"kpk", 2}});
        tx.commit();
        EXPECT_THROW(db.detach("nosuch"), DbError);
        EXPECT_THROW(tx.commit(), DbError);
    }
    EXPECT_EQ(rowsIn(own), 2);
    EXPECT_EQ(rowsIn(parent), 2);
}

TEST_F(TransactionTest, NestedTransactionsAreSavepoints) {
    Container db(own);
    Table t(db, kTotals);
    {
        Transaction outer(db);
        t.insert({{"kpk", 10}});
        {
            Transaction inner(db);
            t.insert({{"kpk", 11}});
        }  // rolled back alone
        {
            Transaction inner(db);
            t.insert({{"kpk", 12}});
            // The refused commit must leave both levels usable, as the two commits after it have
            // to succeed.
            EXPECT_THROW(outer.commit(), DbError);  // an inner one is still open
            inner.commit();
        }
        outer.commit();
    }
    // Rows 10 and 12 remain; 11 went with its own savepoint, and the fixture's row has kpk 1.
    EXPECT_EQ(t.count(Query{"kpk >= 10"}), 2);
    EXPECT_EQ(t.count(Query{"kpk = 11"}), 0);
    {
        Transaction outer(db);
        // Destroyed in reverse order, inner before outer.
        Transaction inner(db);
        t.insert({{"kpk", 20}});
        inner.commit();
    }  // the outer rollback takes the committed inner work too
    EXPECT_EQ(t.count(Query{"kpk = 20"}), 0);
}

TEST_F(TransactionTest, ExceptionOtherThanDbErrorAlsoRollsBack) {
    Container db(own);
    Table t(db, kTotals);
    try {
        Transaction tx(db);
        t.zap();
        throw std::runtime_error("cancelled");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(t.count(), 1);
    EXPECT_FALSE(db.inTransaction());
}

}  // namespace
}  // namespace pelt::db
