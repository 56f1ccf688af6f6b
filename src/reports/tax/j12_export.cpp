#include "reports/tax/j12_export.h"

#include <array>
#include <span>
#include <vector>

#include "framework/tax_xml/declaration_file.h"
#include "framework/tax_xml/document.h"
#include "framework/tax_xml/values.h"
#include "platform/db/db_error.h"
#include "platform/text/trim.h"

namespace pelt::reports::tax {
namespace {

namespace x = framework::tax_xml;
using x::Cell;

struct Numbered {
    int number;
    db::Record record;
};
using Col = x::Column<Numbered>;

std::string textOf(const Numbered& r, const char* field) { return x::trimmed(r.record[field].text()); }

db::Decimal amountOf(const Numbered& r, const char* field) { return r.record[field].decimal(); }

std::string dateOf(const db::Value& v) {
    const auto d = pelt::text::parseStorageDate(v.date());
    return d ? x::ddmmyyyy(*d) : std::string();
}

Cell rowNumber(const Numbered& r) { return Cell::of(x::number(r.number)); }
Cell date(const Numbered& r, const char* field) { return Cell::of(dateOf(r.record[field])); }
Cell textOrAbsent(const Numbered& r, const char* field) {
    std::string t = textOf(r, field);
    return t.empty() ? Cell::absent() : Cell::of(std::move(t));
}
Cell textOrNil(const Numbered& r, const char* field) {
    std::string t = textOf(r, field);
    return t.empty() ? Cell::nil() : Cell::of(std::move(t));
}
Cell amountOrAbsent(const Numbered& r, const char* field) {
    const db::Decimal a = amountOf(r, field);
    return a.isZero() ? Cell::absent() : Cell::of(x::twoDecimals(a));
}
// Columns 10 to 16 of section II: written for a row with a total, zero included.
Cell withTotal(const Numbered& r, const char* field) {
    return amountOf(r, "f6").isZero() ? Cell::absent() : Cell::of(x::twoDecimals(amountOf(r, field)));
}

const std::vector<Col>& sectionOne() {
    static const std::vector<Col> columns = {
        {"T1RXXXXG1", [](const Numbered& r) { return rowNumber(r); }},
        {"T1RXXXXG2D", [](const Numbered& r) { return date(r, "f1"); }},
        {"T1RXXXXG3S", [](const Numbered& r) { return textOrAbsent(r, "f3"); }},
        {"T1RXXXXG41S", [](const Numbered& r) { return textOrNil(r, "f33"); }},
        {"T1RXXXXG42S", [](const Numbered& r) { return textOrNil(r, "f36"); }},
        {"T1RXXXXG43S", [](const Numbered& r) { return textOrAbsent(r, "f37"); }},
        {"T1RXXXXG5S", [](const Numbered& r) { return textOrNil(r, "f8"); }},
        {"T1RXXXXG6",
         [](const Numbered& r) { return textOf(r, "f8").empty() ? Cell::nil() : Cell::of(textOf(r, "f9")); }},
        {"T1RXXXXG7", [](const Numbered& r) { return amountOrAbsent(r, "f30"); }},
        {"T1RXXXXG8", [](const Numbered& r) { return amountOrAbsent(r, "f17"); }},
        {"T1RXXXXG9", [](const Numbered& r) { return amountOrAbsent(r, "f28"); }},
        {"T1RXXXXG10", [](const Numbered& r) { return amountOrAbsent(r, "f14"); }},
        {"T1RXXXXG11", [](const Numbered& r) { return amountOrAbsent(r, "f16"); }},
        {"T1RXXXXG12", [](const Numbered& r) { return amountOrAbsent(r, "f15"); }},
    };
    return columns;
}

const std::vector<Col>& sectionTwo() {
    static const std::vector<Col> columns = [] {
        std::vector<Col> c = {
            {"T2RXXXXG1", [](const Numbered& r) { return rowNumber(r); }},
            {"T2RXXXXG2D", [](const Numbered& r) { return date(r, "f2"); }},
            {"T2RXXXXG3D", [](const Numbered& r) { return date(r, "f17"); }},
            {"T2RXXXXG4S", [](const Numbered& r) { return textOrNil(r, "f3"); }},
            {"T2RXXXXG51S", [](const Numbered& r) { return textOrNil(r, "f16"); }},
            {"T2RXXXXG52S", [](const Numbered& r) { return textOrAbsent(r, "f18"); }},
            {"T2RXXXXG53S", [](const Numbered& r) { return textOrAbsent(r, "f19"); }},
            {"T2RXXXXG6S", [](const Numbered& r) { return textOrNil(r, "f4"); }},
            {"T2RXXXXG7", [](const Numbered& r) { return textOrNil(r, "f5"); }},
            {"T2RXXXXG8", [](const Numbered& r) { return amountOrAbsent(r, "f6"); }},
            {"T2RXXXXG9", [](const Numbered& r) { return amountOrAbsent(r, "f7"); }},
        };
        static const std::array<const char*, 7> fields = {"f8", "f9", "f10", "f11", "f12", "f13", "f14"};
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const char* field = fields[i];
            c.push_back({"T2RXXXXG" + std::to_string(10 + i),
                         [field](const Numbered& r) { return withTotal(r, field); }});
        }
        return c;
    }();
    return columns;
}

std::vector<Numbered> numbered(std::vector<db::Record> rows) {
    std::vector<Numbered> out;
    out.reserve(rows.size());
    int n = 0;
    for (db::Record& r : rows) out.push_back({++n, std::move(r)});
    return out;
}

// Totals of `fields` over the rows (those with the correction mark in `markField` when it is given),
// each written as an amount or nil when zero, under `prefix` + the column number from `firstColumn`.
void totals(x::Document& doc, const std::vector<Numbered>& rows, std::span<const char* const> fields,
            const std::string& prefix, int firstColumn, const char* markField) {
    std::vector<db::Decimal> sums(fields.size());
    for (const Numbered& r : rows) {
        if (markField && !hasCorrectionMark(r.record[markField].text())) continue;
        for (std::size_t i = 0; i < fields.size(); ++i) sums[i] += amountOf(r, fields[i]);
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string name = prefix + std::to_string(firstColumn + static_cast<int>(i));
        if (sums[i].isZero())
            doc.nil(name);
        else
            doc.value(name, x::twoDecimals(sums[i]));
    }
}

bool filled(const db::Record& head, const char* field) { return !x::trimmed(head[field].text()).empty(); }

}  // namespace

