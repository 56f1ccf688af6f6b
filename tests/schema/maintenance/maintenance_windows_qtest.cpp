/*
 * Drives the maintenance windows as a user would, by ticking, typing and clicking, then checks the
 * last message and the report database. The demo installation is opened once and shared, while the
 * message recorder is renewed for each test. Qt Test runs the slots in the order they are
 * declared, and rows left by one test are still there for the next. Tests prepare their rows
 * through report() in an inner scope, so that connection is closed before the window is created.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "schema/maintenance/estimate_transfer.h"
#include "schema/maintenance/ui/estimate_window.h"
#include "schema/maintenance/ui/protocol_window.h"
#include "schema/maintenance/ui/sync_window.h"
#include "schema/maintenance/ui/zap_window.h"
#include "schema/reference_books.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "support/demo_state.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

using namespace pelt;
using namespace pelt::schema::maintenance;
using namespace pelt::schema::maintenance::ui;

class MaintenanceWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void zapEmptiesTickedTablesAndDisablesHeldOnes();
    void syncRenumbersTheSelectedReport();
    void protocolPrintsTheReportDates();
    void estimateGoesOutAndComesBack();

private:
    // Opens a new connection on each call, so a check after a click reads what is stored in the
    // file. Works only after initTestCase has set up the application state.
    static db::Container report() {
        return db::Container(shell::reportDatabaseOf(shell::appState().DB_R_PATH));
    }
    static db::Value date(const char* text) { return db::DateText{text}; }
    // Needs at least one message shown in the current test, since back() on an empty list is
    // undefined. The reference may dangle once another message is recorded.
    const std::string& lastMessage() const { return (*messages_)->shown.back().text; }

    // Lives as long as the test object, because the installation opened in it serves all the
    // tests.
    test::TempDir dir_;
    std::unique_ptr<test::ScopedMessages> messages_;
};

void MaintenanceWindowsTest::initTestCase() { test::openDemoInstallation(dir_.path()); }

void MaintenanceWindowsTest::init() { messages_ = std::make_unique<test::ScopedMessages>(); }

void MaintenanceWindowsTest::cleanup() { messages_.reset(); }

void MaintenanceWindowsTest::zapEmptiesTickedTablesAndDisablesHeldOnes() {
    {
        auto db = report();
        db::Table::stored(db, "form42").insert(db::FieldValues{{"kpk", 2201}, {"datvz", date("2024-03-31")}});
    }
    std::unique_ptr<framework::vqform> opened(openZap());
    // The opener returns the base form; the cast gives access to the boxes and the button, and the
    // check after it stops the test if another kind of window came back.
    auto* window = dynamic_cast<ZapWindow*>(opened.get());
    QVERIFY(window);
    window->show();
    // form2 belongs to a report family that is not declared yet.
    QVERIFY(!window->box(0)->isEnabled() && window->box(0)->toolTip().contains(QStringLiteral("form2")));
    // Box 2 stands for form42, which the message below lists as number 3, counted from one.
    QVERIFY(window->box(2)->isEnabled());
    {
        // A second window finds the tables held by the first.
        std::unique_ptr<framework::vqform> second(openZap());
        auto* other = dynamic_cast<ZapWindow*>(second.get());
        QVERIFY(other && !other->box(2)->isEnabled() &&
                other->box(2)->toolTip().contains(QStringLiteral("іншим вікном")));
    }
    // Nothing is ticked yet, so the click must bring the reminder instead of emptying anything.
    window->zapButton()->click();
    QCOMPARE(lastMessage(), std::string(kZapReminder));
    window->box(2)->setChecked(true);
    window->zapButton()->click();
    QCOMPARE(lastMessage(), std::string("ZAP:\nZAP IN form42  (3)\n\n Всего отчищено: 1"));
    auto db = report();
    // Deleted rows are counted too: the table must be really empty, not just marked.
    QCOMPARE(db::Table::stored(db, "form42").count({.withDeleted = true}), std::int64_t{0});
}

void MaintenanceWindowsTest::syncRenumbersTheSelectedReport() {
    {
        db::Container system(shell::appState().DB_SYS_PATH / shell::kSystemDatabase);
        // Ties the list entry to its data: c_name is the text shown, c_tbl_name the table to
        // renumber, c_rad_name the zachto column holding the new row numbers.
        db::Table(system, schema::vuz_info())
            .insert(db::FieldValues{
                {"c_name", "Перевірка zachto"}, {"c_tbl_name", "form42"}, {"c_rad_name", "rad_test"}});
        auto db = report();
        auto book = schema::zachto();
        // The column is added to a local copy of the declaration; ensureTable then brings it into
        // the stored table, so the insert below can fill it.
        book.fields.push_back(db::fields::N("rad_test", 4, 0));
        db::ensureTable(db, book);
        auto zachto = db::Table::stored(db, "zachto");
        // Clears what the table held, so 2110 is the one kekv with a row number.
        zachto.zap();
        zachto.insert(db::FieldValues{{"kekv", 2110}, {"rad_test", 40}});
        db::Table::stored(db, "form42").insert(db::FieldValues{{"kpk", 2201}, {"kekv", 2110}, {"nstr", 5}});
        // This kekv has no row in zachto, so the row must be gone after the run, while 2110 finds
        // 40 and its nstr goes from 5 to 40.
        db::Table::stored(db, "form42").insert(db::FieldValues{{"kpk", 2201}, {"kekv", 2999}, {"nstr", 6}});
    }
    std::unique_ptr<framework::vqform> opened(openSyncVuzZachto());
    auto* window = dynamic_cast<SyncVuzZachtoWindow*>(opened.get());
    QVERIFY(window);
    const auto found = window->list()->findItems(QStringLiteral("Перевірка zachto"), Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    found.front()->setSelected(true);
    window->syncButton()->click();
    QCOMPARE(lastMessage(), std::string("Синхронизация выполнена!"));
    auto db = report();
    const auto rows = db::Table::stored(db, "form42").fetch();
    // Counts the whole table, so it relies on form42 being empty beforehand, as the emptying test
    // leaves it.
    QCOMPARE(rows.size(), std::size_t{1});
    QCOMPARE(rows.front()["nstr"].decimal(), db::Decimal(40));
}

void MaintenanceWindowsTest::protocolPrintsTheReportDates() {
    {
        auto db = report();
        db::Table::stored(db, "form42")
            .insert(db::FieldValues{
                {"kpk", 2201}, {"p_adi_tp", 1}, {"m_k", 1}, {"d_m", 1}, {"datvz", date("2024-03-31")}});
        db::Table::stored(db, "form42").insert(db::FieldValues{{"kpk", 2201}, {"datvz", date("2021-03-31")}});
    }
    int closed = 0;
    QWidget* kept = nullptr;
    QString html;
    // Both callbacks replace real windows: the first records the widget it is handed, the second
    // keeps the HTML instead of displaying it.
    ProtFormWindow window(
        [&](QWidget* caller) {
            ++closed;
            kept = caller;
        },
        [&](const QString& shown, QWidget*) { html = shown; });
    window.show();
    // Digits alone are typed. They must arrive as a lower bound of 1 January 2024, otherwise the
    // 2021 row would stay in the output.
    QTest::keyClicks(window.fromBox(), QStringLiteral("01012024"));
    window.runButton()->click();
    QCOMPARE(closed, 1);
    QCOMPARE(kept, &window);
    QVERIFY(html.contains(QStringLiteral("Форма 4.2дм")));
    // Comes from m_k 1 and d_m 1 of the first row.
    QVERIFY(html.contains(QStringLiteral("Квартал-Д")));
    // Either separator is accepted, so the check does not depend on the date format of the page.
    QVERIFY(html.contains(QStringLiteral("31.03.2024")) || html.contains(QStringLiteral("31/03/2024")));
    QVERIFY(!html.contains(QStringLiteral("2021")));
}

void MaintenanceWindowsTest::estimateGoesOutAndComesBack() {
    {
        auto db = report();
        db::Table::stored(db, "koshto").insert(db::FieldValues{{"uid_adi_tp", 1}, {"kpk", 2201}});
    }
    std::unique_ptr<framework::vqform> opened(openImportOldKoshto());
    auto* window = dynamic_cast<ImportOldKoshtoWindow*>(opened.get());
    QVERIFY(window);
    // The folder does not exist, so the export must stop with a message; the same window is then
    // used again with a valid path.
    window->exportBox()->setText(QString::fromStdString((dir_ / "none").string()));
    window->exportButton()->click();
    QCOMPARE(lastMessage(), std::string("Нет такого каталога!"));
    window->exportBox()->setText(QString::fromStdString(dir_.path().string()));
    window->exportButton()->click();
    QCOMPARE(lastMessage(), std::string("Готово!"));
    QVERIFY(std::filesystem::exists(dir_ / std::string(kEstimateFile)));
    window->importBox()->setText(QString::fromStdString(dir_.path().string()));
    window->importButton()->click();
    QCOMPARE(lastMessage(), std::string("Готово!"));
    auto db = report();
    // The import appends to the row already there, giving two. The filter leaves out koshto rows
    // with another kpk.
    QCOMPARE(db::Table::stored(db, "koshto").count({.where = "kpk = 2201"}), std::int64_t{2});
}

// Supplies main() with a QApplication, which widgets need. The include after it brings in the moc
// output, required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(MaintenanceWindowsTest)
#include "maintenance_windows_qtest.moc"
