#include "schema/maintenance/database_archive.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/fs/archiver.h"
#include "shell/core/data_folders.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::schema::maintenance {
namespace {

namespace stdfs = std::filesystem;

const shell::LocalTime kNow{.date = {2024, 12, 21}, .hour = 14, .minute = 5, .second = 33};

struct ArchiveWindow : ::testing::Test {
    test::TempDir dir;
    stdfs::path data = dir / "data";
    stdfs::path program = dir / "prog";
    test::ScopedMessages messages;
    int closed = 0;
    std::function<void()> close = [this] { ++closed; };

    ArchiveWindow() {
        stdfs::create_directories(data / "my");
        stdfs::create_directories(data / "child" / "my");
        stdfs::create_directories(program);
        test::writeBytes(shell::reportDatabaseOf(data), "report");
        test::writeBytes(data / "child" / "my" / "kazna.db", "child report");
    }
};

TEST(ArchiveNames, BackupsAreZipVolumesOrRar) {
    const std::pair<const char*, bool> cases[] = {{"a.zip", true},   {"/x/A.ZIP.001", true}, {"b.RAR", true},
                                                  {"c.rar ", true},  {"d.zip.002", false},   {"e.txt", false},
                                                  {"rar.txt", false}};
    for (const auto& [path, accepted] : cases) EXPECT_EQ(isBackupArchiveName(path), accepted) << path;
    EXPECT_EQ(packedArchivePath(" /x/base "), stdfs::path("/x/base.zip"));
    EXPECT_EQ(packedArchivePath("/x/base.ZIP"), stdfs::path("/x/base.ZIP"));
    EXPECT_EQ(restoreCopyName(kNow), "21_12_2024_14_05_33");
}

TEST_F(ArchiveWindow, PackingRefusesBadPathsBeforeClosingAnything) {
    EXPECT_EQ(packDatabaseFolder(data, "  ", close), ArchiveStep::NoPath);
    messages->answers = {true, true};
    EXPECT_EQ(packDatabaseFolder(data, (dir / "missing" / "a").string(), close), ArchiveStep::BadPath);
    EXPECT_EQ(messages->shown.back().text, "Операция прервана!\nПроверте путь, имя директории или файла!");
    EXPECT_EQ(packDatabaseFolder(data, (data / "a").string(), close), ArchiveStep::BadPath);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(stdfs::exists(data / "a.zip"));
}

TEST_F(ArchiveWindow, PackedVolumesRestoreTheFolderAfterAFullCopy) {
    // Incompressible content larger than one volume.
    std::string big(3 * 1024 * 1024, '\0');
    std::mt19937 random(7);
    for (auto& byte : big) byte = static_cast<char>(random());
    test::writeBytes(data / "my" / "big.bin", big);
    messages->answers = {true};
    ASSERT_EQ(packDatabaseFolder(data, (dir / "copy").string(), close), ArchiveStep::Done);
    EXPECT_TRUE(stdfs::exists(dir / "copy.zip.003"));

    test::writeBytes(shell::reportDatabaseOf(data), "changed");
    test::writeBytes(data / "my" / "extra.txt", "kept");
    messages->answers = {true, true};
    ASSERT_EQ(restoreDatabaseFolder(program, data, (dir / "copy.zip.001").string(), close, kNow),
              ArchiveStep::Done);

    EXPECT_EQ(test::readBytes(shell::reportDatabaseOf(data)), "report");
    EXPECT_EQ(test::readBytes(data / "my" / "extra.txt"), "kept");
    const auto copy = program / kRestoreCopyFolder / "21_12_2024_14_05_33";
    EXPECT_EQ(test::readBytes(shell::reportDatabaseOf(copy)), "changed");
    EXPECT_EQ(test::readBytes(copy / "child" / "my" / "kazna.db"), "child report");
    EXPECT_EQ(closed, 2);
}

TEST_F(ArchiveWindow, RestoreStopsOnWrongFilesAndOnNo) {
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
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(stdfs::exists(program / kRestoreCopyFolder));

    // Without a report database there is no overwrite question.
    stdfs::remove(shell::reportDatabaseOf(data));
    messages->shown.clear();
    messages->answers = {true};
    EXPECT_EQ(restoreDatabaseFolder(program, data, (dir / "b.zip").string(), close, kNow), ArchiveStep::Done);
    EXPECT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(test::readBytes(shell::reportDatabaseOf(data)), "report");
}

}  // namespace
}  // namespace pelt::schema::maintenance
