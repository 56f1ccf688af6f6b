// The working-time report's window set driven like a user: a report of 31 March, group 0, created,
// Section I imported from the timesheets and totalled, Section II typed, and printed with the codes typed.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include "framework/imports/payroll_files.h"
#include "framework/print/print_service.h"
#include "framework/print/ui/print_document.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "reports/payroll/working_time/ui/work_time_windows.h"
#include "reports/payroll/working_time/work_time_tables.h"
#include "support/box_typing.h"
#include "support/pdf_text.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

using namespace pelt;
namespace wt = pelt::reports::payroll::working_time;

namespace {

dbf::Value day(int y, unsigned m, unsigned d) {
    return std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
}
dbf::Value num(const char* t) { return *db::Decimal::parse(t); }

constexpr auto type = test::typeIntoBox;

// The line of the text that holds `what`.
std::string lineOf(const std::string& text, const char* what) {
    const auto at = text.find(what);
    if (at == std::string::npos) return {};
    const auto start = text.rfind('\n', at);
    return text.substr(start == std::string::npos ? 0 : start, text.find('\n', at) - start);
}

}  // namespace

class WorkTimeWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aReportOfMarchIsImportedTotalledTypedAndPrinted() {
        test::TempDir dir;
        const std::filesystem::path vorlen = dir / "vorlen", ini = dir / "vuz.ini";
        std::filesystem::create_directories(vorlen);
        framework::imports::writePayrollPaths(ini, vorlen);
        const auto write = [&](const char* alias,
                               const std::vector<framework::imports::PayrollRecord>& rows) {
            framework::imports::writePayrollTable(framework::imports::payrollFile(vorlen, alias), alias,
                                                  rows);
        };
        framework::imports::PayrollRow sheet = {
            {"kdo", num("1")}, {"tbn", num("1")}, {"datar", day(2026, 3, 1)}, {"clor", num("0")}};
        sheet.emplace_back("daty1", std::string("8"));
        sheet.emplace_back("daty2", std::string("Б"));
        framework::imports::PayrollRow graf = {{"ngraf", num("1")}, {"datar", day(2026, 3, 1)}};
        for (int d = 1; d <= 31; ++d) graf.emplace_back("daty" + std::to_string(d), std::string("8"));
        write("tabel", {{sheet}});
        write("graf", {{graf}});
        write("stabn", {{{{"kdo", num("1")}, {"tbn", num("1")}, {"vidr", num("0")}, {"ngraf", num("1")}}}});
        for (const char* alias : {"atabel", "sotd", "backup"}) write(alias, {});

        auto reports = std::make_shared<db::Container>(dir / "kazna.db", db::OpenMode::OpenOrCreate);
        db::ensureTable(*reports, wt::workTimeTable());
        test::ScopedMessages messages;
        std::vector<std::string> previews;
        framework::record_set::RecordSetHooks hooks{
            .repFolder = print::programRepFolder(),
            .preview = [&](const std::string& html) { previews.push_back(html); },
            .vuzIni = ini};
        auto* set = wt::ui::openWorkTime(reports, hooks, [](std::int64_t kopfg, std::int64_t kodu) {
            return wt::WorkTimePrintValues{
                .kopfg = kopfg, .kodu = kodu, .edrpou = "02071234", .firmName = "Університет"};
        });
        std::unique_ptr<QWidget> list(set->listWindow());

        set->txtDate->setText(QStringLiteral("  /  /    "));
        set->cmdCreate->click();
        QCOMPARE(QString::fromStdString(messages->shown.back().text),
                 QStringLiteral("Введите пожалуйста дату!"));
        set->txtDate->setText(QStringLiteral("31/03/2026"));
        set->cmdCreate->click();
        QCOMPARE(set->lstRepList->count(), 1);
        QCOMPARE(set->lstRepList->item(0)->text(), QStringLiteral("31/03/2026 гр. 0"));

        auto* one = set->part(0);
        auto* two = set->part(1);
        type(one->box("nsum3090_1"), "4");
        one->cmdImport->click();
        // Day 1: 8 hours worked; day 2 "Б": 8 scheduled hours in row 3060 and one person. The fund is
        // 3020 + 3040 whichever button ran last.
        QCOMPARE(one->box("nsum3010_1")->text().toDouble(), 16.0);
        QCOMPARE(one->box("nsum3060_1")->text().toDouble(), 8.0);
        QCOMPARE(one->box("nsum3060_2")->text().toDouble(), 1.0);
        QCOMPARE(one->box("nsum3090_1")->text().toDouble(), 0.0);
        QCOMPARE(one->box("nsum3040_1")->text().toDouble(), 8.0);
        // The import ends by saying how much it changed: 3020 (8 hours), 3060 (8 hours, 1 person), the fund
        // 3010 (16), 3040 (8) and the typed 3090 (4, now 0); the rows of no hours stay as they were.
        QCOMPARE(messages->shown.back().text, std::string("Імпорт завершено: заповнено клітинок: 6."));
        one->cmdSum->click();
        QCOMPARE(one->box("nsum3010_1")->text().toDouble(), 16.0);

