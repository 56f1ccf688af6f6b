#include "reports/treasury/prints/sheet_heading.h"

#include <algorithm>
#include <cstdlib>

#include "platform/dbf/writer.h"
#include "platform/text/codepage.h"
#include "platform/text/trim.h"
#include "reports/treasury/prints/form41_sheet.h"

namespace pelt::reports::treasury::prints {

namespace {

std::string trimmed(std::string_view s) { return std::string(text::trimBlanks(s)); }

std::size_t charCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < utf8.size(); ++count) text::nextCodePoint(utf8, at);
    return count;
}

std::string kpkText(std::int64_t kpk, const std::string& name) {
    return kpk < 0 ? name : trimmed(std::to_string(kpk) + " " + name);
}

}  // namespace

SheetTexts institutionTexts(const framework::report::ReportIdentity& id, const std::string& kpkName,
                            const print::SettingLookup& setting) {
    const bool state = id.dm == 1;
    const std::int64_t code = std::atoll(trimmed(setting("CODE_SET")).c_str());
    const std::string unit = spendingUnitText(code, setting("CODE_SET_NAME"));
    const std::string kpk = kpkText(id.nkpk, kpkName);
    const std::string localKpk = id.nkpk >= 0 && id.nkpk < 100000 ? "0" + kpk : kpk;
    return {{"ustanova", setting("USTANOVA")}, {"territory", setting("TERRITORY")},
            {"pravo", setting("PRAVO")},       {"k1", state ? unit : ""},
            {"k2", state ? kpk : ""},          {"k3", state ? "" : unit},
            {"k4", state ? "" : localKpk},     {"edrpou", setting("EDRPOU")},
            {"koatuu", setting("KOATUU")},     {"kopfg", setting("KOPFG")}};
}

SheetTexts signatureTexts(const print::SettingLookup& setting) {
    return {{"boss_name", setting("BOSS_NAME")},
            {"boss", setting("BOSS")},
            {"buh_name", setting("BUH_NAME")},
            {"buh", setting("BUH")},
            {"prov_kazn", setting("PROV_KAZN")}};
}

std::string sheetAmountText(const db::Decimal& amount, int nl) {
    if (amount.isCross()) return "X";
    if (amount.isZero() && nl == 0) return "";
    if (amount.isZero() && nl == 2) return "---";
    return amount.toString(2);
}

int sheetNl(const print::SettingLookup& setting) { return std::atoi(trimmed(setting("NL")).c_str()); }

std::string centred(std::string_view text, std::size_t width) {
    const std::size_t length = charCount(text);
    if (length >= width) return std::string(text);
    const std::size_t left = (width - length) / 2;
    return std::string(left, ' ') + std::string(text) + std::string(width - length - left, ' ');
}

void writeSheetTable(const std::filesystem::path& file, const SheetTexts& heading,
                     const std::vector<SheetRecord>& records) {
    std::filesystem::remove(file);
    std::vector<dbf::Field> fields;
    for (const auto& [field, value] : heading)
        fields.push_back(
            {field, dbf::FieldType::Character, static_cast<int>(std::max<std::size_t>(1, charCount(value)))});
    if (!records.empty())
        for (const auto& [field, value] : records.front().fields) fields.push_back(field);
    std::vector<dbf::Row> rows;
    for (const SheetRecord& r : records) {
        dbf::Row row;
        for (const auto& [field, value] : heading) row.values.emplace_back(value);
        for (const auto& [field, value] : r.fields) row.values.emplace_back(value);
        rows.push_back(std::move(row));
    }
    dbf::writeTable(file, fields, rows, dbf::WriteOptions(text::CodePage::Cp1251));
}

}  // namespace pelt::reports::treasury::prints
