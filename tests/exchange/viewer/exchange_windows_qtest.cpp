/*
 * Drives the exchange windows by their own widgets with nobody at the screen: callbacks stand in
 * for the report choosers, the browse dialog's run and printing, and ScopedMessages collects the
 * messages where a test reads them. A test builds its files and databases in a TempDir of its own,
 * fills the window's boxes, calls an action such as send(), take() or show_table(), then checks
 * the messages, files or cells left behind. The callback has to be set before the action that
 * would use it.
 */
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "exchange/branch/ui/otr_perebros_window.h"
#include "exchange/head/head_transfer.h"
#include "exchange/transfer/transfer_fixture.h"
#include "exchange/transfer/ui/perebros_window.h"
#include "exchange/transfer/ui/report_choice_dialog.h"
#include "exchange/viewer/ui/from_file_window.h"
#include "platform/dbf/writer.h"
#include "schema/report_schema.h"
#include "shell/core/data_folders.h"
#include "support/grid_typing.h"
#include "support/recording_messages.h"

using namespace pelt;
using namespace pelt::exchange;

// QTest runs each private slot as a test; a slot ending in _data is not a test but feeds rows to
// the slot of the same name.
class ExchangeWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void choiceOffersOnlyThePeriodsReports() {
        const auto boxes = transfer::transferChoiceBoxes();
        transfer::ui::ReportChoiceDialog monthly(transfer::PeriodKind::Month, boxes, "perebros_wh");
        QVERIFY(monthly.box("Форма 2")->isEnabled());
        QVERIFY(monthly.box("Енергоносії")->isEnabled());
        QVERIFY(!monthly.box("Додаток 15")->isEnabled());
        QVERIFY(!monthly.box("Додаток 13")->isEnabled());
        transfer::ui::ReportChoiceDialog quarterly(transfer::PeriodKind::Quarter, boxes, "perebros_wh");
        QVERIFY(quarterly.box("Додаток 15")->isEnabled());
        QVERIFY(!quarterly.box("Форма 5")->isEnabled());
        // setChecked works on a disabled box too, so Форма 5 ends up checked although the quarter
        // does not offer it; chosen() must still count one report, not two.
        quarterly.box("Форма 5")->setChecked(true);
        quarterly.box("Форма 2")->setChecked(true);
        QCOMPARE(quarterly.chosen().size(), std::size_t{1});
        // The head transfer's dialog shows its own captions and chooses the same reports.
        transfer::ui::ReportChoiceDialog head(transfer::PeriodKind::Month, head::headChoiceBoxes(),
                                              "perebros_org_wh");
        // box() gives null for a caption the dialog lacks: the head transfer writes Форма2 without
        // the space.
        QVERIFY(!head.box("Форма 2"));
        head.box("Форма2")->setChecked(true);
        head.box("Форма1 - Баланс")->setChecked(true);
        // Форма 2 was checked first but is expected second, so the result does not follow the
        // order of checking. Pointers are compared, so both captions must lead to the very entries
        // findReport returns.
        QCOMPARE(head.chosen(),
                 (std::vector<const transfer::TransferReport*>{transfer::findReport("Форма1 - Баланс"),
                                                               transfer::findReport("Форма 2")}));
    }

    void perebrosSendsAndTakesThroughItsBoxes() {
        test::TempDir dir;
        test::ScopedMessages messages;
        auto report = transfer::test_support::reportDatabase(dir / "my");
        // The row goes in before the window is made, because the database handle is moved into the
        // window and `report` is null afterwards.
        db::Table::stored(*report, "form2")
            .insert(db::FieldValues{
                {"datvz", db::DateText{"2011-03-31"}}, {"m_k", 1}, {"kpk", 1}, {"kekv", 2111}});
        std::filesystem::create_directories(dir / "t");
        transfer::ui::PerebrosWindow window(
            {std::move(report), dir / "my", dir / "t", {"555", false, "15/03/2011"}, db::Decimal(4)});
        window.setChooser([](transfer::PeriodKind) {
            return std::vector<const transfer::TransferReport*>{transfer::findReport("Форма 2")};
        });
        QCOMPARE(window.kindGroup()->checkedId(), 1);
        // An empty folder box ends the send with a message; the next send, with the folder filled
        // in, goes through on the same window.
        window.folderBox()->setText(QString());
        window.send();
        QCOMPARE(QString::fromStdString(messages->shown.back().text), QStringLiteral("Вы не ввели данные"));
        window.folderBox()->setText(QString::fromStdString((dir / "t").string()));
        window.send();
        QCOMPARE(QString::fromStdString(messages->shown.back().text), QStringLiteral("Готово!"));
        // The window was opened with 15/03/2011; sending moves the date to the last day of that
        // month, which is the datvz of the stored row.
        QCOMPARE(window.dateBox()->text(), QStringLiteral("31/03/2011"));
        QVERIFY(std::filesystem::exists(dir / "t" / "_form2.dbf"));
        // Takes back the file that send() has just left in the same folder, so this step depends
        // on the one before.
        window.take();
        QCOMPARE(QString::fromStdString(messages->shown.back().text), QStringLiteral("Готово!"));
    }

    // A take that refuses every file still says "Готово!" and then prints the empty taken list.
    void branchTakePrintsTheTakenListEvenEmpty() {
        test::TempDir dir;
        test::ScopedMessages messages;
        schema::db_regeneration_otr(dir / "b");
        std::filesystem::create_directories(dir / "t");
        std::vector<print::PrintJob> printed;
        branch::ui::OtrPerebrosWindow window(
            {std::make_unique<db::Container>(dir / "b" / shell::kBranchDatabase),
             dir / "b",
             "555",
             "15/03/2011",
             {}},
            [&](const print::PrintJob& job) {
                // Checked inside the print callback, which proves that the message comes before
                // the printing. A failed QCOMPARE leaves just the lambda, so the job would not be
                // recorded and the count of printed jobs below would fail too.
                QCOMPARE(QString::fromStdString(messages->shown.back().text), QStringLiteral("Готово!"));
                printed.push_back(job);
            });
        window.setChooser(
            [] { return std::vector<const branch::BranchReport*>{&branch::branchReports()[0]}; });
        window.folderBox()->setText(QString::fromStdString((dir / "t").string()));
        window.take();
        // The folder is empty and one report is chosen: one message for its missing file and one
        // for the end make 2.
        QCOMPARE(messages->shown.size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(messages->shown[0].text),
                 QStringLiteral("На диску немає файлу \"Розрахунок витрат\""));
        QCOMPARE(printed.size(), std::size_t{1});
        QVERIFY(printed[0].tables.front().rows.empty());
    }

    void viewerBrowsesAndTellsWhatItCannotRead() {
        test::TempDir dir;
        test::ScopedMessages messages;
        dbf::writeTable(dir / "_t.dbf",
                        {{"OKPO", dbf::FieldType::Character, 10}, {"COMP_FROM", dbf::FieldType::Numeric, 10}},
                        std::vector<dbf::Row>{});
        viewer::ui::FromFileWindow window;
        // -1 is a count no model returns, so it shows that runBrowse has not been called.
        int columns = -1;
        window.runBrowse = [&](QDialog& browse) {
            columns = browse.findChild<QTableView*>()->model()->columnCount();
        };
        window.show_table();
        QCOMPARE(columns, -1);  // no path: nothing happens
        window.pathBox()->setText(QString::fromStdString((dir / "_t.dbf").string()));
        window.show_table();
        QCOMPARE(columns, 2);
        window.pathBox()->setText(QString::fromStdString((dir / "none.dbf").string()));
        window.show_table();
        // The count covers the whole test: neither the empty path nor the readable file may have
        // shown a message, and the missing file shows one.
        QCOMPARE(messages->shown.size(), std::size_t{1});
    }
    // A value the file's field cannot hold, committed by Enter and again by Tab or a click: said once,
    // after the commit, with the stored value back.
    void viewerRefusesATypedValueOnce_data() {
        test::afterEnterRows();
    }
    void viewerRefusesATypedValueOnce() {
        QFETCH(test::AfterEnter, next);
        test::TempDir dir;
        dbf::writeTable(dir / "_t.dbf",
                        {{"OKPO", dbf::FieldType::Character, 10}, {"COMP_FROM", dbf::FieldType::Numeric, 10}},
                        std::vector<dbf::Row>{{0, false, {std::string("123"), db::Decimal(5)}}});
        viewer::ui::FromFileWindow window;
        std::string said;
        bool browsed = false;
        window.runBrowse = [&](QDialog& browse) {
            // The dialog is shown here because runBrowse replaces its normal run, and typing into
            // the grid needs an exposed window.
            browse.show();
            QVERIFY(QTest::qWaitForWindowExposed(&browse));
            auto& grid = *browse.findChild<QTableView*>();
            // Types abc into COMP_FROM, which holds 5 and must show 5 again; the OKPO cell beside
            // it is the other cell the helper works with.
            test::checkRefusedTwice(next, grid, grid.model()->index(0, 1), "abc", "5",
                                    grid.model()->index(0, 0), &said);
            browsed = true;
        };
        window.pathBox()->setText(QString::fromStdString((dir / "_t.dbf").string()));
        window.show_table();
        // Without this flag a runBrowse that is never called would skip the checks inside it
        // unnoticed.
        QVERIFY(browsed);
        QCOMPARE(said, std::string("«abc» не є значенням поля COMP_FROM"));
    }
};

QTEST_MAIN(ExchangeWindowsTest)
#include "exchange_windows_qtest.moc"
