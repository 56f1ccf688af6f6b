/*
 * Builds the J12 declaration as XML from the two register sections and the register head, and
 * writes it to the path the caller gives. exportJ12 checks the input, j12Declaration assembles the
 * text, and the result or failure comes back as a J12Outcome with a message for the user. Each
 * section is driven by a column table: the same table decides which fields are loaded for the
 * period and how writeColumns shows them. Totals are then summed from the loaded rows, so a field
 * used only there has to be requested separately.
 */
#include "reports/tax/j12_export.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "framework/tax_xml/declaration_file.h"
#include "framework/tax_xml/document.h"
#include "framework/tax_xml/values.h"
#include "platform/db/db_error.h"
#include "platform/text/trim.h"
#include "reports/tax/period_columns.h"

namespace pelt::reports::tax {
namespace {

namespace x = framework::tax_xml;

// A stored date that does not parse gives an empty text, not an error. 5 March 2015 comes out as
// 05032015.
std::string dateOf(std::string_view stored) {
    const auto d = pelt::text::parseStorageDate(stored);
    return d ? x::ddmmyyyy(*d) : std::string();
}

std::string dateOf(const db::Value& v) { return dateOf(v.date()); }

// How a column of a section shows a row's field.
enum class Shown {
    RowNumber,       // the row's number from 1
    Date,            // DDMMYYYY, empty for none
    TextOrAbsent,    // the trimmed text; no element when it is empty
    TextOrNil,       // the trimmed text; nil when it is empty
    TextOrNilBy,     // the trimmed text; nil when the text of `condition` is empty
    AmountOrAbsent,  // two decimals; no element for zero
    AmountBy,        // two decimals, zero included; no element when the amount of `condition` is zero
};

// `field` stays null only for RowNumber; `condition` is set just for TextOrNilBy and AmountBy.
// writeColumns replaces a null name by column 0, so a kind that reads a field must name it.
struct ColumnDecl {
    const char* element;
    Shown shown;
    const char* field = nullptr;
    const char* condition = nullptr;
};

// The order here is the order of the elements in the declaration. Element numbers and field
// numbers are unrelated: column 8 shows f17 and column 12 shows f15. Column 6 depends on f8, so a
// row with f8 but no f9 gets an empty element, not a nil one.
constexpr ColumnDecl kSectionOne[] = {
    {"T1RXXXXG1", Shown::RowNumber},
    {"T1RXXXXG2D", Shown::Date, "f1"},
    {"T1RXXXXG3S", Shown::TextOrAbsent, "f3"},
    {"T1RXXXXG41S", Shown::TextOrNil, "f33"},
    {"T1RXXXXG42S", Shown::TextOrNil, "f36"},
    {"T1RXXXXG43S", Shown::TextOrAbsent, "f37"},
    {"T1RXXXXG5S", Shown::TextOrNil, "f8"},
    {"T1RXXXXG6", Shown::TextOrNilBy, "f9", "f8"},
    {"T1RXXXXG7", Shown::AmountOrAbsent, "f30"},
    {"T1RXXXXG8", Shown::AmountOrAbsent, "f17"},
    {"T1RXXXXG9", Shown::AmountOrAbsent, "f28"},
    {"T1RXXXXG10", Shown::AmountOrAbsent, "f14"},
    {"T1RXXXXG11", Shown::AmountOrAbsent, "f16"},
    {"T1RXXXXG12", Shown::AmountOrAbsent, "f15"},
};

// Columns 10 to 16 of section II are written for a row with a total, zero included.
constexpr ColumnDecl kSectionTwo[] = {
    {"T2RXXXXG1", Shown::RowNumber},
    {"T2RXXXXG2D", Shown::Date, "f2"},
    {"T2RXXXXG3D", Shown::Date, "f17"},
    {"T2RXXXXG4S", Shown::TextOrNil, "f3"},
    {"T2RXXXXG51S", Shown::TextOrNil, "f16"},
    {"T2RXXXXG52S", Shown::TextOrAbsent, "f18"},
    {"T2RXXXXG53S", Shown::TextOrAbsent, "f19"},
    {"T2RXXXXG6S", Shown::TextOrNil, "f4"},
    {"T2RXXXXG7", Shown::TextOrNil, "f5"},
    {"T2RXXXXG8", Shown::AmountOrAbsent, "f6"},
    {"T2RXXXXG9", Shown::AmountOrAbsent, "f7"},
    {"T2RXXXXG10", Shown::AmountBy, "f8", "f6"},
    {"T2RXXXXG11", Shown::AmountBy, "f9", "f6"},
    {"T2RXXXXG12", Shown::AmountBy, "f10", "f6"},
    {"T2RXXXXG13", Shown::AmountBy, "f11", "f6"},
    {"T2RXXXXG14", Shown::AmountBy, "f12", "f6"},
    {"T2RXXXXG15", Shown::AmountBy, "f13", "f6"},
    {"T2RXXXXG16", Shown::AmountBy, "f14", "f6"},
};

// The fields a section's columns read, and its date and correction-mark fields.
std::vector<std::string> fieldsOf(std::span<const ColumnDecl> columns,
                                  std::initializer_list<const char*> more) {
    // Starts with the names in `more`, then adds each column's field and condition once. For
    // section I, f1, f37 and f35 come first, the columns add eleven others, and fourteen are
    // loaded. The search compares strings by content, not pointers.
    std::vector<std::string> fields(more.begin(), more.end());
    for (const ColumnDecl& c : columns)
        for (const char* f : {c.field, c.condition})
            if (f && std::find(fields.begin(), fields.end(), f) == fields.end()) fields.emplace_back(f);
    return fields;
}

// The rows written column by column: every row's cell of the first column, numbered 1 to n, then the
// second column's, and so on.
void writeColumns(x::Document& doc, const PeriodColumns& rows, std::span<const ColumnDecl> columns) {
    for (const ColumnDecl& c : columns) {
        // Names are resolved once per column, outside the row loop. The 0 for a missing name is a
        // placeholder that the matching cases do not read.
        const std::size_t field = c.field ? rows.column(c.field) : 0;
        const std::size_t condition = c.condition ? rows.column(c.condition) : 0;
        for (std::size_t i = 0; i < rows.rows(); ++i) {
            // The number is the row's place in the section, not a count of written cells. If only
            // rows 1 and 3 have a text, the cells carry 1 and 3, and stay in line with the other
            // columns.
            const int rownum = static_cast<int>(i) + 1;
            switch (c.shown) {
                case Shown::RowNumber:
                    doc.row(c.element, rownum, x::number(rownum));
                    break;
                case Shown::Date:
                    // A row without a date still gets its element, with an empty text.
                    doc.row(c.element, rownum, dateOf(rows.text(field, i)));
                    break;
                case Shown::TextOrAbsent:
                    if (const std::string_view t = rows.text(field, i); !t.empty()) doc.row(c.element, rownum, t);
                    break;
                case Shown::TextOrNil:
                    if (const std::string_view t = rows.text(field, i); !t.empty())
                        doc.row(c.element, rownum, t);
                    else
                        doc.rowNil(c.element, rownum);
                    break;
                case Shown::TextOrNilBy:
                    // The choice rests on the condition's text alone; the field itself may be
                    // empty and is then written as such.
                    if (rows.text(condition, i).empty())
                        doc.rowNil(c.element, rownum);
                    else
                        doc.row(c.element, rownum, rows.text(field, i));
                    break;
                case Shown::AmountOrAbsent:
                    // Only an exact zero is left out; a negative amount is written.
                    if (const db::Decimal a = rows.amount(field, i); !a.isZero())
                        doc.row(c.element, rownum, x::twoDecimals(a));
                    break;
                case Shown::AmountBy:
                    // With f6 at 120.00 and f8 at zero the cell reads 0.00; with f6 at zero the
                    // cell is left out, whatever f8 holds.
                    if (!rows.amount(condition, i).isZero())
                        doc.row(c.element, rownum, x::twoDecimals(rows.amount(field, i)));
                    break;
            }
        }
    }
}

// Totals of `fields` over the rows (those with the correction mark in `markField` when it is given),
// each written as an amount or nil when zero, under `prefix` + the column number from `firstColumn`.
void totals(x::Document& doc, const PeriodColumns& rows, std::span<const char* const> fields,
            const std::string& prefix, int firstColumn, const char* markField) {
    // `sums` and `at` run parallel to `fields`: entry i of each belongs to the same total.
    std::vector<db::Decimal> sums(fields.size());
    std::vector<std::size_t> at;
    for (const char* f : fields) at.push_back(rows.column(f));
    const std::optional<std::size_t> mark = markField ? std::optional(rows.column(markField)) : std::nullopt;
    for (std::size_t r = 0; r < rows.rows(); ++r) {
        // Without a mark field every row counts; with one, rows lacking the correction mark are
        // passed over for all the sums.
        if (mark && !hasCorrectionMark(rows.text(*mark, r))) continue;
        for (std::size_t i = 0; i < at.size(); ++i) sums[i] += rows.amount(at[i], r);
    }
    // The name comes from the position in `fields`: prefix R011G with first column 7 gives R011G7
    // for f30 and R011G12 for f15. Amounts that cancel out, such as 100 and -100, give nil just as
    // an empty section does.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string name = prefix + std::to_string(firstColumn + static_cast<int>(i));
        if (sums[i].isZero())
            doc.nil(name);
        else
            doc.value(name, x::twoDecimals(sums[i]));
    }
}

// The section's rows of the period with only the fields its columns, sums and marks read.
PeriodColumns sectionRows(const db::Table& table, const char* dateField, const J12Inputs& in,
                          std::span<const ColumnDecl> columns, std::initializer_list<const char*> more) {
    // Only the listed fields are loaded, so any name later passed to rows.column for this section
    // must be in `columns` or `more`.
    return PeriodColumns(table, dateField, in.from, in.to, fieldsOf(columns, more));
}

// A field holding nothing but blanks counts as not filled.
bool filled(const db::Record& head, const char* field) { return !x::trimmed(head[field].text()).empty(); }

}  // namespace

