/*
 * Drives the parameter windows through their widgets, found by object name, and checks what clicks
 * and key presses lead to. Each slot builds its own data and windows, so none relies on another
 * having run. Reports are not really opened: a callback given to the dialog records the request or
 * shows an empty widget. QTEST_MAIN creates the application and runs the private slots as tests,
 * and the moc include at the end is needed because the QObject class is defined in a source file.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "framework/params/books_fixture.h"
#include "framework/params/ui/archive_path_window.h"
#include "framework/params/ui/pre_dialog.h"
#include "framework/params/ui/programme_group_dialog.h"
#include "framework/params/ui/row_picker_dialog.h"
#include "support/recording_messages.h"

using namespace pelt::framework::params;
namespace menu = pelt::shell::menu;

namespace {

// Replaces the folder prompt and the action so that a test runs without user input: answer is what
// the prompt returns, empty meaning cancel, and actions counts the runs of the action.
class FixedChoiceWindow : public ArchivePathWindow {
public:
    using ArchivePathWindow::ArchivePathWindow;
    std::optional<std::string> answer;
    int actions = 0;

protected:
    void runAction() override { ++actions; }
    std::optional<std::string> chooseFolder(const FolderPrompt&) override { return answer; }
};

// A name that is not found ends the whole run through qFatal, so callers use the pointer without a
// check. The widget still belongs to its window.
template <class T>
T* child(QWidget& parent, const char* name) {
    auto* found = parent.findChild<T*>(name);
    if (found == nullptr) qFatal("no child %s", name);
    return found;
}

}  // namespace

class ParamsWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Takes one dialog through a missing KPK, a wrong date and two openings; it has to stay open
    // through all of them.
    void preDialogOpensReportsUntilClosed() {
        pelt::test::BooksFixture books;
        books.addKpk(2201160, "Підготовка кадрів", 220);
        books.addType(1, "Бюджет", 1);
        // March gives the quarter as the period, and the 30th is one day short of its end, so the
        // first OK with both choices made is refused for its date.
        const OrgSettings settings{.curDate = {2010, 3, 30}, .gOrMBud = 0, .codeSet = 220, .f4Mat = {}};
        auto setUp = preSetUp(PreArgs::from({menu::text("2_kd"), menu::text("Форма 2"), menu::number(0)}),
                              settings, *books.kpk, *books.adiTp);
        std::vector<ReportOpening> opened;
        // This callback hands back no window, so the dialog has nothing to bring forward and a
        // second OK opens the report again.
        PreDialog dialog(setUp.form, [&](const ReportOpening& o) { opened.push_back(o); });
        // Children of a hidden window count as not visible, so without this call the three checks
        // below would pass whatever the form says.
        dialog.show();
        QVERIFY(!child<QGroupBox>(dialog, "chgKM")->isVisible());
        QVERIFY(!child<QCheckBox>(dialog, "chkOderg")->isVisible());
        QVERIFY(!child<QGroupBox>(dialog, "chgF4_MAT")->isVisible());

        auto* kpk = child<QComboBox>(dialog, "cboKpk");
        auto* type = child<QComboBox>(dialog, "cboAdiTp");
        auto* ok = child<QPushButton>(dialog, "cmdOk");
        // Kept for the rest of the slot, which is why the checks read the latest message with
        // back().
        pelt::test::ScopedMessages shown;
        ok->click();  // no KPK chosen yet
        QCOMPARE(shown->shown.back().text, std::string("Оберіть КПК!"));
        kpk->setCurrentIndex(0);
        // No class text was passed, so the type starts out empty and has to be chosen too.
        type->setCurrentIndex(0);
        ok->click();  // 30 March is not the end of a quarter
        QCOMPARE(shown->shown.back().text, std::string("Дата отчета не соответствует выбранному периоду!"));
        QVERIFY(opened.empty());

        child<QLineEdit>(dialog, "txtDate")->setText("31/03/2010");
        ok->click();
        // Enter in the date box presses OK too.
        QTest::keyClick(child<QLineEdit>(dialog, "txtDate"), Qt::Key_Return);
        QCOMPARE(opened.size(), std::size_t{2});
        QCOMPARE(opened[0].window, std::string("2_kd"));
        // Date, KPK, type, budget, period, recipients and material; the budget, recipients and
        // material are the form's defaults, as the test never sets them.
        const menu::FormValues args = {std::string("31/03/2010"), 2201160, 1, 1, 1, false, 1};
        QVERIFY(opened[0].args == args);
        QVERIFY(dialog.isVisible());
    }

    void aFixedProgrammeShowsInTheKpkBoxWithoutABookRow() {
        pelt::test::BooksFixture books;
        books.addKpk(2201160, "Підготовка кадрів", 220);
        books.addType(1, "Бюджет", 1);
        // The working date is the last day of a quarter, so the test can press OK without touching
        // the date.
        const OrgSettings settings{.curDate = {2026, 9, 30}, .gOrMBud = 0, .codeSet = 220, .f4Mat = {}};
        auto setUp =
            preSetUp(PreArgs::from({menu::text("dov_15"), menu::text("Додаток 15"), menu::number(1)}),
                     settings, *books.kpk, *books.adiTp);
        std::vector<ReportOpening> opened;
        PreDialog dialog(setUp.form, [&](const ReportOpening& o) { opened.push_back(o); });
        dialog.show();
        auto* kpk = child<QComboBox>(dialog, "cboKpk");
        // Call kind 1 sets the KPK to -1, and the book has no such row here, so the box must show
        // a text that is not taken from the list.
        QCOMPARE(kpk->currentText(), QStringLiteral("По всем"));
        QVERIFY(!kpk->isEnabled());
        child<QComboBox>(dialog, "cboAdiTp")->setCurrentIndex(0);
        child<QPushButton>(dialog, "cmdOk")->click();
        QCOMPARE(opened.size(), std::size_t{1});
        // The second argument is the KPK; std::get throws unless it is held as an int.
        QCOMPARE(std::get<int>(opened[0].args.at(1)), -1);
    }

    // The report a dialog opened takes the focus; after a message hands the focus back to the dialog,
    // the next Enter brings that report forward instead of opening a second copy, until it is closed.
    void anOpenReportComesForwardAndIsNeverOpenedTwice() {
        pelt::test::BooksFixture books;
        books.addKpk(2201160, "Підготовка кадрів", 220);
        books.addType(1, "Бюджет", 1);
        const OrgSettings settings{.curDate = {2010, 3, 31}, .gOrMBud = 0, .codeSet = 220, .f4Mat = {}};
        auto setUp = preSetUp(PreArgs::from({menu::text("2_kd"), menu::text("Форма 2"), menu::number(0)}),
                              settings, *books.kpk, *books.adiTp);
        // Owns the reports, as the dialog gets just a raw pointer. It is declared before the
        // dialog and so outlives it, and growing the vector moves the owning pointers but not the
        // widgets.
        std::vector<std::unique_ptr<QWidget>> reports;
        PreDialog dialog(setUp.form, [&](const ReportOpening&) {
            reports.push_back(std::make_unique<QWidget>());
            reports.back()->show();
            return reports.back().get();
        });
        dialog.show();
        dialog.activateWindow();
        // The window system activates a window some time after the request, so the test waits;
        // otherwise the focus checks could run too early.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        child<QComboBox>(dialog, "cboKpk")->setCurrentIndex(0);
        child<QComboBox>(dialog, "cboAdiTp")->setCurrentIndex(0);
        auto* date = child<QLineEdit>(dialog, "txtDate");
        date->setText("31/03/2010");
        QTest::keyClick(date, Qt::Key_Return);
        QCOMPARE(reports.size(), std::size_t{1});
        // Polls until the report is active, since that can happen after the key press has
        // returned.
        QTRY_COMPARE(QApplication::activeWindow(), reports[0].get());

        dialog.activateWindow();  // as a closing message box leaves it
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(date, Qt::Key_Return);
        QCOMPARE(reports.size(), std::size_t{1});
        QTRY_COMPARE(QApplication::activeWindow(), reports[0].get());

        // Closing hides the widget but does not destroy it, as the vector still owns it. Being
        // closed is therefore enough for the next Return to open a second report.
        reports[0]->close();
        QTest::keyClick(date, Qt::Key_Return);
        QCOMPARE(reports.size(), std::size_t{2});
    }

    void rowPickerKeepsTheShownKpkAfterCancel() {
        PickerSession session(PickerKind::I1,
                              {.codes = {{"2210 | Матеріали", "K1"}},
                               .kpks = {{"7501010 | A", "7501010"}, {"7500000 | B", "7500000"}}},
                              "7501010");
        // The session moves into the dialog, so from here on the choices are read through
        // dialog.result().
        RowPickerDialog dialog(std::move(session));
        dialog.show();
        QCOMPARE(child<QComboBox>(dialog, "cboKpk")->currentIndex(), 0);
        child<QPushButton>(dialog, "cmdConfirm")->click();  // no code chosen: stays open
        QVERIFY(dialog.isVisible());
        child<QComboBox>(dialog, "cboKpk")->setCurrentIndex(1);
        child<QPushButton>(dialog, "cmdCancel")->click();
        QCOMPARE(dialog.result().kpk, std::string("7500000"));
        QVERIFY(!dialog.result().confirmed);

        // This picker has no KPK entries, and a chosen code is enough to confirm it.
        RowPickerDialog again(
            PickerSession(PickerKind::I3, {.codes = {{"2210 | Матеріали", "K1"}}, .kpks = {}}, ""));
        again.show();
        child<QComboBox>(again, "cboCode")->setCurrentIndex(0);
        child<QPushButton>(again, "cmdConfirm")->click();
        QCOMPARE(again.result().zachtoKey, std::string("K1"));
        QCOMPARE(again.result().confirmed, true);
    }

    void programmeGroupSavedOrEmpty() {
        ProgrammeGroupDialog saved({"-1", "2200000"});
        child<QComboBox>(saved, "cboKpk")->setCurrentIndex(1);
        child<QPushButton>(saved, "cmdSave")->click();
        QCOMPARE(saved.chosen(), std::string("2200000"));

        // An empty string means that nothing was saved; -1 could not say so, being an entry of the
        // list itself.
        ProgrammeGroupDialog cancelled({"-1", "2200000"});
        child<QPushButton>(cancelled, "cmdCancel")->click();
        QCOMPARE(cancelled.chosen(), std::string());
    }

    void archivePathKeepsTextOnCancelAndRunsTheAction() {
        FixedChoiceWindow window({.window = "Передача", .action = "Передати", .startPath = "A:\\"});
        // The answer is still empty, so this click acts as a cancelled prompt.
        child<QPushButton>(window, "cmdCheck")->click();
        QCOMPARE(window.folderText(), std::string("A:\\"));
        window.answer = "/tmp/arch";
        child<QPushButton>(window, "cmdCheck")->click();
        // The answer had no closing slash; the window adds it.
        QCOMPARE(window.folderText(), std::string("/tmp/arch/"));
        child<QPushButton>(window, "cmdDo")->click();
        // A count of one also shows that the two clicks on cmdCheck did not run the action.
        QCOMPARE(window.actions, 1);
        QCOMPARE(child<QPushButton>(window, "cmdDo")->text(), QStringLiteral("Передати"));
    }
};

QTEST_MAIN(ParamsWindowsTest)
#include "params_windows_qtest.moc"
