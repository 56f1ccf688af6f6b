#include "framework/params/ini_section.h"

#include <exception>

#include "platform/text/ini_file.h"

namespace pelt::framework::params {

std::vector<std::string> loadIniSection(const IniSectionDecl& decl, const std::filesystem::path& vuzIni) {
    std::vector<std::string> values;
    for (const IniBox& box : decl.boxes)
        values.push_back(box.stored ? text::ReadFileIni(vuzIni, decl.section, box.key).value_or(box.fallback)
                                    : box.fallback);
    return values;
}

bool storeIniSection(const IniSectionDecl& decl, const std::vector<std::string>& values,
                     const std::filesystem::path& vuzIni) {
    try {
        text::IniFile file = text::IniFile::load(vuzIni);
        bool changed = false;
        for (std::size_t i = 0; i < decl.boxes.size() && i < values.size(); ++i)
            if (decl.boxes[i].stored && file.value(decl.section, decl.boxes[i].key) != values[i]) {
                file.setValue(decl.section, decl.boxes[i].key, values[i]);
                changed = true;
            }
        // A file that holds the values already is not written again.
        if (changed) file.save(vuzIni);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace pelt::framework::params
