#pragma once
// What the spreadsheet prints' rep.dbf tables share: the institution's texts by budget kind, the
// signatures, the amount texts by NL and the writing of the table.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/print/requisites.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/decimal.h"
#include "platform/dbf/field.h"

namespace pelt::reports::treasury::prints {

using SheetTexts = std::vector<std::pair<std::string, std::string>>;  // field, text

// ustanova, territory, pravo; k1 and k2 (the spending unit and the KPK of the state budget) or k3 and
// k4 (of a local budget, the KPK with one "0" in front when it has fewer than 6 digits); edrpou,
// koatuu, kopfg.
SheetTexts institutionTexts(const framework::report::ReportIdentity& id, const std::string& kpkName,
                            const print::SettingLookup& setting);
// boss_name, boss, buh_name, buh, prov_kazn.
SheetTexts signatureTexts(const print::SettingLookup& setting);

// The amount as the sheets show it by NL: -1 "X"; NL 1: a zero "0.00"; NL 0 a zero blank; NL 2 a zero
// "---"; otherwise the plain number with two decimals.
std::string sheetAmountText(const db::Decimal& amount, int nl);
// The setting NL as a number.
int sheetNl(const print::SettingLookup& setting);

// The text centred in `width` characters, the odd blank on the right.
std::string centred(std::string_view text, std::size_t width);

// One record of a sheet: the heading texts every record carries, then the row's fields.
struct SheetRecord {
    std::vector<std::pair<dbf::Field, std::string>> fields;
};
// Writes the table in code page 1251 (an existing one replaced): the heading fields as wide as their
// texts, then the records' own fields.
void writeSheetTable(const std::filesystem::path& file, const SheetTexts& heading,
                     const std::vector<SheetRecord>& records);

}  // namespace pelt::reports::treasury::prints
