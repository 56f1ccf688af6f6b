/*
 * Checks which entry names may be unpacked and that a refused archive leaves nothing behind.
 * safeEntryPath is tested alone on plain strings, then Archiver::extract on real archives built in
 * a temporary folder: zip files through libarchive, RAR files byte by byte. The refusal tests put
 * an acceptable entry first and then look for it on disk, which shows that the whole archive is
 * judged before the first write.
 */
#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include "platform/fs/archiver.h"
#include "platform/fs/entry_path.h"
#include "platform/fs/temp_files.h"

namespace pelt::fs {
namespace {

namespace stdfs = std::filesystem;
using namespace test_support;

// An accepted name comes back with forward slashes and without "." parts, doubled or trailing
// separators. Rooted names, drive letters and names that climb out give nullopt, and so does
// "a/..", which would name the target itself.
TEST(SafeEntryPath, KeepsOnlyNamesThatStayBelowTheTarget) {
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"my/kazna.db", "my/kazna.db"},
        {"my\\data_sys\\org.dbf", "my/data_sys/org.dbf"},
        {"./a//b/", "a/b"},
        {"Звіти/форма.txt", "Звіти/форма.txt"},
        {"", std::nullopt},
        {".", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"\\\\server\\share\\x", std::nullopt},
        {"C:x", std::nullopt},
        {"c:/x", std::nullopt},
        {"..", std::nullopt},
        {"../x", std::nullopt},
        {"..\\x", std::nullopt},
        {"a/../../x", std::nullopt},
        {"a/..", std::nullopt},
    };
    for (const auto& [name, expected] : cases) {
        const auto got = safeEntryPath(name);
        EXPECT_EQ(got ? std::optional(got->generic_string()) : std::nullopt, expected) << name;
    }
}

struct TestEntry {
    std::string name;
    std::string data;
    std::string linkTarget;  // non-empty: a symbolic link
};

// Returns void because ASSERT_EQ leaves the function with a plain return.
void writeZip(const stdfs::path& file, const std::vector<TestEntry>& entries) {
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    ASSERT_EQ(archive_write_open_filename(a, file.c_str()), ARCHIVE_OK);
    for (const auto& e : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, e.name.c_str());
        archive_entry_set_perm(entry, 0644);
        if (e.linkTarget.empty()) {
            archive_entry_set_filetype(entry, AE_IFREG);
            // The size goes into the header, so it must be set before archive_write_header. A link
            // carries its target there and has no data.
            archive_entry_set_size(entry, static_cast<la_int64_t>(e.data.size()));
        } else {
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, e.linkTarget.c_str());
        }
        ASSERT_EQ(archive_write_header(a, entry), ARCHIVE_OK) << e.name;
        archive_write_data(a, e.data.data(), e.data.size());
        archive_entry_free(entry);
    }
    // Closing writes the zip directory at the end of the file; the archive cannot be read before
    // that.
    archive_write_close(a);
    archive_write_free(a);
}

// In each pair the second entry is the one to refuse. The last has a harmless name, but
// target/outside is a link to another folder, so the check has to look at the disk as well as the
// text.
TEST(ArchiverExtract, RefusesAnArchiveWithAnEscapingEntryAndWritesNothing) {
    TempDir dir;
    const std::vector<TestEntry> escaping[] = {
        {{"ok.txt", "fine", ""}, {"../x.txt", "out", ""}},
        {{"ok.txt", "fine", ""}, {"/tmp/pelt_abs.txt", "out", ""}},
        {{"ok.txt", "fine", ""}, {"sub/../../x.txt", "out", ""}},
        {{"ok.txt", "fine", ""}, {"link", "", "/etc"}},
        {{"ok.txt", "fine", ""}, {"outside/x.txt", "out", ""}},
    };
    stdfs::create_directories(dir / "target");
    stdfs::create_directory(dir / "elsewhere");
    stdfs::create_directory_symlink(dir / "elsewhere", dir / "target/outside");
    for (const auto& entries : escaping) {
        writeZip(dir / "bad.zip", entries);
        try {
            Archiver::extract(dir / "bad.zip", dir / "target");
            ADD_FAILURE() << "extracted " << entries[1].name;
        } catch (const ArchiveError& e) {
            // The message must quote the refused entry, so a refusal for some other reason does
            // not pass.
            EXPECT_NE(std::string(e.what()).find("«" + entries[1].name + "»"), std::string::npos) << e.what();
        }
        EXPECT_FALSE(stdfs::exists(dir / "target/ok.txt")) << entries[1].name;
    }
    EXPECT_TRUE(stdfs::is_empty(dir / "elsewhere"));
    EXPECT_FALSE(stdfs::exists(dir / "x.txt"));
    EXPECT_FALSE(stdfs::exists("/tmp/pelt_abs.txt"));
}

