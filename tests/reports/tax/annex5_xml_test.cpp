// Annex 5 as declaration J0215104: the whole file of a small annex against lines worked out by hand, the
// three kinds and the declaration window's variant, the file name, and each document parsed back.
#include "reports/tax/annex5_xml.h"

#include "framework/tax_xml/declaration_file.h"
#include "framework/tax_xml/document.h"
#include "platform/text/codepage.h"
#include "tax_fixture.h"

namespace pelt::reports::tax {
namespace {

// The rows can share one name because the declaration carries codes and sums but no counterparty
// names. The last two arguments are the marks that decide which section and which totals a row
// goes to.
Annex5Row row(const char* code, const char* col1, const char* col2, text::Date period, bool osn, bool other) {
    return {code, "Назва", test::amt(col1), test::amt(col2), period, osn, other};
}

// An annex of March 2011, a report, with both sections and their marks.
Annex5Xml smallAnnex(db::Table& heads) {
    // h14 and h23 hold a date in two spellings: 01/02/2010 is written to the file as 01022010,
    // while 1/2/2010 passes through unchanged.
    heads.insert(db::FieldValues{{"ddate", test::date(2011, 3, 31)},
                                 {"h1", true},
                                 {"h14", "01/02/2010"},
                                 {"h15", "5"},
                                 {"h23", "1/2/2010"},
                                 {"h17", "123456789012"}});
    // Two rows of 111 join into 100.25 + 0.25 = 100.50, the row without a code keeps a line of its
    // own ahead of 111, and 222, marked other, goes to R001 instead of the table. Suppliers are
    // kept apart by month as well, so 777 fills two lines, December 2010 and March 2011, and 999,
    // marked other, goes to the third table.
    return {
        .head = *heads.get(1),
        .buyers = {row("111", "100.25", "20.05", {}, false, false),
                   row("111", "0.25", "0.05", {}, true, false), row("", "10.00", "2.00", {}, false, false),
                   row("222", "0.50", "0.10", {}, false, true)},
        .suppliers = {row("777", "10.50", "2.10", {2010, 12, 15}, true, false),
                      row("777", "5.00", "1.00", {2011, 3, 1}, false, false),
                      row("888", "1.00", "0.20", {}, false, false),
                      row("999", "3.00", "0.60", {2011, 2, 10}, true, true)},
        .kodDpi = "2650",
        .edrpou = " 12345678 ",
        .rName = "Школа & Ко",
        .boss = "Іваненко",
        .buh = "Петренко",
        .filled = {2011, 3, 5},
        .software = "Pelt 1.0"};
}

struct Annex5Xml_ : ::testing::Test {
    test::TaxDb t;
    // Members are initialised in declaration order: the table comes out of t, and the annex reads
    // its head from the table.
    db::Table heads = t.table("nal5_main");
    Annex5Xml annex = smallAnnex(heads);

