/*
 * Packs a data folder into zip volumes and restores it, checking the returned step, the messages
 * shown and what lies on disk afterwards. A one-row note table marks which version of a database
 * is in place: writeDatabase writes the mark and noteOf reads it back. The fixture builds a data
 * folder with a nested child folder, and its close callback counts how often the code under test
 * asks for the databases to be closed. Queued answers stand in for the user, so their order must
 * match the order of the questions.
 */
#include "schema/maintenance/database_archive.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <random>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/fs/archiver.h"
#include "schema/maintenance/folder_exchange.h"
#include "shell/core/data_folders.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::schema::maintenance {
namespace {

namespace stdfs = std::filesystem;

// A fixed time makes the name of the safety copy predictable: 21_12_2024_14_05_33, day first.
const shell::LocalTime kNow{.date = {2024, 12, 21}, .hour = 14, .minute = 5, .second = 33};

const db::TableDecl kNote{"note", {{"t", db::FieldType::Character, 20}, {"sum", db::FieldType::Numeric, 10, 2}}};

// A database whose one note row says `text`; written anew.
void writeDatabase(const stdfs::path& file, const std::string& text) {
    // Without the removal, OpenOrCreate would reopen the old file and the insert would add a
    // second row, leaving noteOf to read the old text.
    stdfs::remove(file);
    db::Container database(file, db::OpenMode::OpenOrCreate);
    db::ensureTable(database, kNote);
    db::Table(database, kNote).insert(db::FieldValues{{"t", text}});
}

// What the database's note row says.
std::string noteOf(const stdfs::path& file) {
    db::Container database(file, db::OpenMode::ReadOnly);
    // Needs at least one row, as front() on an empty result is undefined. The text is copied into
    // a string of its own because the rows and the database are gone once the function returns.
    return std::string(db::Table::stored(database, "note").fetch().front()["t"].text());
}

struct ArchiveWindow : ::testing::Test {
    test::TempDir dir;
    stdfs::path data = dir / "data";
    stdfs::path program = dir / "prog";
    test::ScopedMessages messages;
    int closed = 0;
    // Captures this, so the callback must not outlive the fixture; the count shows whether an
    // operation got as far as closing the databases.
    std::function<void()> close = [this] { ++closed; };

