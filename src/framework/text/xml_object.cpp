/*
 * Keeps an ordered list of named values and turns it into XML text and back. Lookup, replacement
 * and removal rest on one linear search that trims the name sought and ignores letter case.
 * set_property and load_xml store through the same helper, so neither leaves two entries whose
 * names differ only in case. Type letters and value texts come from the same pair of conversions
 * in both directions. A load gathers its entries apart and swaps them in only after the last
 * element has been read.
 */
#include "framework/text/xml_object.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include "framework/text/xml_escape.h"
#include "platform/text/case_fold.h"
#include "platform/text/trim.h"
#include "shell/core/messages.h"

namespace pelt::framework::text {
namespace {

// Bytes from 0x80 up are accepted without decoding, which lets Cyrillic names in UTF-8 through.
bool isNameStart(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

bool isXmlName(std::string_view name) {
    if (name.empty() || !isNameStart(static_cast<unsigned char>(name[0]))) return false;
    for (const char ch : name.substr(1)) {
        // Plain char may be signed; without the cast, bytes from 0x80 up would be negative and
        // fail the range tests.
        const auto c = static_cast<unsigned char>(ch);
        if (!isNameStart(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.') return false;
    }
    return true;
}

}  // namespace

// Gives entries.size() for an absent name, so callers compare with the size before they index.
std::size_t XmlObject::find(const std::vector<Entry>& entries, std::string_view name) {
    name = pelt::text::trimBlanks(name);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (pelt::text::equalsIgnoreCase(entries[i].name, name)) return i;
    return entries.size();
}

// A replaced entry keeps its position and the spelling it was first stored with; only the value
// changes.
void XmlObject::put(std::vector<Entry>& entries, std::string_view name, PropertyValue value) {
    const auto at = find(entries, name);
    if (at < entries.size())
        entries[at].value = std::move(value);
    else
        entries.push_back({std::string(pelt::text::trimBlanks(name)), std::move(value)});
}

void XmlObject::set_property(std::string_view name, PropertyValue value) {
    if (!isXmlName(pelt::text::trimBlanks(name)))
        throw XmlObjectError(fmt::format("Назва \"{}\" не може бути назвою елемента XML", name));
    put(entries_, name, std::move(value));
}

std::optional<PropertyValue> XmlObject::get_property(std::string_view name) const {
    const auto at = find(entries_, name);
    if (at == entries_.size()) return std::nullopt;
    return entries_[at].value;
}

int XmlObject::getindexproperty(std::string_view name) const {
    const auto at = find(entries_, name);
    return at == entries_.size() ? 0 : static_cast<int>(at) + 1;
}

void XmlObject::removeproperty(std::string_view name) {
    const auto at = find(entries_, name);
    if (at < entries_.size()) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
}

std::optional<std::string> XmlObject::get_propname_by_index(int position) const {
    if (entries_.empty() && position == 1) return std::string();
    if (position < 1 || position > propertycount()) return std::nullopt;
    return entries_[static_cast<std::size_t>(position - 1)].name;
}

std::optional<PropertyValue> XmlObject::get_propvalue_by_index(int position) const {
    if (position < 1 || position > propertycount()) return std::nullopt;
    return entries_[static_cast<std::size_t>(position - 1)].value;
}

std::string XmlObject::get_xml() const {
    std::string xml = "<DATA>\r\n";
    // Only the value text is escaped: the text A&B under the name X gives <X FT="C">A&amp;B</X>.
    for (const auto& [name, value] : entries_)
        xml += fmt::format("<{0} FT=\"{1}\">{2}</{0}>\r\n", name, typeLetter(value),
                           xmlEscaped(valueText(value), XmlQuotes::Escaped));
    xml += "</DATA>\r\n";
    return xml;
}

// Returns false so that load_xml can record the error, show it and leave in one statement;
// entries_ is not touched.
bool XmlObject::fail(const std::string& reason) {
    lerror_ = true;
    cerrormsg_ = "EncodeXML failed with: " + reason;
    shell::messages().show(shell::MessageIcon::Stop, "Помилка XML", cerrormsg_);
    return false;
}

bool XmlObject::load_xml(std::string_view xml) {
    pugi::xml_document document;
    const auto parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) return fail(fmt::format("{} (позиція {})", parsed.description(), parsed.offset));

    std::vector<Entry> loaded;
    for (const auto& element : document.document_element().children()) {
        // Loose text between the elements is a child node too, but carries no named value.
        if (element.type() != pugi::node_element) continue;
        const auto ft = element.attribute("FT");
        const std::string_view type = ft ? ft.value() : "C";
        // An unknown type passes over this one element, while an unreadable value further down
        // ends the whole load.
        if (type.size() != 1 || !isTypeLetter(type[0])) continue;
        const std::string_view text = element.text().get();
        auto value = parseValue(type[0], text);
        if (!value)
            return fail(fmt::format("значення \"{}\" елемента {} не є значенням типу {}", text,
                                    element.name(), type));
        // A name that occurs twice keeps its first place and takes the later value.
        put(loaded, element.name(), std::move(*value));
    }
    entries_ = std::move(loaded);
    // A successful load also clears the error left by an earlier failed one.
    lerror_ = false;
    cerrormsg_.clear();
    return true;
}

}  // namespace pelt::framework::text
