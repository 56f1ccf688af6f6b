// Restoring a database folder from an archive against the databases of the folder: journals left by a
// killed writer, a connection that still uses them, and a restore killed at random moments.
#include <gtest/gtest.h>

#include <iostream>

#include <map>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/fs/archiver.h"
#include "schema/maintenance/database_archive.h"
#include "schema/maintenance/folder_exchange.h"
#include "support/kill_rounds.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::schema::maintenance {
namespace {

namespace stdfs = std::filesystem;
using namespace db::fields;

// A fixed time makes the name of the copy predictable: the journal test rebuilds it with
// restoreCopyName(kNow).
const shell::LocalTime kNow{.date = {2024, 12, 21}, .hour = 14, .minute = 5, .second = 33};
const db::TableDecl kRows{.name = "t", .fields = {N("n", 8, 0), C("txt", 60)}};
// The tests use the positions: the first entry is the database that gets the journal, the second
// the one held open by another connection. The third lies in a child folder.
const char* const kDatabases[] = {"my/kazna.db", "data_sys/data_sys.db", "child/my/kazna.db"};
constexpr int kRowCount = 1500;

// Writes kRowCount rows numbered from first, so the starting number tells two sets of data apart.
// One transaction covers all the inserts, so the file gets either all rows or none.
void fill(const stdfs::path& file, int first) {
    stdfs::create_directories(file.parent_path());
    db::Container container(file, db::OpenMode::OpenOrCreate);
    db::ensureTable(container, kRows);
    db::Table table(container, kRows);
    db::Transaction transaction(container);
    for (int n = first; n < first + kRowCount; ++n)
        table.insert(db::FieldValues{{"n", n}, {"txt", "рядок " + std::to_string(n)}});
    transaction.commit();
}

// Looks through the subfolders as well, since the databases lie below the top folder.
bool anyPartFile(const stdfs::path& folder) {
    for (const auto& entry : stdfs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".pelt-part") return true;
    return false;
}

// Holds a data folder and an archive with different rows for the same databases. The members
// depend on order: dir must come first because the paths after it are built from it.
struct ArchiveRestore : ::testing::Test {
    test::TempDir dir;
    stdfs::path data = dir / "data";
    stdfs::path program = dir / "prog";
    stdfs::path archive = dir / "saved.zip";
    stdfs::path pristine = dir / "pristine";
    test::ScopedMessages messages;

    // The archive is packed from rows 100000 to 101499, and the folder is then rebuilt with rows 1
    // to 1500. The ranges do not overlap, so a database's rows show whether it comes from before
    // or after a restore.
    ArchiveRestore() {
        for (const char* file : kDatabases) fill(data / file, 100000);
        fs::Archiver::create(archive, data, {});
        stdfs::remove_all(data);
        for (const char* file : kDatabases) fill(data / file, 1);
        // Written after packing, so the archive does not contain it; a restore must leave such a
        // file in place.
        test::writeBytes(data / "notes.txt", "kept");
        stdfs::copy(data, pristine, stdfs::copy_options::recursive);
        reset();
    }

