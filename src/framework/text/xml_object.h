#pragma once
// A bag of named values that writes itself as a small XML text and reads such a text back.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/text/xml_value_text.h"

namespace pelt::framework::text {

class XmlObjectError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Names are compared without surrounding blanks and without regard to letter case; entries keep the
// order of insertion. Positions count from 1.
class XmlObject {
public:
    int propertycount() const { return static_cast<int>(entries_.size()); }
    bool lerror() const { return lerror_; }
    const std::string& cerrormsg() const { return cerrormsg_; }

    // Replaces the value of the entry of that name or appends a new one. A name that cannot name an XML
    // element throws XmlObjectError and changes nothing.
    void set_property(std::string_view name, PropertyValue value);
    std::optional<PropertyValue> get_property(std::string_view name) const;
    // Position of the entry, 0 when absent.
    int getindexproperty(std::string_view name) const;
    void removeproperty(std::string_view name);
    void removeall() { entries_.clear(); }
    // The name at a position; an empty bag answers position 1 with an empty name.
    std::optional<std::string> get_propname_by_index(int position) const;
    std::optional<PropertyValue> get_propvalue_by_index(int position) const;

    // "<DATA>", one line <NAME FT="type">text</NAME> per entry, "</DATA>", each line ended by CR LF.
    std::string get_xml() const;
    // Replaces the entries by the child elements of the document element (an element without FT is
    // text, one with an unknown type is skipped). Text that does not parse, or a value unreadable for its
    // type, sets lerror and cerrormsg, shows the message, keeps the entries and gives false.
    bool load_xml(std::string_view xml);

private:
    struct Entry {
        std::string name;
        PropertyValue value;
    };

    static std::size_t find(const std::vector<Entry>& entries, std::string_view name);
    static void put(std::vector<Entry>& entries, std::string_view name, PropertyValue value);
    bool fail(const std::string& reason);

    std::vector<Entry> entries_;
    bool lerror_ = false;
    std::string cerrormsg_;
};

}  // namespace pelt::framework::text
