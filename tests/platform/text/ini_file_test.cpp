/*
 * Checks reading and changing single entries of ini files stored in Windows-1251. Most tests put
 * raw bytes into a temporary folder, call a function and compare the value or the whole file byte
 * for byte. ReadFileIni and WriteFileIni report failure through their result, nullopt or false,
 * while IniFile throws IniError. Names match whatever their letter case and outer blanks, and the
 * first matching section and entry count. A write keeps the other lines, though their line ends
 * come back as CRLF.
 */
#include "platform/text/ini_file.h"

#include <gtest/gtest.h>

#include "platform/text/codepage.h"
#include "support/temp_dir.h"

namespace pelt::text {
namespace {

using pelt::test::readBytes;
using pelt::test::TempDir;
using pelt::test::writeBytes;

TEST(ReadFileIni, FindsEntriesAsTheProfileFunctionsDo) {
    struct Case {
        std::string_view name;
        std::string_view file;  // UTF-8, stored as 1251
        std::string_view section;
        std::string_view key;
        std::optional<std::string> expected;
    };
    std::string longValue;
    // This letter takes two bytes in UTF-8 but one in 1251. The limit counts characters, so of the
    // 300 letters 254 remain, which are the first 508 bytes of the expected text.
    for (int i = 0; i < 300; ++i) longValue += "ж";
    const std::string longLine = "[A]\r\nk=" + longValue + "\r\n";
    // An entry with nothing behind the equals sign gives an empty string, whereas an absent entry
    // and the *NULL* marker give nullopt. The search ends with the first section of the name: when
    // that one lacks the key, a later section of the same name is not consulted.
    const Case cases[] = {
        {"exact", "[Call]\r\nZar=1\r\n", "Call", "Zar", "1"},
        {"letter case of names", "[call]\r\nzar=1\r\n", "CALL", "Zar", "1"},
        {"cyrillic names", "[Розділ]\r\nКлючҐ=так\r\n", "РОЗДІЛ", "ключґ", "так"},
        {"blanks around names and value", "  [ Call ]  \r\n\tZar  =  1 \t\r\n", "Call", " Zar ", "1"},
        {"lf line ends", "[A]\nx=1\ny=2\n", "A", "y", "2"},
        {"no final line end", "[A]\r\nx=1", "A", "x", "1"},
        {"empty value is not null", "[A]\r\nx=\r\n", "A", "x", ""},
        {"equals sign inside value", "[A]\r\np=a=b = c\r\n", "A", "p", "a=b = c"},
        {"quotes are removed", "[A]\r\np=\"  a b  \"\r\n", "A", "p", "  a b  "},
        {"single quotes are removed", "[A]\r\np='x'\r\n", "A", "p", "x"},
        {"unmatched quote stays", "[A]\r\np=\"x\r\n", "A", "p", "\"x"},
        {"null marker", "[A]\r\np=*NULL*\r\n", "A", "p", std::nullopt},
        {"first entry counts", "[A]\r\nk=1\r\nK=2\r\n", "A", "k", "1"},
        {"first section counts", "[A]\r\n[B]\r\nk=2\r\n[a]\r\nk=3\r\n", "A", "k", std::nullopt},
        {"other section", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n", "A", "y", std::nullopt},
        {"entry before any section", "k=1\r\n[A]\r\n", "A", "k", std::nullopt},
        {"comment line", "[A]\r\n;k=1\r\n", "A", "k", std::nullopt},
        {"line without equals sign", "[A]\r\nk\r\n", "A", "k", std::nullopt},
        {"missing section", "[A]\r\nk=1\r\n", "B", "k", std::nullopt},
        {"missing entry", "[A]\r\nk=1\r\n", "A", "j", std::nullopt},
        {"value cut to 254 characters", longLine, "A", "k", longValue.substr(0, 254 * 2)},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(dir / "vuz.ini", toCp1251(c.file));
        EXPECT_EQ(ReadFileIni(dir / "vuz.ini", c.section, c.key), c.expected);
    }
}

TEST(ReadFileIni, MissingOrUnreadableFileIsNull) {
    TempDir dir;
    EXPECT_EQ(ReadFileIni(dir / "none.ini", "A", "k"), std::nullopt);
    // A folder cannot be read as a file: ReadFileIni turns that into null, while load, called
    // directly, throws.
    EXPECT_EQ(ReadFileIni(dir.path(), "A", "k"), std::nullopt);
    EXPECT_THROW(IniFile::load(dir.path()), IniError);
}

TEST(WriteFileIni, KeepsEveryOtherLine) {
    struct Case {
        std::string_view name;
        std::optional<std::string_view> before;  // nullopt: no file
        std::string_view section;
        std::string_view key;
        std::string_view value;
        std::string_view after;
    };
    const Case cases[] = {
        {"creates the file", std::nullopt, "Call", "Zar", "1", "[Call]\r\nZar=1\r\n"},
        {"replaces in place, other lines untouched",
         "; налаштування\r\n\r\n[CONF]\r\nIS_ERR=0\r\n; коментар\r\n\r\n[Call]\r\n  Zar = 0 \r\nNal=1\r\n",
         "call", "ZAR", "1",
         "; налаштування\r\n\r\n[CONF]\r\nIS_ERR=0\r\n; коментар\r\n\r\n[Call]\r\n  Zar = 1\r\nNal=1\r\n"},
        {"replaces an empty value", "[A]\r\nk=\r\n", "A", "k", "v", "[A]\r\nk=v\r\n"},
        {"replaces only the first entry", "[A]\r\nk=1\r\nk=2\r\n", "A", "k", "3", "[A]\r\nk=3\r\nk=2\r\n"},
        {"new entry after the last one of its section", "[A]\r\nx=1\r\n\r\n; про B\r\n[B]\r\ny=2\r\n", "a",
         "z", "3", "[A]\r\nx=1\r\nz=3\r\n\r\n; про B\r\n[B]\r\ny=2\r\n"},
        {"new entry in a section without entries", "[A]\r\n[B]\r\n", "A", "k", "v", "[A]\r\nk=v\r\n[B]\r\n"},
        {"new section at the end", "[A]\r\nx=1", "New", "k", "v", "[A]\r\nx=1\r\n[New]\r\nk=v\r\n"},
        {"lf file comes back with crlf", "[A]\nx=1\n", "A", "x", "2", "[A]\r\nx=2\r\n"},
        {"equals sign in the value", "", "A", "p", "a=b", "[A]\r\np=a=b\r\n"},
        {"names are written trimmed", "", " A ", " k ", "v", "[A]\r\nk=v\r\n"},
    };
    TempDir dir;
    const auto file = dir / "vuz.ini";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting without a file keeps the cases independent. A case whose earlier content is an
        // empty string still gets a file, an empty one, unlike the case with nullopt.
        std::filesystem::remove(file);
        if (c.before) writeBytes(file, toCp1251(*c.before));
        ASSERT_TRUE(WriteFileIni(file, c.section, c.key, c.value));
        EXPECT_EQ(readBytes(file), toCp1251(c.after));
        EXPECT_EQ(ReadFileIni(file, c.section, c.key), std::string(c.value));
        // The count of one holds because the loop uses a single file name; other.txt and the link
        // may therefore be created only after it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
            << "temporary file left";
    }

    // A link planted under a fixed temporary name is not written through.
    writeBytes(dir / "other.txt", "не чіпати");
    // A write that opened this name would follow the link and overwrite other.txt.
    std::filesystem::create_symlink(dir / "other.txt", dir / "vuz.ini.~pelt");
    ASSERT_TRUE(WriteFileIni(file, "A", "k", "v"));
    EXPECT_EQ(readBytes(dir / "other.txt"), "не чіпати");
    EXPECT_EQ(ReadFileIni(file, "A", "k"), std::string("v"));
}

TEST(WriteFileIni, StoresWindows1251AndKeepsForeignBytes) {
    TempDir dir;
    const auto file = dir / "vuz.ini";
    // No character is assigned to 0x98 in 1251, so the byte has to pass through a rewrite of the
    // file unchanged.
    writeBytes(file, "; \x98\xFF\r\n");
    ASSERT_TRUE(WriteFileIni(file, "Розділ", "Ключ", "Її ґанок"));
    // The old line stays first and the new section follows, with one byte for each letter: Ї is
    // stored as AF.
    EXPECT_EQ(
        readBytes(file),
        "; \x98\xFF\r\n[\xD0\xEE\xE7\xE4\xB3\xEB]\r\n\xCA\xEB\xFE\xF7=\xAF\xBF \xB4\xE0\xED\xEE\xEA\r\n");
    EXPECT_EQ(ReadFileIni(file, "розділ", "КЛЮЧ"), "Її ґанок");
}

TEST(WriteFileIni, RefusesWhatTheFileCannotHoldAndChangesNothing) {
    struct Case {
        std::string_view section;
        std::string_view key;
        std::string_view value;
    };
    // These names would be read back as something else: "a=b" would split at its first equals
    // sign, ";k" would be a comment and "[k" would look like a section header. A line break in a
    // value would start a new line, and the emoji and Ω have no byte in 1251.
    const Case cases[] = {
        {"", "k", "v"},     {"  ", "k", "v"},   {"A]", "k", "v"},      {"A\nB", "k", "v"},
        {"A", "", "v"},     {"A", "a=b", "v"},  {"A", ";k", "v"},      {"A", "[k", "v"},
        {"A", "k", "a\nb"}, {"A", "k", "a\rb"}, {"A", "k", "смайл 😀"}, {"Ω", "k", "v"},
    };
    TempDir dir;
    const auto file = dir / "vuz.ini";
    const std::string before = "[A]\r\nk=old\r\n";
    writeBytes(file, before);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.section) + "|" + std::string(c.key) + "|" +
                                            std::string(c.value)));
        EXPECT_FALSE(WriteFileIni(file, c.section, c.key, c.value));
        // Comparing after each refusal shows that the file was neither emptied nor partly written.
        EXPECT_EQ(readBytes(file), before);
    }
    EXPECT_FALSE(WriteFileIni(dir / "no_such_folder" / "vuz.ini", "A", "k", "v"));
    // The missing folder must not be created as a side effect of the failed write.
    EXPECT_FALSE(std::filesystem::exists(dir / "no_such_folder"));

    // Reading stays allowed so that the content can be compared afterwards. On POSIX systems,
    // renaming a new file over this one needs write permission on the folder alone, so the refusal
    // has to come from the file's own permissions.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_FALSE(WriteFileIni(file, "A", "k", "new"));
    EXPECT_EQ(readBytes(file), before);
}

TEST(IniFile, BadNameThrowsWithItsText) {
    IniFile ini;
    try {
        ini.setValue("A", "a=b", "v");
        FAIL() << "no error";
    } catch (const IniError& e) {
        EXPECT_NE(std::string_view(e.what()).find("\"a=b\""), std::string_view::npos) << e.what();
    }
    // Looking up the same unusable name does not throw but finds nothing, which also shows that
    // the failed call stored no entry.
    EXPECT_EQ(ini.value("A", "a=b"), std::nullopt);
}

}  // namespace
}  // namespace pelt::text