std::optional<std::string> j12Schema(const db::Record& head) {
    static const std::array<std::pair<const char*, const char*>, 4> variants = {
        {{"h11", "J1201507.xsd"}, {"h12", "J1209006.xsd"}, {"h13", "J1209406.xsd"}, {"h16", "J1200806.xsd"}}};
    for (const auto& [field, schema] : variants)
        if (filled(head, field)) return schema;
    return std::nullopt;
}

std::string j12FileName(const OrgCard& card, std::string_view edrpou, bool newReport, pelt::text::Date date) {
    return x::fileName({card.kodDpi, std::string(edrpou), std::string(kJ12Document), newReport ? 2 : 1,
                        date.month, date.year});
}

std::string j12Declaration(const db::Table& nal2_1, const db::Table& nal1_1, const db::Record& head,
                           const J12Inputs& in) {
    const bool newReport = head["h2"].logical();
    const x::OfficeParts office = x::officeParts(in.card.kodDpi);
    x::Document doc(x::Layout{}, j12Schema(head).value_or(""));
    doc.beginHead();
    doc.value("TIN", x::trimmed(in.edrpou));
    doc.value("C_DOC", "J12");
    doc.value("C_DOC_SUB", "015");
    doc.value("C_DOC_VER", "7");
    doc.value("C_DOC_TYPE", "0");
    doc.value("C_DOC_CNT", "1");
    doc.value("C_REG", office.region);
    doc.value("C_RAJ", office.district);
    doc.value("PERIOD_MONTH", x::trimmed(head["h9"].text()));
    doc.value("PERIOD_TYPE", "1");
    doc.value("PERIOD_YEAR", x::trimmed(head["h7"].text()));
    doc.value("C_STI_ORIG", x::trimmed(in.card.kodDpi));
    doc.value("C_DOC_STAN", newReport ? "2" : "1");
    doc.nil("LINKED_DOCS");
    doc.value("D_FILL", dateOf(head["h20"]));
    doc.value("SOFTWARE", in.software);
    doc.endHead();

    doc.beginBody();
    doc.value(newReport ? "HZN" : "HZ", "1");
    doc.value("HNP", x::trimmed(head["h4"].text()));
    doc.value("HZY", x::number(in.from.year));
    if (x::leadingNumber(head["h9"].text()) != 0) doc.value("HZM", x::number(in.from.month));
    if (const long long quarter = x::leadingNumber(head["h8"].text()); quarter != 0)
        doc.value("HZKV", x::number(quarter));
    doc.value("HNAME", x::trimmed(in.rName));
    doc.value("HNPDV", in.card.identif);
    doc.value("HNSPDV", in.card.codnalog);
    doc.beginMain();

    const std::vector<Numbered> one = numbered(rowsBetween(nal2_1, "f1", in.from, in.to));
    doc.table(std::span<const Numbered>(one), std::span<const Col>(sectionOne()));
    static const std::array<const char*, 6> oneTotals = {"f30", "f17", "f28", "f14", "f16", "f15"};
    static const std::array<const char*, 7> oneMarked = {"f30", "f17", "f28", "f14", "f16", "f15", "f35"};
    totals(doc, one, oneTotals, "R011G", 7, nullptr);
    totals(doc, one, oneMarked, "R012G", 7, "f37");

    const std::vector<Numbered> two = numbered(rowsBetween(nal1_1, "f2", in.from, in.to));
    doc.table(std::span<const Numbered>(two), std::span<const Col>(sectionTwo()));
    static const std::array<const char*, 9> twoTotals = {"f6",  "f7",  "f8",  "f9", "f10",
                                                         "f11", "f12", "f13", "f14"};
    totals(doc, two, twoTotals, "R021G", 8, nullptr);
    totals(doc, two, twoTotals, "R022G", 8, "f19");

    doc.value("HFILL", dateOf(head["h20"]));
    doc.value("HBOS", x::trimmed(in.boss));
    doc.value("HKBOS", in.card.bossIdkod);
    doc.value("HBUH", x::trimmed(in.buh));
    doc.value("HKBUH", in.card.buhIdkod);
    doc.endBody();
    return doc.finish();
}

J12Outcome exportJ12(const db::Table& nal2_1, const db::Table& nal1_1, const db::Table& nal1_main,
                     const J12Inputs& in, std::string_view path) {
    const std::string target(pelt::text::trimBlanks(path));
    if (in.from.isEmpty() || in.to.isEmpty() || target.empty())
        return {false, "Увага", std::string(kJ12FillAll)};
    const std::optional<db::Record> head = currentHead(nal1_main);
    if (!head || !j12Schema(*head)) return {false, "Увага", std::string(kJ12NoMark)};
    try {
        x::writeDeclarationFile(target, j12Declaration(nal2_1, nal1_1, *head, in));
    } catch (const x::TaxXmlError& e) {
        return {false, std::string(x::kExportTitle), x::failureMessage(target, e.what())};
    } catch (const db::DbError& e) {
        return {false, std::string(x::kExportTitle), x::failureMessage(target, e.what())};
    }
    return {true, std::string(x::kExportTitle), x::doneMessage(target)};
}

}  // namespace pelt::reports::tax
