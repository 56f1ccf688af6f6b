/*
 * Writes the income-tax declaration as an XML text and builds the name of its file. j0501001
 * drives one x::Document from beginHead to finish, taking organisation data from IncomeTaxOrg,
 * period and form fields from the head record and amounts from the rows. The two element tables
 * fix the order in which lead and row elements appear, and incomeTaxLayout fixes the whitespace
 * around them. The file name is made separately but reads the same start date, office code and
 * EDRPOU as the head.
 */
#include "reports/tax/ndsf_xml.h"

#include "framework/tax_xml/document.h"
#include "framework/tax_xml/values.h"
#include "reports/tax/communal_xml.h"

namespace pelt::reports::tax {
namespace {

namespace x = framework::tax_xml;

// The row elements and the codes they stand for.
constexpr std::pair<const char*, const char*> kRowElements[] = {
    {"R0010G3", "01"}, {"R0020G3", "02"},   {"R0030G3", "03"},   {"R0040G3", "04"}, {"R0050G3", "05"},
    {"R0060G3", "06"}, {"R0070G3", "07"},   {"R0080G3", "08"},   {"R0090G3", "09"}, {"R0100G3", "10"},
    {"R0110G3", "11"}, {"R0111G3", "11.1"}, {"R0112G3", "11.2"}, {"R0120G3", "12"}, {"R0130G3", "13"},
    {"R0140G3", "14"}, {"R0150G3", "15"}};

// The body's elements from HZM to R00G02I and the head fields they hold (HDATA apart).
constexpr std::pair<const char*, const char*> kLeadElements[] = {
    {"HZM", "h1"},      {"HZY", "h2"},      {"HZMP", "h3"},     {"HZYP", "h4"},     {"HNAME", "h5"},
    {"HTIN", "h6"},     {"HLOC", "h9"},     {"HZIP", "h11"},    {"HINTURB", "h12"}, {"HTEL", "h13"},
    {"HEMAIL", "h10"},  {"HFAX", "h14"},    {"HLOC1", "h15"},   {"HZIP1", "h17"},   {"HINTURB1", "h18"},
    {"HTEL1", "h19"},   {"HEMAIL1", "h16"}, {"HFAX1", "h20"},   {"HDATA", nullptr}, {"HSTI", "h24"},
    {"HTINSTI", "h25"}, {"HPAGES1", "h26"}, {"R00G01I", "h27"}, {"R00G02I", "h28"}};

// The blanks and tabs are part of the output text, so tidying these strings changes the file.
// Exceptions for single elements are keyed by the element name and its form, as in "R0010G3 nil".
x::Layout incomeTaxLayout() {
    x::Layout layout;
    layout.declaration = R"(<?xml version="1.0" encoding="UTF-8"?> )";
    layout.encoding = x::Encoding::Utf8;
    layout.zones = {{x::Zone::HeadFrame, {"\t", ""}},
                    {x::Zone::Head, {"\t\t", ""}},
                    {x::Zone::BodyFrame, {"\t", ""}},
                    {x::Zone::BodyLead, {"\t\t", " ", {{x::LineForm::Nil, "  "}}}}};
    layout.elementTrailing = {{"HZYP nil", " "}};
    for (const auto& [element, code] : kRowElements)
        layout.elementTrailing[std::string(element) + " nil"] = " ";
    return layout;
}

std::string field(const db::Record& r, const char* name) { return x::trimmed(r[name].text()); }

text::Date dateOf(const db::Record& r, const char* name) {
    // A stored date that cannot be parsed becomes an empty date, so callers have one case to test
    // for both.
    return text::parseStorageDate(r[name].date()).value_or(text::Date{});
}

// The pairs are tried in order and the first with either flag set wins: l2 and l5 together give
// "0000001". With no flag set the number is all zeros.
std::string kindNumber(const db::Record& head) {
    const auto any = [&](const char* a, const char* b) { return head[a].logical() || head[b].logical(); };
    if (any("l1", "l2")) return "0000001";
    if (any("l3", "l4")) return "0000002";
    if (any("l5", "l6")) return "0000003";
    return "0000000";
}

}  // namespace

std::string j0501001(const db::Record& head, const std::vector<db::Record>& rows, const IncomeTaxOrg& org) {
    const text::Date from = dateOf(head, "dates");
    const std::string dpi = x::trimmed(org.kodDpi);
    x::Document doc(incomeTaxLayout(), "J0501001.xsd");
    doc.beginHead();
    doc.value("TIN", x::trimmed(org.edrpou));
    doc.value("C_DOC", "J05");
    doc.value("C_DOC_SUB", "010");
    doc.value("C_DOC_VER", "1");
    doc.value("C_DOC_TYPE", "0");
    doc.value("C_DOC_CNT", kindNumber(head));
    doc.value("C_REG", x::trimmed(org.kodObl));
    // Takes the third and fourth characters of the office code, so "2650" gives "50". The length
    // test keeps substr from throwing on a code shorter than two characters.
    doc.value("C_RAJ", dpi.size() > 2 ? dpi.substr(2, 2) : std::string());
    doc.value("PERIOD_MONTH", from.isEmpty() ? std::string() : x::number(from.month));
    doc.value("PERIOD_TYPE", "1");
    doc.value("PERIOD_YEAR", from.isEmpty() ? std::string() : x::number(from.year));
    doc.value("C_STI_ORIG", dpi);
    doc.value("C_DOC_STAN", "1");
    doc.nil("LINKED_DOCS");
    doc.value("D_FILL", x::ddmmyyyy(from));
    doc.value("SOFTWARE", "OPZ 1.29.7");
    doc.endHead();

    doc.beginBody();
    doc.value("HZ", "1");
    for (const auto& [element, name] : kLeadElements) {
        if (name) {
            valueOrNil(doc, element, field(head, name));
            continue;
        }
        // HDATA is the entry without a field name. Its date is joined from three fields, "05",
        // "02" and "2011" giving "05022011", and one missing part empties the whole value rather
        // than leaving a partial date.
        const std::string d = field(head, "h21"), m = field(head, "h22"), y = field(head, "h23");
        valueOrNil(doc, element, d.empty() || m.empty() || y.empty() ? std::string() : d + m + y);
    }
    // The element table leads and the rows follow, so the output order does not depend on how the
    // rows are stored. A code without a row writes no element, a zero amount writes a nil one, and
    // two rows of one code write the element twice in stored order.
    for (const auto& [element, code] : kRowElements)
        for (const db::Record& r : rows) {
            if (rowCode(r) != code) continue;
            const db::Decimal amount = r["summe"].decimal();
            if (amount.isZero())
                doc.nil(element);
            else
                doc.value(element, x::twoDecimals(amount));
        }
    valueOrNil(doc, "HEXPL", field(head, "h30"));
    valueOrNil(doc, "HJAR", field(head, "h31"));
    valueOrNil(doc, "HPAGES", field(head, "h32"));
    // The filling date in the body comes from h29, whereas D_FILL in the head holds the period's
    // start date.
    valueOrNil(doc, "HFILL", x::ddmmyyyy(dateOf(head, "h29")));
    valueOrNil(doc, "HKBOS", org.bossIdkod);
    valueOrNil(doc, "HBOS", org.boss);
    valueOrNil(doc, "HKBUH", org.buhIdkod);
    valueOrNil(doc, "HBUH", org.buh);
    doc.endBody();
    return doc.finish();
}

std::string j0501001FileName(const db::Record& head, const IncomeTaxOrg& org) {
    return x::trimmed(org.kodDpi) + "00" + x::trimmed(org.edrpou) + "J0501001100000" +
           x::ddmmyyyy(dateOf(head, "dates")) + ".xml";
}

}  // namespace pelt::reports::tax
