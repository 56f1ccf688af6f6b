/*
 * Checks the J0300104 declaration text that j0300104 builds from one stored row and a
 * CommunalSettings value, and the file name that j0300104FileName derives from the same pair. The
 * fixture opens a new database in a temporary directory; calculation() inserts a row and reads it
 * back, so the generator works on values as the table returns them. One test compares a written
 * file byte for byte and then parses it, another looks for fragments that empty or short codes
 * produce, and the last writes into a directory that does not exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/tax_xml/declaration_file.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "reports/tax/communal_xml.h"
#include "reports/tax/prkp.h"
#include "support/temp_dir.h"

namespace pelt::reports::tax {
namespace {

namespace x = framework::tax_xml;

// The text must be a number that Decimal::parse accepts, because the result is dereferenced
// without a check.
db::Decimal amt(const char* text) { return *db::Decimal::parse(text); }

// The members depend on their order: the container needs the directory's path and the table needs
// the open container. Destruction runs in reverse, so the table and the container go before the
// directory.
struct CommunalXmlTest : ::testing::Test {
    test::TempDir dir;
    db::Container db{dir / "kazna.db", db::OpenMode::OpenOrCreate};
    // The table has to exist before a db::Table is used over it; the lambda puts both steps into
    // one member initialiser.
    db::Table prkp = [this] {
        db::ensureTable(db, prkpTable());
        return db::Table(db, prkpTable());
    }();

    // Gives the row the date 5 March 2010, from which the tests expect month 3, year 2010 and
    // 05032010 in both the file and its name. The caller's values follow that date, so they should
    // not name ddate again. The row is fetched by the record number that insert returns.
    db::Record calculation(const db::FieldValues& values) {
        db::FieldValues all = {{"ddate", db::DateText{"2010-03-05"}}};
        all.insert(all.end(), values.begin(), values.end());
        return *prkp.get(prkp.insert(all));
    }
};

// Returns the names in document order, so comparing the vectors checks the sequence of the
// elements as well as their presence.
std::vector<std::string> children(const pugi::xml_node& node) {
    std::vector<std::string> names;
    for (const pugi::xml_node& c : node.children()) names.emplace_back(c.name());
    return names;
}

TEST_F(CommunalXmlTest, WritesTheGoldenFileUnderItsProposedName) {
    // The values are picked to exercise conversions: the code in txt2 has spaces around it that
    // must go, cname holds characters that XML must escape, and n8 is negative. n6 and n7 are left
    // unset, which is why R06G3 and R07G3 are expected as nil.
    const db::Record c = calculation({{"txt2", " 12345678 "},
                                      {"b6", true},
                                      {"cname", "Бук & Ко <1>"},
                                      {"addr", "вул. Січова, 5"},
                                      {"txt4", "49005"},
                                      {"txt6", "7460000"},
                                      {"txt7", "7460001"},
                                      {"nname", "ДПІ у м. Дніпро"},
                                      {"txt8", "1210100000"},
                                      {"n1", db::Decimal(25)},
                                      {"n2", amt("17.00")},
                                      {"n3", amt("425.00")},
                                      {"n4", amt("10.00")},
                                      {"n5", amt("42.50")},
                                      {"n8", amt("-3.00")},
                                      {"n9", amt("0.25")}});
    // The second code carries the region in front: 2650 gives C_RAJ 50 beside C_REG 26. The empty
    // last setting turns HBUH into a nil element.
    const CommunalSettings settings{"26", "2650", "80.30", "Іваненко І.І.", ""};
    // The spaces are part of the expectation. Most lines end in a space before the line break, but
    // C_DOC_VER and HFAX do not, and HLOC has a space inside the element after the address. An
    // editor that strips or evens out blanks would break the comparison.
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?> \n"
        " <DECLAR xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:noNamespaceSchemaLocation=\"J0300104.xsd\">\n"
        " <DECLARHEAD>\n"
        "  <TIN>12345678</TIN> \n"
        "  <C_DOC>J03</C_DOC> \n"
        "  <C_DOC_SUB>001</C_DOC_SUB> \n"
        "  <C_DOC_VER>4</C_DOC_VER>\n"
        "  <C_DOC_TYPE>0</C_DOC_TYPE> \n"
        "  <C_DOC_CNT>1</C_DOC_CNT> \n"
        "  <C_REG>26</C_REG> \n"
        "  <C_RAJ>50</C_RAJ> \n"
        "  <PERIOD_MONTH>3</PERIOD_MONTH> \n"
        "  <PERIOD_TYPE>1</PERIOD_TYPE> \n"
        "  <PERIOD_YEAR>2010</PERIOD_YEAR> \n"
        "  <C_DOC_STAN>1</C_DOC_STAN> \n"
        "  <D_FILL>05032010</D_FILL> \n"
        "  <SOFTWARE>OPZ 1.23</SOFTWARE> \n"
        "  </DECLARHEAD>\n"
        " <DECLARBODY>\n"
        "  <HZ>1</HZ> \n"
        "  <HJ>1</HJ> \n"
        "  <HZM>03</HZM> \n"
        "  <HZY>2010</HZY> \n"
        "  <HKV>1</HKV> \n"
        "  <HNAME>Бук &amp; Ко &lt;1&gt;</HNAME> \n"
        "  <HTIN>12345678</HTIN> \n"
        "  <HKVED>80.30</HKVED> \n"
        "  <HZIP>49005</HZIP> \n"
        "  <HLOC>вул. Січова, 5 </HLOC> \n"
        "  <HINTURB xsi:nil=\"true\" /> \n"
        "  <HTEL>7460000</HTEL> \n"
        "  <HEMAIL xsi:nil=\"true\" /> \n"
        "  <HFAX>7460001</HFAX>\n"
        "  <HSTI>ДПІ у м. Дніпро</HSTI> \n"
        "  <HKOATUU>1210100000</HKOATUU> \n"
        "  <R01G3>25.00</R01G3> \n"
        "  <R02G3>17.00</R02G3> \n"
        "  <R03G3>425.00</R03G3> \n"
        "  <R04G3>10.00</R04G3> \n"
        "  <R05G3>42.50</R05G3> \n"
        "  <R06G3 xsi:nil=\"true\" /> \n"
        "  <R07G3 xsi:nil=\"true\" /> \n"
        "  <R08G3>-3.00</R08G3> \n"
        "  <R09G3>0.25</R09G3> \n"
        "  <R10G3S xsi:nil=\"true\" /> \n"
        "  <R11G1S xsi:nil=\"true\" /> \n"
        "  <HFILL>05032010</HFILL> \n"
        "  <HBOS>Іваненко І.І.</HBOS> \n"
        "  <HBUH xsi:nil=\"true\" /> \n"
        "  </DECLARBODY>\n"
        "  </DECLAR>\n";
    const std::string name = j0300104FileName(c, settings);
    // The name reads as 26 for the region, 0100, the trimmed 12345678, J0300104, 100000 and the
    // date 05032010.
    EXPECT_EQ(name, "26010012345678J030010410000005032010.xml");
    x::writeDeclarationFile(dir / name, j0300104(c, settings));
    const std::string bytes = test::readBytes(dir / name);
    EXPECT_EQ(bytes, expected);

    pugi::xml_document doc;
    // An assertion rather than an expectation, since the checks below walk the parsed tree and
    // would mean nothing without it.
    ASSERT_TRUE(x::parseDeclaration(bytes, doc, nullptr, x::Encoding::Utf8));
    const pugi::xml_node root = doc.child("DECLAR");
    EXPECT_EQ(children(root), (std::vector<std::string>{"DECLARHEAD", "DECLARBODY"}));
    EXPECT_EQ(children(root.child("DECLARHEAD")),
              (std::vector<std::string>{"TIN", "C_DOC", "C_DOC_SUB", "C_DOC_VER", "C_DOC_TYPE", "C_DOC_CNT",
                                        "C_REG", "C_RAJ", "PERIOD_MONTH", "PERIOD_TYPE", "PERIOD_YEAR",
                                        "C_DOC_STAN", "D_FILL", "SOFTWARE"}));
    EXPECT_EQ(
        children(root.child("DECLARBODY")),
        (std::vector<std::string>{
            "HZ",      "HJ",    "HZM",    "HZY",   "HKV",   "HNAME",   "HTIN",   "HKVED", "HZIP",  "HLOC",
            "HINTURB", "HTEL",  "HEMAIL", "HFAX",  "HSTI",  "HKOATUU", "R01G3",  "R02G3", "R03G3", "R04G3",
            "R05G3",   "R06G3", "R07G3",  "R08G3", "R09G3", "R10G3S",  "R11G1S", "HFILL", "HBOS",  "HBUH"}));
    // The parser decodes the entities, so the name must come back exactly as it was stored in
    // cname.
    EXPECT_EQ(std::string(root.child("DECLARBODY").child_value("HNAME")), "Бук & Ко <1>");
}

TEST_F(CommunalXmlTest, EmptyCodesGiveTheBareAndNilForms) {
    struct Case {
        const char* name;
        CommunalSettings settings;
        db::FieldValues values;
        std::vector<std::string> lines;  // each must stand in the file
        std::vector<std::string> absent;
        std::string fileName;
    };
    // A region of "0" and an empty one both count as no code and leave the bare C_REG. Leading
    // zeros are dropped: "05" gives 5 and "0512" gives 12. With b5 and b7 both set only HM is
    // written; HY needs b7 without b5. The tax code enters the name unpadded, so after 00100 comes
    // either 1234 or directly J0300104.
    const Case cases[] = {
        {"no codes",
         {"0", "", "", "", ""},
         {{"twn", "Дніпро"}},
         {"  <TIN></TIN> \n", "  <C_REG />\n", "  <C_RAJ />\n", "  <HTIN />\n",
          "  <HLOC xsi:nil=\"true\" /> \n", "  <HKVED xsi:nil=\"true\" /> \n",
          "  <HFAX xsi:nil=\"true\" /> \n", "  <HNAME></HNAME> \n", "  <R01G3 xsi:nil=\"true\" /> \n"},
         {"<HM>", "<HKV>", "<HY>"},
         "00100J030010410000005032010.xml"},
        {"empty region, month",
         {"", "0", "", "", ""},
         {{"b5", true}, {"b7", true}, {"txt2", "1234"}},
         {"  <C_REG />\n", "  <C_RAJ />\n", "  <HM>1</HM> \n", "  <HTIN>1234</HTIN> \n"},
         {"<HY>"},
         "001001234J030010410000005032010.xml"},
        {"year",
         {"05", "0512", "", "", ""},
         {{"b7", true}},
         {"  <C_REG>5</C_REG> \n", "  <C_RAJ>12</C_RAJ> \n", "  <HY>1</HY> \n"},
         {},
         "50100J030010410000005032010.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one table, and each adds its own row. They do not disturb one another
        // because the row is read by its record number.
        const db::Record r = calculation(c.values);
        const std::string bytes = j0300104(r, c.settings);
        for (const std::string& line : c.lines) EXPECT_NE(bytes.find(line), std::string::npos) << line;
        for (const std::string& text : c.absent) EXPECT_EQ(bytes.find(text), std::string::npos) << text;
        EXPECT_EQ(j0300104FileName(r, c.settings), c.fileName);
        pugi::xml_document doc;
        EXPECT_TRUE(x::parseDeclaration(bytes, doc, nullptr, x::Encoding::Utf8));
    }
}

TEST_F(CommunalXmlTest, AFailedWriteLeavesNoFile) {
    const db::Record c = calculation({{"txt2", "12345678"}});
    // The directory "missing" is never created, so the write has nowhere to go. The contents come
    // from default settings, as only the path matters here.
    const auto path = dir / "missing" / j0300104FileName(c, {"26", "2650", "", "", ""});
    EXPECT_THROW(x::writeDeclarationFile(path, j0300104(c, {})), x::TaxXmlError);
    // Looking at the parent covers more than the file: the writer must not have created the
    // directory either.
    EXPECT_FALSE(std::filesystem::exists(path.parent_path()));
}

}  // namespace
}  // namespace pelt::reports::tax
