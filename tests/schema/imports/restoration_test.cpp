/*
 * Runs valid_db on a small database folder and checks what the restored folder holds: table
 * structures and reference rows from the template, accounting rows from the old folder, and the
 * old folder itself kept under start/kopirka. The fixture's SetUp builds both sides, and the tests
 * then call valid_db and read the files back as rows or as digests. Digests taken before a run
 * serve as the reference where a refused or killed restoration has to leave the data as it was.
 * The last test kills the restoration at random moments and then lets a second run finish.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/db/transaction.h"
#include "schema/imports/import_fixture.h"
#include "schema/imports/restoration.h"
#include "schema/maintenance/folder_exchange.h"
#include "support/kill_rounds.h"
#include "support/recording_messages.h"
#include "support/wait_log.h"

namespace pelt::test {
namespace {

using namespace db::fields;
namespace stdfs = std::filesystem;

// Builds a template and an old folder that differ in known places, so that every restored value
// shows which side it came from. The declarations are members because SetUp and the tests must use
// the same layouts.
struct Restoration : ImportFixture, ::testing::Test {
    const db::TableDecl types{.name = "adi_tp", .fields = {C("name", 10)}};
    const db::TableDecl hierarchy{.name = "hierarchy", .fields = {C("p_parent", 10), C("p_child", 10)}};
    const db::TableDecl settings{.name = "settings",
                                 .fields = {C("p_child", 10), C("c_name", 20), C("c_val", 200)}};
    stdfs::path start = dir / "start";

    // The two sides share nstr and cname and differ in one column: the template is built with
    // newf, the old folder with oldf. A restored book must therefore have newf and have lost oldf.
    db::TableDecl book(const char* extra) const {
        return {.name = "book", .fields = {N("nstr", 4, 0), C("cname", 20), C(extra, 5)}};
    }
    void SetUp() override {
        table(true, "my", types, {{{"name", "шаблон"}}});
        table(true, "my", book("newf"), {{{"nstr", 1}, {"cname", "з шаблону"}}});
        // The system tables are created empty on the template side, so hierarchy and settings rows
        // exist in the old folder alone.
        table(true, "data_sys", hierarchy);
        table(true, "data_sys", settings);
        // The old folder gets no data_otr database, so finding one after a run proves that the
        // template supplied it.
        table(true, "data_otr", {.name = "otr", .fields = {C("x", 5)}});
        // The same table holds a different row on each side. After a restoration the template's
        // row has to win here, whereas for book the old folder's row wins.
        table(false, "my", types, {{{"name", "змінений"}}});
        table(false, "my", book("oldf"), {{{"nstr", 10}, {"cname", "мій"}, {"oldf", "зник"}}});
        table(false, "data_sys", hierarchy,
              {{{"p_child", "ROOT"}}, {{"p_parent", "ROOT"}, {"p_child", "SUB"}}});
        // The setting that leads to the Sub folder has its name in lower case with spaces around
        // it, and Sub must still be restored, so names have to be matched without regard to case
        // or padding. ROOT's path points elsewhere, yet the restored root is expected in org.
        table(false, "data_sys", settings,
              {{{"p_child", "SUB"}, {"c_name", " db_r_path "}, {"c_val", (org / "Sub" / "").string()}},
               {{"p_child", "ROOT"}, {"c_name", "DB_R_PATH"}, {"c_val", "/elsewhere/"}}});
        stdfs::create_directories(start);
        // The subordinate folder has its own report database in the old layout, holding row 20
        // where the root's book holds row 10.
        db::Container sub(containerOf(org / "Sub", "my"), db::OpenMode::OpenOrCreate);
        db::ensureTable(sub, book("oldf"));
        db::Table(sub, book("oldf")).insert({{"nstr", 20}, {"cname", "підлеглий"}});
    }
    // The rows of the old folder's report databases with the fields they are stored in, and its tree.
    std::map<std::string, std::string> digests(const stdfs::path& folder) const {
        // The list of column names is part of each result row, so the digest changes with the
        // layout even when nstr and cname stay the same. Row 10 reads the same before and after a
        // restoration, but its column list goes from oldf to newf. Sorting by nstr keeps the
        // stored row order out of the digest.
        const std::string book =
            "SELECT nstr, cname, (SELECT group_concat(name) FROM pragma_table_info('book')) FROM book ORDER "
            "BY 1";
        return {{"my", test::databaseDigest(folder / "my" / "kazna.db", book)},
                {"sub", test::databaseDigest(folder / "Sub" / "my" / "kazna.db", book)},
                {"tree", test::databaseDigest(folder / "data_sys" / "data_sys.db",
                                              "SELECT p_parent, p_child FROM hierarchy ORDER BY 2")}};
    }
    // The table is opened without a declaration, so the records show the layout found in the file.
    // Deleted rows are fetched as well, which makes a count of one also mean that no deleted row
    // was left behind.
    std::vector<db::Record> rowsAt(const stdfs::path& folder, const char* table) const {
        db::Container c(folder / "my" / "kazna.db", db::OpenMode::ReadOnly);
        return db::Table::stored(c, table).fetch({.withDeleted = true});
    }
};

TEST_F(Restoration, StructuresFromTheTemplateRowsFromTheOldFolder) {
    ScopedMessages messages;
    const auto result = schema::imports::valid_db(context(false), start);
    ASSERT_TRUE(result.restored);
    const auto rows = rowsAt(org, "book");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["cname"], db::Value("мій"));
    // The old row had no newf, so the new column comes out blank and does not take a value from
    // the template's own row.
    EXPECT_EQ(rows[0]["newf"], db::Value(""));
    EXPECT_FALSE(rows[0].layout().find("oldf"));
    EXPECT_EQ(texts(rowsAt(org, "adi_tp"), "name"), (std::vector<std::string>{"шаблон"}));
    EXPECT_EQ(texts(rowsAt(org / "Sub", "book"), "cname"), (std::vector<std::string>{"підлеглий"}));
    EXPECT_EQ(texts(rowsAt(start / "kopirka", "book"), "oldf"), (std::vector<std::string>{"зник"}));
    EXPECT_TRUE(stdfs::exists(org / "data_otr" / "data_otr.db"));
    // A result of 0 from rfind with start position 0 means that the text begins with this prefix;
    // whatever follows the archive path is left open.
    EXPECT_EQ(messages->shown.back().text.rfind(
                  "Восстановление закончено!\nАрхів бази " + (program / "db_deleted").string(), 0),
              0u);

    // a second run keeps only the second old copy: the restored folder
    ASSERT_TRUE(schema::imports::valid_db(context(false), start).restored);
    // The first run put a folder with oldf into kopirka. The second run replaces it with the
    // folder the first one restored, so oldf must be gone from the copy too.
    EXPECT_FALSE(rowsAt(start / "kopirka", "book")[0].layout().find("oldf"));
    EXPECT_EQ(texts(rowsAt(org, "book"), "cname"), (std::vector<std::string>{"мій"}));
}

TEST_F(Restoration, SaysSoWhenNothingWasRestored) {
    // Without the template there is no source for the structures, so the run has to report failure
    // and leave the old row in place.
    stdfs::remove_all(program / "db_template");
    ScopedMessages messages;
    EXPECT_FALSE(schema::imports::valid_db(context(false), start).restored);
    EXPECT_EQ(messages->shown.back().text.rfind("Відновлення не виконано", 0), 0u);
    EXPECT_EQ(texts(rowsAt(org, "book"), "cname"), (std::vector<std::string>{"мій"}));
}

TEST_F(Restoration, RunsUnderTheWaitWindowWithAWaitMessage) {
    ScopedMessages messages;
    test::WaitLog wait(messages);
    std::vector<std::string> progress;
    ASSERT_TRUE(schema::imports::valid_db(context(false), start, {}, [&](std::string_view text) {
                    progress.emplace_back(text);
                }).restored);
    // The progress callback must be called exactly once, with this text.
    EXPECT_EQ(progress, (std::vector<std::string>{"Идет восстановление!"}));
    EXPECT_EQ(wait.events, (std::vector<test::WaitLog::Event>{{true, 0}, {false, 0}}));
    ASSERT_EQ(messages->shown.size(), 1u);
}

TEST_F(Restoration, AJournalLeftByAKilledWriterIsRolledBackBeforeTheRowsAreCarriedOver) {
    {
        // Rows 11 to 2000 join row 10 and are committed, and the block ends before the journal is
        // made, so that this connection does not outlive its work.
        db::Container old(org / "my" / "kazna.db");
        db::Transaction adding(old);
        db::Table rows(old, book("oldf"));
        for (int n = 11; n <= 2000; ++n) rows.insert({{"nstr", n}, {"cname", "мій"}});
        adding.commit();
    }
    // Leaves an unfinished UPDATE with its journal beside the database. If the rows were carried
    // over without rolling it back, some could arrive with the half-written name.
    test::leaveHotJournal(org / "my" / "kazna.db", "UPDATE book SET cname = 'наполовину'");
    ASSERT_TRUE(stdfs::exists(org / "my" / "kazna.db-journal"));
    ScopedMessages messages;
    ASSERT_TRUE(schema::imports::valid_db(context(false), start).restored);
    const auto names = texts(rowsAt(org, "book"), "cname");
    // Rows 10 to 2000 make 1991, and each must still have the committed name.
    EXPECT_EQ(names, std::vector<std::string>(2000 - 10 + 1, "мій"));
    // A journal left beside the copy could be applied to it at the next opening.
    EXPECT_FALSE(stdfs::exists(start / "kopirka" / "my" / "kazna.db-journal"));
}

TEST_F(Restoration, ADatabaseInUseByAnotherConnectionRefusesTheRestoration) {
    const auto before = digests(org);
    ScopedMessages messages;
    {
        // The write transaction stays open during valid_db, so the system database is locked while
        // the restoration tries to start. It is not committed, so the NEW row must be absent from
        // the tree digest afterwards.
        db::Container system(org / "data_sys" / "data_sys.db");
        db::Transaction writing(system);
        db::Table(system, hierarchy).insert({{"p_child", "NEW"}});
        EXPECT_FALSE(schema::imports::valid_db(context(false), start).restored);
    }
    EXPECT_NE(messages->shown.back().text.find("використовується"), std::string::npos);
    EXPECT_EQ(digests(org), before);
    // A refusal must come without leaving a half-built folder beside the original.
    EXPECT_FALSE(stdfs::exists(schema::maintenance::besideFolder(org)));
}

// An old copy that no run marked as finished may hold the only full data: it stays, and so does the
// folder.
TEST_F(Restoration, ACopyOfUnknownStateIsKeptAndTheRestorationRefused) {
    // The copy is made by hand, so it has no sign of a finished run although its contents are
    // complete.
    stdfs::copy(org, start / "kopirka", stdfs::copy_options::recursive);
    const auto before = digests(org);
    ScopedMessages messages;
    EXPECT_FALSE(schema::imports::valid_db(context(false), start).restored);
    EXPECT_EQ(messages->shown.back().icon, shell::MessageIcon::Stop);
    // The message has to give the path of the copy, since the user must decide what to do with it.
    EXPECT_NE(messages->shown.back().text.find((start / "kopirka").string()), std::string::npos);
    EXPECT_EQ(digests(start / "kopirka"), before);
    EXPECT_EQ(digests(org), before);
}

TEST_F(Restoration, AKilledRestorationLeavesTheFolderWholeAndTheNextRunFinishesIt) {
    const stdfs::path pristine = dir / "pristine";
    stdfs::copy(org, pristine, stdfs::copy_options::recursive);
    // Puts back the starting state for a round. The side folder, start and db_deleted go too,
    // because a kopirka left by the previous round would change what the next run does.
    const auto reset = [&] {
        for (const auto& folder :
             {org, schema::maintenance::besideFolder(org), start, program / "db_deleted"})
            stdfs::remove_all(folder);
        stdfs::copy(pristine, org, stdfs::copy_options::recursive);
        stdfs::create_directories(start);
    };
    ScopedMessages messages;
    const auto before = digests(org);
    // One undisturbed run gives both the time scale for the kills and the digests of a finished
    // restoration.
    const auto took =
        test::timeOf([&] { ASSERT_TRUE(schema::imports::valid_db(context(false), start).restored); });
    const auto after = digests(org);
    // If the digests were equal, the before-or-after check in the rounds could not fail on a
    // mixture.
    ASSERT_NE(before.at("my"), after.at("my"));
    ASSERT_NE(before.at("sub"), after.at("sub"));

    test::RandomMoments moments(took);
    for (int round = 0; round < 30; ++round) {
        reset();
        ASSERT_TRUE(
            test::runKilledAfter([&] { schema::imports::valid_db(context(false), start); }, moments.next()));
        // The maps are compared whole, so a restored root with an unrestored Sub matches neither
        // side and fails. The seed is printed so that the round can be repeated.
        const auto now = digests(org);
        EXPECT_TRUE(now == before || now == after) << "round " << round << ", seed " << moments.seed();

        // There is no reset here: the rerun has to cope with whatever the kill left behind. The
        // result must equal after even when the killed run had already finished, so restoring a
        // restored folder must change nothing in these digests.
        ASSERT_TRUE(schema::imports::valid_db(context(false), start).restored) << messages->shown.back().text;
        EXPECT_EQ(digests(org), after) << "round " << round << ", seed " << moments.seed();
        // The copy holds the rows the rerun started from, the original ones or the restored ones.
        const auto copy = digests(start / "kopirka");
        EXPECT_TRUE(copy == before || copy == after) << "round " << round << ", seed " << moments.seed();
        EXPECT_FALSE(stdfs::exists(schema::maintenance::besideFolder(org)));
    }
}

}  // namespace
}  // namespace pelt::test
