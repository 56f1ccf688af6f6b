#pragma once
// What the spreadsheet prints' rep.dbf tables share: the institution's texts by budget kind, the
// signatures, the amount and code texts by NL, centring and the writing of the table.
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
using SheetFields = std::vector<std::pair<dbf::Field, std::string>>;

// ustanova, territory, pravo; k1 and k2 (the spending unit and the KPK of the state budget) or k3 and
// k4 (of a local budget, the KPK with one "0" in front when it has fewer than 6 digits), the other
// pair `blankCode`; edrpou, koatuu, kopfg.
SheetTexts institutionTexts(const framework::report::ReportIdentity& id, const std::string& kpkName,
                            const print::SettingLookup& setting, const std::string& blankCode = {});
// boss_name, boss, buh_name, buh, prov_kazn.
SheetTexts signatureTexts(const print::SettingLookup& setting);
// The settings' CODE_SET and CODE_SET_NAME as the heading shows them ("05 Назва"; "0" for code 0).
std::string spendingUnitText(std::int64_t code, std::string_view name);

// The amount as the sheets show it by NL: -1 "X"; a zero "0.00" with NL 1, "---" with NL 2, else
// blank; otherwise the plain number with `decimals` places.
std::string sheetAmountText(const db::Decimal& amount, int nl, int decimals = 2);
// A KEKV as the sheets show it: "X" for the codes up to 11.
std::string sheetKekvText(std::int64_t kekv);
// The setting NL as a number.
int sheetNl(const print::SettingLookup& setting);

// The text centred in `width` characters, the odd blank on the right.
std::string centred(std::string_view text, std::size_t width);

// One record of a sheet: the row's own fields.
struct SheetRecord {
    SheetFields fields;
};
// Writes the table in code page 1251 (an existing one replaced): the leading texts as wide as their
// values, then the records' own fields, then the trailing texts likewise.
void writeSheetTable(const std::filesystem::path& file, const SheetTexts& leading,
                     const std::vector<SheetRecord>& records, const SheetTexts& trailing = {});

}  // namespace pelt::reports::treasury::prints
