#pragma once
// A tax-service XML declaration written line by line in Windows-1251 (or UTF-8, by its layout).
//
// Every declaration has the same frame:
//     <?xml ...?>                       (the layout's declaration line)
//     <DECLAR xmlns:xsi="..." xsi:noNamespaceSchemaLocation="SCHEMA">
//     <DECLARHEAD> head elements </DECLARHEAD>
//     <DECLARBODY> lead elements, then rows, totals and signatures </DECLARBODY>
//     </DECLAR>
// one element per line, each line ended by a line feed alone. The lines are written here rather than by
// pugixml, whose output lacks the blank the tax service's closed nil form has ("<X xsi:nil="true" />").
//
// Use:
//     Document doc(layout, "J1201507.xsd");
//     doc.beginHead();  doc.value("TIN", trimmed(edrpou));  doc.nil("LINKED_DOCS");  doc.endHead();
//     doc.beginBody();  doc.value("HZ", "1");  ...           // lead elements of the body
//     doc.beginMain();  doc.table(rows, columns);  ...        // rows, totals, signatures
//     doc.endBody();    std::string bytes = doc.finish();
// then writeDeclarationFile (declaration_file.h). Contents handed to value() and row cells are escaped
// here; the value forms of values.h format them first.
#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pelt::framework::tax_xml {

class TaxXmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a line stands; each zone has its own indentation and trailing blanks.
enum class Zone {
    Root,       // the opening and closing lines of DECLAR
    HeadFrame,  // the opening and closing lines of DECLARHEAD
    Head,       // the children of DECLARHEAD
    BodyFrame,  // the opening and closing lines of DECLARBODY
    BodyLead,   // the body's elements before beginMain()
    Main,       // rows, totals and signatures
};

enum class NilForm {
    Closed,  // <X xsi:nil="true" />
    Paired,  // <X xsi:nil="true"></X>
};

// The form of a line, for the blanks that end it.
enum class LineForm { Frame, Value, Nil, Bare, Row };

enum class Encoding { Cp1251, Utf8 };

struct LineStyle {
    std::string indent;
    std::string trailing;
    std::map<LineForm, std::string> formTrailing = {};  // over `trailing`, for lines of that form
};

struct Layout {
    // The first line, without its line feed.
    std::string declaration = R"(<?xml version="1.0" encoding="windows-1251" ?> )";
    std::map<Zone, LineStyle> zones;  // a zone not listed gets no indentation
    // Indentation of single elements, over their zone's. The frame lines are named by their tag: "DECLAR",
    // "/DECLAR", "DECLARHEAD", "/DECLARHEAD", "DECLARBODY", "/DECLARBODY".
    std::map<std::string, std::string> elementIndent;
    // Trailing blanks of single elements, over their zone's: "NAME" for every form, "NAME nil",
    // "NAME bare" or "NAME value" for one.
    std::map<std::string, std::string> elementTrailing = {};
    NilForm rowNil = NilForm::Closed;  // the nil form of row cells
    Encoding encoding = Encoding::Cp1251;
};

// A row cell: a value (row element with content), a nil row element, or nothing at all.
struct Cell {
    enum class Kind { Value, Nil, Absent };
    Kind kind = Kind::Absent;
    std::string content;

    static Cell of(std::string content) { return {Kind::Value, std::move(content)}; }
    static Cell nil() { return {Kind::Nil, {}}; }
    static Cell absent() { return {}; }
};

// One column of a table: its element name and how a row fills its cell.
template <class Row>
struct Column {
    std::string name;
    std::function<Cell(const Row&)> cell;
};

class Document {
public:
    Document(Layout layout, std::string_view schema);

    void beginHead();
    void endHead();
    void beginBody();
    void beginMain();
    void endBody();
    // Room for a declaration of about `bytes` bytes, made at once.
    void reserve(std::size_t bytes) { bytes_.reserve(bytes); }
    // Closes DECLAR and hands over the bytes; the document is empty afterwards.
    std::string finish();

    // <NAME>content</NAME>; the content is escaped. A character Windows-1251 lacks, or a control character
    // XML 1.0 does not admit (any below U+0020 but the tab, line feed and carriage return), throws
    // TaxXmlError naming the element; so does row().
    void value(std::string_view name, std::string_view content);
    void nil(std::string_view name, NilForm form = NilForm::Closed);
    // <NAME />
    void bare(std::string_view name);
    // <NAME ROWNUM="n">content</NAME>
    void row(std::string_view name, int rownum, std::string_view content);
    // <NAME ROWNUM="n" xsi:nil="true" /> (or paired, by the layout)
    void rowNil(std::string_view name, int rownum);

    // Rows written column by column: every row's cell of the first column, numbered 1 to n, then the
    // second column's, and so on. An absent cell writes nothing but keeps its row's number.
    template <class Row>
    void table(std::span<const Row> rows, std::span<const Column<Row>> columns) {
        for (const Column<Row>& column : columns) {
            int rownum = 0;
            for (const Row& r : rows) {
                ++rownum;
                const Cell c = column.cell(r);
                if (c.kind == Cell::Kind::Value)
                    row(column.name, rownum, c.content);
                else if (c.kind == Cell::Kind::Nil)
                    rowNil(column.name, rownum);
            }
        }
    }

private:
    // The fixed parts of the lines of one element, form and zone, kept for the lines that follow with the
    // same, in the layout's encoding.
    struct Style {
        struct Strings {
            std::string indent;
            std::string trailing;
        };
        bool valid = false;
        Zone zone = Zone::Root;
        LineForm form = LineForm::Frame;
        std::string name;
        std::string open;       // indentation, "<NAME" and for a row ' ROWNUM="'
        std::string start;      // ">" before the content, for a row '">'
        std::string close;      // "</NAME>", trailing blanks, line feed
        std::string ending;     // trailing blanks, line feed
        std::string nilClosed;  // the ends of a nil line in either form
        std::string nilPaired;
    };

    void frame(Zone zone, std::string_view tag, std::string_view text);
    // The line's indentation and "<NAME" of its element.
    void startLine(std::string_view name, LineForm form);
    void put(std::string_view name, std::string_view text);
    // The content escaped where its `classes` hold markup, and encoded.
    void putContent(std::string_view name, std::string_view content, unsigned classes);
    void rowStart(std::string_view name, int rownum);
    const std::string& nilEnd(NilForm form) const {
        return form == NilForm::Closed ? style_.nilClosed : style_.nilPaired;
    }
    Style::Strings styleOf(std::string_view name, LineForm form) const;

    Layout layout_;
    Zone zone_ = Zone::Root;
    std::string bytes_;  // Windows-1251
    Style style_;
};

}  // namespace pelt::framework::tax_xml
