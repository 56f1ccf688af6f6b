/*
 * Checks how a report table is brought in line with the book of codes, on a database built afresh
 * for each test. The constructor adds a number column to the book and fills it, and a test then
 * puts rows into form2, runs the synchronisation and reads the rows back. One test follows single
 * rows through synchroniseReport; the other runs a list of entries that cannot be matched and
 * reads the messages shown.
 */
#include "schema/maintenance/zachto_sync.h"

#include <gtest/gtest.h>

#include "maintenance_fixture.h"
#include "schema/reference_books.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::schema::maintenance {
namespace {

class ZachtoSync : public ::testing::Test {
protected:
    ZachtoSync() : report(dir / "kazna.db", db::OpenMode::Create) {
        auto book = schema::zachto();
        book.fields.push_back(db::fields::N("rad2", 4, 0));
        db::ensureTable(report, book);
        db::ensureTable(report, test::reportTable("form2"));
        db::Table zachto(report, book);
        // kekv, rad2; two lines without a code, one line marked for deletion.
        for (const auto& [kekv, number] :
             std::vector<std::pair<int, int>>{{2110, 20}, {2120, 0}, {0, 10}, {0, 30}, {2210, 40}})
            zachto.insert(db::FieldValues{{"kekv", kekv}, {"rad2", number}});
        // The last line inserted is 2210 with number 40. Its mark must not matter to the
        // synchronisation: the code still counts as assigned.
        zachto.markDeleted(zachto.fetch().back().recno());
    }
    db::Table form2() { return db::Table::stored(report, "form2"); }

    // Has to stay above report, which is opened on a path inside it.
    test::TempDir dir;
    db::Container report;
    test::ScopedMessages messages;
    SyncEntry entry{"K1", "Форма 2", "form2", "RAD2"};
};

TEST_F(ZachtoSync, MarksUnassignedCodesAndRenumbersTheOthers) {
    auto table = form2();
    // kekv, nstr: moved code, code with 0 in the column, code of a marked book line, unknown code,
    // a code-less row, and an already marked row whose code is still assigned.
    for (const auto& [kekv, nstr] :
         std::vector<std::pair<int, int>>{{2110, 15}, {2120, 25}, {2210, 35}, {9999, 45}, {0, 30}, {2110, 5}})
        table.insert(db::FieldValues{{"kekv", kekv}, {"nstr", nstr}, {"zat", db::Decimal(7)}});
    table.markDeleted(table.fetch().back().recno());

    const SyncResult result = synchroniseReport(report, entry);
    EXPECT_TRUE(result.skipped.empty());
    // The two are 2120, whose number is 0, and 9999, which the book lacks. 2210 goes from 35 to
    // 40, and the row without a code keeps its 30.
    EXPECT_EQ(result.marked, 2);
    EXPECT_EQ(test::column(table, "kekv"), (std::vector<std::int64_t>{2110, 2210, 0}));
    EXPECT_EQ(test::column(table, "nstr"), (std::vector<std::int64_t>{20, 40, 30}));
    const auto all = table.fetch({.withDeleted = true});
    EXPECT_TRUE(all.back().deleted());
    // A row already marked is renumbered too, here from 5 to 20, but stays marked and is not
    // counted in result.marked.
    EXPECT_EQ(all.back()["nstr"].decimal(), db::Decimal(20));
    for (const auto& row : all) EXPECT_EQ(row["zat"].decimal(), db::Decimal(7));
}

TEST_F(ZachtoSync, LeavesReportsItCannotMatch) {
    auto table = form2();
    table.insert(db::FieldValues{{"kekv", 5555}, {"nstr", 1}});
    const std::vector<SyncEntry> entries{{"K2", "Без колонки", "form2", "rad9"},
                                         {"K3", "Без таблиці", "form9", "rad2"}};
    // Dropping and creating the book again empties it while the rad2 column stays.
    report.dropTable("zachto");
    db::ensureTable(report, [] {
        auto book = schema::zachto();
        book.fields.push_back(db::fields::N("rad2", 4, 0));
        return book;
    }());
    // rad2 now yields no line at all: nothing is marked.
    synczachtoandrep(report, {entries[0], entries[1], entry});
    EXPECT_EQ(test::column(table, "kekv"), std::vector<std::int64_t>{5555});
    // One message gathers all three skipped reports; the closing one follows even though nothing
    // was synchronised.
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_NE(messages->shown[0].text.find("Без колонки"), std::string::npos);
    EXPECT_NE(messages->shown[0].text.find("Без таблиці"), std::string::npos);
    EXPECT_NE(messages->shown[0].text.find("Форма 2"), std::string::npos);
    EXPECT_EQ(messages->shown[1].text, "Синхронизация выполнена!");
}

}  // namespace
}  // namespace pelt::schema::maintenance