TEST(ArchiverExtract, ARefusalBySizeGivesTheWholeContent) {
    TempDir dir;
    constexpr std::size_t kMegabyte = 1024 * 1024;
    // 3 MB, then 5 MB and a byte: 8 MB and a byte, 9 MB rounded up; the first entry alone overflows.
    writeZip(dir / "big.zip", {{"a.bin", std::string(3 * kMegabyte, 'a'), ""},
                               {"b.bin", std::string(5 * kMegabyte + 1, 'b'), ""}});
    try {
        Archiver::extract(dir / "big.zip", dir / "target", {.maxUnpacked = kMegabyte});
        ADD_FAILURE() << "extracted";
    } catch (const ArchiveBeyondBound& e) {
        // The total covers entries after the one that broke the limit: stopping at the first would
        // report 3 MB and not 9.
        EXPECT_NE(std::string(e.what()).find("його вміст (9 МБ) перевищує межу розпакованого розміру 1 МБ"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_FALSE(stdfs::exists(dir / "target/a.bin"));
}

// Bitwise CRC-32 with the reflected polynomial. The unsigned char matters: a signed byte from 0x80
// up would be sign-extended and spoil the upper bits.
std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xffffffff;
    for (const unsigned char b : bytes) {
        crc ^= b;
        // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is applied only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A RAR 4 archive with stored (uncompressed) files, built by hand since nothing here writes RAR.
std::string storedRar(const std::vector<std::pair<std::string, std::string>>& files) {
    // Appends the low bytes of v, lowest first: 13 in two bytes is 0D 00.
    auto le = [](std::string& s, std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto block = [&](std::string body) {  // body from the header type on; prefixed by its CRC16
        std::string out;
        le(out, crc32(body) & 0xffff, 2);
        return out + body;
    };
    std::string rar("Rar!\x1a\x07\x00", 7);
    // The explicit lengths here and below keep the zero bytes in the literals.
    std::string main("\x73\x00\x00", 3);
    // A block's size counts its 2 CRC bytes too: 2 + 3 + 2 + 6 = 13.
    le(main, 13, 2);
    le(main, 0, 6);
    rar += block(main);
    for (const auto& [name, data] : files) {
        std::string h("\x74\x00\x80", 3);
        // 32 is the fixed part with the CRC, so "top.txt" gives 39. A wrong size would make the
        // reader look for the data in the wrong place.
        le(h, 32 + name.size(), 2);
        // Written twice, as packed and unpacked size, which are equal for stored data.
        le(h, data.size(), 4);
        le(h, data.size(), 4);
        h.push_back(0);  // MS-DOS host: "\" separates folders
        le(h, crc32(data), 4);
        // The date is the upper half: (2024 - 1980) * 512 + 1 * 32 + 1 = 0x5821. The time is zero.
        le(h, 0x58210000, 4);  // 1 Jan 2024
        h.push_back(20);
        h.push_back(0x30);  // stored
        le(h, name.size(), 2);
        le(h, 0x20, 4);
        // The header CRC covers the name but not the data, which has its own CRC in the header.
        rar += block(h + name) + data;
    }
    std::string end("\x7b\x00\x40", 3);
    le(end, 7, 2);
    return rar + block(end);
}

// The backslash in the first name must become a folder, and extract has to create both it and the
// target.
TEST(ArchiverExtract, ReadsRarArchives) {
    TempDir dir;
    writeBytes(dir / "db.rar", storedRar({{"my\\kazna.txt", "report data"}, {"top.txt", "top"}}));
    Archiver::extract(dir / "db.rar", dir / "target");
    EXPECT_EQ(readBytes(dir / "target/my/kazna.txt"), "report data");
    EXPECT_EQ(readBytes(dir / "target/top.txt"), "top");
}

}  // namespace
}  // namespace pelt::fs
