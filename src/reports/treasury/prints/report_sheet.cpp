/*
 * Fills rep.dbf, the table that the form's template reads, with one record for each sheet row.
 * Each record repeats the heading texts and the signatures around the row's own cells. Columns and
 * values are built separately but must follow the same sequence: heading, cells, signatures. One
 * helper yields both the cell columns and the cell values, which keeps those two in step.
 */
#include "reports/treasury/prints/report_sheet.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "framework/report/list_helpers.h"
#include "platform/dbf/writer.h"
#include "platform/text/codepage.h"
#include "platform/text/trim.h"
#include "reports/treasury/kpk_group_totals.h"
#include "reports/treasury/prints/form41_sheet.h"
#include "reports/treasury/prints/form_print_rows.h"
#include "reports/treasury/prints/sheet_heading.h"

namespace pelt::reports::treasury::prints {

namespace {

constexpr std::size_t kSubRowNameLength = 13;  // "у тому числі:"
// The closing 0 is a code like the others: a row with KEKV 0 shows its limit too.
constexpr std::array<std::int64_t, 10> kLimitCodes = {2110, 2120, 2220, 2230, 2270,
                                                      2281, 2282, 2700, 5000, 0};

std::string trimmed(std::string_view s) { return std::string(text::trimBlanks(s)); }

std::string centred(std::string text, std::size_t width) {
    // Only the left side is padded: a text of 3 characters in a width of 17 gets 7 blanks in
    // front. A text that fills the width or exceeds it comes back whole.
    const std::size_t length = charCount(text);
    if (length >= width) return text;
    return std::string((width - length) / 2, ' ') + text;
}

// The limit of a row off the limit codes shows only the zero's form.
std::string limitText(const db::Decimal& amount, int nl, bool sub, std::int64_t kekv) {
    if (std::ranges::find(kLimitCodes, kekv) != kLimitCodes.end()) return sheetAmountText(amount, nl, sub);
    return nl == 1 ? "0.00" : nl == 2 ? "----" : "";
}

std::vector<std::pair<dbf::Field, std::string>> rowFields(const TreasuryLayout& form,
                                                          const ReportSheet& sheet, const FormPrintRow& row,
                                                          int nl) {
    const bool sub = row.nstr == sheet.subRow;
    // An empty second name falls back to cname.
    const std::string name = sheet.secondName && !row.cnamem.empty() ? row.cnamem : row.cname;
    std::string cname1;
    if (row.nstr == sheet.trimmedNameRow) {
        const std::string whole = trimmed(name);
        // firstChars counts characters while substr counts bytes, so the size of the prefix gives
        // the place to cut. A name of 13 characters or fewer leaves cname1 empty.
        cname1 = whole.substr(text::firstChars(whole, kSubRowNameLength).size());
    } else if (row.lbold) {
        cname1 = name;
    }
    using dbf::FieldType;
    // Apart from trimmedNameRow, the name stands in just one of the two columns: cname for a plain
    // row, cname1 for a bold one.
    std::vector<std::pair<dbf::Field, std::string>> fields = {
        {{"cname", FieldType::Character, 254}, row.lbold ? "" : name},
        {{"cname1", FieldType::Character, 254}, cname1},
        {{"nstr", FieldType::Character, 5}, sub ? "" : centred(framework::report::gen_nstr_str(row.nstr), 5)},
        {{"kekv", FieldType::Character, 4},
         sub ? "" : centred(row.kekv <= 11 ? "X" : std::to_string(row.kekv), 4)}};
    for (const std::string& f : sheet.fields) {
        const db::Decimal& amount = row.amounts.at(f);
        const std::string value = f == sheet.limitField
                                      ? limitText(amount, nl, sub, row.kekv)
                                      : sheetAmountText(amount, nl, sub, isAmountOf(form, f) ? 2 : 0);
        fields.push_back({{f, FieldType::Character, 17}, centred(value, 17)});
    }
    return fields;
}

}  // namespace

bool writeReportSheet(const std::filesystem::path& folder, const TreasuryLayout& form,
                      const db::Table& report, const db::Table& kpkBook,
                      const framework::report::ReportIdentity& id, const print::SettingLookup& setting) {
    // Precondition: the form declares a sheet.
    const ReportSheet& sheet = *form.prints.sheet;
    const std::filesystem::path file = folder / kForm41Data;
    // The old table goes first, so that a failure further on does not leave the previous report's
    // data for the template.
    std::filesystem::remove(file);
    const std::vector<FormPrintRow> rows = sheetRows(form, report, kpkBook, id, sheet.subRow);
    const SheetTexts lead = sheetLead(form, sheet.heading, id, kpkNameOf(kpkBook, id.nkpk), setting);
    const SheetTexts signatures = sheetSignatures(setting);
    std::vector<dbf::Field> fields = textFields(lead);
    // Only the field definitions are used here. They depend neither on the row nor on NL, so the
    // first row and 0 will do, but there must be at least one row.
    for (const auto& [field, value] : rowFields(form, sheet, rows.front(), 0)) fields.push_back(field);
    for (const dbf::Field& f : textFields(signatures)) fields.push_back(f);
    const int nl = std::atoi(trimmed(setting("NL")).c_str());
    std::vector<dbf::Row> records;
    for (const FormPrintRow& row : rows) {
        dbf::Row record;
        for (const auto& [field, value] : lead) record.values.emplace_back(value);
        for (auto& [field, value] : rowFields(form, sheet, row, nl))
            record.values.emplace_back(std::move(value));
        for (const auto& [field, value] : signatures) record.values.emplace_back(value);
        records.push_back(std::move(record));
    }
    dbf::writeTable(file, fields, records, dbf::WriteOptions(text::CodePage::Cp1251));
    // A single row is just the sub-heading, with no report row beside it.
    return rows.size() > 1;
}

}  // namespace pelt::reports::treasury::prints
