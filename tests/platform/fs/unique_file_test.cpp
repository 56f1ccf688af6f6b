/*
 * Checks that temporary files get unpredictable names and fitting permissions, and that Archiver
 * does not write through links planted under fixed names. TMPDIR points into the test's own
 * folder, so the files made there can be examined. Each planted link leads to a victim file whose
 * content has to stay the same.
 */
#include "platform/fs/unique_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <regex>
#include <set>
#include <system_error>

#include "platform/fs/archiver.h"
#include "platform/fs/temp_files.h"

namespace pelt::fs {
namespace {

namespace stdfs = std::filesystem;
using namespace test_support;

class UniqueFileTest : public ::testing::Test {
protected:
    UniqueFileTest() {
        const char* saved = std::getenv("TMPDIR");
        // Left empty when TMPDIR was not set, so the destructor knows to unset it again.
        if (saved != nullptr) savedTmpdir_ = saved;
        setenv("TMPDIR", dir.path().c_str(), 1);
    }
    ~UniqueFileTest() override {
        if (savedTmpdir_) {
            setenv("TMPDIR", savedTmpdir_->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }

    // A link where a writer that used a fixed name would have put its file; writing through it would
    // change the victim.
    void plantLink(const stdfs::path& at) const {
        stdfs::create_directories(at.parent_path());
        stdfs::create_symlink(victim, at);
    }

    TempDir dir;
    stdfs::path victim = dir / "victim.txt";

private:
    std::optional<std::string> savedTmpdir_;
};

TEST_F(UniqueFileTest, TempFilesAreNewEmptyPrivateAndNamedAtRandom) {
    EXPECT_EQ(userTempFolder(), dir.path());
    std::set<stdfs::path> made;
    for (int i = 0; i < 20; ++i) {
        const stdfs::path file = createTempFile("2_kd_svod_", ".xlsx");
        EXPECT_EQ(file.parent_path(), dir.path());
        // Six random letters or digits stand between the given prefix and suffix, as in
        // "2_kd_svod_aB3x9Z.xlsx".
        EXPECT_TRUE(std::regex_match(file.filename().string(), std::regex("2_kd_svod_[A-Za-z0-9]{6}\\.xlsx")))
            << file;
        EXPECT_EQ(stdfs::file_size(file), 0u);
        // Read and write for the owner alone, whatever the umask allows.
        EXPECT_EQ(stdfs::status(file).permissions(), stdfs::perms::owner_read | stdfs::perms::owner_write);
        made.insert(file);
    }
    EXPECT_EQ(made.size(), 20u);

    // The umask can be read only by setting it, so the second call puts the old value back at
    // once.
    const mode_t mask = umask(022);
    umask(mask);
    const stdfs::path beside = createFileBeside(dir / "rep.dbf");
    EXPECT_TRUE(
        std::regex_match(beside.filename().string(), std::regex("\\.rep\\.dbf\\.[A-Za-z0-9]{6}\\.part")));
    // Unlike a temp file, a file made beside its target gets ordinary permissions: with umask 022,
    // 0666 becomes 0644.
    EXPECT_EQ(static_cast<mode_t>(stdfs::status(beside).permissions()), 0666 & ~mask);

    try {
        createFileBeside(dir / "missing" / "rep.dbf");
        FAIL() << "made a file in a missing folder";
    } catch (const std::system_error& e) {
        // The message has to name the folder, so the user can see where the file could not be
        // made.
        EXPECT_NE(std::string(e.what()).find((dir / "missing").string()), std::string::npos) << e.what();
    }
}

TEST_F(UniqueFileTest, ArchivesAreWrittenAndExtractedPastLinksPlantedUnderFixedNames) {
    writeBytes(victim, "do not change");
    stdfs::create_directories(dir / "src");
    writeBytes(dir / "src" / "kazna.db", "content");
    // The link is in place before the archive is written, so a writer opening this name would
    // overwrite the victim.
    plantLink(dir / "out" / "db.zip.part");
    const auto written = Archiver::create(dir / "out" / "db.zip", dir / "src", {});
    ASSERT_EQ(written.size(), 1u);

    // The same trap for extraction, set at a fixed name beside the file to be restored.
    plantLink(dir / "dest" / "kazna.db.pelt-part");
    Archiver::extract(written.front(), dir / "dest");
    EXPECT_EQ(readBytes(dir / "dest" / "kazna.db"), "content");
    EXPECT_EQ(readBytes(victim), "do not change");
}

}  // namespace
}  // namespace pelt::fs
