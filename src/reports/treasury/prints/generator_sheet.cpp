#include "reports/treasury/prints/generator_sheet.h"

#include <algorithm>
#include <array>

#include "platform/dbf/writer.h"
#include "platform/fs/program_folder.h"
#include "platform/text/codepage.h"
#include "platform/text/trim.h"
#include "reports/treasury/kpk_group_totals.h"
#include "reports/treasury/prints/heading_words.h"

namespace pelt::reports::treasury::prints {

namespace {

std::string trimmed(std::string_view s) { return std::string(text::trimBlanks(s)); }

std::string kpkText(std::int64_t kpk, const std::string& name) {
    return kpk < 0 ? name : trimmed(std::to_string(kpk) + " " + name);
}

// The texts every record carries, by field.
SheetFields headingFields(const GeneratorSheet& sheet, const framework::report::ReportIdentity& id,
                          const std::string& kpkName, const print::SettingLookup& setting) {
    const bool state = id.dm == 1;
    std::string caption;
    if (id.mk == 2) {
        const text::Date next = groupHeadingDate(sheet.form, id.ddate, id.mk);
        caption = "на 01 " + genitiveMonth(next.month) + " " + std::to_string(next.year) + " року";
    } else {
        caption = trimmed(setting("ZVIT_PERIOD"));
    }
    const std::int64_t code = std::atoll(trimmed(setting("CODE_SET")).c_str());
    const std::string unit = spendingUnitText(code, setting("CODE_SET_NAME"));
    const std::string kpk = kpkText(id.nkpk, kpkName);
    const std::string localKpk = id.nkpk >= 0 && id.nkpk < 100000 ? "0" + kpk : kpk;
    static const char* const periods[3][3] = {
        {"квартальна", "річна", ""}, {"місячна", "", ""}, {"", "квартальна", "річна"}};
    const auto& p = periods[std::clamp<std::int64_t>(id.mk, 1, 3) - 1];
    const std::string d = "№" + sheet.formNumber + "д", m = "№" + sheet.formNumber + "м";
    std::vector<std::pair<std::string, std::string>> texts = {{"c1", state ? d : ""},
                                                              {"c2", state ? m : d},
                                                              {"c3", state ? "" : m},
                                                              {"caption", caption},
                                                              {"ustanova", setting("USTANOVA")},
                                                              {"territory", setting("TERRITORY")},
                                                              {"pravo", setting("PRAVO")},
                                                              {"k1", state ? unit : ""},
                                                              {"k2", state ? kpk : ""},
                                                              {"k3", state ? "" : unit},
                                                              {"k4", state ? "" : localKpk},
                                                              {"edrpou", setting("EDRPOU")},
                                                              {"koatuu", setting("KOATUU")},
                                                              {"kopfg", setting("KOPFG")},
                                                              {"p1", p[0]},
                                                              {"p2", p[1]},
                                                              {"p3", p[2]},
                                                              {"boss_name", setting("BOSS_NAME")},
                                                              {"boss", setting("BOSS")},
                                                              {"buh_name", setting("BUH_NAME")},
                                                              {"buh", setting("BUH")},
                                                              {"prov_kazn", setting("PROV_KAZN")}};
    SheetFields fields;
    for (auto& [name, value] : texts)
        fields.push_back(
            {{name, dbf::FieldType::Character, static_cast<int>(std::max<std::size_t>(1, charCount(value)))},
             std::move(value)});
    return fields;
}

}  // namespace

const GeneratorSheet* generatorSheetOf(std::string_view formName) {
    static const std::array<const GeneratorSheet*, 2> all = {&form41Sheet(), &form44Sheet()};
    for (const GeneratorSheet* s : all)
        if (s->form.formName == formName) return s;
    return nullptr;
}

std::filesystem::path sabFolder() { return fs::programFolder() / "SAB"; }

std::string sheetAmountText(const db::Decimal& amount, int nl) {
    if (amount.isCross()) return "X";
    if (!amount.isZero()) return amount.toString(2);
    if (nl == 1) return "0.00";
    return nl == 2 ? "---" : "";
}

std::string sheetKekvText(std::int64_t kekv) { return kekv <= 11 ? "X" : std::to_string(kekv); }

std::string spendingUnitText(std::int64_t code, std::string_view name) {
    if (code == 0) return "0";
    return trimmed((code < 10 ? "0" : "") + std::to_string(code) + " " + std::string(name));
}

std::string cname1Of(const FormPrintRow& row, std::int64_t partRow) {
    const std::string name = trimmed(row.cname);
    if (row.nstr == partRow && name.starts_with(kSubRowName))
        return std::string(text::trimBlanks(std::string_view(name).substr(kSubRowName.size())));
    return row.lbold ? row.cname : std::string();
}

std::string centred(std::string_view text, std::size_t width) {
    const std::size_t n = charCount(text);
    if (n >= width) return std::string(text);
    const std::size_t left = (width - n) / 2;
    return std::string(left, ' ') + std::string(text) + std::string(width - n - left, ' ');
}

std::size_t charCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < utf8.size(); ++count) text::nextCodePoint(utf8, at);
    return count;
}

bool writeSheetData(const GeneratorSheet& sheet, const std::filesystem::path& folder, const db::Table& report,
                    const db::Table& kpkBook, const framework::report::ReportIdentity& id,
                    const print::SettingLookup& setting) {
    const std::filesystem::path file = folder / kSheetData;
    std::filesystem::remove(file);
    std::vector<FormPrintRow> rows = plainPrintRows(sheet.form, report, kpkBook, id);
    const bool any = !rows.empty();
    FormPrintRow sub{.cname = std::string(kSubRowName), .nstr = sheet.subRow};
    for (const std::string& f : sheet.form.prints.fields) sub.amounts[f] = 0;
    const auto at =
        std::upper_bound(rows.begin(), rows.end(), sub,
                         [](const FormPrintRow& a, const FormPrintRow& b) { return a.nstr < b.nstr; });
    const std::size_t subAt = static_cast<std::size_t>(at - rows.begin());
    rows.insert(at, sub);

    const std::map<std::int64_t, std::string> names = kpkNames(kpkBook);
    const auto name = names.find(id.nkpk);
    const SheetFields heading =
        headingFields(sheet, id, name == names.end() ? std::string() : name->second, setting);
    std::vector<dbf::Field> fields;
    for (const auto& [field, value] : heading) fields.push_back(field);
    for (const auto& [field, value] : sheet.rowFields(rows.front(), 0, false)) fields.push_back(field);
    const int nl = std::atoi(trimmed(setting("NL")).c_str());
    std::vector<dbf::Row> records;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        dbf::Row record;
        for (const auto& [field, value] : heading) record.values.emplace_back(value);
        for (auto& [field, value] : sheet.rowFields(rows[i], nl, i == subAt))
            record.values.emplace_back(std::move(value));
        records.push_back(std::move(record));
    }
    dbf::writeTable(file, fields, records, dbf::WriteOptions(text::CodePage::Cp1251));
    return any;
}

}  // namespace pelt::reports::treasury::prints