    std::string text(Annex5Variant variant = Annex5Variant::Annex) {
        return pelt::text::fromCp1251(annex5Declaration(annex, variant));
    }
};

const char* const kReport = R"(<?xml version="1.0" encoding="windows-1251" ?> 
<DECLAR xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:noNamespaceSchemaLocation="J0215104.xsd">
	<DECLARHEAD>
		<TIN>12345678</TIN>
		<C_DOC>J02</C_DOC>
		<C_DOC_SUB>151</C_DOC_SUB>
		<C_DOC_VER>4</C_DOC_VER>
		<C_DOC_TYPE>0</C_DOC_TYPE>
     <C_DOC_CNT>1</C_DOC_CNT>
		<C_REG>26</C_REG>
		<C_RAJ>50</C_RAJ>
		<PERIOD_MONTH>3</PERIOD_MONTH>
		<PERIOD_TYPE>1</PERIOD_TYPE>
		<PERIOD_YEAR>2011</PERIOD_YEAR>
		<C_STI_ORIG>2650</C_STI_ORIG>
		<C_DOC_STAN>1</C_DOC_STAN>
		<LINKED_DOCS xsi:nil="true" />
		<D_FILL>05032011</D_FILL>
		<SOFTWARE>Pelt 1.0</SOFTWARE>
	</DECLARHEAD>
	<DECLARBODY>
		<HZ>1</HZ>
		<HZY>2011</HZY>
		<HZM>03</HZM>
		<HZYP xsi:nil="true" />
		<HNAME>Школа &amp; Ко</HNAME>
		<HTIN>12345678</HTIN>
		<HDDGVSD>01022010</HDDGVSD>
		<HNDGVSD>5</HNDGVSD>
		<HDDGVUM xsi:nil="true"></HDDGVUM>
		<HNDGVUM xsi:nil="true"></HNDGVUM>
		<HDDGVIN>1/2/2010</HDDGVIN>
		<HNDGVIN xsi:nil="true"></HNDGVIN>
		<HNPDV>123456789012</HNPDV>
		<HNSPDV xsi:nil="true"></HNSPDV>
<T1RXXXXG2 ROWNUM="1"></T1RXXXXG2>
<T1RXXXXG2 ROWNUM="2">111</T1RXXXXG2>
<T1RXXXXG3 ROWNUM="1">10.00</T1RXXXXG3>
<T1RXXXXG3 ROWNUM="2">100.50</T1RXXXXG3>
<T1RXXXXG4 ROWNUM="1">2.00</T1RXXXXG4>
<T1RXXXXG4 ROWNUM="2">20.10</T1RXXXXG4>
<R001G3>0.50</R001G3>
<R001G4>0.10</R001G4>
<R010G3>111</R010G3>
<R010G4>22</R010G4>
<R011G3>100.50</R011G3>
<R011G4>20.10</R011G4>
<T2RXXXXG2 ROWNUM="1">777</T2RXXXXG2>
<T2RXXXXG2 ROWNUM="2">777</T2RXXXXG2>
<T2RXXXXG2 ROWNUM="3">888</T2RXXXXG2>
<T2RXXXXG3A ROWNUM="1">12</T2RXXXXG3A>
<T2RXXXXG3A ROWNUM="2"> 3</T2RXXXXG3A>
<T2RXXXXG3A ROWNUM="3"> 0</T2RXXXXG3A>
<T2RXXXXG3B ROWNUM="1">2010</T2RXXXXG3B>
<T2RXXXXG3B ROWNUM="2">2011</T2RXXXXG3B>
<T2RXXXXG3B ROWNUM="3">2011</T2RXXXXG3B>
<T2RXXXXG4 ROWNUM="1">10.50</T2RXXXXG4>
<T2RXXXXG4 ROWNUM="2">5.00</T2RXXXXG4>
<T2RXXXXG4 ROWNUM="3">1.00</T2RXXXXG4>
<T2RXXXXG5 ROWNUM="1">2.10</T2RXXXXG5>
<T2RXXXXG5 ROWNUM="2">1.00</T2RXXXXG5>
<T2RXXXXG5 ROWNUM="3">0.20</T2RXXXXG5>
<R020G4>17</R020G4>
<R020G5>3</R020G5>
<R021G4>13.50</R021G4>
<R021G5>2.70</R021G5>
<T3RXXXXG2 ROWNUM="1">999</T3RXXXXG2>
<T3RXXXXG3A ROWNUM="1"> 2</T3RXXXXG3A>
<T3RXXXXG3B ROWNUM="1">2011</T3RXXXXG3B>
<T3RXXXXG4 ROWNUM="1">3.00</T3RXXXXG4>
<T3RXXXXG5 ROWNUM="1">0.60</T3RXXXXG5>
<R030G4>3</R030G4>
<R030G5>1</R030G5>
<HFILL>05032011</HFILL>
<HBOS>Іваненко</HBOS>
<HBUH>Петренко</HBUH>
	</DECLARBODY>
</DECLAR>
)";

// Each change replaces the first match in the text left by the changes before it. A pattern that
// is not found fails the test and is shown, so an expectation can't stay unchanged unnoticed.
std::string replaced(std::string text, const std::vector<std::pair<std::string, std::string>>& changes) {
    for (const auto& [from, to] : changes) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    return text;
}

TEST_F(Annex5Xml_, TheReportLineByLine) {
    const std::string bytes = annex5Declaration(annex);
    EXPECT_EQ(pelt::text::fromCp1251(bytes), kReport);
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    pugi::xml_document doc;
    ASSERT_TRUE(framework::tax_xml::parseDeclaration(bytes, doc));
    // Parsing turns &amp; back into & and the windows-1251 bytes into UTF-8, so the name returns
    // as it was entered.
    EXPECT_STREQ(doc.child("DECLAR").child("DECLARBODY").child("HNAME").text().get(), "Школа & Ко");
    // The name starts with the office 2650 and the code 12345678 padded with zeros to ten digits,
    // and ends with month 03, year 2011 and the office again.
    EXPECT_EQ(annex5FileName(annex), "26500012345678J0215104100000000110320112650.xml");
}

TEST_F(Annex5Xml_, TheOtherKindsAndTheDeclarationVariant) {
    struct Case {
        bool h2, h3;
        Annex5Variant variant;
        std::vector<std::pair<std::string, std::string>> changes;
        const char* name;
    };
    // h2 changes the state to 2 and writes HZN in place of HZ; h3 changes the state to 3 and keeps
    // HZ. The declaration variant changes the schema, subtype, version and count inside the file,
    // yet the file name keeps J0215104, as annex5FileName is not given the variant.
    const Case cases[] = {
        {true,
         false,
         Annex5Variant::Annex,
         {{"<C_DOC_STAN>1<", "<C_DOC_STAN>2<"}, {"<HZ>1</HZ>", "<HZN>1</HZN>"}},
         "26500012345678J0215104200000000110320112650.xml"},
        {false,
         true,
         Annex5Variant::Annex,
         {{"<C_DOC_STAN>1<", "<C_DOC_STAN>3<"}},
         "26500012345678J0215104300000000110320112650.xml"},
        {true,
         false,
         Annex5Variant::Declaration,
         {{"J0215104.xsd", "J0217005.xsd"},
          {"<C_DOC_SUB>151<", "<C_DOC_SUB>170<"},
          {"<C_DOC_VER>4<", "<C_DOC_VER>5<"},
          {"<C_DOC_CNT>1<", "<C_DOC_CNT>3<"},
          {"<HZ>1</HZ>", "<HZN>1</HZN>"}},
         "26500012345678J0215104200000000110320112650.xml"},
    };
    for (const Case& c : cases) {
        // The head is carried from one case to the next, so all three flags are set again on every
        // pass; h1 holds when neither of the others does.
        annex.head["h1"] = !c.h2 && !c.h3;
        annex.head["h2"] = c.h2;
        annex.head["h3"] = c.h3;
        const std::string bytes = annex5Declaration(annex, c.variant);
        EXPECT_EQ(pelt::text::fromCp1251(bytes), replaced(kReport, c.changes)) << c.name;
        pugi::xml_document doc;
        EXPECT_TRUE(framework::tax_xml::parseDeclaration(bytes, doc));
        EXPECT_EQ(annex5FileName(annex), c.name);
    }
}

TEST_F(Annex5Xml_, AnEmptyAnnexAndAMissingOffice) {
    annex.buyers.clear();
    annex.suppliers.clear();
    annex.kodDpi.clear();
    // Ten digits need no padding, and without an office the file name loses it at both ends.
    annex.edrpou = "1234567890";
    const std::string text = pelt::text::fromCp1251(annex5Declaration(annex));
    EXPECT_EQ(text.find("T1RXXXX"), std::string::npos);
    EXPECT_EQ(text.find("T2RXXXX"), std::string::npos);
    // These totals become nil elements when no rows feed them, while R020G4, checked below, is
    // written as 0.
    for (const char* nil :
         {"R001G3", "R001G4", "R010G3", "R010G4", "R011G3", "R011G4", "R021G4", "R021G5", "R030G4"})
        EXPECT_NE(text.find(std::string("<") + nil + " xsi:nil=\"true\" />"), std::string::npos) << nil;
    EXPECT_NE(text.find("<R020G4>0</R020G4>"), std::string::npos);
    EXPECT_NE(text.find("<C_REG></C_REG>"), std::string::npos);
    EXPECT_EQ(annex5FileName(annex), "1234567890J021510410000000011032011.xml");
}

TEST_F(Annex5Xml_, ACharacterTheCodePageLacksIsNamed) {
    annex.boss = "Boss ☺";
    try {
        annex5Declaration(annex);
        // Reached when nothing was thrown. The error has to carry the element's name, HBOS, since
        // that tells which field holds the character.
        FAIL();
    } catch (const framework::tax_xml::TaxXmlError& e) {
        EXPECT_NE(std::string(e.what()).find("HBOS"), std::string::npos);
    }
}

}  // namespace
}  // namespace pelt::reports::tax
