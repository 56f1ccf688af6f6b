#include "framework/tax_xml/document.h"

#include "framework/tax_xml/values.h"
#include "platform/text/codepage.h"

namespace pelt::framework::tax_xml {

namespace {
constexpr std::string_view kNilAttr = R"( xsi:nil="true")";
}

Document::Document(Layout layout, std::string_view schema) : layout_(std::move(layout)) {
    bytes_ = pelt::text::toCp1251(layout_.declaration);
    bytes_ += '\n';
    frame(Zone::Root,
          "<DECLAR xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
          "xsi:noNamespaceSchemaLocation=\"" +
              escaped(schema) + "\">");
}

void Document::beginHead() {
    frame(Zone::HeadFrame, "<DECLARHEAD>");
    zone_ = Zone::Head;
}

void Document::endHead() {
    frame(Zone::HeadFrame, "</DECLARHEAD>");
    zone_ = Zone::Root;
}

void Document::beginBody() {
    frame(Zone::BodyFrame, "<DECLARBODY>");
    zone_ = Zone::BodyLead;
}

void Document::beginMain() { zone_ = Zone::Main; }

void Document::endBody() {
    frame(Zone::BodyFrame, "</DECLARBODY>");
    zone_ = Zone::Root;
}

std::string Document::finish() {
    frame(Zone::Root, "</DECLAR>");
    return std::move(bytes_);
}

void Document::frame(Zone zone, std::string_view text) {
    const Zone kept = zone_;
    zone_ = zone;
    line({}, text);
    zone_ = kept;
}

void Document::line(std::string_view name, std::string_view text) {
    const auto style = layout_.zones.find(zone_);
    const auto own =
        name.empty() ? layout_.elementIndent.end() : layout_.elementIndent.find(std::string(name));
    if (own != layout_.elementIndent.end())
        bytes_ += own->second;
    else if (style != layout_.zones.end())
        bytes_ += style->second.indent;
    try {
        bytes_ += pelt::text::toCp1251(text);
    } catch (const pelt::text::CodePageError& e) {
        throw TaxXmlError(std::string(e.what()) + " (поле " + std::string(name) + ")");
    }
    if (style != layout_.zones.end()) bytes_ += style->second.trailing;
    bytes_ += '\n';
}

void Document::value(std::string_view name, std::string_view content) {
    work_.clear();
    work_.append("<").append(name).append(">").append(escaped(content)).append("</").append(name).append(">");
    line(name, work_);
}

void Document::nil(std::string_view name, NilForm form) {
    work_.clear();
    work_.append("<").append(name).append(kNilAttr);
    if (form == NilForm::Closed)
        work_.append(" />");
    else
        work_.append("></").append(name).append(">");
    line(name, work_);
}

void Document::bare(std::string_view name) {
    work_.clear();
    work_.append("<").append(name).append(" />");
    line(name, work_);
}

void Document::row(std::string_view name, int rownum, std::string_view content) {
    work_.clear();
    work_.append("<").append(name).append(" ROWNUM=\"").append(number(rownum)).append("\">");
    work_.append(escaped(content)).append("</").append(name).append(">");
    line(name, work_);
}

void Document::rowNil(std::string_view name, int rownum) {
    work_.clear();
    work_.append("<").append(name).append(" ROWNUM=\"").append(number(rownum)).append("\"").append(kNilAttr);
    if (layout_.rowNil == NilForm::Closed)
        work_.append(" />");
    else
        work_.append("></").append(name).append(">");
    line(name, work_);
}

}  // namespace pelt::framework::tax_xml
