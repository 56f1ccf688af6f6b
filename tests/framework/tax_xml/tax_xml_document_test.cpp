/*
 * Builds small declarations with Document and checks the exact text, the encoding and what happens
 * to characters that cannot be written. sample() makes the calls in the order the format needs:
 * head, body, the main part with a table, then finish, which returns the bytes. The Layout decides
 * indents, the form of nil rows, the encoding and the XML declaration, so the same calls are run
 * with different layouts. Output is also read back through parseDeclaration and strictXmlProblem,
 * so it is tested as XML and not only as a string.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/tax_xml/declaration_file.h"
#include "framework/tax_xml/document.h"
#include "framework/tax_xml/values.h"
#include "platform/text/codepage.h"
#include "support/strict_xml.h"

namespace pelt::framework::tax_xml {
namespace {

// One table row of the sample. Its fields are chosen so that the columns produce filled, empty,
// nil and absent cells.
struct Buyer {
    std::string code;
    const char* sum;  // nullptr: no sum
    bool fourth;
};

// Each column pairs an element name with a function from row to cell. Cell::of writes an element
// even for empty text, Cell::nil writes one marked xsi:nil, and Cell::absent writes nothing, so
// T1G4 appears for row 2 only.
const Column<Buyer> kColumns[] = {
    {"T1G2", [](const Buyer& b) { return Cell::of(b.code); }},
    {"T1G3",
     [](const Buyer& b) { return b.sum ? Cell::of(twoDecimals(*db::Decimal::parse(b.sum))) : Cell::nil(); }},
    {"T1G4", [](const Buyer& b) { return b.fourth ? Cell::of("x") : Cell::absent(); }},
};

Layout indentedLayout() {
    Layout layout;
    layout.zones = {{Zone::HeadFrame, {"\t", ""}},
                    {Zone::Head, {"\t\t", ""}},
                    {Zone::BodyFrame, {"\t", ""}},
                    {Zone::BodyLead, {"\t\t", ""}}};
    // An indent given for an element replaces that of its zone: C_DOC_CNT gets five spaces where
    // its neighbours in the head get two tabs.
    layout.elementIndent = {{"C_DOC_CNT", "     "}};
    return layout;
}

std::string sample(Layout layout) {
    // The second buyer has an empty code and no sum, which gives an empty T1G2 but a nil T1G3.
    const std::vector<Buyer> rows = {{"111", "1.5", false}, {"", nullptr, true}};
    Document doc(std::move(layout), "J0215104.xsd");
    doc.beginHead();
    doc.value("TIN", "12345678");
    doc.value("C_DOC_CNT", "1");
    doc.nil("LINKED_DOCS");
    doc.endHead();
    doc.beginBody();
    doc.value("HNAME", "Бук & Ко");
    // The nil form can be chosen per call: Paired writes an opening and a closing tag, where
    // LINKED_DOCS above uses the single-tag default.
    doc.nil("HNPDV", NilForm::Paired);
    // Ends the lead part of the body. The layout gives no indent for what follows, so the table
    // rows and HX start at the line's beginning.
    doc.beginMain();
    // Cells are written column by column: T1G2 for both rows, then T1G3, then T1G4. ROWNUM counts
    // from 1 and keeps the row's own number when an earlier cell is absent.
    doc.table(std::span<const Buyer>(rows), std::span<const Column<Buyer>>(kColumns));
    doc.bare("HX");
    doc.endBody();
    return doc.finish();
}

TEST(TaxXmlDocument, WritesTheFrameZonesFormsAndTablesColumnByColumn) {
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"windows-1251\" ?> \n"
        "<DECLAR xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:noNamespaceSchemaLocation=\"J0215104.xsd\">\n"
        "\t<DECLARHEAD>\n"
        "\t\t<TIN>12345678</TIN>\n"
        "     <C_DOC_CNT>1</C_DOC_CNT>\n"
        "\t\t<LINKED_DOCS xsi:nil=\"true\" />\n"
        "\t</DECLARHEAD>\n"
        "\t<DECLARBODY>\n"
        "\t\t<HNAME>Бук &amp; Ко</HNAME>\n"
        "\t\t<HNPDV xsi:nil=\"true\"></HNPDV>\n"
        "<T1G2 ROWNUM=\"1\">111</T1G2>\n"
        "<T1G2 ROWNUM=\"2\"></T1G2>\n"
        "<T1G3 ROWNUM=\"1\">1.50</T1G3>\n"
        "<T1G3 ROWNUM=\"2\" xsi:nil=\"true\" />\n"
        "<T1G4 ROWNUM=\"2\">x</T1G4>\n"
        "<HX />\n"
        "\t</DECLARBODY>\n"
        "</DECLAR>\n";
    const std::string bytes = sample(indentedLayout());
    // The expected text is in UTF-8 while the document comes out in Windows-1251, so it is decoded
    // before comparing.
    EXPECT_EQ(pelt::text::fromCp1251(bytes), expected);
    // Windows-1251 on disk: "Бук" is three single bytes.
    EXPECT_NE(bytes.find("\xC1\xF3\xEA"), std::string::npos);

    pugi::xml_document doc;
    // Asserted, not just expected, because the checks below walk the parsed tree.
    ASSERT_TRUE(parseDeclaration(bytes, doc));
    const pugi::xml_node body = doc.child("DECLAR").child("DECLARBODY");
    std::vector<std::string> order;
    for (const pugi::xml_node node : body.children()) order.emplace_back(node.name());
    EXPECT_EQ(order,
              (std::vector<std::string>{"HNAME", "HNPDV", "T1G2", "T1G2", "T1G3", "T1G3", "T1G4", "HX"}));
    // The parser turns &amp; back into the plain character, so escaping loses nothing on the way.
    EXPECT_STREQ(body.child("HNAME").text().get(), "Бук & Ко");
    const pugi::xml_node nilRow = body.find_child_by_attribute("T1G3", "ROWNUM", "2");
    EXPECT_STREQ(nilRow.attribute("xsi:nil").value(), "true");
    // Attribute order is fixed: ROWNUM stands before xsi:nil.
    EXPECT_STREQ(nilRow.first_attribute().name(), "ROWNUM");
    EXPECT_STREQ(doc.child("DECLAR").attribute("xsi:noNamespaceSchemaLocation").value(), "J0215104.xsd");
}

TEST(TaxXmlDocument, AFlatLayoutIndentsNothingAndRowNilsCanBePaired) {
    Layout flat;
    // This governs nil cells in table rows; single elements take their form from the nil() call.
    flat.rowNil = NilForm::Paired;
    const std::string text = pelt::text::fromCp1251(sample(flat));
    EXPECT_EQ(text.find('\t'), std::string::npos);
    EXPECT_NE(text.find("\n<C_DOC_CNT>1</C_DOC_CNT>\n"), std::string::npos);
    EXPECT_NE(text.find("\n<T1G3 ROWNUM=\"2\" xsi:nil=\"true\"></T1G3>\n"), std::string::npos);
}

TEST(TaxXmlDocument, ACharacterWindows1251LacksNamesItsElement) {
    Document doc(Layout{}, "J1201507.xsd");
    doc.beginHead();
    // The failure is expected from value() itself, when the text is converted, and not later from
    // finish().
    try {
        doc.value("HNAME", "Завод 中");
        FAIL() << "no error";
    } catch (const TaxXmlError& e) {
        EXPECT_NE(std::string(e.what()).find("HNAME"), std::string::npos) << e.what();
        // The message must show the character as well as the element, so a user can find it in the
        // data.
        EXPECT_NE(std::string(e.what()).find("中"), std::string::npos) << e.what();
    }
}

// A control character XML 1.0 does not admit is refused naming its element; what is written reads as strict
// XML 1.0, the tab and the line feed in a content included.
TEST(TaxXmlDocument, AControlCharacterIsRefusedNamingItsElementAndWhatIsWrittenIsStrictXml) {
    // First shows that the checker does report a control character; without that, the empty
    // results further down would prove little.
    EXPECT_NE(test::strictXmlProblem("<?xml version=\"1.0\"?>\n<A>\x01</A>\n"), "");
    const std::pair<const char*, std::string> cases[] = {
        {"U+0001", "Фірма\x01"}, {"U+000B", "рядок\vдругий"}, {"U+001F", std::string("\x1f")}};
    for (const auto& [code, content] : cases) {
        // Table rows and single elements are written through different calls, so each bad text is
        // tried through both.
        for (const bool inRow : {false, true}) {
            // A new document for each attempt, so that no state left by a refused write carries
            // over.
            Document doc(Layout{}, "J1201507.xsd");
            doc.beginHead();
            try {
                if (inRow)
                    doc.row("T1G2", 1, content);
                else
                    doc.value("HNAME", content);
                ADD_FAILURE() << code << " written";
            } catch (const TaxXmlError& e) {
                const std::string why = e.what();
                // The code point is named in U+ form: the vertical tab \v, for example, is
                // reported as U+000B.
                EXPECT_NE(why.find(code), std::string::npos) << why;
                EXPECT_NE(why.find(inRow ? "T1G2" : "HNAME"), std::string::npos) << why;
            }
        }
    }
    for (Layout layout : {indentedLayout(), Layout{}}) {
        EXPECT_EQ(test::strictXmlProblem(sample(layout)), "");
        // The encoding and the declaration are separate settings and must be changed together, or
        // the file would announce windows-1251 while holding UTF-8.
        layout.encoding = Encoding::Utf8;
        layout.declaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";
        Document doc(layout, "J1201507.xsd");
        doc.beginHead();
        // Mixes the two control characters that are allowed here with the markup characters that
        // need escaping.
        doc.value("HNAME", "Бук\tі\nКо <&>");
        doc.endHead();
        EXPECT_EQ(test::strictXmlProblem(doc.finish()), "");
    }
}

}  // namespace
}  // namespace pelt::framework::tax_xml
