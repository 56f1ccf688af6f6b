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
const std::vector<std::string> kAmounts = {"zat",  "ostn", "pzal", "zal",   "ndoch", "finans",
                                           "rasx", "kvpz", "fakt", "faktz", "ostkr"};

bool isHeadRow(const FormPrintRow& row) {
    static const std::set<std::int64_t> heads = {10, 20,  30,  40,  50,  60,  70,
                                                 90, 360, 370, 450, 460, 610, 630};
    return row.lbold || heads.contains(row.nstr);
}

std::string kekvText(std::int64_t kekv) { return kekv <= 11 ? "X" : std::to_string(kekv); }

std::string trimmed(std::string_view s) { return std::string(text::trimBlanks(s)); }

// The texts every record carries, by field: the heading, then the signatures.
SheetTexts headingFields(const framework::report::ReportIdentity& id, const std::string& kpkName,
                         const print::SettingLookup& setting) {
    static const SheetHeading heading{
        .stateNumber = "№4-1д",
        .localNumber = "№4-1м",
        .periods = {{{"квартальна", "річна", ""}, {"місячна", "", ""}, {"", "квартальна", "річна"}}}};
    SheetTexts texts = sheetLead(form41Layout(), heading, id, kpkName, setting);
    for (auto& signature : sheetSignatures(setting)) texts.push_back(std::move(signature));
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
    return sheetAmountText(amount, nl, nstr == kSubRow);
}

bool writeForm41Data(const std::filesystem::path& folder, const db::Table& report, const db::Table& kpkBook,
                     const framework::report::ReportIdentity& id, const print::SettingLookup& setting) {
    const std::filesystem::path file = folder / kForm41Data;
    std::filesystem::remove(file);
    const std::vector<FormPrintRow> rows = sheetRows(form41Layout(), report, kpkBook, id, kSubRow);
    const auto heading = headingFields(id, kpkNameOf(kpkBook, id.nkpk), setting);
    std::vector<dbf::Field> fields = textFields(heading);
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
    return rows.size() > 1;
}

}  // namespace pelt::reports::treasury::prints