// The first filled mark in the order h11, h12, h13, h16 wins: with both h11 and h13 filled the
// result is J1201507.xsd. No mark gives nullopt, which exportJ12 reports to the user.
std::optional<std::string> j12Schema(const db::Record& head) {
    static const std::array<std::pair<const char*, const char*>, 4> variants = {
        {{"h11", "J1201507.xsd"}, {"h12", "J1209006.xsd"}, {"h13", "J1209406.xsd"}, {"h16", "J1200806.xsd"}}};
    for (const auto& [field, schema] : variants)
        if (filled(head, field)) return schema;
    return std::nullopt;
}

// The 2 or 1 for a new or an ordinary report is the same choice that j12Declaration writes as
// C_DOC_STAN, so both must be given the same flag.
std::string j12FileName(const OrgCard& card, std::string_view edrpou, bool newReport, pelt::text::Date date) {
    return x::fileName({card.kodDpi, std::string(edrpou), std::string(kJ12Document), newReport ? 2 : 1,
                        date.month, date.year});
}

std::string j12Declaration(const db::Table& nal2_1, const db::Table& nal1_1, const db::Record& head,
                           const J12Inputs& in) {
    // One flag from the head steers two places: the state in C_DOC_STAN and whether the body opens
    // with HZN or HZ.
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
    // The head's month and year are the texts of h9 and h7, whereas HZY and HZM in the body come
    // from in.from.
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
    // h9 only decides whether the month appears; the month written is that of in.from. The quarter
    // below is different: h8 decides and also supplies the number.
    if (x::leadingNumber(head["h9"].text()) != 0) doc.value("HZM", x::number(in.from.month));
    if (const long long quarter = x::leadingNumber(head["h8"].text()); quarter != 0)
        doc.value("HZKV", x::number(quarter));
    doc.value("HNAME", x::trimmed(in.rName));
    doc.value("HNPDV", in.card.identif);
    doc.value("HNSPDV", in.card.codnalog);
    doc.beginMain();

    // f35 has no column of its own. It is requested here because the marked totals sum it.
    const PeriodColumns one = sectionRows(nal2_1, "f1", in, kSectionOne, {"f1", "f37", "f35"});
    const PeriodColumns two = sectionRows(nal1_1, "f2", in, kSectionTwo, {"f2", "f19"});
    // A row of either section takes some 600 bytes at most.
    doc.reserve(600 * (one.rows() + two.rows()) + 4096);
    writeColumns(doc, one, kSectionOne);
    // The order must follow columns 7 to 12 of kSectionOne, because totals numbers its elements by
    // position.
    static const std::array<const char*, 6> oneTotals = {"f30", "f17", "f28", "f14", "f16", "f15"};
    // The same six and f35, which as the seventh entry lands in R012G13.
    static const std::array<const char*, 7> oneMarked = {"f30", "f17", "f28", "f14", "f16", "f15", "f35"};
    totals(doc, one, oneTotals, "R011G", 7, nullptr);
    // The second total row counts only rows with the correction mark in f37, while R011 above
    // counts them all.
    totals(doc, one, oneMarked, "R012G", 7, "f37");

    writeColumns(doc, two, kSectionTwo);
    // Nine fields from column 8 on, so f6 goes to R021G8 and f14 to R021G16, in step with
    // kSectionTwo.
    static const std::array<const char*, 9> twoTotals = {"f6",  "f7",  "f8",  "f9", "f10",
                                                         "f11", "f12", "f13", "f14"};
    totals(doc, two, twoTotals, "R021G", 8, nullptr);
    // The same nine sums again, restricted to rows marked in f19.
    totals(doc, two, twoTotals, "R022G", 8, "f19");

    // The same h20 that D_FILL in the head carries.
    doc.value("HFILL", dateOf(head["h20"]));
    doc.value("HBOS", x::trimmed(in.boss));
    doc.value("HKBOS", in.card.bossIdkod);
    doc.value("HBUH", x::trimmed(in.buh));
    doc.value("HKBUH", in.card.buhIdkod);
    doc.endBody();
    return doc.finish();
}