    ArchiveWindow() {
        stdfs::create_directories(data / "my");
        stdfs::create_directories(data / "child" / "my");
        stdfs::create_directories(program);
        writeDatabase(shell::reportDatabaseOf(data), "report");
        writeDatabase(data / "child" / "my" / "kazna.db", "child report");
    }
};

TEST(ArchiveNames, BackupsAreZipVolumesOrRar) {
    // Case and a trailing blank do not matter, but the ending does: of a split archive the first
    // volume is accepted and .002 is not, and rar.txt fails although it begins with rar.
    const std::pair<const char*, bool> cases[] = {{"a.zip", true},   {"/x/A.ZIP.001", true}, {"b.RAR", true},
                                                  {"c.rar ", true},  {"d.zip.002", false},   {"e.txt", false},
                                                  {"rar.txt", false}};
    for (const auto& [path, accepted] : cases) EXPECT_EQ(isBackupArchiveName(path), accepted) << path;
    // Blanks around the path are trimmed and .zip is added; an ending already there, in either
    // case, is kept as typed.
    EXPECT_EQ(packedArchivePath(" /x/base "), stdfs::path("/x/base.zip"));
    EXPECT_EQ(packedArchivePath("/x/base.ZIP"), stdfs::path("/x/base.ZIP"));
    EXPECT_EQ(restoreCopyName(kNow), "21_12_2024_14_05_33");
}

TEST_F(ArchiveWindow, PackingRefusesBadPathsBeforeClosingAnything) {
    EXPECT_EQ(packDatabaseFolder(data, "  ", close), ArchiveStep::NoPath);
    // Enough for one confirmation in each of the two calls that follow.
    messages->answers = {true, true};
    EXPECT_EQ(packDatabaseFolder(data, (dir / "missing" / "a").string(), close), ArchiveStep::BadPath);
    EXPECT_EQ(messages->shown.back().text, "Операция прервана!\nПроверте путь, имя директории или файла!");
    // The target lies inside the folder to be packed, so the archive would become part of its own
    // source.
    EXPECT_EQ(packDatabaseFolder(data, (data / "a").string(), close), ArchiveStep::BadPath);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(stdfs::exists(data / "a.zip"));
}

TEST_F(ArchiveWindow, PackedVolumesRestoreTheFolderAfterAFullCopy) {
    // Incompressible content larger than one volume.
    std::string big(3 * 1024 * 1024, '\0');
    // A fixed seed gives the same bytes on each run. Zeros would shrink to almost nothing and
    // yield a single volume.
    std::mt19937 random(7);
    for (auto& byte : big) byte = static_cast<char>(random());
    test::writeBytes(data / "my" / "big.bin", big);
    messages->answers = {true};
    ASSERT_EQ(packDatabaseFolder(data, (dir / "copy").string(), close), ArchiveStep::Done);
    // A third volume proves that the archive was really split; the name was given without an
    // ending, so .zip came from the packing.
    EXPECT_TRUE(stdfs::exists(dir / "copy.zip.003"));

    // The folder now differs from the archive in two ways: a changed database, which the restore
    // must put back, and a new file, which it must leave alone.
    writeDatabase(shell::reportDatabaseOf(data), "changed");
    test::writeBytes(data / "my" / "extra.txt", "kept");
    // The first yes continues, the second agrees to overwrite.
    messages->answers = {true, true};
    ASSERT_EQ(restoreDatabaseFolder(program, data, (dir / "copy.zip.001").string(), close, kNow),
              ArchiveStep::Done);

    EXPECT_EQ(noteOf(shell::reportDatabaseOf(data)), "report");
    EXPECT_EQ(test::readBytes(data / "my" / "extra.txt"), "kept");
    const auto copy = program / kRestoreCopyFolder / "21_12_2024_14_05_33";
    // The copy holds the state from just before the restore, so "changed" here shows it was taken
    // before the archive's files went in.
    EXPECT_EQ(noteOf(shell::reportDatabaseOf(copy)), "changed");
    EXPECT_EQ(noteOf(copy / "child" / "my" / "kazna.db"), "child report");
    // One call from packing and one from restoring.
    EXPECT_EQ(closed, 2);
}

TEST_F(ArchiveWindow, RestoreStopsOnWrongFilesAndOnNo) {
    // This file exists but has the wrong ending, while none.zip has the right ending but does not
    // exist; both end in BadPath.
    test::writeBytes(dir / "notes.txt", "x");
    messages->answers = {true, true};
    EXPECT_EQ(restoreDatabaseFolder(program, data, (dir / "none.zip").string(), close, kNow),
              ArchiveStep::BadPath);
    EXPECT_EQ(restoreDatabaseFolder(program, data, (dir / "notes.txt").string(), close, kNow),
              ArchiveStep::BadPath);
    EXPECT_EQ(messages->shown.back().text, "Данный файл не является резервной копией.");

    fs::Archiver::create(dir / "b.zip", data, {});
    messages->answers = {true, false};  // continue, but do not overwrite
    EXPECT_EQ(restoreDatabaseFolder(program, data, (dir / "b.zip").string(), close, kNow),
              ArchiveStep::Declined);
    // Declining must come before any effect: nothing closed and no safety copy made.
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(stdfs::exists(program / kRestoreCopyFolder));

    // Without a report database there is no overwrite question.
    stdfs::remove(shell::reportDatabaseOf(data));
    messages->shown.clear();
    messages->answers = {true};
    EXPECT_EQ(restoreDatabaseFolder(program, data, (dir / "b.zip").string(), close, kNow), ArchiveStep::Done);
    EXPECT_EQ(messages->shown.size(), 2u);
    // The archive was made before the database was removed, so the restore brings it back.
    EXPECT_EQ(noteOf(shell::reportDatabaseOf(data)), "report");
}

// An archive whose database is damaged, is no database, or holds a value its declared type cannot is
// refused naming the file, before anything of the folder is replaced.
TEST_F(ArchiveWindow, ARestoreOfAnUnsoundDatabaseIsRefusedNamingItAndChangesNothing) {
    const stdfs::path source = dir / "source";
    stdfs::create_directories(source / "my");
    stdfs::create_directories(source / "child" / "my");
    // Run before each case, since the damage done by the previous one is still in the source
    // folder.
    const auto sound = [&] {
        writeDatabase(source / "my" / "kazna.db", "restored");
        writeDatabase(source / "child" / "my" / "kazna.db", "restored child");
    };
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* said;
    };
    const Case cases[] = {
        {"no database",
         [&] { test::writeBytes(source / "my" / "kazna.db", "report"); },
         "база my/kazna.db пошкоджена: файл не є базою даних"},
        {"overwritten in the middle",
         [&] {
             {
                 db::Container database(source / "child" / "my" / "kazna.db");
                 // The extra rows push the file past 4096 bytes: 200 texts of 20 characters are
                 // 4000 bytes before any overhead. The inner scope closes the database before its
                 // bytes are read.
                 for (int i = 0; i < 200; ++i)
                     db::Table(database, kNote).insert(db::FieldValues{{"t", std::string(20, 'x')}});
             }
             std::string bytes = test::readBytes(source / "child" / "my" / "kazna.db");
             // The first 4096 bytes stay, and with them the 100-byte SQLite header, so the file
             // still looks like a database and the damage shows only when its contents are
             // checked.
             for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = '\x5a';
             test::writeBytes(source / "child" / "my" / "kazna.db", bytes);
         },
         "база child/my/kazna.db пошкоджена"},
        {"words in an amount",
         [&] {
             db::Container database(source / "my" / "kazna.db");
             // Raw SQL goes past the table layer. SQLite does not enforce column types, so the
             // text is stored in a numeric column and the file itself remains a sound database.
             ASSERT_EQ(sqlite3_exec(database.handle(), "UPDATE note SET sum = 'abc'", nullptr, nullptr, nullptr),
                       SQLITE_OK);
         },
         "значення 'abc' поля sum таблиці note не відповідає типу"},
        {"an amount beyond any integer",
         [&] {
             db::Container database(source / "my" / "kazna.db");
             ASSERT_EQ(sqlite3_exec(database.handle(), "UPDATE note SET sum = 1e30", nullptr, nullptr, nullptr),
                       SQLITE_OK);
         },
         "значення 1.0e+30 поля sum таблиці note не відповідає типу"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sound();
        c.spoil();
        stdfs::remove(dir / "bad.zip");
        fs::Archiver::create(dir / "bad.zip", source, {});
        messages->shown.clear();
        // Both questions are answered yes, so the refusal comes from the check of the archive and
        // not from the user.
        messages->answers = {true, true};
        EXPECT_EQ(restoreDatabaseFolder(program, data, (dir / "bad.zip").string(), close, kNow),
                  ArchiveStep::Failed);
        ASSERT_FALSE(messages->shown.empty());
        const std::string& text = messages->shown.back().text;
        EXPECT_NE(text.find(c.said), std::string::npos) << text;
        EXPECT_NE(text.find("Базу не змінено"), std::string::npos) << text;
        // The data folder is not rewritten between cases, so these two checks also catch a change
        // left by an earlier one.
        EXPECT_EQ(noteOf(shell::reportDatabaseOf(data)), "report");
        EXPECT_EQ(noteOf(data / "child" / "my" / "kazna.db"), "child report");
        // A refused restore must leave no folder behind at this place either.
        EXPECT_FALSE(stdfs::exists(besideFolder(data)));
    }
}

}  // namespace
}  // namespace pelt::schema::maintenance
