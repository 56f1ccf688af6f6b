/*
 * Runs Archiver against real files: a small database tree is packed into a folder beside it, and
 * results are compared by entry name and by file bytes. Volume counts follow from the tree's one
 * large file, whose random content hardly compresses. The failure tests check the disk as well as
 * the error, because an old archive has to survive a failed write and a refused extraction may not
 * create its target.
 */
#include "platform/fs/archiver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <random>

#include "platform/fs/temp_files.h"

namespace pelt::fs {
namespace {

namespace stdfs = std::filesystem;
using namespace test_support;

// The fixed seed gives the same bytes on each run. Random bytes barely shrink under compression,
// so the number of volumes can be worked out from the plain size.
std::string randomBytes(std::size_t size) {
    std::mt19937 gen(42);
    std::string s(size, '\0');
    for (auto& c : s) c = static_cast<char>(gen());
    return s;
}

// Sorting makes the comparison independent of the order in which entries are stored. The added "/"
// keeps a folder distinct from a file of the same name. Strings sort by byte, so Latin names come
// before Cyrillic ones in the expected lists.
std::vector<std::string> names(const std::vector<ArchiveEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.name + (e.kind == ArchiveEntry::Kind::Folder ? "/" : ""));
    std::sort(out.begin(), out.end());
    return out;
}

// Files below `root` with their bytes, by relative name; folders listed with a trailing "/".
std::map<std::string, std::string> contentOf(const stdfs::path& root) {
    std::map<std::string, std::string> content;
    for (const auto& e : stdfs::recursive_directory_iterator(root)) {
        const std::string name = e.path().lexically_relative(root).generic_string();
        if (e.is_directory())
            content[name + "/"] = "";
        else
            content[name] = readBytes(e.path());
    }
    return content;
}

// The tree holds seven entries below DB: three files and four folders. One folder is empty, so an
// archive that recorded only files would lose it and fail the comparisons. The "out" folder lies
// beside DB, which keeps archives out of the tree being packed.
class ArchiverTest : public ::testing::Test {
protected:
    ArchiverTest() {
        stdfs::create_directories(dir / "DB/my");
        stdfs::create_directories(dir / "DB/data_sys");
        stdfs::create_directories(dir / "DB/Звіти/порожня");
        stdfs::create_directory(dir / "out");
        // This file alone decides the volume counts: 300 KB needs five volumes of 64 KB, ten of 32
        // KB or three of 128 KB.
        writeBytes(dir / "DB/my/kazna.db", randomBytes(300 * 1024));
        writeBytes(dir / "DB/data_sys/Організації.txt", "Моя організація\r\n");
        writeBytes(dir / "DB/корінь.txt", "корінь");
    }
    stdfs::path zip() const { return dir / "out/db.zip"; }

    TempDir dir;
};

TEST_F(ArchiverTest, RoundTripThroughVolumesKeepsEveryByteAndName) {
    constexpr std::uint64_t kVolume = 64 * 1024;
    const auto written = Archiver::create(zip(), dir / "DB", {.volumeSize = kVolume});

    ASSERT_GE(written.size(), 5u);
    for (std::size_t i = 0; i < written.size(); ++i) {
        // Volumes count from one with three digits, so index 0 is "db.zip.001".
        EXPECT_EQ(written[i], stdfs::path(zip().string() + fmt::format(".{:03}", i + 1)));
        // Only the last volume may be shorter than the limit; the others have to fill it exactly.
        if (i + 1 < written.size()) {
            EXPECT_EQ(stdfs::file_size(written[i]), kVolume);
        }
    }
    // A split archive leaves nothing under the plain name, so the later list(zip()) has to find
    // the volumes by itself.
    EXPECT_FALSE(stdfs::exists(zip()));

    stdfs::create_directory(dir / "restored");
    // One file collides with an archived name and has to be overwritten; the other is not in the
    // archive and has to survive.
    writeBytes(dir / "restored/корінь.txt", "старий");
    writeBytes(dir / "restored/other.txt", "stays");
    Archiver::extract(written.front(), dir / "restored");

    auto expected = contentOf(dir / "DB");
    expected["other.txt"] = "stays";
    EXPECT_EQ(contentOf(dir / "restored"), expected);
    const auto entries = Archiver::list(zip());
    EXPECT_EQ(names(entries), names(Archiver::list(written.front()))) << "the set answers to NAME";
    const auto db =
        std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.name == "my/kazna.db"; });
    ASSERT_NE(db, entries.end());
    EXPECT_EQ(db->size, 300u * 1024);
}

TEST_F(ArchiverTest, StoresNamesAsAsked) {
    using Names = ArchiveOptions::StoredNames;
    // The expected lists are in byte order to match names(). Without recursion only the top-level
    // file remains, and the folders themselves are not listed either.
    const struct {
        ArchiveOptions options;
        std::vector<std::string> expected;
    } cases[] = {
        {{},
         {"data_sys/", "data_sys/Організації.txt", "my/", "my/kazna.db", "Звіти/", "Звіти/порожня/",
          "корінь.txt"}},
        {{.names = Names::WithFolderName},
         {"DB/", "DB/data_sys/", "DB/data_sys/Організації.txt", "DB/my/", "DB/my/kazna.db", "DB/Звіти/",
          "DB/Звіти/порожня/", "DB/корінь.txt"}},
        {{.recurse = false}, {"корінь.txt"}},
    };
    for (const auto& c : cases) {
        // The folder is passed with backslashes and a trailing one. "DB/" must still be recognised
        // as the folder name when it is asked for. Each round writes over the archive of the
        // previous one.
        Archiver::create(zip(), dir.path().string() + "\\DB\\", c.options);
        EXPECT_EQ(names(Archiver::list(zip())), c.expected);
    }
}

