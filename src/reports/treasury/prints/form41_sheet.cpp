#include "reports/treasury/prints/form41_sheet.h"

#include <algorithm>
#include <set>
#include <vector>

#include "framework/report/list_helpers.h"
#include "platform/dbf/writer.h"
#include "platform/fs/program_folder.h"
#include "platform/text/codepage.h"
#include "platform/text/trim.h"
#include "reports/treasury/kpk_group_totals.h"
#include "reports/treasury/prints/form_print_rows.h"
#include "reports/treasury/prints/heading_words.h"

namespace pelt::reports::treasury::prints {

namespace {

constexpr std::int64_t kSubRow = 71;
constexpr std::string_view kSubRowName = "у тому числі:";
const std::vector<std::string> kAmounts = {"zat",  "ostn", "pzal", "zal",   "ndoch", "finans",
                                           "rasx", "kvpz", "fakt", "faktz", "ostkr"};

bool isHeadRow(const FormPrintRow& row) {
    static const std::set<std::int64_t> heads = {10, 20,  30,  40,  50,  60,  70,
                                                 90, 360, 370, 450, 460, 610, 630};
    return row.lbold || heads.contains(row.nstr);
}

std::string kekvText(std::int64_t kekv) { return kekv <= 11 ? "X" : std::to_string(kekv); }

std::size_t charCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < utf8.size(); ++count) text::nextCodePoint(utf8, at);
    return count;
}

std::string trimmed(std::string_view s) { return std::string(text::trimBlanks(s)); }

std::string kpkText(std::int64_t kpk, const std::string& name) {
    return kpk < 0 ? name : trimmed(std::to_string(kpk) + " " + name);
}

// The texts every record carries, by field.
std::vector<std::pair<std::string, std::string>> headingFields(const framework::report::ReportIdentity& id,
                                                               const std::string& kpkName,
                                                               const print::SettingLookup& setting) {
    const bool state = id.dm == 1;
    std::string caption;
    if (id.mk == 2) {
        const text::Date next = groupHeadingDate(form41Layout(), id.ddate, id.mk);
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
    return {{"c1", state ? "№4-1д" : ""},
            {"c2", state ? "№4-1м" : "№4-1д"},
            {"c3", state ? "" : "№4-1м"},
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
}

// The row's own fields with their widths.
std::vector<std::pair<dbf::Field, std::string>> rowFields(const FormPrintRow& row, int nl) {
    const bool head = isHeadRow(row);
    const bool sub = row.nstr == kSubRow;
    std::string cname1;
    if (row.nstr == 80) {
        const std::string name = trimmed(row.cname);
        cname1 = name.substr(text::firstChars(name, 13).size());
    } else if (row.lbold) {
        cname1 = row.cname;
    }
    const std::string number = framework::report::gen_nstr_str(row.nstr);
    using dbf::FieldType;
    std::vector<std::pair<dbf::Field, std::string>> fields = {
        {{"cname", FieldType::Character, 254}, row.lbold ? "" : row.cname},
        {{"cname1", FieldType::Character, 254}, cname1},
        {{"kekv1", FieldType::Character, 4}, head ? kekvText(row.kekv) : ""},
        {{"kekv", FieldType::Character, 4}, head || sub ? "" : kekvText(row.kekv)},
        {{"nstr1", FieldType::Character, 4}, head ? number : ""},
        {{"nstr", FieldType::Character, 4}, head || sub ? "" : number}};
    for (const std::string& f : kAmounts)
        fields.push_back({{f, FieldType::Character, 17}, form41AmountText(row.amounts.at(f), nl, row.nstr)});
    return fields;
}

}  // namespace

std::filesystem::path sabFolder() { return fs::programFolder() / "SAB"; }

std::string form41AmountText(const db::Decimal& amount, int nl, std::int64_t nstr) {
    if (amount.isCross()) return "X";
    if (nl == 1) return amount.isZero() ? "0.00" : amount.toString(2);
    if ((amount.isZero() && nl == 0) || nstr == kSubRow) return "";
    if (amount.isZero() && nl == 2) return "---";
    return amount.toString(2);
}

std::string spendingUnitText(std::int64_t code, std::string_view name) {
    if (code == 0) return "0";
    return trimmed((code < 10 ? "0" : "") + std::to_string(code) + " " + std::string(name));
}

bool writeForm41Data(const std::filesystem::path& folder, const db::Table& report, const db::Table& kpkBook,
                     const framework::report::ReportIdentity& id, const print::SettingLookup& setting) {
    const std::filesystem::path file = folder / kForm41Data;
    std::filesystem::remove(file);
    std::vector<FormPrintRow> rows = plainPrintRows(form41Layout(), report, kpkBook, id);
    const bool any = !rows.empty();
    FormPrintRow sub{.cname = std::string(kSubRowName), .nstr = kSubRow};
    for (const std::string& f : form41Layout().prints.fields) sub.amounts[f] = 0;
    rows.insert(
        std::upper_bound(rows.begin(), rows.end(), sub,
                         [](const FormPrintRow& a, const FormPrintRow& b) { return a.nstr < b.nstr; }),
        sub);

    const std::map<std::int64_t, std::string> names = kpkNames(kpkBook);
    const auto name = names.find(id.nkpk);
    const auto heading = headingFields(id, name == names.end() ? std::string() : name->second, setting);
    std::vector<dbf::Field> fields;
    for (const auto& [field, value] : heading)
        fields.push_back(
            {field, dbf::FieldType::Character, static_cast<int>(std::max<std::size_t>(1, charCount(value)))});
    for (const auto& [field, value] : rowFields(rows.front(), 0)) fields.push_back(field);
    const int nl = std::atoi(trimmed(setting("NL")).c_str());
    std::vector<dbf::Row> records;
    for (const FormPrintRow& row : rows) {
        dbf::Row record;
        for (const auto& [field, value] : heading) record.values.emplace_back(value);
        for (auto& [field, value] : rowFields(row, nl)) record.values.emplace_back(std::move(value));
        records.push_back(std::move(record));
    }
    dbf::writeTable(file, fields, records, dbf::WriteOptions(text::CodePage::Cp1251));
    return any;
}

}  // namespace pelt::reports::treasury::prints
