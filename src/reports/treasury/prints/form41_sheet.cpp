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
#include "reports/treasury/prints/sheet_heading.h"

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

std::string trimmed(std::string_view s) { return std::string(text::trimBlanks(s)); }

// The texts every record carries, by field.
SheetTexts headingFields(const framework::report::ReportIdentity& id, const std::string& kpkName,
                         const print::SettingLookup& setting) {
    const bool state = id.dm == 1;
    std::string caption;
    if (id.mk == 2) {
        const text::Date next = groupHeadingDate(form41Layout(), id.ddate, id.mk);
        caption = "на 01 " + genitiveMonth(next.month) + " " + std::to_string(next.year) + " року";
    } else {
        caption = trimmed(setting("ZVIT_PERIOD"));
    }
    static const char* const periods[3][3] = {
        {"квартальна", "річна", ""}, {"місячна", "", ""}, {"", "квартальна", "річна"}};
    const auto& p = periods[std::clamp<std::int64_t>(id.mk, 1, 3) - 1];
    SheetTexts texts = {{"c1", state ? "№4-1д" : ""},
                        {"c2", state ? "№4-1м" : "№4-1д"},
                        {"c3", state ? "" : "№4-1м"},
                        {"caption", caption}};
    const SheetTexts institution = institutionTexts(id, kpkName, setting);
    texts.insert(texts.end(), institution.begin(), institution.end());
    texts.insert(texts.end(), {{"p1", p[0]}, {"p2", p[1]}, {"p3", p[2]}});
    const SheetTexts signatures = signatureTexts(setting);
    texts.insert(texts.end(), signatures.begin(), signatures.end());
    return texts;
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
    if (!amount.isCross() && nl != 1 && nstr == kSubRow) return "";
    return sheetAmountText(amount, nl);
}

std::string spendingUnitText(std::int64_t code, std::string_view name) {
    if (code == 0) return "0";
    return trimmed((code < 10 ? "0" : "") + std::to_string(code) + " " + std::string(name));
}

bool writeForm41Data(const std::filesystem::path& folder, const db::Table& report, const db::Table& kpkBook,
                     const framework::report::ReportIdentity& id, const print::SettingLookup& setting) {
    const std::filesystem::path file = folder / kForm41Data;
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
    const int nl = sheetNl(setting);
    std::vector<SheetRecord> records;
    for (const FormPrintRow& row : rows) records.push_back({rowFields(row, nl)});
    writeSheetTable(file, heading, records);
    return any;
}

}  // namespace pelt::reports::treasury::prints