        type(two->box("nsum6010_1"), "2");
        type(two->box("ddate2"), "01/04/2026");
        type(one->findChild<QLineEdit*>(QStringLiteral("txtKopfg")), "425");
        two->cmdRep->click();
        QCOMPARE(previews.size(), std::size_t{1});
        // The document as the user prints it: its text read back from the PDF.
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("work_time.pdf"));
        QVERIFY(print::saveHtmlAsPdf(QString::fromStdString(previews.front()), pdf));
        std::string text;
        for (const std::string& page : test::pdfPages(pdf)) text += page;
        for (const char* expected :
             {"за березень 2026 року", "1 квітня 2026 року", "КОПФГ 425", "02071234", "Університет"})
            QVERIFY2(text.find(expected) != std::string::npos, expected);
        // Row 3010 with its 16 hours and no person (a day of hours and a "Б" count nobody there), row 3060
        // with 8 hours and one person, row 3020 with its "Х", and row 6010 of Section II, each on the line
        // that starts with its caption.
        const std::pair<const char*, std::vector<const char*>> rows[] = {
            {"Фонд робочого часу", {"3010", "16.00", "0.00"}},
            {"тимчасова непрацездатність", {"3060", "8.00", "1.00"}},
            {"Відпрацьовано, всього", {"3020", "Х"}},
            {"Кількість укладених", {"6010", "2.00"}}};
        for (const auto& [caption, cells] : rows)
            for (const char* cell : cells)
                QVERIFY2(lineOf(text, caption).find(cell) != std::string::npos,
                         (lineOf(text, caption)).c_str());
    }

    void sectionOneShowsItsCrossesAndItsButtonsAndADeleteLeavesTheLastReportCurrent() {
        test::TempDir dir;
        auto reports = std::make_shared<db::Container>(dir / "kazna.db", db::OpenMode::OpenOrCreate);
        db::ensureTable(*reports, wt::workTimeTable());
        test::ScopedMessages messages;
        auto* set = wt::ui::openWorkTime(
            reports, {}, [](std::int64_t, std::int64_t) { return wt::WorkTimePrintValues{}; });
        std::unique_ptr<QWidget> list(set->listWindow());
        messages->answers = {true, true};
        auto* one = set->part(0);
        QCOMPARE(one->cmdNext->text(), QStringLiteral("Далі >>"));
        QCOMPARE(one->cmdClose->text(), QStringLiteral("Закрити"));
        QCOMPARE(set->part(1)->cmdBack->text(), QStringLiteral("<< Назад"));
        QCOMPARE(set->part(1)->cmdClose->text(), QStringLiteral("Закрити"));
        // Rows 3020, 3030, 3040, 3070, 3090, 3130 and 3150 have no column-2 cell.
        int crosses = 0;
        for (const QLabel* label : one->findChildren<QLabel*>())
            if (label->text() == QStringLiteral("Х")) ++crosses;
        QCOMPARE(crosses, 7);
        QVERIFY(one->box("nsum3020_2") == nullptr);
        QVERIFY(one->box("nsum3010_2") != nullptr);

        for (const char* date : {"31/03/2026", "30/06/2026"}) {
            set->txtDate->setText(QString::fromLatin1(date));
            set->cmdCreate->click();
            type(one->box("nsum3020_1"), date[1] == '1' ? "5" : "7");
        }
        // The list is newest first: the June report, then the March one, which is opened.
        set->lstRepList->setCurrentRow(1);
        set->cmdEdit->click();
        QCOMPARE(one->box("nsum3020_1")->text(), QStringLiteral("5.00"));
        set->cmdDel->click();  // the March report, current, goes; the June report is the last one left
        QCOMPARE(set->lstRepList->count(), 1);
        QVERIFY(one->box("nsum3020_1")->isEnabled());
        QCOMPARE(one->box("nsum3020_1")->text(), QStringLiteral("7.00"));
        type(one->box("nsum3020_1"), "9");
        set->lstRepList->setCurrentRow(0);
        set->cmdDel->click();
        QCOMPARE(set->lstRepList->count(), 0);
        QVERIFY(!one->box("nsum3020_1")->isEnabled());
        QVERIFY(one->box("nsum3020_1")->text().isEmpty());
    }
};

QTEST_MAIN(WorkTimeWindowTest)
#include "work_time_window_qtest.moc"
