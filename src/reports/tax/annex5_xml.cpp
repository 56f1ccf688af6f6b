#include "reports/tax/annex5_xml.h"

#include <algorithm>
#include <span>

#include "framework/tax_xml/document.h"
#include "framework/tax_xml/values.h"

namespace pelt::reports::tax {
namespace {

namespace x = framework::tax_xml;

int stateOf(const db::Record& head) {
    if (head["h2"].logical()) return 2;
    return head["h3"].logical() ? 3 : 1;
}

x::Layout annexLayout() {
    x::Layout layout;
    layout.zones = {{x::Zone::HeadFrame, {"\t", ""}},
                    {x::Zone::Head, {"\t\t", ""}},
                    {x::Zone::BodyFrame, {"\t", ""}},
                    {x::Zone::BodyLead, {"\t\t", ""}}};
    layout.elementIndent = {{"C_DOC_CNT", "     "}};
    return layout;
}

std::string withoutSlashes(std::string text) {
    std::erase_if(text, [](char c) { return c == '/' || c == '\\'; });
    return text;
}

// The value, or the paired nil when it is empty.
void valueOrNil(x::Document& doc, const char* name, const std::string& value) {
    if (value.empty())
        doc.nil(name, x::NilForm::Paired);
    else
        doc.value(name, value);
}

// Two decimals, or the closed nil for zero.
void amountOrNil(x::Document& doc, const char* name, const db::Decimal& amount, bool whole = false) {
    if (amount.isZero())
        doc.nil(name);
    else
        doc.value(name, whole ? x::wholeUnits(amount) : x::twoDecimals(amount));
}

// Sections II and III: code, month (a blank before one digit), year, volume and VAT by column.
std::pair<db::Decimal, db::Decimal> supplierTable(x::Document& doc, const std::vector<Annex5Group>& groups,
                                                  const char* prefix, int annexYear) {
    const std::string p = prefix;
    const std::vector<x::Column<Annex5Group>> columns = {
        {p + "G2", [](const Annex5Group& g) { return x::Cell::of(g.code); }},
        {p + "G3A",
         [](const Annex5Group& g) {
             return x::Cell::of((g.month < 10 ? " " : "") + std::to_string(g.month));
         }},
        {p + "G3B",
         [annexYear](const Annex5Group& g) {
             return x::Cell::of(std::to_string(g.year ? g.year : annexYear));
         }},
        {p + "G4", [](const Annex5Group& g) { return x::Cell::of(x::twoDecimals(g.col1)); }},
        {p + "G5", [](const Annex5Group& g) { return x::Cell::of(x::twoDecimals(g.col2)); }},
    };
    doc.table(std::span<const Annex5Group>(groups), std::span<const x::Column<Annex5Group>>(columns));
    std::pair<db::Decimal, db::Decimal> total;
    for (const Annex5Group& g : groups) total.first += g.col1, total.second += g.col2;
    return total;
}

}  // namespace

std::string annex5FileName(const Annex5Xml& annex) {
    const text::Date date = text::parseStorageDate(annex.head["ddate"].date()).value_or(text::Date{});
    return x::fileName({.kodDpi = x::trimmed(annex.kodDpi),
                        .edrpou = x::trimmed(annex.edrpou),
                        .document = "J0215104",
                        .state = stateOf(annex.head),
                        .month = date.month,
                        .year = date.year});
}

std::string annex5Declaration(const Annex5Xml& annex, Annex5Variant variant) {
    const bool declaration = variant == Annex5Variant::Declaration;
    const db::Record& h = annex.head;
    const text::Date date = text::parseStorageDate(h["ddate"].date()).value_or(text::Date{});
    const std::string kod = x::trimmed(annex.kodDpi), edrpou = x::trimmed(annex.edrpou);
    const x::OfficeParts office = x::officeParts(kod);
    const auto field = [&h](const char* name) { return x::trimmed(h[name].text()); };

    x::Document doc(annexLayout(), declaration ? "J0217005.xsd" : "J0215104.xsd");
    doc.beginHead();
    doc.value("TIN", edrpou);
    doc.value("C_DOC", "J02");
    doc.value("C_DOC_SUB", declaration ? "170" : "151");
    doc.value("C_DOC_VER", declaration ? "5" : "4");
    doc.value("C_DOC_TYPE", "0");
    doc.value("C_DOC_CNT", declaration ? "3" : "1");
    doc.value("C_REG", office.region);
    doc.value("C_RAJ", office.district);
    doc.value("PERIOD_MONTH", date.month ? std::to_string(date.month) : std::string());
    doc.value("PERIOD_TYPE", "1");
    doc.value("PERIOD_YEAR", date.year ? std::to_string(date.year) : std::string());
    doc.value("C_STI_ORIG", kod);
    doc.value("C_DOC_STAN", declaration ? "1" : std::to_string(stateOf(h)));
    doc.nil("LINKED_DOCS");
    doc.value("D_FILL", x::ddmmyyyy(annex.filled));
    doc.value("SOFTWARE", annex.software);
    doc.endHead();

    doc.beginBody();
    doc.value(h["h2"].logical() ? "HZN" : "HZ", "1");
    doc.value("HZY", date.year ? std::to_string(date.year) : std::string());
    char month[3] = "";
    if (date.month) std::snprintf(month, sizeof month, "%02d", date.month);
    doc.value("HZM", month);
    doc.nil("HZYP");
    doc.value("HNAME", x::trimmed(annex.rName));
    doc.value("HTIN", edrpou);
    valueOrNil(doc, "HDDGVSD", withoutSlashes(field("h14")));
    valueOrNil(doc, "HNDGVSD", field("h15"));
    valueOrNil(doc, "HDDGVUM", withoutSlashes(field("h19")));
    valueOrNil(doc, "HNDGVUM", field("h20"));
    valueOrNil(doc, "HDDGVIN", field("h23"));
    valueOrNil(doc, "HNDGVIN", field("h24"));
    valueOrNil(doc, "HNPDV", field("h17"));
    valueOrNil(doc, "HNSPDV", field("h18"));

    doc.beginMain();
    const std::vector<Annex5Group> buyers =
        groupByCode(annex.buyers, [](const Annex5Row& r) { return !r.other; });
    const std::vector<Annex5Group> withCredit =
        groupByCodeAndMonth(annex.suppliers, [](const Annex5Row& r) { return !r.other; });
    const std::vector<Annex5Group> withoutCredit =
        groupByCodeAndMonth(annex.suppliers, [](const Annex5Row& r) { return r.other; });
    // A row line takes some 64 bytes at most: three a buyer, five a supplier.
    doc.reserve(64 * (3 * buyers.size() + 5 * (withCredit.size() + withoutCredit.size())) + 4096);
    const std::vector<x::Column<Annex5Group>> buyerColumns = {
        {"T1RXXXXG2", [](const Annex5Group& g) { return x::Cell::of(g.code); }},
        {"T1RXXXXG3", [](const Annex5Group& g) { return x::Cell::of(x::twoDecimals(g.col1)); }},
        {"T1RXXXXG4", [](const Annex5Group& g) { return x::Cell::of(x::twoDecimals(g.col2)); }},
    };
    doc.table(std::span<const Annex5Group>(buyers), std::span<const x::Column<Annex5Group>>(buyerColumns));
    const auto others = sums(annex.buyers, [](const Annex5Row& r) { return r.other; });
    std::pair<db::Decimal, db::Decimal> listed, main;
    for (const Annex5Group& g : buyers) {
        listed.first += g.col1, listed.second += g.col2;
        if (g.last.osn) main.first += g.col1, main.second += g.col2;
    }
    amountOrNil(doc, "R001G3", others.first);
    amountOrNil(doc, "R001G4", others.second);
    amountOrNil(doc, "R010G3", listed.first + others.first, true);
    amountOrNil(doc, "R010G4", listed.second + others.second, true);
    amountOrNil(doc, "R011G3", main.first);
    amountOrNil(doc, "R011G4", main.second);

    const auto credit = supplierTable(doc, withCredit, "T2RXXXX", date.year);
    doc.value("R020G4", x::wholeUnits(credit.first));
    doc.value("R020G5", x::wholeUnits(credit.second));
    const auto mainCredit = sums(annex.suppliers, [](const Annex5Row& r) { return r.osn; });
    amountOrNil(doc, "R021G4", mainCredit.first);
    amountOrNil(doc, "R021G5", mainCredit.second);
    const auto noCredit = supplierTable(doc, withoutCredit, "T3RXXXX", date.year);
    amountOrNil(doc, "R030G4", noCredit.first, true);
    amountOrNil(doc, "R030G5", noCredit.second, true);

    doc.value("HFILL", x::ddmmyyyy(annex.filled));
    doc.value("HBOS", x::trimmed(annex.boss));
    doc.value("HBUH", x::trimmed(annex.buh));
    doc.endBody();
    return doc.finish();
}

}  // namespace pelt::reports::tax