TEST_F(ArchiverTest, OneArchiveAnswersToTheNameAfterEveryWrite) {
    Archiver::create(zip(), dir / "DB", {.volumeSize = 32 * 1024});
    // 300 KB in 32 KB volumes is more than nine full ones, so a tenth has to exist.
    ASSERT_TRUE(stdfs::exists(zip().string() + ".010"));

    Archiver::create(zip(), dir / "DB", {.volumeSize = 128 * 1024});
    EXPECT_TRUE(stdfs::exists(zip().string() + ".003"));
    // The smaller set needs three volumes. A fourth left from the earlier set would look like part
    // of the new one.
    EXPECT_FALSE(stdfs::exists(zip().string() + ".004"));
    Archiver::extract(zip().string() + ".001", dir / "a");
    EXPECT_EQ(contentOf(dir / "a"), contentOf(dir / "DB"));

    Archiver::create(zip(), dir / "DB", {});
    // Going from volumes to a single file has to remove the whole old set; comparing the full
    // folder content catches any leftover.
    EXPECT_EQ(contentOf(dir / "out"), (std::map<std::string, std::string>{{"db.zip", readBytes(zip())}}));
}

TEST_F(ArchiverTest, ArchiveInsideItsOwnFolderLeavesItselfOut) {
    const stdfs::path inside = dir / "DB/backup.zip";
    Archiver::create(inside, dir / "DB", {});
    // The second run is the one that matters: backup.zip now exists inside the folder being
    // packed.
    Archiver::create(inside, dir / "DB", {});
    const auto entries = names(Archiver::list(inside));
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "backup.zip"), 0);
    EXPECT_EQ(entries.size(), 7u);
}

TEST_F(ArchiverTest, MissingVolumeFailsBeforeAnythingIsWritten) {
    const auto written = Archiver::create(zip(), dir / "DB", {.volumeSize = 64 * 1024});
    ASSERT_GE(written.size(), 3u);
    // A gap in the middle can be reported by the missing file's name. When the last volume is gone
    // the remaining numbers have no gap, so the expected message speaks of the last volume
    // instead.
    const struct {
        stdfs::path removed;
        std::string inMessage;
    } cases[] = {
        {written[1], "db.zip.002"},
        {written.back(), "останнього тому"},
    };
    for (const auto& c : cases) {
        // The volume is put back at the end of the round, so the next case starts from a complete
        // set with a single volume missing.
        const std::string kept = readBytes(c.removed);
        stdfs::remove(c.removed);
        try {
            Archiver::extract(written.front(), dir / "restored");
            ADD_FAILURE() << "extracted without " << c.removed;
        } catch (const ArchiveError& e) {
            EXPECT_NE(std::string(e.what()).find(c.inMessage), std::string::npos) << e.what();
        }
        // Not even the target folder may appear, which shows that the set is checked before
        // extraction starts.
        EXPECT_FALSE(stdfs::exists(dir / "restored"));
        writeBytes(c.removed, kept);
    }
}

// The second volume cannot be made while the database file is half written into the first.
TEST_F(ArchiverTest, VolumeFailingMidFileLeavesTheOldArchiveAlone) {
    Archiver::create(zip(), dir / "DB", {});
    const std::string old = readBytes(zip());
    // Files stop growing at 32 KB, so the first 64 KB volume fails in the middle of an entry.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error that can be reported.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays as it was, because an unprivileged
    // process could not raise it again afterwards.
    const rlimit small{32 * 1024, saved.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    try {
        Archiver::create(zip(), dir / "DB", {.volumeSize = 64 * 1024});
        ADD_FAILURE() << "archive written";
    } catch (const ArchiveError& e) {
        EXPECT_NE(std::string(e.what()).find("db.zip.001"), std::string::npos) << e.what();
    }
    // The limit holds for the whole process, so it is lifted before the test goes on.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    // The old archive has to be unchanged byte for byte, with no half-written volume beside it.
    EXPECT_EQ(contentOf(dir / "out"), (std::map<std::string, std::string>{{"db.zip", old}}));
}

TEST_F(ArchiverTest, FailuresAreClearErrors) {
    writeBytes(dir / "out/not.zip", "this is no archive");
    EXPECT_THROW(Archiver::create(zip(), dir / "missing", {}), ArchiveError);
    EXPECT_THROW(Archiver::create(dir / "missing/db.zip", dir / "DB", {}), ArchiveError);
    EXPECT_THROW(Archiver::list(dir / "out/none.zip"), ArchiveError);
    EXPECT_THROW(Archiver::extract(dir / "out/not.zip", dir / "restored"), ArchiveError);
    EXPECT_FALSE(stdfs::exists(dir / "restored"));
    // The one file left is not.zip, written by the test itself.
    EXPECT_EQ(contentOf(dir / "out").size(), 1u) << "no partial archive stays";
}

}  // namespace
}  // namespace pelt::fs