    // The folder as it was before any restore.
    void reset() {
        // The side folder and the program folder are cleared too, because a killed run can leave
        // its work there. The archive and the pristine copy stay.
        for (const auto& folder : {data, besideFolder(data), program}) stdfs::remove_all(folder);
        stdfs::copy(pristine, data, stdfs::copy_options::recursive);
        stdfs::create_directories(program);
    }
    // One digest per database, keyed by its path, so that whole folders can be compared at once.
    // The order by n makes the result independent of how the rows are stored.
    std::map<std::string, std::string> digests(const stdfs::path& folder) const {
        std::map<std::string, std::string> out;
        for (const char* file : kDatabases)
            out[file] = test::databaseDigest(folder / file, "SELECT n, txt FROM t ORDER BY n");
        return out;
    }
    std::map<std::string, std::string> digests() const { return digests(data); }
    // The two confirmations are set again for each run, so a restore does not depend on answers
    // left by an earlier one.
    ArchiveStep restore() {
        messages->answers = {true, true};
        return restoreDatabaseFolder(program, data, archive.string(), {}, kNow);
    }
};

TEST_F(ArchiveRestore, AJournalLeftByAKilledWriterIsRolledBackAndNotPlayedOntoTheRestoredFile) {
    const auto before = digests();
    const stdfs::path report = data / kDatabases[0];
    // The text is altered by an UPDATE that does not commit, so the file may hold half-written
    // pages that only the journal can undo.
    test::leaveHotJournal(report, "UPDATE t SET txt = 'наполовину записано ' || n");
    const stdfs::path journal = report.string() + "-journal";
    ASSERT_TRUE(stdfs::exists(journal));
    // SQLite does not treat an empty journal as one to roll back, so with a zero size the test
    // would prove nothing.
    ASSERT_GT(stdfs::file_size(journal), 0u);

    ASSERT_EQ(restore(), ArchiveStep::Done) << messages->shown.back().text;
    EXPECT_FALSE(stdfs::exists(journal));
    const auto restored = digests();
    for (const char* file : kDatabases) {
        // A digest that begins with "ok " is the sign of a readable database. An old journal
        // applied to the restored file would damage it and show up here.
        EXPECT_EQ(restored.at(file).rfind("ok ", 0), 0u) << file << ": " << restored.at(file);
        EXPECT_NE(restored.at(file), before.at(file)) << file;
    }
    // The copy made before the restore holds the committed rows: the journal was rolled back first.
    EXPECT_EQ(digests(program / kRestoreCopyFolder / restoreCopyName(kNow)), before);
    EXPECT_EQ(test::readBytes(data / "notes.txt"), "kept");
}

TEST_F(ArchiveRestore, ADatabaseInUseByAnotherConnectionRefusesTheRestore) {
    const auto before = digests();
    {
        db::Container system(data / kDatabases[1]);
        // The transaction is open while restore() runs, and the row 0 it inserts is not committed,
        // so the digests below must match the earlier ones.
        db::Transaction writing(system);
        db::Table(system, kRows).insert(db::FieldValues{{"n", 0}});
        EXPECT_EQ(restore(), ArchiveStep::Failed);
    }
    EXPECT_EQ(messages->shown.back().text,
              "Нет доступа к базе данных.\nВозможно, что нужная база данных открыта и используется.");
    EXPECT_EQ(digests(), before);
    // The refusal has to come before the copy of the current folder is made.
    EXPECT_FALSE(stdfs::exists(program / kRestoreCopyFolder));
    EXPECT_FALSE(stdfs::exists(besideFolder(data)));
}

// An archive beyond a bound of a received one (unpacked size, entries) changes nothing.
TEST_F(ArchiveRestore, AnArchiveBeyondTheBoundsOfAReceivedOneIsRefusedBeforeTheFolderChanges) {
    const auto before = digests();
    // Fills a folder through the given function, packs it, deletes the source and returns the path
    // of the archive. The parameter fill hides the function of the same name.
    const auto packed = [&](const char* name, auto fill) {
        const stdfs::path source = dir / name;
        stdfs::create_directories(source / "my");
        fill(source);
        fs::Archiver::create(dir / (std::string(name) + ".zip"), source, {});
        stdfs::remove_all(source);
        return dir / (std::string(name) + ".zip");
    };
    // 24 MB of zeros packed into a few kilobytes.
    const auto bomb = packed("bomb", [](const stdfs::path& source) {
        test::writeBytes(source / "my" / "kazna.db", std::string(24 << 20, '\0'));
    });
    // Counting from 0 to 5000 inclusive gives 5001 files, one more than the limit.
    const auto many = packed("many", [](const stdfs::path& source) {
        for (int i = 0; i <= 5000; ++i) test::writeBytes(source / "my" / (std::to_string(i) + ".txt"), "");
    });
    const std::pair<stdfs::path, const char*> cases[] = {
        {bomb, "його вміст (24 МБ) перевищує межу розпакованого розміру 16 МБ"},
        {many, "у ньому більше за 5000 елементів"},
    };
    // There is no reset between the cases: each must leave the folder as it found it, so the same
    // digests serve for both.
    for (const auto& [archive, why] : cases) {
        messages->answers = {true, true};
        // The last argument lowers the unpacked limit to 16 MB, so 24 MB of content is enough to
        // exceed it.
        EXPECT_EQ(restoreDatabaseFolder(program, data, archive.string(), {}, kNow, 16), ArchiveStep::Failed);
        EXPECT_NE(messages->shown.back().text.find(why), std::string::npos) << messages->shown.back().text;
        EXPECT_EQ(digests(), before);
        EXPECT_FALSE(stdfs::exists(besideFolder(data)));
    }
}

TEST_F(ArchiveRestore, AKilledRestoreLeavesTheFolderWhollyBeforeOrAfter) {
    const auto before = digests();
    // The undisturbed run supplies the time scale for the kills and the digests of a complete
    // restore.
    const auto took = test::timeOf([this] { ASSERT_EQ(restore(), ArchiveStep::Done); });
    const auto after = digests();
    // All three databases must differ between the two states; one that did not would hide a
    // mixture from the checks in the rounds.
    for (const char* file : kDatabases) ASSERT_NE(before.at(file), after.at(file)) << file;

    test::RandomMoments moments(took);
    int wasBefore = 0, wasAfter = 0;
    for (int round = 0; round < 30; ++round) {
        reset();
        // Set here because the killed work calls restoreDatabaseFolder directly and not through
        // restore().
        messages->answers = {true, true};
        ASSERT_TRUE(test::runKilledAfter(
            [this] { restoreDatabaseFolder(program, data, archive.string(), {}, kNow); }, moments.next()));
        const auto now = digests();
        // Comparing all three databases together means that one new file among two old ones counts
        // as a failure.
        EXPECT_TRUE(now == before || now == after) << "round " << round << ", seed " << moments.seed();
        // The counts show on which side of the switch the kills landed.
        ++(now == before ? wasBefore : wasAfter);
        // A partly written file must not be visible in the data folder, whatever the moment of the
        // kill.
        EXPECT_FALSE(anyPartFile(data)) << "round " << round;
        EXPECT_EQ(test::readBytes(data / "notes.txt"), "kept");

        // Runs on the state the kill left, without a reset, and must also clear away the side
        // folder.
        ASSERT_EQ(restore(), ArchiveStep::Done) << messages->shown.back().text;
        EXPECT_EQ(digests(), after) << "round " << round << ", seed " << moments.seed();
        EXPECT_FALSE(stdfs::exists(besideFolder(data)));
    }
    std::cout << "restore kills: 30 rounds, before " << wasBefore << ", after " << wasAfter
              << ", torn 0, reruns 30 whole\n";
}

}  // namespace
}  // namespace pelt::schema::maintenance
