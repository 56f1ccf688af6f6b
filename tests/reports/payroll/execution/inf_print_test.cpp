/*
 * Checks the printing of the execution report: printInf writes the rows of one period to inf.dbf
 * in the given folder, then hands the path of the template to a callback that runs the generator.
 * Some tests only record the call and read the table back; others let the callback fill the
 * template and examine the document. The callback has finished when printInf returns, so what it
 * captured is compared right after the call.
 */
#include <chrono>

#include "inf_fixture.h"
#include "lotrix/core/host_recorder.h"
#include "lotrix/engine/core/report_run.h"
#include "lotrix/engine/core/run_flags.h"
#include "platform/dbf/reader.h"
#include "platform/fs/program_folder.h"
#include "reports/payroll/execution/inf_print.h"
#include "support/filled_template.h"
#include "support/installed_layouts.h"

namespace pelt::reports::payroll::execution {
namespace {

using test::amt;

// The records of inf.dbf as field -> text.
std::vector<std::map<std::string, std::string>> infRecords(const std::filesystem::path& file,
                                                           std::vector<std::string>& names) {
    // names receives the table's field order, which the maps do not keep. Numbers come out with
    // two decimals and dates without leading zeros, as 2026-3-31. A value of another kind adds no
    // entry, so at() on it throws and the test fails.
    dbf::Reader reader(file);
    EXPECT_EQ(reader.codePageMark(), 0xC9);
    names.clear();
    for (const auto& f : reader.fields()) names.push_back(f.name);
    std::vector<std::map<std::string, std::string>> out;
    dbf::Row row;
    while (reader.next(row)) {
        auto& rec = out.emplace_back();
        for (std::size_t i = 0; i < names.size(); ++i) {
            const dbf::Value& v = row.values[i];
            if (const auto* s = std::get_if<std::string>(&v)) rec[names[i]] = *s;
            if (const auto* d = std::get_if<db::Decimal>(&v)) rec[names[i]] = d->toString(2);
            if (const auto* d = std::get_if<std::chrono::year_month_day>(&v))
                rec[names[i]] = std::to_string(static_cast<int>(d->year())) + "-" +
                                std::to_string(static_cast<unsigned>(d->month())) + "-" +
                                std::to_string(static_cast<unsigned>(d->day()));
        }
    }
    return out;
}

// dir belongs to the base fixture, which is built first, so sab can be derived from it in its
// initializer. The four texts of who end up in BUH, BOSS, BOSS_NAME and BUH_NAME, in that order.
struct InfPrint : test::InfFixture {
    std::filesystem::path sab = dir / "SAB";
    InfSignatures who{"Петренко О.І.", "Коваль М.П.", "Ректор", "Головний бухгалтер"};
    InfPrint() { std::filesystem::create_directories(sab); }
};

TEST_F(InfPrint, TheDataTableHoldsThePeriodsRowsByNumberWithEveryFieldAndTheSettings) {
    const std::int64_t second = row(q1, {{"cname", "Факультет"}, {"n1", "1000"}, {"n22", "17.88"}});
    row(q1, {{"cname", "Бібліотека"}, {"n5", "-5"}});
    row({{2026, 1, 1}, {2026, 6, 30}}, {{"cname", "Інший звіт"}});
    // The row added first moves from number 1 to 5, so the other, number 2, must come first in the
    // table. The half-year row stays out though it starts on the same day.
    inf.update(second, {{"nstr", 5}, {"kpk", 2201160}, {"kdo", 12}});
    std::filesystem::path ran;
    // No template was copied into the folder here; the callback receives its path all the same.
    printInf(sab, inf, q1, who, [&](const std::filesystem::path& t) { ran = t; });
    EXPECT_EQ(ran, sab / "inf_kekv.sbx");

    std::vector<std::string> names;
    const auto records = infRecords(sab / "inf.dbf", names);
    // The order of the 7 + 22 + 5 = 34 fields is part of the check, since a reader may take values
    // by position: N3 stands at index 9.
    std::vector<std::string> expectedNames = {"ID", "DATVZ", "DATVE", "NSTR", "CNAME", "KPK", "KDO"};
    for (int i = 1; i <= 22; ++i) expectedNames.push_back("N" + std::to_string(i));
    for (const char* n : {"DAT", "BUH", "BOSS", "BOSS_NAME", "BUH_NAME"}) expectedNames.emplace_back(n);
    EXPECT_EQ(names, expectedNames);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].at("CNAME"), "Бібліотека");
    EXPECT_EQ(records[0].at("N5"), "-5.00");
    EXPECT_EQ(records[1].at("CNAME"), "Факультет");
    EXPECT_EQ(records[1].at("NSTR"), "5.00");
    EXPECT_EQ(records[1].at("KPK"), "2201160.00");
    EXPECT_EQ(records[1].at("N22"), "17.88");
    EXPECT_EQ(records[1].at("DATVZ"), "2026-1-1");
    EXPECT_EQ(records[1].at("DATVE"), "2026-3-31");
    EXPECT_EQ(records[1].at("ID"), std::string((*inf.get(second))["id"].text()));
    for (const auto& r : records) {
        EXPECT_EQ(r.at("DAT"), "з 01/01/2026 по 31/03/2026");
        EXPECT_EQ(r.at("BUH"), "Петренко О.І.");
        EXPECT_EQ(r.at("BOSS"), "Коваль М.П.");
        EXPECT_EQ(r.at("BOSS_NAME"), "Ректор");
        EXPECT_EQ(r.at("BUH_NAME"), "Головний бухгалтер");
    }
}