// Problems with the input come back as an outcome before anything is built. A TaxXmlError or
// DbError raised while building or writing also becomes a failed outcome, with the target path in
// its message.
J12Outcome exportJ12(const db::Table& nal2_1, const db::Table& nal1_1, const db::Table& nal1_main,
                     const J12Inputs& in, std::string_view path) {
    // A path of blanks only becomes empty and is refused with the missing dates. The trimmed path
    // is the one written to and shown in the messages.
    const std::string target(pelt::text::trimBlanks(path));
    if (in.from.isEmpty() || in.to.isEmpty() || target.empty())
        return {false, "Увага", std::string(kJ12FillAll)};
    // A register without a head and a head without any filled mark get the same message, since
    // neither yields a schema.
    const std::optional<db::Record> head = currentHead(nal1_main);
    if (!head || !j12Schema(*head)) return {false, "Увага", std::string(kJ12NoMark)};
    try {
        // The declaration is complete before writeDeclarationFile is entered, so an error while
        // reading the tables leaves the target untouched.
        x::writeDeclarationFile(target, j12Declaration(nal2_1, nal1_1, *head, in));
    } catch (const x::TaxXmlError& e) {
        return {false, std::string(x::kExportTitle), x::failureMessage(target, e.what())};
    } catch (const db::DbError& e) {
        return {false, std::string(x::kExportTitle), x::failureMessage(target, e.what())};
    }
    return {true, std::string(x::kExportTitle), x::doneMessage(target)};
}

}  // namespace pelt::reports::tax
