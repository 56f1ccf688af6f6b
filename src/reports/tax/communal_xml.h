#pragma once
// The communal-tax calculation as the tax service's declaration J0300104 (UTF-8) and its file name.
#include <string>
#include <string_view>

#include "framework/tax_xml/document.h"
#include "platform/db/record.h"

namespace pelt::reports::tax {

// The organisation's settings the declaration reads, as stored.
struct CommunalSettings {
    std::string kodObl;  // KOD_OBL
    std::string kodDpi;  // KOD_DPI
    std::string kved;    // KVED
    std::string boss;    // BOSS
    std::string buh;     // BUH
};

// The calculation's declaration.
std::string j0300104(const db::Record& calculation, const CommunalSettings& settings);
// "26010012345678J030010410000005032010.xml": region, "0100", identification code, document, date.
std::string j0300104FileName(const db::Record& calculation, const CommunalSettings& settings);

// The element with the trimmed text, or its nil form when nothing remains.
void valueOrNil(framework::tax_xml::Document& doc, std::string_view name, std::string_view text);

}  // namespace pelt::reports::tax
