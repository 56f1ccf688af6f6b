// Every installed template of the branch prints filled through the print with three rows at 30 September
// and 31 December 2026, with the report's signatures and without: each row with its cells, the heading's
// period and no placeholder left.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "branch_fixture.h"
#include "print_fixture.h"
#include "reports/branch/prints/brand_prints.h"
#include "reports/branch/prints/cost_prints.h"
#include "reports/branch/prints/planned_cost_prints.h"
#include "reports/branch/prints/tep_prints.h"
#include "support/filled_template.h"
#include "support/installed_layouts.h"
#include "support/recording_messages.h"

namespace pelt::reports::branch {
namespace {

using test::amount;
using test::day;
using test::put;

// One report date with the texts expected for it. They are written out as literals, so the wording
// the prints compute is compared with something independent of it.
struct Dated {
    text::Date date;
    std::string caption;   // of the period from January to the date
    std::string quartet;   // the year's cumulative period
    std::string lastYear;  // the date a year back
};
// One date within the year and one at its end, because the wording differs: 30 September is told
// in months, 31 December by the year alone.
const Dated kDates[] = {
    {{2026, 9, 30}, "за 9 місяців 2026 року", "9 місяців 2026 року", "2025-09-30"},
    {{2026, 12, 31}, "за 2026 рік", "2026 рік", "2025-12-31"},
};

// Cells are separated by "|", so the name stands in the fourth cell, and the small captions of the
// second line fall under the second and fourth. The brand prints use a shorter form, built in
// their own test.
const std::vector<std::string> kSignatureLines = {"Директор|||Коваленко О. П.",
                                                  "|(підпис)||(прізвище, ім'я, по батькові)"};

// Shared ground for the three print tests. The test framework makes a new object for each test, so
// folder names have to be unique only within one test, and the set of rendered templates starts
// empty each time.
class BranchInstalledTemplates : public ::testing::Test {
protected:
    // rootName and parentName hold the same text, so a heading that shows it does not tell which
    // of the two was printed. The output folder is the same on each call, so a test that passes
    // this context to several prints reads each result before it starts the next one.
    BranchPrintContext context(bool signatures) {
        return {.sabFolder = dir / "SAB",
                .ownName = "Шахта",
                .ustanova = "Шахта Північна",
                .rootName = "Об'єднання",
                .parentName = "Об'єднання",
                .signatures = signatures ? std::vector<Signature>{{"Директор", "Коваленко О. П."}}
                                         : std::vector<Signature>{}};
    }
    // The set goes along with each template and is what expectListedLayouts checks once the loops
    // of a test are done.
    std::vector<std::string> filled(const std::filesystem::path& templ) {
        return pelt::test::filledTemplateLines(templ, rendered);
    }

    // Three subordinates "Шахта 1" to "Шахта 3", each with a branch database filled by `fill`.
    BranchPrintContext withSubordinates(const std::string& tag,
                                        const std::function<void(db::Container&, int)>& fill) {
        // The context is built without signatures, so a consolidated print that takes it whole
        // shows none, even in a run whose own report is signed.
        BranchPrintContext parent = context(false);
        for (int r = 1; r <= 3; ++r) {
            // The tag keeps the folders of different runs apart: "c91" gives c911, c912 and c913.
            // A tag used twice in one test would build a second database in the same folder.
            const std::string key = fmt::format("{}{}", tag, r);
            test::BranchFolder sub(dir / key);
            fill(sub.db(), r);
            // Closed before the print, which is handed the subordinate's folder and not this open
            // database.
            sub.close();
            parent.subordinates.push_back(
                {.key = key, .name = fmt::format("Шахта {}", r), .folder = dir / key, .reportDb = {}});
        }
        return parent;
    }

