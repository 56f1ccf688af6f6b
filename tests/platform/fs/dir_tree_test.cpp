/*
 * Checks DoCopyDirTree and DoDelDirTree on real folders, where 0 means done and 1 means refused.
 * Beside the return code, the tests look at what must stay untouched: other files in the target,
 * the source, and whatever a link points to.
 */
#include "platform/fs/dir_tree.h"

#include <gtest/gtest.h>

#include "platform/fs/temp_files.h"

namespace pelt::fs {
namespace {

namespace stdfs = std::filesystem;
using namespace test_support;

using namespace std::string_literals;
// The s suffix keeps the leading zero byte; as a plain C string the literal would be empty. A copy
// that treats content as text would damage these bytes.
const std::string kBinary = "\0\x01\xff таблиця"s;

TEST(DoCopyDirTree, CopiesTheWholeTreeIntoTheExistingTarget) {
    TempDir dir;
    stdfs::create_directories(dir / "src/Звіти/2024");
    stdfs::create_directories(dir / "src/порожня");
    writeBytes(dir / "src/a.txt", "new");
    writeBytes(dir / "src/Звіти/2024/form2.bin", kBinary);
    stdfs::create_directory(dir / "dst");
    writeBytes(dir / "dst/a.txt", "old");
    writeBytes(dir / "dst/keep.txt", "keep");
    // Backslashes and a trailing separator have to be accepted in the source path.
    const std::string source = dir.path().string() + "\\src\\";

    ASSERT_EQ(DoCopyDirTree(source, (dir / "dst").string()), 0);

    EXPECT_EQ(readBytes(dir / "dst/a.txt"), "new");
    EXPECT_EQ(readBytes(dir / "dst/Звіти/2024/form2.bin"), kBinary);
    EXPECT_TRUE(stdfs::is_directory(dir / "dst/порожня"));
    EXPECT_EQ(readBytes(dir / "dst/keep.txt"), "keep");
    // The content of src is merged into dst; src itself does not become a subfolder there.
    EXPECT_FALSE(stdfs::exists(dir / "dst/src"));
    EXPECT_EQ(readBytes(dir / "src/a.txt"), "new");
}

TEST(DoCopyDirTree, RefusesWhatCannotBeCopied) {
    TempDir dir;
    stdfs::create_directories(dir / "src/inner");
    writeBytes(dir / "src/a.txt", "a");
    writeBytes(dir / "file.txt", "f");
    // In order: no source, no target, a file as target, a folder onto itself, a folder into its
    // own subfolder, and a file as source.
    const std::pair<std::string, std::string> cases[] = {
        {"missing", "src/inner"}, {"src", "missing"},   {"src", "file.txt"},
        {"src", "src"},           {"src", "src/inner"}, {"file.txt", "src/inner"},
    };
    for (const auto& [from, to] : cases)
        EXPECT_EQ(DoCopyDirTree((dir / from).string(), (dir / to).string()), 1) << from << " -> " << to;
    // A refusal has to come before the first file is copied, and two of the refused cases aim at
    // this folder.
    EXPECT_TRUE(stdfs::is_empty(dir / "src/inner"));
}

TEST(DoDelDirTree, RemovesTheFolderWithAllItsContent) {
    TempDir dir;
    stdfs::create_directories(dir / "tmp_data/my/порожня");
    writeBytes(dir / "tmp_data/my/kazna.db", "x");
    EXPECT_EQ(DoDelDirTree((dir / "tmp_data").string() + "\\"), 0);
    EXPECT_FALSE(stdfs::exists(dir / "tmp_data"));
    EXPECT_EQ(DoDelDirTree((dir / "tmp_data").string()), 0) << "an absent folder is already removed";
}

TEST(DoDelDirTree, LeavesAnythingButAFolderAlone) {
    TempDir dir;
    writeBytes(dir / "file.txt", "f");
    stdfs::create_directory(dir / "real");
    writeBytes(dir / "real/inside.txt", "i");
    // Following the link would delete the content of "real", so a link to a folder is refused like
    // a file.
    stdfs::create_directory_symlink(dir / "real", dir / "link");
    EXPECT_EQ(DoDelDirTree((dir / "file.txt").string()), 1);
    EXPECT_EQ(DoDelDirTree((dir / "link").string()), 1);
    EXPECT_EQ(DoDelDirTree(""), 1);
    EXPECT_TRUE(stdfs::exists(dir / "file.txt"));
    EXPECT_TRUE(stdfs::exists(dir / "real/inside.txt"));
}

}  // namespace
}  // namespace pelt::fs
