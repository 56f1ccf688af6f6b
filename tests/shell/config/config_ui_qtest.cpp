/*
 * Drives the configuration window, the key dialog and the about window through real Qt widgets and
 * compares the result with vuz.ini on disk. Each test prepares its own file in a temporary folder,
 * finds widgets by object name and acts on them with clicks and key strokes. The configuration
 * window works on a form loaded beforehand and tells through a callback that it is done. The key
 * dialog blocks its caller, so its answer has to be scheduled before the call that opens it.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "platform/text/ini_file.h"
#include "shell/config/ui/about_window.h"
#include "shell/config/ui/root_key_dialog.h"
#include "shell/config/ui/vuz_ini_window.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

using namespace pelt::shell::config;

class ConfigUiTest : public QObject {
    Q_OBJECT

    template <typename T>
    static T* child(QWidget& parent, const char* name) {
        // The lookup needs both the object name and the widget type to match, so a renamed widget
        // or one of another class gives null.
        auto* found = parent.findChild<T*>(QString::fromLatin1(name));
        if (found == nullptr) qWarning("no child %s", name);
        return found;
    }

    // Types into the key dialog that the next exec() opens and closes it with the named button.
    static void answerKeyDialog(const QString& key, const char* button) {
        // The zero timer cannot fire until an event loop runs, and the next one to run is the
        // dialog's own, so this must be called before the dialog is opened. The key is captured by
        // value because the caller's string may be gone by then.
        QTimer::singleShot(0, [key, button] {
            // The dialog is created inside the call under test, so the test has no pointer to it
            // and takes the modal widget on top.
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog != nullptr);
            QTest::keyClicks(child<QLineEdit>(*dialog, "txtKey"), key);
            child<QPushButton>(*dialog, button)->click();
        });
    }

private slots:
    void configurationWindowEditsAndSavesTheFile() {
        pelt::test::TempDir dir;
        const auto file = dir / "vuz.ini";
        pelt::text::WriteFileIni(file, "CONF", "DCS_NOT", "1");
        pelt::text::WriteFileIni(file, "KAZNA_PATH", "KAZNA_PATH_TO_ESTIMATE", "C:\\Kazna\\Estimate.DBF");
        pelt::test::ScopedMessages shown;
        auto form = loadVuzIniForm(file);
        QVERIFY(form.has_value());
        // Set by the window's callback, which tells a completed save from a refused one.
        bool ended = false;
        ui::VuzIniWindow window(file, *form, [&ended] { ended = true; });

        QCOMPARE(window.windowTitle(), QStringLiteral("Form1"));
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        auto* kazna = child<QComboBox>(window, "cboKAZNA_PATH");
        auto* kaznaPath = child<QLineEdit>(window, "txtKAZNA_PATH");
        QCOMPARE(child<QComboBox>(window, "cboVORLEN_PATH")->count(), 30);
        QCOMPARE(kazna->count(), 9);
        QCOMPARE(kaznaPath->text(), QStringLiteral("C:\\Kazna\\Estimate.DBF"));
        // DCS_NOT was written as 1, which is the value of the second button.
        QVERIFY(child<QRadioButton>(window, "optDCS_NOT_2")->isChecked());
        QCOMPARE(child<QRadioButton>(window, "optIS_ERR_1")->text(), QStringLiteral("Общий"));

        // Entry 2 was not in the file, so it shows the default that loading filled in, not the
        // Estimate path of entry 0.
        kazna->setCurrentIndex(2);
        QCOMPARE(kaznaPath->text(), QStringLiteral("c:\\db.dbf"));
        kaznaPath->clear();
        QTest::keyClicks(kaznaPath, QStringLiteral("D:\\Kazna\\ACC.dbf"));
        // Going to another entry and back proves that the typed path is held per entry and not
        // just in the line edit.
        kazna->setCurrentIndex(0);
        kazna->setCurrentIndex(2);
        QCOMPARE(kaznaPath->text(), QStringLiteral("D:\\Kazna\\ACC.dbf"));

        // setText does not emit textEdited but a key click does, so the typed x turns the whole
        // text into a user edit. The Chinese characters have no place in code page 1251, which
        // makes this path one that cannot be saved.
        kaznaPath->setText(QStringLiteral("D:\\数据.dbf"));
        QTest::keyClick(kaznaPath, Qt::Key_End);
        QTest::keyClicks(kaznaPath, QStringLiteral("x"));
        // Another entry is selected before saving, so the return to index 2 below can only come
        // from the refusal leading the user to the bad path.
        kazna->setCurrentIndex(5);
        child<QPushButton>(window, "cmdSave")->click();
        QVERIFY(!ended);
        QCOMPARE(kazna->currentIndex(), 2);

        kaznaPath->clear();
        QTest::keyClicks(kaznaPath, QStringLiteral("D:\\Kazna\\ACC.dbf"));
        child<QRadioButton>(window, "optDCS_NOT_1")->click();
        child<QPushButton>(window, "cmdSave")->click();
        QVERIFY(ended);
        // The first button of DCS_NOT stands for 0, so the click replaces the 1 written at the
        // start.
        QCOMPARE(pelt::text::ReadFileIni(file, "CONF", "DCS_NOT"), std::optional<std::string>("0"));
        QCOMPARE(pelt::text::ReadFileIni(file, "KAZNA_PATH", "KAZNA_PATH_TO_ACC"),
                 std::optional<std::string>("D:\\Kazna\\ACC.dbf"));
    }

    void keyDialogHandsBackTheTypedKeyAndTheStoreChecksIt() {
        pelt::test::TempDir dir;
        const AccessCodeStore store(dir / "vuz.ini", 10);

        answerKeyDialog(QStringLiteral(" tuwek "), "cmdOk");
        const ui::RootKeyResult typed = ui::root_key(nullptr);
        QVERIFY(typed.confirmed);
        // The dialog hands the text back with its surrounding blanks; any trimming is left to
        // whoever checks it.
        QCOMPARE(typed.text, std::string(" tuwek "));

        answerKeyDialog(QStringLiteral("tuwek"), "cmdCancel");
        QVERIFY(!ui::askAccessCode(store, AccessCode::DangerousMode, nullptr));
        // The same typed text is accepted for one access code and refused for the other, so a key
        // counts just for the purpose it is asked for.
        answerKeyDialog(QStringLiteral("730492"), "cmdOk");
        QVERIFY(ui::askAccessCode(store, AccessCode::ReportType, nullptr));
        answerKeyDialog(QStringLiteral("730492"), "cmdOk");
        QVERIFY(!ui::askAccessCode(store, AccessCode::DangerousMode, nullptr));

        ui::RootKeyDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Введите ключ для входа в ОПАСНЫЙ РЕЖИМ"));
        QCOMPARE(child<QLineEdit>(dialog, "txtKey")->echoMode(), QLineEdit::Password);
    }

    void aboutWindowShowsTheTitleAndTheSupportTelephone() {
        pelt::test::TempDir dir;
        const auto file = dir / "vuz.ini";
        pelt::text::WriteFileIni(file, "OTHER", "SUPPORT_TEL", " (044) 123-45-67 ");
        ui::AboutWindow window(file);
        QCOMPARE(window.windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(child<QLabel>(window, "lblTitle")->text(), QStringLiteral("Калмира"));
        // The telephone is searched among the texts of all labels, so the test does not depend on
        // that label's object name. The blanks around the value in the file must be gone.
        QStringList texts;
        for (const auto* label : window.findChildren<QLabel*>()) texts << label->text();
        QVERIFY(texts.contains(QStringLiteral("Телефон: (044) 123-45-67")));
    }
};

// Supplies main with a QApplication and runs the private slots as tests. The moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ConfigUiTest)
#include "config_ui_qtest.moc"
