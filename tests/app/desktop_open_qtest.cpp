// Files handed to the desktop: a desktop without a program for them says so. Message boxes put the wait
// window aside while they are up and give the focus back to the cell that had it.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

#include "app/desktop_open.h"
#include "app/lotrix_library.h"
#include "app/qt_message_sink.h"
#include "platform/fs/work_folder.h"
#include "platform/text/codepage.h"
#include "shell/startup/ui/please_wait.h"
#include "shell/startup/wait_window.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

using namespace pelt;

// The slots that start an opener point PATH at a folder of their own; initTestCase keeps the
// original value and cleanup puts it back after every slot, so no slot inherits another's opener.
class DesktopOpenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { path_ = qgetenv("PATH"); }
    void cleanup() { qputenv("PATH", path_); }

    void openerExitCodesBecomeMessages() {
        QVERIFY(app::openFailureMessage(0, "a.xlsx").empty());
        QVERIFY(app::openFailureMessage(2, "a.xlsx").find("не знайдено") != std::string::npos);
        // For xdg-open, 3 is a missing tool and 4 a failed action; the user reads the same message
        // for both.
        for (const int code : {3, 4})
            QVERIFY(app::openFailureMessage(code, "a.xlsx").find("немає програми") != std::string::npos);
        QVERIFY(app::openFailureMessage(1, "a.xlsx").find("код завершення") != std::string::npos);
    }

    // PATH holds nothing but a fresh temporary folder in each case, so the xdg-open found is the
    // script written there, or none at all in the third case.
    void aDesktopWithoutAProgramSaysSo() {
        const QString file = QString::fromStdString((dir_ / "svod.xlsx").string());
        test::writeBytes(dir_ / "svod.xlsx", "x");
        const struct {
            const char* opener;  // the script standing in for xdg-open; null for none at all
            bool told;
        } cases[] = {{"exit 3", true}, {"exit 0", false}, {nullptr, true}};
        for (const auto& c : cases) {
            test::TempDir bin;
            if (c.opener != nullptr) {
                test::writeBytes(bin / "xdg-open", std::string("#!/bin/sh\n") + c.opener + "\n");
                // The script must be executable, or the "exit 0" case could not run and would look
                // like a missing opener.
                std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
            }
            qputenv("PATH", QByteArray::fromStdString(bin.path().string()));
            test::ScopedMessages messages;
            // The result is true in all three cases, even with no opener to start: the failure is
            // told by a message, not by the return value.
            QVERIFY(app::openOnDesktop(file.toStdString(), "Excel"));
            // The opener runs apart from the call, so the test waits until no QProcess is left
            // below the application object before it counts messages.
            QTRY_VERIFY(QCoreApplication::instance()->findChildren<QProcess*>().isEmpty());
            // Runs the pending deleteLater calls now, so that nothing of this case is left for the
            // next one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(messages->shown.size(), std::size_t{c.told ? 1U : 0U});
            if (c.told) {
                QCOMPARE(messages->shown[0].title, std::string("Excel"));
                QVERIFY(messages->shown[0].text.find("svod.xlsx") != std::string::npos);
            }
        }
    }

    // A print's document is kept in the documents folder with its period, a second one beside it; one
    // that the desktop cannot open is named with that folder, so that the user can open it by hand; one
    // that opens says nothing.
    void aPrintWhoseDocumentCannotBeOpenedNamesItAndItsFolder() {
        // These three point the work, settings and documents folders into the test's own
        // directory, and are set before workFolder() is asked for its path.
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(dir_.path().string()));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((dir_ / "config").string()));
        qputenv("XDG_DOCUMENTS_DIR", QByteArray::fromStdString((dir_ / "docs").string()));
        const std::filesystem::path kept = dir_ / "docs" / "Pelt";
        const std::filesystem::path work = fs::workFolder();
        QCOMPARE(work.parent_path(), dir_.path());
        // Template and kept document are both in code page 1251, so the text is converted on
        // writing and again on reading back.
        test::writeBytes(work / "note.txs", text::toCp1251("Звіт"));
        // The order matters: the failing round comes first and leaves note_2026-09-30.TXT, so the
        // round that opens finds that name taken and keeps its document as note_2026-09-30_2.TXT.
        for (const bool opens : {false, true}) {
            test::TempDir bin;
            test::writeBytes(bin / "xdg-open", opens ? "#!/bin/sh\nexit 0\n" : "#!/bin/sh\nexit 3\n");
            std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
            qputenv("PATH", QByteArray::fromStdString(bin.path().string()));
            test::ScopedMessages messages;
            app::runReportTemplate(work / "note.txs", "2026-09-30");
            QTRY_VERIFY(QCoreApplication::instance()->findChildren<QProcess*>().isEmpty());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const std::string name = opens ? "note_2026-09-30_2.TXT" : "note_2026-09-30.TXT";
            QCOMPARE(text::fromCp1251(test::readBytes(kept / name)), std::string("Звіт"));
            // Nothing may stay beside the template in the work folder; the kept copy is the only
            // one.
            QVERIFY(!std::filesystem::exists(work / "note.TXT"));
            if (opens) {
                QVERIFY(messages->shown.empty());
                continue;
            }
            QCOMPARE(messages->shown.size(), std::size_t{1});
            QCOMPARE(messages->shown[0].title, std::string("Друк"));
            const std::string& said = messages->shown[0].text;
            QVERIFY2(said.find("немає програми") != std::string::npos, said.c_str());
            QVERIFY2(said.find("Документ «" + name + "» записано в папку «" + kept.string() + "».") !=
                         std::string::npos,
                     said.c_str());
        }
    }

    void waitWindowStepsAsideForAMessage() {
        shell::PleaseWait wait;
        wait.install();
        shell::begin_wait();
        QVERIFY(wait.isVisible());
        // Starts as true, so the check below fails if the timer never ran.
        bool waitShownWithBox = true;
        // The message box blocks in an event loop of its own. The zero timer fires inside that
        // loop, notes whether the wait window is visible and closes the box, without which show()
        // would not return.
        QTimer::singleShot(0, [&] {
            waitShownWithBox = wait.isVisible();
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        app::QtMessageSink().show(shell::MessageIcon::Information, "Пакування", "Базу упаковано");
        QVERIFY(!waitShownWithBox);
        // Once the box is closed the wait window is back, since the operation that called
        // begin_wait has not ended yet.
        QVERIFY(wait.isVisible());
        shell::end_wait();
    }

    // The parameter dialog behind a report may come to the front while a message is up; the focus
    // still goes back to the report's cell, every time, for a message and for a question.
    void focusGoesBackToTheCellAfterAMessage() {
        QWidget report;
        auto* grid = new QTableWidget(2, 2, &report);
        (new QVBoxLayout(&report))->addWidget(grid);
        QDialog parameters;
        auto* kpk = new QLineEdit(&parameters);
        parameters.show();
        report.show();
        // Focus can only be given reliably once the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&report));
        // Rounds 0, 2 and 4 show a message, rounds 1 and 3 ask a question, so each kind also
        // follows the other.
        for (int round = 0; round < 5; ++round) {
            report.activateWindow();
            grid->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
            // Fires while the box is up: it first moves activation and focus to the parameter
            // dialog, then closes the box, so the focus has to be brought back from another
            // window.
            QTimer::singleShot(0, [&] {
                parameters.activateWindow();
                kpk->setFocus();
                if (QWidget* box = QApplication::activeModalWidget()) box->close();
            });
            if (round % 2 == 0)
                app::QtMessageSink().show(shell::MessageIcon::Exclamation, "Увага", "Немає даних!");
            else
                app::QtMessageSink().ask("Увага", "Продовжити?");
            // Window activation arrives asynchronously from the windowing system, hence the
            // retrying comparison.
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
            QCOMPARE(QApplication::activeWindow(), &report);
        }
    }

private:
    QByteArray path_;
    test::TempDir dir_;
};

// QTEST_MAIN supplies a QApplication, which the widgets need; the moc include follows because the
// Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(DesktopOpenTest)
#include "desktop_open_qtest.moc"
