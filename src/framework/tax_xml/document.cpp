#include "framework/tax_xml/document.h"

#include <fmt/format.h>

#include "framework/tax_xml/values.h"
#include "platform/text/codepage.h"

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

// XML 1.0 admits of the control characters only the tab, the line feed and the carriage return.
void refuseControls(std::string_view name, std::string_view content) {
    for (const char c : content) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 && c != '\t' && c != '\n' && c != '\r')
            throw TaxXmlError(fmt::format("Керівний символ U+{:04X} не можна записати у файл XML (поле {})",
                                          static_cast<unsigned>(code), name));
    }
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
    line(tag, LineForm::Frame, text);
    zone_ = kept;
}

void Document::line(std::string_view name, LineForm form, std::string_view text) {
    const auto style = layout_.zones.find(zone_);
    const std::string key(name);
    if (const std::string* own = name.empty() ? nullptr : found(layout_.elementIndent, key))
        bytes_ += *own;
    else if (style != layout_.zones.end())
        bytes_ += style->second.indent;
    if (layout_.encoding == Encoding::Utf8) {
        bytes_ += text;
    } else {
        try {
            bytes_ += pelt::text::toCp1251(text);
        } catch (const pelt::text::CodePageError& e) {
            throw TaxXmlError(std::string(e.what()) + " (поле " + key + ")");
        }
    }
    const std::string* trailing = nullptr;
    if (form != LineForm::Frame && form != LineForm::Row) {
        trailing = found(layout_.elementTrailing, key + " " + std::string(formName(form)));
        if (!trailing) trailing = found(layout_.elementTrailing, key);
    }
    if (!trailing && style != layout_.zones.end()) {
        trailing = found(style->second.formTrailing, form);
        if (!trailing) trailing = &style->second.trailing;
    }
    if (trailing) bytes_ += *trailing;
    bytes_ += '\n';
}

void Document::value(std::string_view name, std::string_view content) {
    refuseControls(name, content);
    work_.clear();
    work_.append("<").append(name).append(">").append(escaped(content)).append("</").append(name).append(">");
    line(name, LineForm::Value, work_);
}

void Document::nil(std::string_view name, NilForm form) {
    work_.clear();
    work_.append("<").append(name).append(kNilAttr);
    if (form == NilForm::Closed)
        work_.append(" />");
    else
        work_.append("></").append(name).append(">");
    line(name, LineForm::Nil, work_);
}

void Document::bare(std::string_view name) {
    work_.clear();
    work_.append("<").append(name).append(" />");
    line(name, LineForm::Bare, work_);
}

void Document::row(std::string_view name, int rownum, std::string_view content) {
    refuseControls(name, content);
    work_.clear();
    work_.append("<").append(name).append(" ROWNUM=\"").append(number(rownum)).append("\">");
    work_.append(escaped(content)).append("</").append(name).append(">");
    line(name, LineForm::Row, work_);
}

void Document::rowNil(std::string_view name, int rownum) {
    work_.clear();
    work_.append("<").append(name).append(" ROWNUM=\"").append(number(rownum)).append("\"").append(kNilAttr);
    if (layout_.rowNil == NilForm::Closed)
        work_.append(" />");
    else
        work_.append("></").append(name).append(">");
    line(name, LineForm::Row, work_);
}

}  // namespace pelt::framework::tax_xml