// The first printing leaves a table with one row and shows that an empty callback is accepted. The
// second must replace that table, or the deleted row would still be in it.
TEST_F(InfPrint, AnEmptyReportStillWritesTheTableAndRunsTheTemplate) {
    row(q1, {{"cname", "Старий"}});
    printInf(sab, inf, q1, who, {});
    deleteReport(inf, q1);
    bool ran = false;
    printInf(sab, inf, q1, who, [&](const std::filesystem::path&) { ran = true; });
    std::vector<std::string> names;
    EXPECT_TRUE(infRecords(sab / "inf.dbf", names).empty());
    EXPECT_TRUE(ran);
}

TEST_F(InfPrint, TheTemplateFillsTheStatutoryTable) {
    row(q1, {{"cname", "Факультет економіки"}, {"n1", "1000"}, {"n2", "370"}, {"n5", "200"}, {"n16", "50"}});
    // Printing takes the cells as stored, so the totals have to be made first: 1000 + 370 gives
    // the 1370 and (200 + 50) / 1370 the 18.25 looked for in the document.
    dosum(inf, q1, false);
    std::filesystem::copy_file(fs::programFolder() / "SAB" / kInfTemplate, sab / kInfTemplate);
    printInf(sab, inf, q1, who, [](const std::filesystem::path& t) {
        // The recorder collects the messages raised during the run. The text after << is evaluated
        // only when the check fails, so front() is not called on an empty list.
        lotrix::test::ScopedHostRecorder host;
        lotrix::GenerateFromTemplate(t.string(), lotrix::kWorkInTemplateFolder | lotrix::kDoNotOpenOutput,
                                     {});
        EXPECT_TRUE(lotrix::test::hostLog().messages.empty()) << lotrix::test::hostLog().messages.front();
    });
    const std::string doc = test::readBytes(sab / "inf_kekv.xml");
    for (const char* text :
         {"з 01/01/2026 по 31/03/2026", "Факультет економіки", "Передбачено на рік КЕКВ 2110",
          "Відсоток виконання к.22/к.5*100", "Коваль М.П.", "Головний бухгалтер", ">24<", "1370", "18.25"})
        EXPECT_NE(doc.find(text), std::string::npos) << text;
    // An "[n" left in the document would be a column field that was not replaced by its value.
    EXPECT_EQ(doc.find("[n"), std::string::npos);
}

}  // namespace
}  // namespace pelt::reports::payroll::execution

namespace pelt::reports::payroll::execution {
namespace {

// Three institutions in the quarters ending 30 September and 31 December 2026: row r holds i*r in column
// n<i>, printed as the grid stores it.
TEST_F(InfPrint, TheInstalledTemplateShowsEveryRowAndThePeriod) {
    // Gathers what was rendered over both periods, so it is declared outside the loop and checked
    // once after it.
    std::set<std::string> rendered;
    for (const InfPeriod& period : {InfPeriod{{2026, 7, 1}, {2026, 9, 30}}, InfPeriod{{2026, 10, 1}, {2026, 12, 31}}}) {
        SCOPED_TRACE(text::toStorageText(period.end));
        std::vector<std::string> lines = {"Інформація про стан виконання видатків по КЕКВ 2110, 2120",
                                          "з " + text::toDayMonthYear(period.start) + " по " +
                                              text::toDayMonthYear(period.end)};
        // The two quarters start on different days, so numbering begins at 1 in each and r is also
        // the row's number in the first cell of the line.
        for (int r = 1; r <= 3; ++r) {
            const std::string name = "Заклад " + std::to_string(r);
            // cells keeps bare pointers into name and values. values is therefore filled
            // completely before the first c_str is taken, as growing it later could move the
            // strings.
            std::vector<std::string> values;
            for (int i = 1; i <= 22; ++i) values.push_back(std::to_string(i * r));
            std::vector<std::pair<std::string, const char*>> cells = {{"cname", name.c_str()}, {"kpk", "70201"}};
            std::string line = std::to_string(r) + "|" + name + "|70201";
            for (int i = 1; i <= 22; ++i) {
                cells.emplace_back("n" + std::to_string(i), values[static_cast<std::size_t>(i - 1)].c_str());
                // dosum is not called, so a total column prints what was put there: n4 of row 3 is
                // 12.00 and not a sum of wages, n22 is 66.00.
                line += "|" + values[static_cast<std::size_t>(i - 1)] + ".00";
            }
            row(period, cells);
            lines.push_back(line);
        }
        lines.insert(lines.end(), {"Ректор|____________|Коваль М.П.", "Головний бухгалтер|____________|Петренко О.І."});
        std::vector<std::string> document;
        printInf(sab, inf, period, who,
                 [&](const std::filesystem::path& t) { document = pelt::test::filledTemplateLines(t, rendered); });
        pelt::test::expectDocumentLines(kInfTemplate, document, lines);
    }
    pelt::test::expectListedLayouts(rendered);
}

}  // namespace
}  // namespace pelt::reports::payroll::execution
