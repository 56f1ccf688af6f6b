/*
 * Turns settings, codes and amounts into the texts of a sheet and writes them as a DBF table.
 * Heading and signature texts travel as ordered pairs of field name and value, and that order
 * becomes the column order. The writer sets the leading pairs, the records' own fields and the
 * trailing pairs side by side, repeating the outer two in each record.
 */
#include "reports/treasury/prints/sheet_heading.h"

#include <algorithm>
#include <cstdlib>

#include "platform/dbf/writer.h"
#include "platform/text/codepage.h"
#include "platform/text/trim.h"

namespace pelt::reports::treasury::prints {

namespace {

std::string trimmed(std::string_view s) { return std::string(text::trimBlanks(s)); }

std::size_t charCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < utf8.size(); ++count) text::nextCodePoint(utf8, at);
    return count;
}

std::string kpkText(std::int64_t kpk, const std::string& name) {
    // A negative KPK shows the name alone. Trimming removes the blank that an empty name would
    // leave after the number.
    return kpk < 0 ? name : trimmed(std::to_string(kpk) + " " + name);
}

void addTextFields(std::vector<dbf::Field>& fields, const SheetTexts& texts) {
    // Widths counted in characters fit the table because code page 1251 stores one byte per
    // character. An empty text still gets a column of width 1.
    for (const auto& [field, value] : texts)
        fields.push_back(
            {field, dbf::FieldType::Character, static_cast<int>(std::max<std::size_t>(1, charCount(value)))});
}

}  // namespace

SheetTexts institutionTexts(const framework::report::ReportIdentity& id, const std::string& kpkName,
                            const print::SettingLookup& setting, const std::string& blankCode) {
    const bool state = id.dm == 1;
    // atoll gives 0 for an empty or non-numeric setting, and the unit then shows as "0" without
    // its name.
    const std::int64_t code = std::atoll(trimmed(setting("CODE_SET")).c_str());
    const std::string unit = spendingUnitText(code, setting("CODE_SET_NAME"));
    const std::string kpk = kpkText(id.nkpk, kpkName);
    // KPK 11010 starts with "011010", while 611010 stays as it is and a negative KPK gets no zero.
    const std::string localKpk = id.nkpk >= 0 && id.nkpk < 100000 ? "0" + kpk : kpk;
    return {{"ustanova", setting("USTANOVA")},    {"territory", setting("TERRITORY")},
            {"pravo", setting("PRAVO")},          {"k1", state ? unit : blankCode},
            {"k2", state ? kpk : blankCode},      {"k3", state ? blankCode : unit},
            {"k4", state ? blankCode : localKpk}, {"edrpou", setting("EDRPOU")},
            {"koatuu", setting("KOATUU")},        {"kopfg", setting("KOPFG")}};
}

SheetTexts signatureTexts(const print::SettingLookup& setting) {
    return {{"boss_name", setting("BOSS_NAME")},
            {"boss", setting("BOSS")},
            {"buh_name", setting("BUH_NAME")},
            {"buh", setting("BUH")},
            {"prov_kazn", setting("PROV_KAZN")}};
}

std::string spendingUnitText(std::int64_t code, std::string_view name) {
    if (code == 0) return "0";
    return trimmed((code < 10 ? "0" : "") + std::to_string(code) + " " + std::string(name));
}

std::string sheetAmountText(const db::Decimal& amount, int nl, int decimals) {
    // The cross mark is stored as -1, so it has to be caught before the number is formatted, or it
    // would print as "-1.00".
    if (amount.isCross()) return "X";
    if (!amount.isZero()) return amount.toString(decimals);
    if (nl == 1) return "0.00";
    return nl == 2 ? "---" : "";
}

std::string sheetKekvText(std::int64_t kekv) { return kekv <= 11 ? "X" : std::to_string(kekv); }

int sheetNl(const print::SettingLookup& setting) { return std::atoi(trimmed(setting("NL")).c_str()); }

std::string centred(std::string_view text, std::size_t width) {
    const std::size_t length = charCount(text);
    if (length >= width) return std::string(text);
    // The division rounds down: "X" in a width of 4 gets one blank before it and two after.
    const std::size_t left = (width - length) / 2;
    return std::string(left, ' ') + std::string(text) + std::string(width - length - left, ' ');
}

void writeSheetTable(const std::filesystem::path& file, const SheetTexts& leading,
                     const std::vector<SheetRecord>& records, const SheetTexts& trailing) {
    std::filesystem::remove(file);
    std::vector<dbf::Field> fields;
    addTextFields(fields, leading);
    // The first record alone defines these columns, so all records must carry the same fields in
    // the same order. Without records the table has only the outer columns and no rows.
    if (!records.empty())
        for (const auto& [field, value] : records.front().fields) fields.push_back(field);
    addTextFields(fields, trailing);
    std::vector<dbf::Row> rows;
    for (const SheetRecord& r : records) {
        dbf::Row row;
        for (const auto& [field, value] : leading) row.values.emplace_back(value);
        for (const auto& [field, value] : r.fields) row.values.emplace_back(value);
        for (const auto& [field, value] : trailing) row.values.emplace_back(value);
        rows.push_back(std::move(row));
    }
    dbf::writeTable(file, fields, rows, dbf::WriteOptions(text::CodePage::Cp1251));
}

}  // namespace pelt::reports::treasury::prints
