/*
 * Writes the data table of a spreadsheet print from a sheet's declaration. writeSheetData()
 * selects the report's rows, slips in the heading line at its place by number, has the sheet's
 * rowFields turn each row into fields and hands them on with the heading texts. generatorSheetOf()
 * finds the declaration by form name, and cname1Of() works out one text of a row. The signature
 * texts go either before or after the row's fields, as the heading's flag says.
 */
#include "reports/treasury/prints/generator_sheet.h"

#include <algorithm>
#include <array>

#include "platform/fs/work_folder.h"
#include "platform/text/trim.h"
#include "reports/treasury/kpk_group_totals.h"
#include "reports/treasury/prints/heading_words.h"

namespace pelt::reports::treasury::prints {

namespace {

constexpr std::size_t kWideBlank = 254;

std::string captionText(const GeneratorSheet& sheet, const framework::report::ReportIdentity& id,
                        const print::SettingLookup& setting) {
    const SheetCaption kind = sheet.heading.caption;
    // monthDate builds a date only for period kind 2; a quarterly or yearly report shows the
    // setting, as period does for every kind.
    if (kind == SheetCaption::period || (kind == SheetCaption::monthDate && id.mk != 2))
        return std::string(text::trimBlanks(setting("ZVIT_PERIOD")));
    // Only the month and year of this date are used; the day is always written as 01.
    const text::Date next = groupHeadingDate(sheet.form, id.ddate, id.mk);
    return "на 01 " + genitiveMonth(next.month) + " " + std::to_string(next.year) +
           (kind == SheetCaption::shortDate ? " р." : " року");
}

// The texts before the row's own fields, by field.
SheetTexts leadingTexts(const GeneratorSheet& sheet, const framework::report::ReportIdentity& id,
                        const std::string& kpkName, const print::SettingLookup& setting, int typeClass) {
    const SheetHeading& h = sheet.heading;
    // Budget kind 1 fills c1 and c2 and leaves c3 blank; any other kind moves both numbers one
    // place on. For Form 4-2 that is "№4-2д", "№4-2м", "" against "", "№4-2д", "№4-2м".
    const bool state = id.dm == 1;
    SheetTexts texts = {{"c1", state ? h.stateNumber : ""},
                        {"c2", state ? h.localNumber : h.stateNumber},
                        {"c3", state ? "" : h.localNumber},
                        {"caption", captionText(sheet, id, setting)}};
    const std::string blank = h.wideBlankCodes ? std::string(kWideBlank, ' ') : std::string();
    for (auto& text : institutionTexts(id, kpkName, setting, blank)) texts.push_back(std::move(text));
    // Period kinds 1 to 3 become indexes 0 to 2. The clamp keeps an odd value inside the array: 0
    // reads the first row, 5 the third.
    const auto& p = h.periods[static_cast<std::size_t>(std::clamp<std::int64_t>(id.mk, 1, 3) - 1)];
    texts.insert(texts.end(),
                 {{"p1", std::string(p[0])}, {"p2", std::string(p[1])}, {"p3", std::string(p[2])}});
    // writeSheetData() tests the same flag to pass the signatures as trailing texts, so the two
    // have to agree or the fields would come twice or not at all.
    if (h.signaturesAfterCells) return texts;
    for (auto& text : signatureTexts(setting)) texts.push_back(std::move(text));
    if (h.fundTexts) {
        // Class 1 fills kk1 and kk2, any other class kk2 and kk3, so the unused place is blank on
        // opposite sides.
        const bool budget = typeClass == 1;
        texts.insert(texts.end(), {{"kk1", budget ? "за загальним, " : ""},
                                   {"kk2", budget ? "за спеціальним" : "за загальним, "},
                                   {"kk3", budget ? "" : "за спеціальним"}});
    }
    return texts;
}

std::string kpkNameOf(const db::Table& kpkBook, std::int64_t kpk) {
    // A KPK the book lacks gives an empty name, not an error.
    const std::map<std::int64_t, std::string> names = kpkNames(kpkBook);
    const auto name = names.find(kpk);
    return name == names.end() ? std::string() : name->second;
}

}  // namespace

const GeneratorSheet* generatorSheetOf(std::string_view formName) {
    // The first call builds all six sheets, whichever form is asked for.
    static const std::array all = {&form41Sheet(), &form44Sheet(), &form7Sheet(),
                                   &form42Sheet(), &form43Sheet(), &form431Sheet()};
    for (const GeneratorSheet* s : all)
        if (s->form.formName == formName) return s;
    return nullptr;
}

std::filesystem::path sabFolder() { return fs::workFolder(); }

std::string cname1Of(const FormPrintRow& row, std::int64_t partRow, bool trimPart) {
    const std::string name(text::trimBlanks(row.cname));
    // With partRow 70 and the name "у тому числі: оплата", the result is "оплата", or " оплата"
    // when trimPart is false. If the row or the opening words do not match, the bold rule below
    // decides.
    if (row.nstr == partRow && name.starts_with(kSubRowName)) {
        const std::string_view part = std::string_view(name).substr(kSubRowName.size());
        return std::string(trimPart ? text::trimBlanks(part) : part);
    }
    return row.lbold ? row.cname : std::string();
}

bool writeSheetData(const GeneratorSheet& sheet, const std::filesystem::path& folder, const db::Table& report,
                    const db::Table& kpkBook, const framework::report::ReportIdentity& id,
                    const print::SettingLookup& setting, int typeClass) {
    std::vector<FormPrintRow> rows = plainPrintRows(sheet.form, report, kpkBook, id);
    // Taken before the heading line goes in, as the list is never empty after that. A report
    // without rows still gets a table, with the heading line as its one record.
    const bool any = !rows.empty();
    FormPrintRow sub{.cname = std::string(kSubRowName), .nstr = sheet.subRow};
    // Zeros for every print field give the heading line the same set of amounts as a real row.
    for (const std::string& f : sheet.form.prints.fields) sub.amounts[f] = 0;
    const auto at =
        std::upper_bound(rows.begin(), rows.end(), sub,
                         [](const FormPrintRow& a, const FormPrintRow& b) { return a.nstr < b.nstr; });
    // The position is kept as an index because the insert invalidates the iterator; the loop below
    // uses it to tell the heading line from report rows.
    const std::size_t subAt = static_cast<std::size_t>(at - rows.begin());
    rows.insert(at, sub);

    const int nl = sheetNl(setting);
    std::vector<SheetRecord> records;
    for (std::size_t i = 0; i < rows.size(); ++i)
        records.push_back({sheet.rowFields(rows[i], nl, i == subAt)});
    writeSheetTable(folder / kSheetData,
                    leadingTexts(sheet, id, kpkNameOf(kpkBook, id.nkpk), setting, typeClass), records,
                    sheet.heading.signaturesAfterCells ? signatureTexts(setting) : SheetTexts{});
    return any;
}

}  // namespace pelt::reports::treasury::prints
