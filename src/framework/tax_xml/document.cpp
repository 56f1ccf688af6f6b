#include "framework/tax_xml/document.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "framework/tax_xml/values.h"
#include "platform/text/codepage.h"
#include "platform/text/codepage_append.h"

namespace pelt::framework::tax_xml {

namespace {
constexpr std::string_view kNilAttr = R"( xsi:nil="true")";

std::string_view formName(LineForm form) {
    switch (form) {
        case LineForm::Value:
            return "value";
        case LineForm::Nil:
            return "nil";
        case LineForm::Bare:
            return "bare";
        default:
            return "";
    }
}

// XML 1.0 admits of the control characters only the tab, the line feed and the carriage return. True when
// the content holds a character to escape.
bool refuseControls(std::string_view name, std::string_view content) {
    bool markup = false;
    for (const char c : content) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 && c != '\t' && c != '\n' && c != '\r')
            throw TaxXmlError(fmt::format("Керівний символ U+{:04X} не можна записати у файл XML (поле {})",
                                          static_cast<unsigned>(code), name));
        markup = markup || c == '&' || c == '<' || c == '>';
    }
    return markup;
}

template <class Map, class Key>
const std::string* found(const Map& map, const Key& key) {
    const auto at = map.find(key);
    return at == map.end() ? nullptr : &at->second;
}
}  // namespace

Document::Document(Layout layout, std::string_view schema) : layout_(std::move(layout)) {
    bytes_ =
        layout_.encoding == Encoding::Utf8 ? layout_.declaration : pelt::text::toCp1251(layout_.declaration);
    bytes_ += '\n';
    frame(Zone::Root, "DECLAR",
          "<DECLAR xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
          "xsi:noNamespaceSchemaLocation=\"" +
              escaped(schema) + "\">");
}

void Document::beginHead() {
    frame(Zone::HeadFrame, "DECLARHEAD", "<DECLARHEAD>");
    zone_ = Zone::Head;
}

void Document::endHead() {
    frame(Zone::HeadFrame, "/DECLARHEAD", "</DECLARHEAD>");
    zone_ = Zone::Root;
}

void Document::beginBody() {
    frame(Zone::BodyFrame, "DECLARBODY", "<DECLARBODY>");
    zone_ = Zone::BodyLead;
}

void Document::beginMain() { zone_ = Zone::Main; }

void Document::endBody() {
    frame(Zone::BodyFrame, "/DECLARBODY", "</DECLARBODY>");
    zone_ = Zone::Root;
}

std::string Document::finish() {
    frame(Zone::Root, "/DECLAR", "</DECLAR>");
    return std::move(bytes_);
}

void Document::frame(Zone zone, std::string_view tag, std::string_view text) {
    const Zone kept = zone_;
    zone_ = zone;
    startLine(tag, LineForm::Frame);
    put(tag, text);
    endLine();
    zone_ = kept;
}

void Document::startLine(std::string_view name, LineForm form) {
    if (!style_.valid || style_.zone != zone_ || style_.form != form || style_.name != name) {
        style_ = {true, zone_, form, std::string(name), styleOf(name, form),
                  std::ranges::all_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x80; })};
    }
    bytes_ += style_.lineStyle.indent;
}

Document::Style::Strings Document::styleOf(std::string_view name, LineForm form) const {
    const auto style = layout_.zones.find(zone_);
    const std::string key(name);
    Style::Strings strings;
    if (const std::string* own = name.empty() ? nullptr : found(layout_.elementIndent, key))
        strings.indent = *own;
    else if (style != layout_.zones.end())
        strings.indent = style->second.indent;
    const std::string* trailing = nullptr;
    if (form != LineForm::Frame && form != LineForm::Row) {
        trailing = found(layout_.elementTrailing, key + " " + std::string(formName(form)));
        if (!trailing) trailing = found(layout_.elementTrailing, key);
    }
    if (!trailing && style != layout_.zones.end()) {
        trailing = found(style->second.formTrailing, form);
        if (!trailing) trailing = &style->second.trailing;
    }
    if (trailing) strings.trailing = *trailing;
    return strings;
}

void Document::put(std::string_view name, std::string_view text) {
    if (layout_.encoding == Encoding::Utf8) {
        bytes_ += text;
        return;
    }
    try {
        pelt::text::appendEncoded(bytes_, text, pelt::text::CodePage::Cp1251);
    } catch (const pelt::text::CodePageError& e) {
        throw TaxXmlError(std::string(e.what()) + " (поле " + std::string(name) + ")");
    }
}

void Document::putEscaped(std::string_view name, std::string_view content, bool markup) {
    if (!markup) {
        put(name, content);
    } else {
        work_ = escaped(content);
        put(name, work_);
    }
}

void Document::endLine() {
    bytes_ += style_.lineStyle.trailing;
    bytes_ += '\n';
}

void Document::putName() {
    if (style_.asciiName)
        bytes_ += style_.name;
    else
        put(style_.name, style_.name);
}

void Document::openTag() {
    mark("<");
    putName();
}

void Document::closeTag() {
    mark("</");
    putName();
    mark(">");
}

void Document::nilEnd(NilForm form) {
    mark(kNilAttr);
    if (form == NilForm::Closed) {
        mark(" />");
    } else {
        mark(">");
        closeTag();
    }
}

void Document::value(std::string_view name, std::string_view content) {
    const bool markup = refuseControls(name, content);
    startLine(name, LineForm::Value);
    openTag();
    mark(">");
    putEscaped(name, content, markup);
    closeTag();
    endLine();
}

void Document::nil(std::string_view name, NilForm form) {
    startLine(name, LineForm::Nil);
    openTag();
    nilEnd(form);
    endLine();
}

void Document::bare(std::string_view name) {
    startLine(name, LineForm::Bare);
    openTag();
    mark(" />");
    endLine();
}

void Document::rowStart(std::string_view name, int rownum) {
    startLine(name, LineForm::Row);
    openTag();
    mark(" ROWNUM=\"");
    char digits[16];
    mark(std::string_view(
        digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, rownum).ptr - digits)));
    mark("\"");
}

void Document::row(std::string_view name, int rownum, std::string_view content) {
    const bool markup = refuseControls(name, content);
    rowStart(name, rownum);
    mark(">");
    putEscaped(name, content, markup);
    closeTag();
    endLine();
}

void Document::rowNil(std::string_view name, int rownum) {
    rowStart(name, rownum);
    nilEnd(layout_.rowNil);
    endLine();
}

}  // namespace pelt::framework::tax_xml
