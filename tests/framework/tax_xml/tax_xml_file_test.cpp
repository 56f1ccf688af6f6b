/*
 * Checks how a finished declaration reaches the disk and where the program name in it comes from.
 * writeDeclarationFile either replaces the file at the path or throws TaxXmlError, and in that
 * case what stood there stays as it was. The tests compare file contents and count the folder's
 * entries, so a forgotten temporary file would show up as well.
 */
#include <gtest/gtest.h>

#include "framework/tax_xml/declaration_file.h"
#include "framework/tax_xml/document.h"
#include "support/temp_dir.h"

namespace pelt::framework::tax_xml {
namespace {

namespace fs = std::filesystem;

// The smallest document these tests need: a head with one element and an empty body.
std::string smallDeclaration(const char* name) {
    Document doc(Layout{}, "J1201507.xsd");
    doc.beginHead();
    doc.value("HNAME", name);
    doc.endHead();
    doc.beginBody();
    doc.endBody();
    return doc.finish();
}

std::size_t filesIn(const fs::path& folder) {
    // Counts folders as well as files and does not go into subfolders.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(TaxXmlFile, ReplacesTheFileAtThePathAndNoOther) {
    test::TempDir dir;
    test::writeBytes(dir / "a.xml", "old");
    test::writeBytes(dir / "b.xml", "other");
    const std::string bytes = smallDeclaration("Ліс");
    writeDeclarationFile(dir / "a.xml", bytes);
    EXPECT_EQ(test::readBytes(dir / "a.xml"), bytes);
    EXPECT_EQ(test::readBytes(dir / "b.xml"), "other");
    // Still two entries after the write, so no temporary file is left beside them.
    EXPECT_EQ(filesIn(dir.path()), 2U);
}

TEST(TaxXmlFile, AFailedWriteLeavesNoFileAndKeepsTheOldOne) {
    test::TempDir dir;
    // A missing folder.
    EXPECT_THROW(writeDeclarationFile(dir / "none" / "a.xml", smallDeclaration("Ліс")), TaxXmlError);
    // A missing folder is an error and is not created on the way.
    EXPECT_FALSE(fs::exists(dir / "none"));
    // Text that does not parse back: the file at the path keeps its content, no temporary stays.
    test::writeBytes(dir / "a.xml", "old");
    // X is never closed, so the text fails to parse back.
    EXPECT_THROW(writeDeclarationFile(dir / "a.xml", "<DECLAR><X></DECLAR>\n"), TaxXmlError);
    EXPECT_EQ(test::readBytes(dir / "a.xml"), "old");
    // A control character XML 1.0 does not admit, which the parser would take.
    try {
        writeDeclarationFile(dir / "a.xml", "<DECLAR><HNAME>\xC0\x01</HNAME><X A=\"\v\"/></DECLAR>\n");
        ADD_FAILURE() << "written";
    } catch (const TaxXmlError& e) {
        // The position counts from 0: <DECLAR> takes 8 bytes and <HNAME> 7, so \xC0 is byte 15 and
        // \x01 byte 16. The \v in the later attribute is not mentioned, as the first bad character
        // ends the check.
        EXPECT_STREQ(e.what(), "Записаний файл не читається (керівний символ U+0001, байт 16)");
    }
    EXPECT_EQ(test::readBytes(dir / "a.xml"), "old");
    // A folder standing at the path.
    fs::create_directory(dir / "dir.xml");
    EXPECT_THROW(writeDeclarationFile(dir / "dir.xml", smallDeclaration("Ліс")), TaxXmlError);
    // The two entries are a.xml and the folder dir.xml; none of the failed writes above has added
    // another.
    EXPECT_EQ(filesIn(dir.path()), 2U);
    EXPECT_EQ(failureMessage("/x/a.xml", "Немає доступу"), "Файл /x/a.xml не записано.\nНемає доступу");
    EXPECT_EQ(doneMessage("/x/a.xml"), "Выгрузка успешно завершена.\nФайл /x/a.xml");
}

TEST(TaxXmlFile, SoftwareComesFromTheConfigurationOrNamesTheProgram) {
    test::TempDir dir;
    const std::string own = softwareName(dir / "vuz.ini");
    // Without a configuration file the name is "Pelt " followed by some more text, which the size
    // check requires.
    EXPECT_EQ(own.rfind("Pelt ", 0), 0U) << own;
    EXPECT_GT(own.size(), 5U);
    test::writeBytes(dir / "vuz.ini", "[Call]\r\nNal=1\r\n[TAX_XML]\r\nSOFTWARE= OPZ 1.30.29 \r\n");
    // The value is read from the TAX_XML section, and the spaces around it and the line ending are
    // cut off.
    EXPECT_EQ(softwareName(dir / "vuz.ini"), "OPZ 1.30.29");
}

}  // namespace
}  // namespace pelt::framework::tax_xml
