#include "reports/treasury/prints/form7_sheet.h"

#include <algorithm>

#include "framework/report/list_helpers.h"
#include "platform/text/codepage.h"
#include "platform/text/trim.h"
#include "reports/treasury/kpk_group_totals.h"
#include "reports/treasury/prints/form41_sheet.h"
#include "reports/treasury/prints/form_print_rows.h"
#include "reports/treasury/prints/heading_words.h"
#include "reports/treasury/prints/sheet_heading.h"

namespace pelt::reports::treasury::prints {

namespace {

constexpr std::int64_t kCaptionRow = 21;
constexpr std::string_view kCaptionName = "у тому числі:";
const std::vector<std::string> kAmounts = {"f1",  "f2",  "f3",  "f4",  "f5",  "f6",  "f7",
                                           "f8",  "f10", "f11", "f12", "f13", "f14", "f15",
                                           "ff1", "ff2", "ff3", "f2r", "f9r"};

SheetTexts headingTexts(const framework::report::ReportIdentity& id, const std::string& kpkName,
                        const print::SettingLookup& setting, int typeClass) {
    const bool state = id.dm == 1;
    const text::Date next = groupHeadingDate(form7Layout(), id.ddate, id.mk);
    static const char* const periods[3][3] = {{"місячна, ", "квартальна, ", "річна"},
                                              {"", "місячна, ", "квартальна, річна"},
                                              {"місячна, квартальна, ", "річна", ""}};
    const auto& p = periods[std::clamp<std::int64_t>(id.mk, 1, 3) - 1];
    SheetTexts texts = {
        {"c1", state ? "№7д" : ""},
        {"c2", state ? "№7м" : "№7д"},
        {"c3", state ? "" : "№7м"},
        {"caption", "на 01 " + genitiveMonth(next.month) + " " + std::to_string(next.year) + " р."}};
    const SheetTexts institution = institutionTexts(id, kpkName, setting);
    texts.insert(texts.end(), institution.begin(), institution.end());
    texts.insert(texts.end(), {{"p1", p[0]}, {"p2", p[1]}, {"p3", p[2]}});
    const SheetTexts signatures = signatureTexts(setting);
    texts.insert(texts.end(), signatures.begin(), signatures.end());
    const bool budget = typeClass == 1;
    texts.insert(texts.end(), {{"kk1", budget ? "за загальним, " : ""},
                               {"kk2", budget ? "за спеціальним" : "за загальним, "},
                               {"kk3", budget ? "" : "за спеціальним"}});
    return texts;
}

std::vector<std::pair<dbf::Field, std::string>> rowFields(const FormPrintRow& row, int nl) {
    const bool caption = row.nstr == kCaptionRow;
    std::string cname1;
    if (row.nstr == 30) {
        const std::string name(text::trimBlanks(row.cname));
        cname1 = name.substr(text::firstChars(name, 13).size());
    } else if (row.lbold) {
        cname1 = row.cname;
    }
    using dbf::FieldType;
    std::vector<std::pair<dbf::Field, std::string>> fields = {
        {{"cname", FieldType::Character, 254}, row.lbold ? "" : row.cname},
        {{"cname1", FieldType::Character, 254}, cname1},
        {{"nstr", FieldType::Character, 5},
         caption ? "" : centred(framework::report::gen_nstr_str(row.nstr), 5)},
        {{"kekv", FieldType::Character, 4},
         caption ? "" : centred(row.kekv <= 11 ? "X" : std::to_string(row.kekv), 4)}};
    for (const std::string& f : kAmounts)
        fields.push_back({{f, FieldType::Character, 17},
                          caption ? "" : centred(sheetAmountText(row.amounts.at(f), nl), 17)});
    return fields;
}

}  // namespace

bool writeForm7Data(const std::filesystem::path& folder, const db::Table& report, const db::Table& kpkBook,
                    const framework::report::ReportIdentity& id, const print::SettingLookup& setting,
                    int typeClass) {
    std::vector<FormPrintRow> rows = plainPrintRows(form7Layout(), report, kpkBook, id);
    const bool any = !rows.empty();
    FormPrintRow caption{.cname = std::string(kCaptionName), .nstr = kCaptionRow};
    rows.insert(
        std::upper_bound(rows.begin(), rows.end(), caption,
                         [](const FormPrintRow& a, const FormPrintRow& b) { return a.nstr < b.nstr; }),
        caption);
    const std::map<std::int64_t, std::string> names = kpkNames(kpkBook);
    const auto name = names.find(id.nkpk);
    const int nl = sheetNl(setting);
    std::vector<SheetRecord> records;
    for (const FormPrintRow& row : rows) records.push_back({rowFields(row, nl)});
    writeSheetTable(folder / "rep.dbf",
                    headingTexts(id, name == names.end() ? std::string() : name->second, setting, typeClass),
                    records);
    return any;
}

std::optional<std::string_view> writeOwnSheetData(const TreasuryLayout& form,
                                                  const std::filesystem::path& folder,
                                                  const db::Table& report, const db::Table& kpkBook,
                                                  const framework::report::ReportIdentity& id,
                                                  const print::SettingLookup& setting, int typeClass) {
    if (&form == &form7Layout())
        return writeForm7Data(folder, report, kpkBook, id, setting, typeClass) ? std::optional(kForm7Template)
                                                                               : std::nullopt;
    return writeForm41Data(folder, report, kpkBook, id, setting) ? std::optional(kForm41Template)
                                                                 : std::nullopt;
}

}  // namespace pelt::reports::treasury::prints
