/*
 * Reads a zip container with libarchive, keeps its entries in memory under their paths and answers
 * questions about the XML inside with pugixml. The constructor loads the parts and parses the
 * styles once; style, font and number format lookups use that parsed copy, while shared strings
 * are parsed again when asked for. Style and font nodes point into the package's own document, so
 * the package must outlive them.
 */
#include "platform/office/xlsx_package.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace pelt::office::testing {

XlsxPackage::XlsxPackage(const std::filesystem::path& file) {
    const std::unique_ptr<archive, decltype(&archive_read_free)> zip(archive_read_new(), archive_read_free);
    archive_read_support_format_zip(zip.get());
    if (archive_read_open_filename(zip.get(), file.c_str(), 16384) != ARCHIVE_OK)
        throw std::runtime_error("cannot open " + file.string() + ": " + archive_error_string(zip.get()));
    archive_entry* entry = nullptr;
    while (archive_read_next_header(zip.get(), &entry) == ARCHIVE_OK) {
        std::string data;
        char buffer[8192];
        for (la_ssize_t n; (n = archive_read_data(zip.get(), buffer, sizeof buffer)) > 0;)
            data.append(buffer, static_cast<std::size_t>(n));
        parts_[archive_entry_pathname(entry)] = std::move(data);
    }
    // Styles are optional here, and xml() would report a missing part as a test failure. Without
    // them the lookups below yield null nodes.
    if (has("xl/styles.xml")) styles_.reset(xml("xl/styles.xml"));
}

pugi::xml_document XlsxPackage::xml(const std::string& part) const {
    pugi::xml_document doc;
    const auto it = parts_.find(part);
    if (it == parts_.end()) {
        // The failure is recorded without stopping the test, and the caller goes on with an empty
        // document.
        ADD_FAILURE() << "no part " << part;
        return doc;
    }
    const pugi::xml_parse_result parsed = doc.load_buffer(it->second.data(), it->second.size());
    if (!parsed) ADD_FAILURE() << part << ": " << parsed.description();
    return doc;
}

pugi::xml_node XlsxPackage::cell(const pugi::xml_document& sheet, const std::string& name) {
    // The node belongs to the caller's document, which must stay alive while it is used; an absent
    // cell gives a null node.
    return sheet.select_node(("/worksheet/sheetData/row/c[@r='" + name + "']").c_str()).node();
}

std::string XlsxPackage::sharedText(const pugi::xml_node& cell) const {
    if (std::string(cell.attribute("t").value()) != "s") return {};
    const pugi::xml_document strings = xml("xl/sharedStrings.xml");
    // A shared-string cell holds a zero-based index into the string table, so a v of 2 means the
    // third si.
    const int index = cell.child("v").text().as_int();
    int i = 0;
    for (const pugi::xml_node si : strings.child("sst").children("si"))
        if (i++ == index) return si.child("t").text().get();
    return {};
}

pugi::xml_node XlsxPackage::cellStyle(const pugi::xml_node& cell) const {
    // A cell without an s attribute reads as 0 and so gets the first xf, the default style.
    const int index = cell.attribute("s").as_int();
    int i = 0;
    for (const pugi::xml_node xf : styles_.child("styleSheet").child("cellXfs").children("xf"))
        if (i++ == index) return xf;
    return {};
}

std::string XlsxPackage::numberFormat(const pugi::xml_node& cell) const {
    const int id = cellStyle(cell).attribute("numFmtId").as_int();
    for (const pugi::xml_node f : styles_.child("styleSheet").child("numFmts").children("numFmt"))
        if (f.attribute("numFmtId").as_int() == id) return f.attribute("formatCode").value();
    // Built-in formats have no numFmt entry, so an unlisted id 4 comes back as "builtin 4".
    return id == 0 ? "General" : "builtin " + std::to_string(id);
}

pugi::xml_node XlsxPackage::font(const pugi::xml_node& cell) const {
    const int index = cellStyle(cell).attribute("fontId").as_int();
    int i = 0;
    for (const pugi::xml_node f : styles_.child("styleSheet").child("fonts").children("font"))
        if (i++ == index) return f;
    return {};
}

}  // namespace pelt::office::testing
