/*
 * Stores a declaration head and its coded rows in a database in a temporary folder, turns them
 * into the J0501001 XML and compares the result with text written out by hand. A test goes from
 * head() to lines(), which links rows to the head by its pkey and reads them back through
 * incomeTaxRows, and then hands record, rows and org to j0501001. Smaller tests look for single
 * elements in the returned string, so they need neither rows nor a file on disk. Head, rows and
 * org are separate inputs: an element left empty in the output goes back to a field that one of
 * them doesn't fill.
 */
#include <gtest/gtest.h>

#include "framework/tax_xml/declaration_file.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "reports/tax/ndsf_xml.h"
#include "support/temp_dir.h"

namespace pelt::reports::tax {
namespace {

namespace x = framework::tax_xml;

// Members are built in the order written and destroyed in reverse. The database path needs dir,
// and both tables need db, so moving a member up would use another before it exists.
struct NdsfXmlTest : ::testing::Test {
    test::TempDir dir;
    db::Container db{dir / "kazna.db", db::OpenMode::OpenOrCreate};
    db::Table heads = make(ndsfMainTable());
    db::Table rows = make(ndsfAddTable());
    // kodDpi shows up several times in the output: 2650 opens the file name, fills C_STI_ORIG and
    // HTINSTI, and its last two digits are the 50 of C_RAJ. The accountant's buhIdkod is filled in
    // while the head's counterpart is left out, which is why HKBUH has a value and HKBOS is nil.
    IncomeTaxOrg org{.edrpou = "12345678",
                     .boss = "Іваненко І.І.",
                     .buh = "Петренко П.П.",
                     .kodDpi = "2650",
                     .kodObl = "26",
                     .buhIdkod = "2345678901"};

