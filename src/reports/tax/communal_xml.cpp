/*
 * Builds the J0300104 declaration as an XML string from one record and the organisation's
 * settings, and the name of the file for it. j0300104() writes the elements in sequence, the head
 * first and then the body, so the order of the calls is the order in the document. Empty fields
 * are handled in several ways, as a nil element, a bare element or none at all, and the choice is
 * made element by element.
 */
#include "reports/tax/communal_xml.h"

#include "framework/record_set/record_set.h"
#include "framework/tax_xml/values.h"

namespace pelt::reports::tax {
namespace {

namespace x = framework::tax_xml;

// Sets the blanks around the elements, by zone and then by single element. Some keys name the form
// too: "HFAX value" is for an HFAX with text, not for a nil one.
x::Layout communalLayout() {
    x::Layout layout;
    layout.declaration = R"(<?xml version="1.0" encoding="UTF-8"?> )";
    layout.encoding = x::Encoding::Utf8;
    layout.zones = {{x::Zone::Root, {" ", ""}},
                    {x::Zone::HeadFrame, {" ", ""}},
                    {x::Zone::Head, {"  ", " "}},
                    {x::Zone::BodyFrame, {" ", ""}},
                    {x::Zone::BodyLead, {"  ", " "}}};
    layout.elementIndent = {{"/DECLAR", "  "}, {"/DECLARHEAD", "  "}, {"/DECLARBODY", "  "}};
    layout.elementTrailing = {
        {"C_DOC_VER", ""}, {"C_REG bare", ""}, {"C_RAJ bare", ""}, {"HTIN bare", ""}, {"HFAX value", ""}};
    return layout;
}

std::string field(const db::Record& r, const char* name) { return x::trimmed(r[name].text()); }

// KOD_OBL as a number without leading zeros; "0" when it holds none.
std::string region(const CommunalSettings& s) { return x::number(x::leadingNumber(s.kodObl)); }

}  // namespace

// The text is trimmed before the test, so one of blanks alone also gives a nil element.
void valueOrNil(x::Document& doc, std::string_view name, std::string_view text) {
    const std::string t = x::trimmed(text);
    if (t.empty())
        doc.nil(name);
    else
        doc.value(name, t);
}

std::string j0300104(const db::Record& c, const CommunalSettings& s) {
    const text::Date date = framework::record_set::recordDate(c);
    x::Document doc(communalLayout(), "J0300104.xsd");
    doc.beginHead();
    doc.value("TIN", field(c, "txt2"));
    doc.value("C_DOC", "J03");
    doc.value("C_DOC_SUB", "001");
    doc.value("C_DOC_VER", "4");
    doc.value("C_DOC_TYPE", "0");
    doc.value("C_DOC_CNT", "1");
    if (const std::string reg = region(s); reg == "0")
        doc.bare("C_REG");
    else
        doc.value("C_REG", reg.substr(0, 2));
    // Takes the third and fourth characters of KOD_DPI: "2655" gives "55". The length test comes
    // first because substr() throws when the start lies beyond the end of the text.
    if (const std::string dpi = x::trimmed(s.kodDpi); dpi.empty() || x::leadingNumber(dpi) == 0)
        doc.bare("C_RAJ");
    else
        doc.value("C_RAJ", dpi.size() > 2 ? dpi.substr(2, 2) : std::string());
    doc.value("PERIOD_MONTH", x::number(date.month));
    doc.value("PERIOD_TYPE", "1");
    doc.value("PERIOD_YEAR", x::number(date.year));
    doc.value("C_DOC_STAN", "1");
    doc.value("D_FILL", x::ddmmyyyy(date));
    doc.value("SOFTWARE", "OPZ 1.23");
    doc.endHead();

    doc.beginBody();
    doc.value("HZ", "1");
    doc.value("HJ", "1");
    // Cut from the date text to keep two digits: 05032024 gives "03".
    doc.value("HZM", x::ddmmyyyy(date).substr(2, 2));
    doc.value("HZY", x::number(date.year));
    // At most one of the three period marks is written: b5 goes before b6 and b6 before b7, and
    // with none set there is no element.
    if (c["b5"].logical())
        doc.value("HM", "1");
    else if (c["b6"].logical())
        doc.value("HKV", "1");
    else if (c["b7"].logical())
        doc.value("HY", "1");
    doc.value("HNAME", field(c, "cname"));
    if (const std::string tin = field(c, "txt2"); tin.empty())
        doc.bare("HTIN");
    else
        doc.value("HTIN", tin);
    valueOrNil(doc, "HKVED", s.kved);
    valueOrNil(doc, "HZIP", field(c, "txt4"));
    // The town is added only behind an address; without an address HLOC is nil even if twn is
    // filled.
    if (const std::string addr = field(c, "addr"); addr.empty())
        doc.nil("HLOC");
    else
        doc.value("HLOC", addr + " " + field(c, "twn"));
    valueOrNil(doc, "HINTURB", field(c, "txt5"));
    valueOrNil(doc, "HTEL", field(c, "txt6"));
    valueOrNil(doc, "HEMAIL", field(c, "email"));
    valueOrNil(doc, "HFAX", field(c, "txt7"));
    doc.value("HSTI", field(c, "nname"));
    valueOrNil(doc, "HKOATUU", field(c, "txt8"));
    for (int row = 1; row <= 9; ++row) {
        // n1 to n9 become R01G3 to R09G3. The fixed "R0" works for one-digit rows only; R10G3S is
        // written separately, from a text field.
        const std::string name = "R0" + std::to_string(row) + "G3";
        const db::Decimal amount = c["n" + std::to_string(row)].decimal();
        if (amount.isZero())
            doc.nil(name);
        else
            doc.value(name, x::twoDecimals(amount));
    }
    valueOrNil(doc, "R10G3S", field(c, "txt9"));
    doc.nil("R11G1S");
    doc.value("HFILL", x::ddmmyyyy(date));
    valueOrNil(doc, "HBOS", s.boss);
    valueOrNil(doc, "HBUH", s.buh);
    doc.endBody();
    return doc.finish();
}

// Region and txt2 go in without padding, so the length of the name varies: KOD_OBL "05" makes it
// begin with "50100". The date is the record's own, the same as in D_FILL and HFILL.
std::string j0300104FileName(const db::Record& c, const CommunalSettings& s) {
    return region(s) + "0100" + field(c, "txt2") + "J0300104100000" +
           x::ddmmyyyy(framework::record_set::recordDate(c)) + ".xml";
}

}  // namespace pelt::reports::tax
