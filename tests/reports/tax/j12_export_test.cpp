/*
 * Compares the register XML that j12Declaration builds, and the file that exportJ12 writes, with
 * exact expected text. The fixture stores one head with issued and received rows, inputs()
 * supplies the period, names and card, and a test then alters one of these and exports again. The
 * output is encoded in Windows-1251, so the tests decode it before comparing it with their own
 * literals. Refused exports are checked twice: by the message returned and by the absence of a
 * file.
 */
#include <gtest/gtest.h>

#include "framework/tax_xml/declaration_file.h"
#include "platform/text/codepage.h"
#include "register_fixture.h"
#include "reports/tax/j12_export.h"
#include "support/strict_xml.h"

namespace pelt::reports::tax {
namespace {

using test::day;
using test::dec;

// Returns a fresh set on each call, so a test can spoil one field of its copy without touching the
// next export. The ampersand in rName is there to make the export escape it.
J12Inputs inputs() {
    J12Inputs in;
    in.from = {2024, 3, 1};
    in.to = {2024, 3, 31};
    in.edrpou = "12345678";
    in.rName = "Ліс & Ко";
    in.boss = "Петренко П.П.";
    in.buh = "Іваненко І.І.";
    in.card = {.found = true,
               .identif = "123456789012",
               .codnalog = "100200300",
               .kodDpi = "0109",
               .bossIdkod = "1111111111",
               .buhIdkod = "2222222222"};
    in.software = "Pelt 0.1";
    return in;
}

// Adds sample rows on top of the empty register tables; the base is constructed first, so the
// tables exist when this constructor inserts. Two issued and two received rows belong to the March
// period. The remaining two issued rows are bait and must not reach the output.
struct J12Fixture : test::RegisterFixture {
    J12Fixture() {
        // The mark in h11 selects the schema. The date in h20 is written twice, as D_FILL in the
        // head and as HFILL in the body.
        nal1_main.insert(db::FieldValues{
            {"h11", "1"}, {"h4", "1"}, {"h7", "2024"}, {"h9", "3"}, {"h20", day("2024-04-10")}});
        nal2_1.insert(db::FieldValues{{"f7", "1"},
                                      {"f1", day("2024-03-05")},
                                      {"f3", "15"},
                                      {"f33", "ПНП"},
                                      {"f8", "ТОВ Бук"},
                                      {"f9", "111222333444"},
                                      {"f30", dec("1200")},
                                      {"f17", dec("1000")},
                                      {"f28", dec("200")}});
        // This row leaves out f3, f33 and f8 to show how gaps are written: the number has no
        // element at all, while the name becomes an xsi:nil element. Its f9 of 555 is also
        // expected as nil, unlike the twelve digits of the first row. Being the one issued row
        // with У in f37, it alone makes up the R012 totals.
        nal2_1.insert(db::FieldValues{{"f1", day("2024-03-20")},
                                      {"f36", "07"},
                                      {"f37", "У"},
                                      {"f9", "555"},
                                      {"f30", dec("300.50")},
                                      {"f16", dec("300.50")},
                                      {"f35", dec("10")}});
        // Dated after the period. If it or the marked row below were taken, R011G7 would be more
        // than 1200 + 300.50 = 1500.50.
        nal2_1.insert(db::FieldValues{{"f1", day("2024-04-02")}, {"f30", dec("999")}});
        nal2_1.markDeleted(nal2_1.insert(db::FieldValues{{"f1", day("2024-03-10")}, {"f30", dec("50")}}));
        nal1_1.insert(db::FieldValues{{"f2", day("2024-03-07")},
                                      {"f17", day("2024-03-06")},
                                      {"f3", "77"},
                                      {"f16", "ПНЕ"},
                                      {"f4", "ПП Дуб"},
                                      {"f5", "999888777666"},
                                      {"f6", dec("600")},
                                      {"f7", dec("500")},
                                      {"f8", dec("100")}});
        // Has no f17, and the expected T2RXXXXG3D is then an empty element, not a nil one. Its 25
        // joins the first row's 100 in R021G10, giving 125.00, and stands alone in R022G10.
        nal1_1.insert(db::FieldValues{
            {"f2", day("2024-03-25")}, {"f16", "ЧК"}, {"f18", "Р"}, {"f19", "У"}, {"f8", dec("25")}});
    }
    // Reads the head anew on each call, so updates made by a test are seen. It dereferences the
    // result of currentHead, so an unmarked head must exist.
    db::Record head() const { return *currentHead(nal1_main); }
    // Decodes the export so that it can be searched and compared with the literals in this source.
    std::string text(const J12Inputs& in) const {
        return pelt::text::fromCp1251(j12Declaration(nal2_1, nal1_1, head(), in));
    }
};

TEST(J12Export, WritesTheRegisterOfAPeriodElementByElement) {
    J12Fixture f;
    // The comparison is exact, including the space after the XML declaration and the newline after
    // the last tag. Rows are written column by column: one element name runs through its rows,
    // with ROWNUM tying the cells of a row together, before the next name starts. The R totals
    // follow the columns of their table. Dates are day, month and year without separators, so
    // 2024-03-05 becomes 05032024.
    const std::string expected = R"(<?xml version="1.0" encoding="windows-1251" ?> 
<DECLAR xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:noNamespaceSchemaLocation="J1201507.xsd">
<DECLARHEAD>
<TIN>12345678</TIN>
<C_DOC>J12</C_DOC>
<C_DOC_SUB>015</C_DOC_SUB>
<C_DOC_VER>7</C_DOC_VER>
<C_DOC_TYPE>0</C_DOC_TYPE>
<C_DOC_CNT>1</C_DOC_CNT>
<C_REG>1</C_REG>
<C_RAJ>9</C_RAJ>
<PERIOD_MONTH>3</PERIOD_MONTH>
<PERIOD_TYPE>1</PERIOD_TYPE>
<PERIOD_YEAR>2024</PERIOD_YEAR>
<C_STI_ORIG>0109</C_STI_ORIG>
<C_DOC_STAN>1</C_DOC_STAN>
<LINKED_DOCS xsi:nil="true" />
<D_FILL>10042024</D_FILL>
<SOFTWARE>Pelt 0.1</SOFTWARE>
</DECLARHEAD>
<DECLARBODY>
<HZ>1</HZ>
<HNP>1</HNP>
<HZY>2024</HZY>
<HZM>3</HZM>
<HNAME>Ліс &amp; Ко</HNAME>
<HNPDV>123456789012</HNPDV>
<HNSPDV>100200300</HNSPDV>
<T1RXXXXG1 ROWNUM="1">1</T1RXXXXG1>
<T1RXXXXG1 ROWNUM="2">2</T1RXXXXG1>
<T1RXXXXG2D ROWNUM="1">05032024</T1RXXXXG2D>
<T1RXXXXG2D ROWNUM="2">20032024</T1RXXXXG2D>
<T1RXXXXG3S ROWNUM="1">15</T1RXXXXG3S>
<T1RXXXXG41S ROWNUM="1">ПНП</T1RXXXXG41S>
<T1RXXXXG41S ROWNUM="2" xsi:nil="true" />
<T1RXXXXG42S ROWNUM="1" xsi:nil="true" />
<T1RXXXXG42S ROWNUM="2">07</T1RXXXXG42S>
<T1RXXXXG43S ROWNUM="2">У</T1RXXXXG43S>
<T1RXXXXG5S ROWNUM="1">ТОВ Бук</T1RXXXXG5S>
<T1RXXXXG5S ROWNUM="2" xsi:nil="true" />
<T1RXXXXG6 ROWNUM="1">111222333444</T1RXXXXG6>
<T1RXXXXG6 ROWNUM="2" xsi:nil="true" />
<T1RXXXXG7 ROWNUM="1">1200.00</T1RXXXXG7>
<T1RXXXXG7 ROWNUM="2">300.50</T1RXXXXG7>
<T1RXXXXG8 ROWNUM="1">1000.00</T1RXXXXG8>
<T1RXXXXG9 ROWNUM="1">200.00</T1RXXXXG9>
<T1RXXXXG11 ROWNUM="2">300.50</T1RXXXXG11>
<R011G7>1500.50</R011G7>
<R011G8>1000.00</R011G8>
<R011G9>200.00</R011G9>
<R011G10 xsi:nil="true" />
<R011G11>300.50</R011G11>
<R011G12 xsi:nil="true" />
<R012G7>300.50</R012G7>
<R012G8 xsi:nil="true" />
<R012G9 xsi:nil="true" />
<R012G10 xsi:nil="true" />
<R012G11>300.50</R012G11>
<R012G12 xsi:nil="true" />
<R012G13>10.00</R012G13>
<T2RXXXXG1 ROWNUM="1">1</T2RXXXXG1>
<T2RXXXXG1 ROWNUM="2">2</T2RXXXXG1>
<T2RXXXXG2D ROWNUM="1">07032024</T2RXXXXG2D>
<T2RXXXXG2D ROWNUM="2">25032024</T2RXXXXG2D>
<T2RXXXXG3D ROWNUM="1">06032024</T2RXXXXG3D>
<T2RXXXXG3D ROWNUM="2"></T2RXXXXG3D>
<T2RXXXXG4S ROWNUM="1">77</T2RXXXXG4S>
<T2RXXXXG4S ROWNUM="2" xsi:nil="true" />
<T2RXXXXG51S ROWNUM="1">ПНЕ</T2RXXXXG51S>
<T2RXXXXG51S ROWNUM="2">ЧК</T2RXXXXG51S>
<T2RXXXXG52S ROWNUM="2">Р</T2RXXXXG52S>
<T2RXXXXG53S ROWNUM="2">У</T2RXXXXG53S>
<T2RXXXXG6S ROWNUM="1">ПП Дуб</T2RXXXXG6S>
<T2RXXXXG6S ROWNUM="2" xsi:nil="true" />
<T2RXXXXG7 ROWNUM="1">999888777666</T2RXXXXG7>
<T2RXXXXG7 ROWNUM="2" xsi:nil="true" />
<T2RXXXXG8 ROWNUM="1">600.00</T2RXXXXG8>
<T2RXXXXG9 ROWNUM="1">500.00</T2RXXXXG9>
<T2RXXXXG10 ROWNUM="1">100.00</T2RXXXXG10>
<T2RXXXXG11 ROWNUM="1">0.00</T2RXXXXG11>
<T2RXXXXG12 ROWNUM="1">0.00</T2RXXXXG12>
<T2RXXXXG13 ROWNUM="1">0.00</T2RXXXXG13>
<T2RXXXXG14 ROWNUM="1">0.00</T2RXXXXG14>
<T2RXXXXG15 ROWNUM="1">0.00</T2RXXXXG15>
<T2RXXXXG16 ROWNUM="1">0.00</T2RXXXXG16>
<R021G8>600.00</R021G8>
<R021G9>500.00</R021G9>
<R021G10>125.00</R021G10>
<R021G11 xsi:nil="true" />
<R021G12 xsi:nil="true" />
<R021G13 xsi:nil="true" />
<R021G14 xsi:nil="true" />
<R021G15 xsi:nil="true" />
<R021G16 xsi:nil="true" />
<R022G8 xsi:nil="true" />
<R022G9 xsi:nil="true" />
<R022G10>25.00</R022G10>
<R022G11 xsi:nil="true" />
<R022G12 xsi:nil="true" />
<R022G13 xsi:nil="true" />
<R022G14 xsi:nil="true" />
<R022G15 xsi:nil="true" />
<R022G16 xsi:nil="true" />
<HFILL>10042024</HFILL>
<HBOS>Петренко П.П.</HBOS>
<HKBOS>1111111111</HKBOS>
<HBUH>Іваненко І.І.</HBUH>
<HKBUH>2222222222</HKBUH>
</DECLARBODY>
</DECLAR>
)";
    // Takes the raw bytes instead of using text(), because the parser below needs them in the
    // encoding that the XML declaration names.
    const std::string bytes = j12Declaration(f.nal2_1, f.nal1_1, f.head(), inputs());
    EXPECT_EQ(pelt::text::fromCp1251(bytes), expected);
    pugi::xml_document doc;
    ASSERT_TRUE(framework::tax_xml::parseDeclaration(bytes, doc));
    // Parsing turns the escaped ampersand back into the original name, which shows that the
    // escaping loses nothing.
    EXPECT_STREQ(doc.child("DECLAR").child("DECLARBODY").child("HNAME").text().get(), "Ліс & Ко");
}

TEST(J12Export, TheFirstFilledMarkChoosesTheSchemaAndTheHeadItsElements) {
    struct Case {
        db::FieldValues head;
        const char* schema;
    };
    // The marks are tried in the order h11, h12, h13, h16, and the first filled one wins. For
    // example, h12 together with h16 gives J1209006, not J1200806.
    const Case cases[] = {
        {{{"h11", "x"}, {"h12", "x"}}, "J1201507.xsd"},
        {{{"h12", "x"}, {"h16", "x"}}, "J1209006.xsd"},
        {{{"h13", "x"}, {"h16", "x"}}, "J1209406.xsd"},
        {{{"h16", "x"}}, "J1200806.xsd"},
    };
    for (const Case& c : cases) {
        J12Fixture f;
        // Blanks all four marks first, because the fixture's head already has h11 filled. A marked
        // field then stands in the list twice, blank and "x", and the case relies on the later
        // value winning.
        db::FieldValues values = {{"h11", ""}, {"h12", ""}, {"h13", ""}, {"h16", ""}};
        for (const auto& v : c.head) values.push_back(v);
        f.nal1_main.update(f.head().recno(), values);
        const std::string text = f.text(inputs());
        EXPECT_NE(text.find(std::string("xsi:noNamespaceSchemaLocation=\"") + c.schema + "\""),
                  std::string::npos)
            << c.schema;
        // The document sub-code and version stay 015 and 7 in all four cases, although the schema
        // name changes.
        EXPECT_NE(text.find("<C_DOC_SUB>015</C_DOC_SUB>\n<C_DOC_VER>7</C_DOC_VER>"), std::string::npos);
    }
    // A new report with a quarter flag and no month.
    J12Fixture f;
    // With h2 set, C_DOC_STAN becomes 2 and the body opens with HZN in place of HZ. The quarter
    // from h8 appears as HZKV, and the blank month drops HZM from the body but leaves an empty
    // PERIOD_MONTH in the head. The null date empties both D_FILL and HFILL.
    f.nal1_main.update(f.head().recno(), {{"h2", true}, {"h8", "1"}, {"h9", ""}, {"h20", db::Value()}});
    const std::string text = f.text(inputs());
    EXPECT_NE(text.find("<C_DOC_STAN>2</C_DOC_STAN>"), std::string::npos);
    EXPECT_NE(text.find("<PERIOD_MONTH></PERIOD_MONTH>"), std::string::npos);
    EXPECT_NE(text.find("<D_FILL></D_FILL>"), std::string::npos);
    EXPECT_NE(text.find("<HFILL></HFILL>"), std::string::npos);
    EXPECT_NE(text.find("<DECLARBODY>\n<HZN>1</HZN>\n<HNP>1</HNP>\n<HZY>2024</HZY>\n<HZKV>1</HZKV>\n<HNAME>"),
              std::string::npos);
    // The name begins with the card's kodDpi, 0109, followed by the eight-digit code padded with
    // zeros to ten, 0012345678, and the schema name. Month and year appear near the end as 032024,
    // before 0109 is repeated.
    EXPECT_EQ(j12FileName(inputs().card, "12345678", true, {2024, 3, 1}),
              "01090012345678J1201507200000000110320240109.xml");
}

TEST(J12Export, RefusesEmptyBoxesAndAHeadWithoutMarksAndWritesNothing) {
    J12Fixture f;
    const auto path = f.dir / "j12.xml";
    J12Inputs in = inputs();
    // An unset end date counts as an empty box, and so does a path made only of blanks in the next
    // check.
    in.to = {};
    EXPECT_EQ(exportJ12(f.nal2_1, f.nal1_1, f.nal1_main, in, path.string()).text, kJ12FillAll);
    EXPECT_EQ(exportJ12(f.nal2_1, f.nal1_1, f.nal1_main, inputs(), "  ").text, kJ12FillAll);
    // The fixture fills no mark other than h11, so blanking it leaves the head with none.
    f.nal1_main.update(f.head().recno(), {{"h11", ""}});
    const J12Outcome refused = exportJ12(f.nal2_1, f.nal1_1, f.nal1_main, inputs(), path.string());
    EXPECT_FALSE(refused.written);
    EXPECT_EQ(refused.text, kJ12NoMark);
    EXPECT_FALSE(std::filesystem::exists(path));
    // A name that Windows-1251 cannot hold: the message names the field and the file; no file.
    f.nal1_main.update(f.head().recno(), {{"h11", "1"}});
    in = inputs();
    in.rName = "Ліс 中";
    const J12Outcome badChar = exportJ12(f.nal2_1, f.nal1_1, f.nal1_main, in, path.string());
    EXPECT_FALSE(badChar.written);
    EXPECT_NE(badChar.text.find("HNAME"), std::string::npos) << badChar.text;
    EXPECT_NE(badChar.text.find(path.string()), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path));
    // Control characters XML 1.0 does not admit, in the head and in a register row: named, no file.
    in = inputs();
    // A hexadecimal escape swallows any hex digits after it, so it is kept as the last thing in
    // the literal.
    in.rName = "Ліс\x01";
    const J12Outcome control = exportJ12(f.nal2_1, f.nal1_1, f.nal1_main, in, path.string());
    EXPECT_EQ(control.text,
              "Файл " + path.string() +
                  " не записано.\nКерівний символ U+0001 не можна записати у файл XML (поле HNAME)");
    // The row is looked up while its name is still intact; its record number is then used both to
    // spoil the name and to restore it.
    const db::Record buyer = f.nal2_1.fetch({.where = "f8 = 'ТОВ Бук'"}).at(0);
    // The \v is U+000B, the code expected in the message. The message names the column element,
    // T1RXXXXG5S, without the row number.
    f.nal2_1.update(buyer.recno(), {{"f8", "ТОВ\vБук"}});
    const J12Outcome tab = exportJ12(f.nal2_1, f.nal1_1, f.nal1_main, inputs(), path.string());
    EXPECT_EQ(tab.text,
              "Файл " + path.string() +
                  " не записано.\nКерівний символ U+000B не можна записати у файл XML (поле T1RXXXXG5S)");
    EXPECT_FALSE(std::filesystem::exists(path));
    f.nal2_1.update(buyer.recno(), {{"f8", "ТОВ Бук"}});
    const J12Outcome ok = exportJ12(f.nal2_1, f.nal1_1, f.nal1_main, inputs(), path.string());
    EXPECT_TRUE(ok.written);
    EXPECT_EQ(ok.text, "Выгрузка успешно завершена.\nФайл " + path.string());
    // The buyer's name is restored by now, so the file must hold exactly what the in-memory export
    // gives for the same rows.
    EXPECT_EQ(pelt::text::fromCp1251(pelt::test::readBytes(path)), f.text(inputs()));
    EXPECT_EQ(pelt::test::strictXmlProblem(pelt::test::readBytes(path)), "");
}

}  // namespace
}  // namespace pelt::reports::tax