    // The table has to exist in the new database before a db::Table is opened on it, hence
    // ensureTable first.
    db::Table make(const db::TableDecl& decl) {
        db::ensureTable(db, decl);
        return db::Table(db, decl);
    }
    // Puts the period of the year 2011 before the caller's fields, so a test names just what it is
    // about. The record is read back after the insert because lines() needs the pkey of the stored
    // record.
    db::Record head(const db::FieldValues& values) {
        db::FieldValues all = {{"dates", db::DateText{"2011-01-01"}}, {"datepo", db::DateText{"2011-12-31"}}};
        all.insert(all.end(), values.begin(), values.end());
        return *heads.get(heads.insert(all));
    }
    // Takes pairs of row code and amount. The amounts must be valid decimals, since the parse
    // result is dereferenced at once. The codes are stored exactly as given, blanks included.
    std::vector<db::Record> lines(const db::Record& h,
                                  std::vector<std::pair<const char*, const char*>> codes) {
        // The key is copied into a string of its own because it is used for each insert and again
        // for the query.
        const std::string key(h["pkey"].text());
        for (const auto& [code, amount] : codes)
            rows.insert(db::FieldValues{
                {"ndsf_main_id", key}, {"nstr", code}, {"summe", *db::Decimal::parse(amount)}});
        return incomeTaxRows(rows, key);
    }
};

// Keeps document order and repeated names, so comparing the list checks sequence as well as
// presence.
std::vector<std::string> children(const pugi::xml_node& node) {
    std::vector<std::string> names;
    for (const pugi::xml_node& c : node.children()) names.emplace_back(c.name());
    return names;
}

// Compares bytes, not parsed content, so blanks and line ends count too.
TEST_F(NdsfXmlTest, WritesTheGoldenFileUnderItsProposedName) {
    const db::Record h = head({{"l1", true},
                               {"l5", true},
                               {"h1", "01"},
                               {"h2", "2011"},
                               {"h5", "Університет & Co"},
                               {"h6", "12345678"},
                               {"h9", "вул. Січова, 5"},
                               {"h11", "49005"},
                               {"h12", "056"},
                               {"h13", "7460000"},
                               {"h21", "5"},
                               {"h22", "03"},
                               {"h23", "2011"},
                               {"h24", "ДПІ"},
                               {"h25", "2650"},
                               {"h27", "15"},
                               {"h29", db::DateText{"2011-03-07"}},
                               {"h30", "1"}});
    // Each row stands for one case: " 03 " is trimmed, the second "03" yields a second R0030G3,
    // zero becomes nil, a negative amount keeps its sign, and "16" yields no element. The name is
    // built from the code: "01" gives R0010G3 and "11.1" gives R0111G3, the digit after the point
    // taking the place of the last zero.
    const auto body = lines(h, {{"01", "1000"},
                                {" 03 ", "1234.5"},
                                {"03", "10"},
                                {"05", "0"},
                                {"06", "-12.5"},
                                {"16", "5"},
                                {"11.1", "3"}});
    // Empty body elements end in two blanks. HZYP and the zero row R0050G3 end in one and are
    // therefore spelled out below, as is LINKED_DOCS in the head, which has none.
    const std::string nil2 = " xsi:nil=\"true\" />  \n";
    // The dates take different routes. HDATA joins h21, h22 and h23 as typed, so day "5" gives
    // 5032011 without a leading zero, while HFILL formats the date h29 as 07032011. D_FILL stays
    // 01012011 although h29 is in March. The ampersand of h5 must come out escaped.
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?> \n"
        "<DECLAR xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:noNamespaceSchemaLocation=\"J0501001.xsd\">\n"
        "\t<DECLARHEAD>\n"
        "\t\t<TIN>12345678</TIN>\n"
        "\t\t<C_DOC>J05</C_DOC>\n"
        "\t\t<C_DOC_SUB>010</C_DOC_SUB>\n"
        "\t\t<C_DOC_VER>1</C_DOC_VER>\n"
        "\t\t<C_DOC_TYPE>0</C_DOC_TYPE>\n"
        "\t\t<C_DOC_CNT>0000001</C_DOC_CNT>\n"
        "\t\t<C_REG>26</C_REG>\n"
        "\t\t<C_RAJ>50</C_RAJ>\n"
        "\t\t<PERIOD_MONTH>1</PERIOD_MONTH>\n"
        "\t\t<PERIOD_TYPE>1</PERIOD_TYPE>\n"
        "\t\t<PERIOD_YEAR>2011</PERIOD_YEAR>\n"
        "\t\t<C_STI_ORIG>2650</C_STI_ORIG>\n"
        "\t\t<C_DOC_STAN>1</C_DOC_STAN>\n"
        "\t\t<LINKED_DOCS xsi:nil=\"true\" />\n"
        "\t\t<D_FILL>01012011</D_FILL>\n"
        "\t\t<SOFTWARE>OPZ 1.29.7</SOFTWARE>\n"
        "\t</DECLARHEAD>\n"
        "\t<DECLARBODY>\n"
        "\t\t<HZ>1</HZ> \n"
        "\t\t<HZM>01</HZM> \n"
        "\t\t<HZY>2011</HZY> \n"
        "\t\t<HZMP" +
        nil2 +
        "\t\t<HZYP xsi:nil=\"true\" /> \n"
        "\t\t<HNAME>Університет &amp; Co</HNAME> \n"
        "\t\t<HTIN>12345678</HTIN> \n"
        "\t\t<HLOC>вул. Січова, 5</HLOC> \n"
        "\t\t<HZIP>49005</HZIP> \n"
        "\t\t<HINTURB>056</HINTURB> \n"
        "\t\t<HTEL>7460000</HTEL> \n"
        "\t\t<HEMAIL" +
        nil2 + "\t\t<HFAX" + nil2 + "\t\t<HLOC1" + nil2 + "\t\t<HZIP1" + nil2 + "\t\t<HINTURB1" + nil2 +
        "\t\t<HTEL1" + nil2 + "\t\t<HEMAIL1" + nil2 + "\t\t<HFAX1" + nil2 +
        "\t\t<HDATA>5032011</HDATA> \n"
        "\t\t<HSTI>ДПІ</HSTI> \n"
        "\t\t<HTINSTI>2650</HTINSTI> \n"
        "\t\t<HPAGES1" +
        nil2 +
        "\t\t<R00G01I>15</R00G01I> \n"
        "\t\t<R00G02I" +
        nil2 +
        "\t\t<R0010G3>1000.00</R0010G3> \n"
        "\t\t<R0030G3>1234.50</R0030G3> \n"
        "\t\t<R0030G3>10.00</R0030G3> \n"
        "\t\t<R0050G3 xsi:nil=\"true\" /> \n"
        "\t\t<R0060G3>-12.50</R0060G3> \n"
        "\t\t<R0111G3>3.00</R0111G3> \n"
        "\t\t<HEXPL>1</HEXPL> \n"
        "\t\t<HJAR" +
        nil2 + "\t\t<HPAGES" + nil2 +
        "\t\t<HFILL>07032011</HFILL> \n"
        "\t\t<HKBOS" +
        nil2 +
        "\t\t<HBOS>Іваненко І.І.</HBOS> \n"
        "\t\t<HKBUH>2345678901</HKBUH> \n"
        "\t\t<HBUH>Петренко П.П.</HBUH> \n"
        "\t</DECLARBODY>\n"
        "</DECLAR>\n";
    // The name starts with kodDpi 2650, the edrpou padded to ten digits as 0012345678, then J05
    // and 010, and it ends with the year 2011.
    const std::string name = j0501001FileName(h, org);
    EXPECT_EQ(name, "26500012345678J050100110000001012011.xml");
    // The text goes through the file and back, so the comparison also covers what the writer does
    // to the bytes.
    x::writeDeclarationFile(dir / name, j0501001(h, body, org));
    const std::string bytes = test::readBytes(dir / name);
    EXPECT_EQ(bytes, expected);

    pugi::xml_document doc;
    // The golden text must also be readable by the program's own parser. ASSERT stops here because
    // the lookups below need a parsed document.
    ASSERT_TRUE(x::parseDeclaration(bytes, doc, nullptr, x::Encoding::Utf8));
    const pugi::xml_node root = doc.child("DECLAR");
    EXPECT_EQ(children(root.child("DECLARHEAD")),
              (std::vector<std::string>{"TIN", "C_DOC", "C_DOC_SUB", "C_DOC_VER", "C_DOC_TYPE", "C_DOC_CNT",
                                        "C_REG", "C_RAJ", "PERIOD_MONTH", "PERIOD_TYPE", "PERIOD_YEAR",
                                        "C_STI_ORIG", "C_DOC_STAN", "LINKED_DOCS", "D_FILL", "SOFTWARE"}));
    // R0030G3 is listed twice on purpose: rows with equal codes aren't merged.
    EXPECT_EQ(children(root.child("DECLARBODY")),
              (std::vector<std::string>{
                  "HZ",      "HZM",     "HZY",     "HZMP",    "HZYP",    "HNAME",   "HTIN",    "HLOC",
                  "HZIP",    "HINTURB", "HTEL",    "HEMAIL",  "HFAX",    "HLOC1",   "HZIP1",   "HINTURB1",
                  "HTEL1",   "HEMAIL1", "HFAX1",   "HDATA",   "HSTI",    "HTINSTI", "HPAGES1", "R00G01I",
                  "R00G02I", "R0010G3", "R0030G3", "R0030G3", "R0050G3", "R0060G3", "R0111G3", "HEXPL",
                  "HJAR",    "HPAGES",  "HFILL",   "HKBOS",   "HBOS",    "HKBUH",   "HBUH"}));
}

// The mark l5 doesn't settle the number alone: with l3 it gives 2 here, while the golden file has
// it with l1 and gets 1. No mark at all gives 0.
TEST_F(NdsfXmlTest, KindMarksGiveTheDocumentNumber) {
    const std::pair<db::FieldValues, const char*> cases[] = {
        {{{"l3", true}, {"l5", true}}, "<C_DOC_CNT>0000002</C_DOC_CNT>"},
        {{}, "<C_DOC_CNT>0000000</C_DOC_CNT>"},
        {{{"l6", true}}, "<C_DOC_CNT>0000003</C_DOC_CNT>"},
        {{{"l2", true}, {"l4", true}}, "<C_DOC_CNT>0000001</C_DOC_CNT>"},
    };
    for (const auto& [marks, line] : cases) {
        SCOPED_TRACE(line);
        // head() inserts a new record for each case, so marks of an earlier case can't carry over.
        EXPECT_NE(j0501001(head(marks), {}, org).find(line), std::string::npos);
    }
}

TEST_F(NdsfXmlTest, ADeclarationWithoutRowsKeepsItsHeadAndWritesNoRowElements) {
    // Day and month are given but the year is empty, and one missing part is enough to make HDATA
    // nil. HFILL is nil because h29 isn't set.
    const db::Record h = head({{"h23", ""}, {"h21", "05"}, {"h22", "03"}});
    const std::string bytes = j0501001(h, {}, org);
    EXPECT_NE(bytes.find("\t\t<D_FILL>01012011</D_FILL>\n"), std::string::npos);
    EXPECT_NE(bytes.find("\t\t<HDATA xsi:nil=\"true\" />  \n"), std::string::npos);
    EXPECT_NE(bytes.find("\t\t<HFILL xsi:nil=\"true\" />  \n"), std::string::npos);
    EXPECT_EQ(bytes.find("R0010G3"), std::string::npos);
    pugi::xml_document doc;
    EXPECT_TRUE(x::parseDeclaration(bytes, doc, nullptr, x::Encoding::Utf8));
}

}  // namespace
}  // namespace pelt::reports::tax
