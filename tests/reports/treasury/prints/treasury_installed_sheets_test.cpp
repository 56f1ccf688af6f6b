// Every installed spreadsheet template of the treasury forms filled through the form's sheet print with
// three rows at 30 September and 31 December 2026, monthly and quarterly: each row with its cells, the
// heading line, the caption and no placeholder left.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "reports/treasury/core/treasury_fixture.h"
#include "reports/treasury/prints/generator_sheet.h"
#include "support/filled_template.h"
#include "support/installed_layouts.h"

namespace pelt::reports::treasury::prints {
namespace {

struct SheetCase {
    const GeneratorSheet& (*sheet)();
    std::string title;
    // The row's cells after its name, code and number: "A" the row's amount, "N" the amount unscaled.
    std::vector<std::string> cells;
    int subAfter;  // the heading line "у тому числі:" follows that many rows
    int subZeros;  // and shows as many zeros
    bool monthlyCaption = true;  // a monthly report's caption names the day after; else the period text
    bool shortCaption = false;   // "р." for "року", and on every report
};

// Rows 10, 20, 30 with codes 2110, 2120, 2130; every amount of row r is 101r, NL 1.
TEST(TreasuryInstalledSheets, EverySheetShowsItsRowsAndTheCaption) {
    const std::vector<std::string> a11(11, "A");
    const std::vector<SheetCase> cases = {
        {form41Sheet, "Звіт про надходження і використання коштів, отриманих як плата за послуги", a11, 3, 11},
        {form42Sheet, "Звіт про надходження і використання коштів, отриманих за іншими джерелами власних надходжень",
         std::vector<std::string>(8, "A"), 3, 8},
        {form43Sheet, "Звіт про надходження і використання інших надходжень спеціального фонду",
         std::vector<std::string>(8, "A"), 1, 8},
        {form431Sheet,
         "Звіт про надходження і використання інших надходжень спеціального фонду в іноземній валюті",
         {"N", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A"},
         1,
         15,
         false},
        {form44Sheet,
         "Звіт про надходження і використання коштів, отриманих на виконання програм соціально-економічного "
         "розвитку регіонів",
         std::vector<std::string>(7, "A"), 3, 0},
        {form7Sheet, "Звіт про заборгованість за бюджетними коштами", a11, 2, 0, true, true},
    };
    const std::vector<std::pair<text::Date, std::string>> dates = {{{2026, 9, 30}, "Жовтня 2026"},
                                                                   {{2026, 12, 31}, "Січня 2027"}};
    const int kekvs[] = {2110, 2120, 2220};  // codes of the limit column
    std::set<std::string> rendered;
    for (const SheetCase& c : cases)
        for (const auto& [date, next] : dates)
            for (const std::int64_t mk : {2, 1}) {
                const GeneratorSheet& sheet = c.sheet();
                SCOPED_TRACE(fmt::format("{} {} {}", sheet.templateName, text::toStorageText(date), mk));
                pelt::test::TreasuryDb t;
                for (const db::TableDecl& d : {form7kd(), form7km(), form43(), form431()}) t.addTable(d);
                db::ensureTable(t.db, schema::kpk());
                db::Table kpk(t.db, schema::kpk());
                kpk.insert({{"kpk", pelt::test::kKpk}, {"ckpk", "Освіта"}});
                std::vector<pelt::test::Row> rows;
                for (int r = 1; r <= 3; ++r) {
                    pelt::test::Row row{.nstr = 10 * r, .kekv = kekvs[r - 1]};
                    for (const std::string& f : sheet.form.prints.fields)
                        if (t.table(sheet.form).decl().find(f)) row.cells[f] = std::to_string(101 * r);
                    rows.push_back(row);
                }
                t.add(sheet.form, rows, date, mk);
                std::map<std::string, std::string> settings = {{"NL", "1"},
                                                               {"USTANOVA", "Школа"},
                                                               {"ZVIT_PERIOD", " за 9 місяців 2026 року "},
                                                               {"BOSS_NAME", "Директор"},
                                                               {"BOSS", "Коваленко"}};
                const framework::report::ReportIdentity id{
                    .ddate = date, .nkpk = pelt::test::kKpk, .naditp = 1, .dm = 1, .mk = mk, .tp = 1};
                const std::filesystem::path folder = t.dir / "SAB";
                std::filesystem::create_directories(folder);
                ASSERT_TRUE(writeSheetData(
                    sheet, folder, t.table(sheet.form), kpk, id,
                    [&](std::string_view key) { return settings[std::string(key)]; }, 1));
                const std::vector<std::string> lines =
                    pelt::test::filledTemplateLines(folder / sheet.templateName, rendered);

                const std::string caption =
                    c.shortCaption ? "на 01 " + next + " р."
                    : mk == 2 && c.monthlyCaption ? "на 01 " + next + " року"
                                                   : "за 9 місяців 2026 року";
                std::vector<std::string> expected = {c.title, caption, "Установа: Школа"};
                for (int r = 1; r <= 3; ++r) {
                    std::string line = fmt::format("рядок {}|{}|0{}", 10 * r, kekvs[r - 1], 10 * r);
                    for (const std::string& cell : c.cells)
                        line += "|" + std::to_string(101 * r) + (cell == "A" ? ".00" : "");
                    expected.push_back(line);
                    if (r == c.subAfter) {
                        expected.push_back("у тому числі:" + std::string(c.subZeros ? "||" : ""));
                        for (int z = 0; z < c.subZeros; ++z) expected.back() += "|0.00";
                    }
                }
                expected.insert(expected.end(), {"Директор|____________|Коваленко"});
                pelt::test::expectDocumentLines(sheet.templateName, lines, expected);
            }
    pelt::test::expectListedLayouts(rendered);
}

}  // namespace
}  // namespace pelt::reports::treasury::prints
