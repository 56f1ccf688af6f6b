#include "reports/treasury/prints/sheet_heading.h"

#include <algorithm>
#include <cstdlib>

#include "platform/text/codepage.h"
#include "platform/text/trim.h"
#include "reports/treasury/kpk_group_totals.h"
#include "reports/treasury/prints/heading_words.h"

namespace pelt::reports::treasury::prints {

namespace {

constexpr std::size_t kWideBlank = 254;

std::string trimmed(std::string_view s) { return std::string(text::trimBlanks(s)); }

std::string kpkText(std::int64_t kpk, const std::string& name) {
    return kpk < 0 ? name : trimmed(std::to_string(kpk) + " " + name);
}

}  // namespace

SheetTexts sheetLead(const TreasuryLayout& form, const SheetHeading& heading,
                     const framework::report::ReportIdentity& id, const std::string& kpkName,
                     const print::SettingLookup& setting) {
    const bool state = id.dm == 1;
    std::string caption;
    if (id.mk == 2 && heading.monthCaptionFromDate) {
        const text::Date next = groupHeadingDate(form, id.ddate, id.mk);
        caption = "на 01 " + genitiveMonth(next.month) + " " + std::to_string(next.year) + " року";
    } else {
        caption = trimmed(setting("ZVIT_PERIOD"));
    }
    const std::int64_t code = std::atoll(trimmed(setting("CODE_SET")).c_str());
    const std::string unit = spendingUnitText(code, setting("CODE_SET_NAME"));
    const std::string kpk = kpkText(id.nkpk, kpkName);
    const std::string localKpk = id.nkpk >= 0 && id.nkpk < 100000 ? "0" + kpk : kpk;
    const std::string blank = heading.wideBlankCodes ? std::string(kWideBlank, ' ') : std::string();
    const auto& p = heading.periods[static_cast<std::size_t>(std::clamp<std::int64_t>(id.mk, 1, 3) - 1)];
    return {{"c1", state ? heading.stateNumber : ""},
            {"c2", state ? heading.localNumber : heading.stateNumber},
            {"c3", state ? "" : heading.localNumber},
            {"caption", caption},
            {"ustanova", setting("USTANOVA")},
            {"territory", setting("TERRITORY")},
            {"pravo", setting("PRAVO")},
            {"k1", state ? unit : blank},
            {"k2", state ? kpk : blank},
            {"k3", state ? blank : unit},
            {"k4", state ? blank : localKpk},
            {"edrpou", setting("EDRPOU")},
            {"koatuu", setting("KOATUU")},
            {"kopfg", setting("KOPFG")},
            {"p1", std::string(p[0])},
            {"p2", std::string(p[1])},
            {"p3", std::string(p[2])}};
}

SheetTexts sheetSignatures(const print::SettingLookup& setting) {
    return {{"boss_name", setting("BOSS_NAME")},
            {"boss", setting("BOSS")},
            {"buh_name", setting("BUH_NAME")},
            {"buh", setting("BUH")},
            {"prov_kazn", setting("PROV_KAZN")}};
}

std::vector<dbf::Field> textFields(const SheetTexts& texts) {
    std::vector<dbf::Field> fields;
    for (const auto& [field, value] : texts)
        fields.push_back(
            {field, dbf::FieldType::Character, static_cast<int>(std::max<std::size_t>(1, charCount(value)))});
    return fields;
}

std::string spendingUnitText(std::int64_t code, std::string_view name) {
    if (code == 0) return "0";
    return trimmed((code < 10 ? "0" : "") + std::to_string(code) + " " + std::string(name));
}

std::string sheetAmountText(const db::Decimal& amount, int nl, bool subRow, int decimals) {
    if (amount.isCross()) return "X";
    if (nl == 1) return amount.isZero() ? "0.00" : amount.toString(decimals);
    if ((amount.isZero() && nl == 0) || subRow) return "";
    if (amount.isZero() && nl == 2) return "---";
    return amount.toString(decimals);
}

std::vector<FormPrintRow> sheetRows(const TreasuryLayout& form, const db::Table& report,
                                    const db::Table& kpkBook, const framework::report::ReportIdentity& id,
                                    std::int64_t subRow) {
    std::vector<FormPrintRow> rows = plainPrintRows(form, report, kpkBook, id);
    FormPrintRow sub{.cname = "у тому числі:", .nstr = subRow};
    for (const std::string& f : form.prints.fields) sub.amounts[f] = 0;
    rows.insert(
        std::upper_bound(rows.begin(), rows.end(), sub,
                         [](const FormPrintRow& a, const FormPrintRow& b) { return a.nstr < b.nstr; }),
        sub);
    return rows;
}

std::string kpkNameOf(const db::Table& kpkBook, std::int64_t kpk) {
    const std::map<std::int64_t, std::string> names = kpkNames(kpkBook);
    const auto name = names.find(kpk);
    return name == names.end() ? std::string() : name->second;
}

std::size_t charCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < utf8.size(); ++count) text::nextCodePoint(utf8, at);
    return count;
}

}  // namespace pelt::reports::treasury::prints
