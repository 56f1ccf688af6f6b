// The installed layouts and report-generator templates of the benefit application, the income-tax
// declaration and the communal-tax calculation, printed as their windows print them for September and
// December 2026: three rows or more read back whole, the period, the telephone kept whole, no
// placeholder left.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <set>

#include "framework/print/print_service.h"
#include "lotrix/engine/core/report_run.h"
#include "lotrix/engine/core/run_flags.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/fs/program_folder.h"
#include "platform/text/codepage.h"
#include "reports/tax/bol.h"
#include "reports/tax/bol_print.h"
#include "reports/tax/ndsf.h"
#include "reports/tax/prkp.h"
#include "schema/report_schema.h"
#include "support/folder_bytes.h"
#include "support/installed_layouts.h"
#include "support/rendered_layout.h"
#include "support/rtf_text.h"
#include "support/temp_dir.h"

namespace pelt::reports::tax {
namespace {

// For literals in the tests: the parse result is dereferenced unchecked, so the text must be a
// valid decimal.
db::Decimal amt(const char* text) { return *db::Decimal::parse(text); }

// Has brackets, a blank and hyphens, so a print that cuts or reformats the number no longer
// contains it.
constexpr const char* kPhone = "(056) 746-00-00";

// Drops leading and trailing blanks and shortens runs to one: "  a   b " becomes "a b". Just the
// blank character counts; tabs and line ends stay.
std::string squeezed(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (!(c == ' ' && (out.empty() || out.back() == ' '))) out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The rendered text with its hard blanks as blanks, squeezed.
std::string plainText(const std::string& html) {
    std::string text = pelt::test::renderedText(html);
    // Each entity of six characters becomes one blank, and the search can start over because the
    // text gets shorter every time. This has to come before squeezing, or a hard blank beside a
    // normal one would leave two.
    for (auto at = text.find("&nbsp;"); at != std::string::npos; at = text.find("&nbsp;"))
        text.replace(at, 6, " ");
    return squeezed(text);
}

// The lines of a filled RTF template, its tabs as cell ends, blanks squeezed, in UTF-8.
std::vector<std::string> rtfText(const std::filesystem::path& file) {
    std::string rtf = test::readBytes(file);
    // The blank after the control word is part of the pattern, so longer words beginning with the
    // same letters aren't touched. The search goes on from the replaced place, as the new text
    // can't match again.
    for (auto at = rtf.find("\\tab "); at != std::string::npos; at = rtf.find("\\tab ", at))
        rtf.replace(at, 5, "\\cell ");
    std::vector<std::string> lines;
    // The file is in code page 1251 while the expected literals are UTF-8, so each line is
    // converted before it is compared.
    for (const std::string& line : test::rtfLines(rtf)) lines.push_back(squeezed(text::fromCp1251(line)));
    return lines;
}

// The rows of a filled spreadsheet template, their cells joined by " | "; a workbook that is no XML
// fails the test.
std::vector<std::string> workbookRows(const std::filesystem::path& file) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(file.c_str());
    // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value.
    // After a failed load the caller's row checks report missing lines as well.
    EXPECT_TRUE(parsed) << file << ": " << parsed.description() << " at " << parsed.offset;
    std::vector<std::string> rows;
    // The query finds the rows of all sheets, so one list holds part 1 and part 2 of the benefit
    // workbook. pugixml compares names as written, without resolving namespaces, so plain "Row" is
    // enough for unprefixed elements.
    for (const pugi::xpath_node& row : doc.select_nodes("//Row")) {
        std::string line;
        bool first = true;
        for (const pugi::xml_node cell : row.node().children("Cell")) {
            // A cell without Data gives an empty string and still gets its separator. That is how
            // the total row, which has no code, becomes "| Разом | X | 465.75" once its leading
            // blank is squeezed away.
            line += (first ? "" : " | ") + std::string(cell.child("Data").text().get());
            first = false;
        }
        rows.push_back(squeezed(line));
    }
    return rows;
}

// The whole line must be equal; a row with a cell missing or added doesn't count as found.
bool holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::ranges::find(lines, line) != lines.end();
}

// Members are declared in the order they depend on each other: the folder first, then the database
// inside it.
struct OtherTaxLayouts : ::testing::Test {
    test::TempDir dir;
    db::Container db{dir / "kazna.db", db::OpenMode::OpenOrCreate};
    // Collects the names of the layouts and templates a test has used. It is a set, so the second
    // date adds nothing new, and it is checked once after the loop.
    std::set<std::string> printed;
    db::Table make(const db::TableDecl& decl) {
        db::ensureTable(db, decl);
        return db::Table(db, decl);
    }
};

// For each date a new application is created, filled, printed through two layouts and then run
// through five report templates. All of them must show the same rows.
TEST_F(OtherTaxLayouts, TheBenefitApplicationPrintsEveryRowInItsLayoutsAndTemplates) {
    db::Table heads = make(bolMainTable()), part1 = make(bolAdd1Table()), part2 = make(bolAdd2Table());
    db::Table book = make(*schema::reportSchema().find("bol_spr"));
    const BenefitTables tables{heads, part1, part2, book};
    // Only the first entry spells out std::pair, which fixes the element type for the others. The
    // entry with the empty code is the total row.
    for (const auto& [code, name] : {std::pair{"1", "Тимчасова непрацездатність"},
                                     {"2", "Вагітність та пологи"},
                                     {"3", "Поховання"},
                                     {"", "Разом"}})
        book.insert(db::FieldValues{{"nstr", code}, {"cname", name}});
    // The templates are copied because the output is written next to them, and the installed
    // folder must stay as it is. The folder has to exist first, since copy_file doesn't create it.
    const std::filesystem::path sab = dir / "SAB";
    std::filesystem::create_directories(sab);
    for (const char* t : {"boln.sab", "boln1.sab", "boln2.sab", "boln.sbx", "boln_rus.sbx"})
        std::filesystem::copy_file(fs::programFolder() / "SAB" / t, sab / t);
    const BenefitPrintSettings s{.fondName = "Фонд соціального страхування",
                                 .bossName = "Керівник",
                                 .boss = "Іваненко",
                                 .buhName = "Головний бухгалтер",
                                 .buh = "Петрова"};
    for (const pelt::test::HeadingDate& day : pelt::test::kHeadingDates) {
        SCOPED_TRACE(text::toStorageText(day.date));
        // The period runs from the first of the month to the heading date, which gives the
        // "01.09.2026 по 30.09.2026" expected below.
        const text::Date from{day.date.year, day.date.month, 1};
        const std::int64_t recno = createBenefit(tables, from, day.date);
        // Each date has its own application and key, so the rows of September don't turn up in the
        // December print.
        const std::string key(heads.get(recno)->operator[]("pkey").text());
        // Stores the payer's details in the head. It comes before the print data is built, which
        // reads the head again by its record number.
        takeBenefitHeader(heads, recno, {.rName = "Університет", .edrpou = "02070987", .telef = kPhone});
        // Part 1: 7 days and 120.50, 14 days and 300, the cross and 45.25; the total row sums the amounts,
        // 465.75, its days crossed.
        const char* const sums[][2] = {{"7", "120.50"}, {"14", "300"}, {"-1", "45.25"}};
        // createBenefit has already laid out the rows in book order. The first three get amounts
        // here; the fourth, the total, is left to totalPart1. The -1 in the days column is the
        // value printed as X.
        const std::vector<db::Record> rows1 = benefitRows(part1, key);
        for (std::size_t r = 0; r < 3; ++r)
            part1.update(rows1[r].recno(), {{"n1", amt(sums[r][0])}, {"n2", amt(sums[r][1])}});
        // Has to follow the updates, because it sums the stored amounts: 120.50 + 300 + 45.25 =
        // 465.75.
        totalPart1(part1, key);
        const char* const people[] = {"Петренко", "Сидоренко", "Коваль"};
        // The figures grow with p so that no two people share a row: p = 0 gives document
        // АА123450, 5 days of which 3 in n6, and amounts of 100 and 60; p = 2 gives 7, 5, 300 and
        // 180. The end date puts a zero before p + 5, which works while that is a single digit.
        // The dates stay in September for both months, as n4 is plain text.
        for (int p = 0; p < 3; ++p)
            part2.update(addPart2Row(part2, key),
                         {{"nstr", std::to_string(p + 1)},
                          {"cname", people[p]},
                          {"n1", "АА12345" + std::to_string(p)},
                          {"n2", "ЛН-" + std::to_string(p + 1)},
                          {"n3", db::Decimal(1)},
                          {"n4", "01.09.2026 - 0" + std::to_string(p + 5) + ".09.2026"},
                          {"n5", db::Decimal(p + 5)},
                          {"n6", db::Decimal(p + 3)},
                          {"n7", db::Decimal(100 * (p + 1))},
                          {"n8", db::Decimal(60 * (p + 1))}});
        const std::string period = day.date.month == 9 ? "за період з 01.09.2026 по 30.09.2026"
                                                       : "за період з 01.12.2026 по 31.12.2026";
        // The head and the rows are read again here, so the job holds the header and total stored
        // above and not the earlier copies.
        const print::PrintJob bol1{.layout = "bol1",
                                   .tables = bol1Print(heads, *heads.get(recno), benefitRows(part1, key), s)};
        pelt::test::expectPrintedJob(bol1, day, false,
                                     {{"Тимчасова непрацездатність", {"1", "7", "120.50"}},
                                      {"Вагітність та пологи", {"2", "14", "300.00"}},
                                      {"Поховання", {"3", "X", "45.25"}},
                                      {"Разом", {"X", "465.75"}}},
                                     printed);
        const std::string text1 = plainText(print::renderPrint(bol1, print::programRepFolder()).html);
        // The telephone is looked for together with its label, so the number must stand whole and
        // in the right place.
        for (const std::string& shown :
             {period, std::string("Університет"), std::string("Телефон: ") + kPhone})
            EXPECT_NE(text1.find(shown), std::string::npos) << shown << "\n" << text1;
        const print::PrintJob bol2{.layout = "bol2",
                                   .tables = bol2Print(part2, benefitRows(part2, key), 1, s)};
        // Days and amounts print with two decimals, the cause in n3 without. The period text n4
        // isn't among these cells; the template lines below check it.
        pelt::test::expectPrintedJob(
            bol2, day, false,
            {{"Петренко", {"1", "АА123450", "ЛН-1", "1", "5.00", "3.00", "100.00", "60.00"}},
             {"Сидоренко", {"2", "АА123451", "ЛН-2", "1", "6.00", "4.00", "200.00", "120.00"}},
             {"Коваль", {"3", "АА123452", "ЛН-3", "1", "7.00", "5.00", "300.00", "180.00"}}},
            printed);

        // The report generator's tables, then each template filled beside them.
        writeBoln1(sab / "boln1.dbf", *heads.get(recno), benefitRows(part1, key), s);
        writeBoln(sab / "boln.dbf", benefitRows(part2, key), s);
        // The same strings serve the RTF and the spreadsheet output, since both readers return
        // cells joined by " | " with blanks squeezed.
        const std::vector<std::string> part2Lines = {
            "1 | Петренко | АА123450 | ЛН-1 | 1 | 01.09.2026 - 05.09.2026 | 5.00 | 3.00 | 100.00 | 60.00",
            "2 | Сидоренко | АА123451 | ЛН-2 | 1 | 01.09.2026 - 06.09.2026 | 6.00 | 4.00 | 200.00 | 120.00",
            "3 | Коваль | АА123452 | ЛН-3 | 1 | 01.09.2026 - 07.09.2026 | 7.00 | 5.00 | 300.00 | 180.00"};
        const std::vector<std::string> part1Lines = {"1 | Тимчасова непрацездатність | 7 | 120.50",
                                                     "2 | Вагітність та пологи | 14 | 300.00",
                                                     "3 | Поховання | X | 45.25", "| Разом | X | 465.75"};
        // Pairs each template with the output it produces and the lines to look for. The .sab
        // templates give RTF with one part each; the .sbx ones give a workbook with both.
        const struct {
            const char* name;
            const char* output;
            std::vector<std::string> lines;
        } templates[] = {
            {"boln.sab", "boln.rtf", part2Lines},         {"boln1.sab", "boln1.rtf", part1Lines},
            {"boln2.sab", "boln2.rtf", part1Lines},       {"boln.sbx", "boln.xml", part1Lines},
            {"boln_rus.sbx", "boln_rus.xml", part1Lines},
        };
        for (const auto& t : templates) {
            SCOPED_TRACE(t.name);
            printed.insert(t.name);
            // Removes the result of the previous date, so that a run that writes nothing can't
            // pass on an old file. On the first date there is nothing to remove, which isn't an
            // error.
            std::filesystem::remove(sab / t.output);
            // The flags make the engine work in the template's folder, where the tables were
            // written and where the output is read below, and keep it from opening the result.
            lotrix::GenerateFromTemplate((sab / t.name).string(),
                                         lotrix::kWorkInTemplateFolder | lotrix::kDoNotOpenOutput, {});
            const bool workbook = std::string_view(t.output).ends_with(".xml");
            const std::vector<std::string> lines =
                workbook ? workbookRows(sab / t.output) : rtfText(sab / t.output);
            // The joined text serves the failure messages and the placeholder check. The lines are
            // looked up one by one, so extra headings between them do no harm.
            std::string all;
            for (const std::string& l : lines) all += l + "\n";
            for (const std::string& line : t.lines) EXPECT_TRUE(holds(lines, line)) << line << "\n" << all;
            if (workbook)
                for (const std::string& line : part2Lines)
                    EXPECT_TRUE(holds(lines, line)) << line << "\n" << all;
            // The helper returns an empty string when no placeholder is left; otherwise the
            // failure shows the one it found.
            EXPECT_EQ(pelt::test::leftPlaceholder(all), "") << all;
        }
    }
    // After both dates, so that the set covers the two layouts and the five templates together.
    pelt::test::expectListedLayouts(printed);
}

// Handles two separate reports in one loop, the declaration first and then the communal-tax
// calculation, because they use the same dates and telephone.
TEST_F(OtherTaxLayouts, TheIncomeTaxAndCommunalTaxPrintsShowTheirRowsPeriodAndWholeTelephone) {
    db::Table heads = make(ndsfMainTable()), rows = make(ndsfAddTable());
    db::Table book = make(*schema::reportSchema().find("ndsf_spr"));
    for (const auto& [code, name] :
         {std::pair{"01", "Нараховано доходу"}, {"02", "Утримано податку"}, {"03", "Перераховано"}})
        book.insert(db::FieldValues{{"nstr", code}, {"gr", db::Decimal(1)}, {"cname", name}});
    const IncomeTaxTables tables{heads, rows, book};
    // The same org goes into the creation of the report and into its print data.
    const IncomeTaxOrg org{.rName = "Університет",
                           .card = IncomeTaxOrg::Card{"вул. Січова, 5", kPhone, "49005", "056"},
                           .kodDpi = "2650",
                           .dpi = "ДПІ у м. Дніпро"};
    db::Table prkp = make(prkpTable());
    for (const pelt::test::HeadingDate& day : pelt::test::kHeadingDates) {
        SCOPED_TRACE(text::toStorageText(day.date));
        const std::int64_t recno =
            createIncomeTax(tables, {day.date.year, day.date.month, 1}, day.date, 0, org);
        const std::string key(heads.get(recno)->operator[]("pkey").text());
        // The counter starts again for each date, so the rows in book order always get 1000, 2000
        // and 3000.
        int n = 0;
        for (const db::Record& r : incomeTaxRows(rows, key))
            rows.update(r.recno(), {{"summe", db::Decimal(1000 * ++n)}});
        const print::PrintJob ndsf{.layout = "ndsf",
                                   .tables = incomeTaxPrint(tables, *heads.get(recno), org)};
        pelt::test::expectPrintedJob(ndsf, day, false,
                                     {{"Нараховано доходу", {"01", "1000.00"}},
                                      {"Утримано податку", {"02", "2000.00"}},
                                      {"Перераховано", {"03", "3000.00"}}},
                                     printed);
        // Two branches are enough, as the heading dates fall in September and December.
        const std::string month = day.date.month == 9 ? "09" : "12";
        const std::string text = plainText(print::renderPrint(ndsf, print::programRepFolder()).html);
        for (const std::string& shown : {"2 Звітний (податковий) період: " + month + " (місяць) 2026 (рік)",
                                         std::string("телефон: ") + kPhone})
            EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;

        // The totals are stored by hand, not calculated, but they fit the form: 10 x 17 = 170, and
        // 10 percent of that is 17. Telephone and fax get the same number, so the line checked
        // below must contain it twice.
        const std::int64_t calc =
            prkp.insert(db::FieldValues{{"ddate", db::DateText{text::toStorageText(day.date)}},
                                        {"cname", "Університет"},
                                        {"txt6", kPhone},
                                        {"txt7", kPhone},
                                        {"n1", db::Decimal(10)},
                                        {"n2", amt("17")},
                                        {"n3", amt("170")},
                                        {"n4", amt("10")},
                                        {"n5", amt("17")}});
        const print::PrintJob communal{.layout = "prkp", .tables = {prkpPrintCopy(prkp, *prkp.get(calc))}};
        // The head count in row 01 prints as a whole number, the other rows with two decimals.
        pelt::test::expectPrintedJob(communal, day, false,
                                     {{"Кількісний склад працівників", {"01", "10"}},
                                      {"Неоподатковуванний мінімум", {"02", "17.00"}},
                                      {"Річний фонд оплати праці", {"03", "170.00"}},
                                      {"Ставка комунального податку", {"04", "10.00"}},
                                      {"Нараховано податку за базовий", {"05", "17.00"}}},
                                     printed);
        const std::string prkpText = plainText(print::renderPrint(communal, print::programRepFolder()).html);
        // Here the period is the month's name and the year, taken from ddate.
        const std::string period = day.date.month == 9 ? "за Вересень 2026" : "за Грудень 2026";
        for (const std::string& shown : {period, std::string("Телефон: ") + kPhone + " Факс: " + kPhone})
            EXPECT_NE(prkpText.find(shown), std::string::npos) << shown << "\n" << prkpText;
    }
    pelt::test::expectListedLayouts(printed);
}

}  // namespace
}  // namespace pelt::reports::tax