    pelt::test::TempDir dir;
    pelt::test::ScopedMessages messages;
    std::set<std::string> rendered;
    std::vector<std::string> document;  // of the template run last
    // File name of that same template. The brand test's run callback sets both, so they have to be
    // read before the next print overwrites them.
    std::string name;
};

// Section s (1 to 3) holds rows 10s+1 .. 10s+3; row n plans 10n, reports 11n, and reported 5n a year back.
// Row 12 prints whole numbers.
TEST_F(BranchInstalledTemplates, EveryIndicatorsTemplateShowsItsRowsAndThePeriod) {
    // Four runs, each date with and without signatures. The trace names the run in a failure
    // message, since the same checks repeat in all of them.
    for (const Dated& at : kDates)
        for (const bool signatures : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", text::toStorageText(at.date), signatures));
            // Month and signature flag make the folder unique: org91 and org90 for September,
            // org121 and org120 for December.
            test::BranchFolder org(dir / fmt::format("org{}{}", at.date.month, int(signatures)));
            const std::string date = text::toStorageText(at.date);
            for (int s = 1; s <= 3; ++s)
                for (int n = 10 * s + 1; n <= 10 * s + 3; ++n) {
                    const std::string key = fmt::format("K{}", n);
                    put(org.db(), "tep_spr",
                        {{"pkey", key},
                         {"nstr", n},
                         {"tp", s},
                         {"kod", fmt::format("{:02}", n)},
                         {"cname", fmt::format("Показник {}", n)},
                         {"edizm", "т"}});
                    put(org.db(), "tep_zvit",
                        {{"tep_spr", key},
                         {"nstr", n},
                         {"datvz", day(date.c_str())},
                         {"sum_plan", db::Decimal(10 * n)},
                         {"sum_zvit", db::Decimal(11 * n)}});
                    // The row of a year back carries just the reported value. It has to land in
                    // the first value column, ahead of the plan, although it is stored after the
                    // current row.
                    put(org.db(), "tep_zvit",
                        {{"tep_spr", key}, {"datvz", day(at.lastYear.c_str())}, {"sum_zvit", db::Decimal(5 * n)}});
                }
            // The answers are set again before each print call, so no run depends on what an
            // earlier print left of them.
            messages->answers = {false};
            // One template comes back for each section, in section order, which is why the checks
            // below can pair templates[i] with expected[i].
            const std::vector<std::filesystem::path> templates =
                printIndicatorsPeriod(org.db(), at.date, {{2026, 1, 1}, at.date}, context(signatures));
            ASSERT_EQ(templates.size(), 3u);
            // The heading and the period stand on the first section's page alone; the other two
            // open with their section title.
            std::vector<std::vector<std::string>> expected = {
                {"Техніко-економічні показники", "Об'єднання по Шахта Північна", at.caption, "Розділ 1"},
                {"Розділ 2"},
                {"Розділ 3"}};
            // Row 11 gives "11|Показник 11|т|55.00||110.00||121.00", and row 12 gives "12|Показник
            // 12|т|60||120||132". The values are the year back, the plan and the report, in that
            // order.
            for (int s = 1; s <= 3; ++s)
                for (int n = 10 * s + 1; n <= 10 * s + 3; ++n)
                    expected[s - 1].push_back(fmt::format(fmt::runtime(n == 12 ? "{:02}|Показник {}|т|{}||{}||{}"
                                                                 : "{:02}|Показник {}|т|{}.00||{}.00||{}.00"),
                                                          n, n, 5 * n, 10 * n, 11 * n));
            // Signatures close the whole report, so they follow the third section and not each
            // page.
            if (signatures) expected[2].insert(expected[2].end(), kSignatureLines.begin(), kSignatureLines.end());
            for (std::size_t i = 0; i < 3; ++i)
                pelt::test::expectDocumentLines(templates[i].filename().string(), filled(templates[i]),
                                                expected[i]);

            // The same rows as the subordinates' print shows them, one subordinate per row of section 1.
            BranchPrintContext parent = context(false);
            // Built by hand rather than with withSubordinates; each subordinate gets one indicator
            // in each of the three sections, and its values depend on r alone.
            for (int r = 1; r <= 3; ++r) {
                const std::string key = fmt::format("s{}{}{}", at.date.month, int(signatures), r);
                test::BranchFolder sub(dir / key);
                for (int s = 1; s <= 3; ++s) {
                    put(sub.db(), "tep_spr",
                        {{"pkey", "X" + std::to_string(s)},
                         {"nstr", s},
                         {"tp", s},
                         {"cname", fmt::format("Показник {}", s)}});
                    // Neither a unit nor a row of a year back is stored, so two empty cells follow
                    // the subordinate's name in the expected line, as in "1|Показник 1|Шахта
                    // 2|||20.00||22.00".
                    put(sub.db(), "tep_zvit",
                        {{"tep_spr", "X" + std::to_string(s)},
                         {"datvz", day(date.c_str())},
                         {"sum_plan", db::Decimal(10 * r)},
                         {"sum_zvit", db::Decimal(11 * r)}});
                }
                sub.close();
                parent.subordinates.push_back(
                    {.key = key, .name = fmt::format("Шахта {}", r), .folder = dir / key, .reportDb = {}});
            }
            messages->answers = {false};
            const auto svod = printIndicatorsSubordinates(org.db(), at.date, parent);
            ASSERT_TRUE(svod);
            std::vector<std::string> lines = {"Техніко-економічні показники по підзвітних організаціях",
                                              "Шахта Північна", "за " + at.quartet};
            // Rows are grouped by section, and within a section the subordinates follow in the
            // order they were added to the context.
            for (int s = 1; s <= 3; ++s) {
                lines.push_back(fmt::format("Розділ {}", s));
                for (int r = 1; r <= 3; ++r)
                    lines.push_back(
                        fmt::format("{}|Показник {}|Шахта {}|||{}.00||{}.00", s, s, r, 10 * r, 11 * r));
            }
            pelt::test::expectDocumentLines("tep_svod.sab", filled(*svod), lines);
        }
    // Checked after all four runs, when the set covers both the period print and the subordinates'
    // print.
    pelt::test::expectListedLayouts(rendered);
}

// The cost kinds 10, 11, 12 of section 0: kind r plans 100r (40r variable, 60r fixed) and spends 10r
// (4r, 6r); the shares are 40 and 60. The planned cost rows 10, 20, 30 hold 10r, 6r, 4r.
TEST_F(BranchInstalledTemplates, EveryCostTemplateShowsItsRowsAndThePeriod) {
    // Names as stored. The print replaces the first one with a caption in capitals, as the
    // expected lines show.
    const char* const names[] = {"Повна", "Матеріали", "Паливо"};
    for (const Dated& at : kDates)
        for (const bool signatures : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", text::toStorageText(at.date), signatures));
            const std::string tag = fmt::format("{}{}", at.date.month, int(signatures));
            test::BranchFolder org(dir / ("org" + tag));
            const std::string date = text::toStorageText(at.date);
            const std::string shown = text::toDayMonthYear(at.date);
            put(org.db(), "zatr_gr_spr", {{"pkey", "G0"}, {"tp", 0}, {"nstr", 1}, {"cname", "Група"}});
            for (int r = 1; r <= 3; ++r) {
                const std::string key = fmt::format("Z{}", 9 + r);
                // The stored number "1" prints as "1.", while "1.1" and "1.2" print unchanged, so
                // the expected lines treat the first row apart.
                put(org.db(), "zatr_spr",
                    {{"pkey", key},
                     {"zatr_gr", "G0"},
                     {"nstr", 9 + r},
                     {"cname", names[r - 1]},
                     {"np", r == 1 ? std::string("1") : fmt::format("1.{}", r - 1)}});
                // No shares are stored; the print has to work them out from these sums. For r = 2
                // that is 80 of 200, or 40.0, and 120 of 200, or 60.0.
                put(org.db(), "zatr_vuz",
                    {{"zatr_spr", key},
                     {"datvz", day(date.c_str())},
                     {"psum_all", db::Decimal(100 * r)},
                     {"psum_zmin", db::Decimal(40 * r)},
                     {"psum_post", db::Decimal(60 * r)},
                     {"fsum_all", db::Decimal(10 * r)},
                     {"fsum_zmin", db::Decimal(4 * r)},
                     {"fsum_post", db::Decimal(6 * r)}});
            }
            messages->answers = {false};
            const auto cost = printCostPeriod(org.db(), {{2026, 1, 1}, at.date}, context(signatures));
            ASSERT_TRUE(cost);
            std::vector<std::string> lines = {"Розрахунок витрат " + at.caption, "Шахта Об'єднання",
                                              "період з 01/01/2026 по " + shown};
            // For r = 2 the line is
            // "1.1|Матеріали|200.0|80.0|40.0|120.0|60.0|20.0|8.0|40.0|12.0|60.0": planned total,
            // variable part with share, fixed part with share, then the same five for the spent
            // sums.
            for (int r = 1; r <= 3; ++r)
                lines.push_back(fmt::format("{}|{}|{}.0|{}.0|40.0|{}.0|60.0|{}.0|{}.0|40.0|{}.0|60.0",
                                            r == 1 ? std::string("1.") : fmt::format("1.{}", r - 1),
                                            r == 1 ? "ПОВНА СОБІВАРТІСТЬ" : names[r - 1], 100 * r, 40 * r,
                                            60 * r, 10 * r, 4 * r, 6 * r));
            if (signatures) lines.insert(lines.end(), kSignatureLines.begin(), kSignatureLines.end());
            pelt::test::expectDocumentLines(cost->filename().string(), filled(*cost), lines);

            // Each subordinate stores one cost kind, in a group of section 2, with totals but no
            // variable or fixed parts. The cells between plan and spending therefore stay empty:
            // subordinate 2 gives "30|Зарплата|Шахта 2|10.00|||||14.00".
            const BranchPrintContext costParent = withSubordinates("c" + tag, [&](db::Container& db, int r) {
                put(db, "zatr_gr_spr", {{"pkey", "GA"}, {"tp", 2}, {"cname", "Адмін"}});
                put(db, "zatr_spr", {{"pkey", "ZA"}, {"zatr_gr", "GA"}, {"nstr", 30}, {"cname", "Зарплата"}});
                put(db, "zatr_vuz",
                    {{"zatr_spr", "ZA"},
                     {"nstr", 30},
                     {"datvz", day(date.c_str())},
                     {"psum_all", db::Decimal(5 * r)},
                     {"fsum_all", db::Decimal(7 * r)}});
            });
            messages->answers = {false};
            const auto costSvod = printCostSubordinates(org.db(), at.date, costParent);
            ASSERT_TRUE(costSvod);
            lines = {"Витрати по підзвітних організаціях на " + shown, "Шахта Північна"};
            for (int r = 1; r <= 3; ++r)
                lines.push_back(fmt::format("30|Зарплата|Шахта {}|{}.00|||||{}.00", r, 5 * r, 7 * r));
            pelt::test::expectDocumentLines("zatr_svod.sab", filled(*costSvod), lines);

            const char* const planned[] = {"Витрати", "Обсяг", "Ціна"};
            for (int r = 1; r <= 3; ++r) {
                const std::string key = fmt::format("P{}", 10 * r);
                // nstr and num differ on purpose of the check: the period print shows num, so the
                // row with nstr 20 begins with 2 and reads "2|Обсяг|грн.|20.00|12.00|8.00".
                put(org.db(), "zatr_plan",
                    {{"pkey", key},
                     {"nstr", 10 * r},
                     {"num", std::to_string(r)},
                     {"cname", planned[r - 1]},
                     {"edizm", "грн."}});
                put(org.db(), "zatr_plan_vuz",
                    {{"zatr_plan_id", key},
                     {"datvz", day(date.c_str())},
                     {"n1", db::Decimal(10 * r)},
                     {"n2", db::Decimal(6 * r)},
                     {"n3", db::Decimal(4 * r)}});
            }
            messages->answers = {false};
            // The result is used directly as a path, unlike that of the other three prints in this
            // test, which can be empty and is asserted first.
            const auto plan = printPlannedCostPeriod(org.db(), {{2026, 1, 1}, at.date}, context(signatures));
            lines = {"Розрахунок планової повної собівартості вугільної продукції", "Об'єднання", "Шахта",
                     at.caption};
            for (int r = 1; r <= 3; ++r)
                lines.push_back(fmt::format("{}|{}|грн.|{}.00|{}.00|{}.00", r, planned[r - 1], 10 * r, 6 * r, 4 * r));
            if (signatures) lines.insert(lines.end(), kSignatureLines.begin(), kSignatureLines.end());
            pelt::test::expectDocumentLines(plan.filename().string(), filled(plan), lines);

            // These rows have no num, and the consolidated print shows nstr instead. The fifth
            // cell numbers the subordinates: the second one gives "10|Витрати|грн.|Шахта
            // 2|2|10.00".
            const BranchPrintContext planParent = withSubordinates("p" + tag, [&](db::Container& db, int r) {
                put(db, "zatr_plan", {{"pkey", "P10"}, {"nstr", 10}, {"cname", "Витрати"}, {"edizm", "грн."}});
                put(db, "zatr_plan_vuz",
                    {{"zatr_plan_id", "P10"}, {"datvz", day(date.c_str())}, {"n1", db::Decimal(5 * r)}});
            });
            messages->answers = {false};
            const auto planSvod = printPlannedCostSubordinates(org.db(), at.date, planParent);
            ASSERT_TRUE(planSvod);
            // This print words the period in its own way, with the year last and no "року", so the
            // ready captions of the date can't be reused here.
            lines = {"Розрахунок планової повної собівартості вугільної продукції по підзвітних організаціях",
                     at.date.month == 12 ? "за рік 2026" : "за 9 місяців 2026"};
            for (int r = 1; r <= 3; ++r)
                lines.push_back(fmt::format("10|Витрати|грн.|Шахта {}|{}|{}.00", r, r, 5 * r));
            pelt::test::expectDocumentLines("zatr_plan_svod.sab", filled(*planSvod), lines);
        }
    pelt::test::expectListedLayouts(rendered);
}

// Section titles in the order the brand print shows them. The first is the one whose value columns
// the test data fills.
const char* const kBrandSections[] = {"Видобуток", "Переробка", "Готова вугільна продукція",
                                     "Товарна вугільна продукція", "ВТП", "Перевірка"};

// Brand rows 1, 2, 3 at print positions 10, 20, 30; row r plans a mined volume of 10r, yields 12r, and
// yielded 7r in the same quarter a year back; subordinate f holds f times as much. The other sections
// stay empty.
TEST_F(BranchInstalledTemplates, EveryBrandTemplateShowsItsRowsAndThePeriod) {
    for (const Dated& at : kDates)
        for (const bool signatures : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", text::toStorageText(at.date), signatures));
            const std::string tag = fmt::format("{}{}", at.date.month, int(signatures));
            const std::string date = text::toStorageText(at.date);
            // Fills the organisation's own database with factor 1 and subordinate f with factor f,
            // so both prints are checked against the same rows. The keys M1 to M3 can repeat
            // because each call writes to a different database.
            const auto fill = [&](db::Container& db, int factor) {
                for (int r = 1; r <= 3; ++r) {
                    const std::string key = fmt::format("M{}", r);
                    // The two numbers differ so that the check can tell them apart: the printed
                    // line begins with nstr_plan, so "Марка 2" is shown under 20 and not under 2.
                    db::Table::stored(db, "marka_spr")
                        .insert({{"pkey", key},
                                 {"nstr", db::Decimal(r)},
                                 {"nstr_plan", db::Decimal(10 * r)},
                                 {"cname", fmt::format("Марка {}", r)}});
                    db::Table::stored(db, "marka_vuz")
                        .insert({{"marka_spr", key},
                                 {"datvz", day(date.c_str())},
                                 {"nstr", r},
                                 {"v_p_obsyag", db::Decimal(10 * r * factor)},
                                 {"v_f_obsyag", db::Decimal(12 * r * factor)}});
                    db::Table::stored(db, "marka_vuz")
                        .insert({{"marka_spr", key},
                                 {"datvz", day(at.lastYear.c_str())},
                                 {"nstr", r},
                                 {"v_f_obsyag", db::Decimal(7 * r * factor)}});
                }
            };
            test::BranchFolder org(dir / ("org" + tag));
            fill(org.db(), 1);
            // The brand prints hand each template to the run callback instead of returning its
            // path. The callback captures the fixture and is kept in the request, so it also
            // serves the subordinates' print further down.
            BrandPrintRequest request{.sabFolder = dir / ("SAB" + tag),
                                       .isRoot = false,
                                       .ustanova = "Шахта",
                                       .rootName = "Об'єднання",
                                       .signatures = context(signatures).signatures,
                                       .run = [&](const std::filesystem::path& templ) {
                                           document = filled(templ);
                                           name = templ.filename().string();
                                       }};
            // The folder is made before the print here; the other two tests pass a folder they
            // have not created.
            std::filesystem::create_directories(request.sabFolder);
            messages->answers = {false};
            ASSERT_TRUE(printBrandPeriod(org.db(), at.date, {{2026, 1, 1}, at.date}, request));
            // Builds the expected document for both prints. A consolidated one has three lines per
            // brand, one for each subordinate, and the subordinate's name in the second cell.
            const auto expected = [&](const std::vector<std::string>& heading, bool consolidated) {
                std::vector<std::string> lines;
                for (const char* section : kBrandSections) {
                    // The last heading line belongs below the section title and the rest above it,
                    // so heading must hold at least one line. The whole block repeats for each of
                    // the six sections.
                    lines.insert(lines.end(), heading.begin(), heading.end() - 1);
                    lines.push_back(std::string("Аналіз показників виробництва - ") + section);
                    lines.push_back(heading.back());
                    for (int r = 1; r <= 3; ++r)
                        for (int f = 1; f <= (consolidated ? 3 : 1); ++f) {
                            const std::string lead = consolidated
                                                         ? fmt::format("{}|Шахта {}|Марка {}", 10 * r, f, r)
                                                         : fmt::format("{}|Марка {}", 10 * r, r);
                            // Comparing pointers is enough, because section is taken from this
                            // same array. With r = 2 and f = 3 the first section gives "20|Шахта
                            // 3|Марка 2|42.00|60.00||72.00"; the other sections show just the
                            // leading cells.
                            lines.push_back(section == kBrandSections[0]
                                                ? fmt::format("{}|{}.00|{}.00||{}.00", lead, 7 * r * f,
                                                              10 * r * f, 12 * r * f)
                                                : lead);
                        }
                    // Here the signature follows each section, on one line with a single empty
                    // cell before the name.
                    if (signatures) lines.push_back("Директор||Коваленко О. П.");
                }
                return lines;
            };
            pelt::test::expectDocumentLines(name, document,
                                            expected({"Об'єднання", "по Шахта", at.caption}, false));
            // Takes just the list of subordinates from the helper's context. The request keeps its
            // own signatures, so a signed run expects them in the consolidated print as well.
            request.subordinates =
                withSubordinates("b" + tag, [&](db::Container& db, int r) { fill(db, r); }).subordinates;
            messages->answers = {false};
            ASSERT_TRUE(printBrandSubordinates(org.db(), at.date, request));
            pelt::test::expectDocumentLines(
                name, document, expected({"Шахта", "на " + text::toDayMonthYear(at.date)}, true));
        }
    pelt::test::expectListedLayouts(rendered);
}

}  // namespace
}  // namespace pelt::reports::branch
