// The working-time report's window set driven like a user: a report of 31 March, group 0, created,
// Section I imported from the timesheets and totalled, Section II typed, and printed with the codes typed.
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include "framework/imports/payroll_files.h"
#include "framework/print/print_service.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "reports/payroll/working_time/ui/work_time_windows.h"
#include "reports/payroll/working_time/work_time_tables.h"
#include "support/box_typing.h"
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
        // Day 1: 8 hours worked; day 2 "Б": 8 scheduled hours in row 3060 and one person.
        QCOMPARE(one->box("nsum3010_1")->text().toDouble(), 8.0);
        QCOMPARE(one->box("nsum3060_1")->text().toDouble(), 8.0);
        QCOMPARE(one->box("nsum3060_2")->text().toDouble(), 1.0);
        QCOMPARE(one->box("nsum3090_1")->text().toDouble(), 0.0);
        QCOMPARE(one->box("nsum3040_1")->text().toDouble(), 8.0);
        one->cmdSum->click();
        QCOMPARE(one->box("nsum3010_1")->text().toDouble(), 16.0);

        type(two->box("nsum6010_1"), "2");
        type(two->box("ddate2"), "01/04/2026");
        type(one->findChild<QLineEdit*>(QStringLiteral("txtKopfg")), "425");
        two->cmdRep->click();
        QCOMPARE(previews.size(), std::size_t{1});
        for (const char* text :
             {"березень 2026 року", "1 квітня 2026 року", "425", "02071234", "Університет", "16.00"})
            QVERIFY2(previews.front().find(text) != std::string::npos, text);
    }
};

QTEST_MAIN(WorkTimeWindowTest)
#include "work_time_window_qtest.moc"
