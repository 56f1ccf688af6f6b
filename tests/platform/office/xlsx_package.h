#pragma once
// Reads a written .xlsx back for tests: its parts as XML documents.
#include <filesystem>
#include <map>
#include <string>

#include <pugixml.hpp>

namespace pelt::office::testing {

class XlsxPackage {
public:
    explicit XlsxPackage(const std::filesystem::path& file);

    bool has(const std::string& part) const { return parts_.contains(part); }
    // Parsed XML of a part such as "xl/workbook.xml"; fails the test when it is missing or malformed.
    pugi::xml_document xml(const std::string& part) const;

    // The <c> element of a cell ("B4") of the sheet part "xl/worksheets/sheetN.xml".
    static pugi::xml_node cell(const pugi::xml_document& sheet, const std::string& name);
    // The text of a shared-string cell.
    std::string sharedText(const pugi::xml_node& cell) const;
    // The <xf> of cellXfs that a cell uses.
    pugi::xml_node cellStyle(const pugi::xml_node& cell) const;
    // The number format code of a cell ("General" when it has none of its own).
    std::string numberFormat(const pugi::xml_node& cell) const;
    // The <font> element of a cell's style.
    pugi::xml_node font(const pugi::xml_node& cell) const;

private:
    std::map<std::string, std::string> parts_;
    pugi::xml_document styles_;
};

}  // namespace pelt::office::testing
