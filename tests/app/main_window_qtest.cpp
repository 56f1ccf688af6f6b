/*
 * Drives the main window through Qt Test as a user would: closing it, switching between its
 * windows, and checking where they open and how wide. Each test builds its own main window, so no
 * open windows carry over. A widget given to addSubWindow ends up inside a QMdiSubWindow frame,
 * which the tests reach through the QMdiArea. Closed windows go away through deferred-delete
 * events, so the tests deliver those by hand before looking at what is left.
 */
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include "app/main_window.h"
#include "app/title_fit.h"
#include "framework/base/ui/vq_form.h"
#include "framework/report/ui/report_window_shell.h"

namespace {

// A report window whose closing asks for a check, which opens as a window of its own.
class CheckingReport : public pelt::framework::report::ui::ReportWindowShell {
public:
    // Both references are kept, so the main window and the counter have to outlive the report.
    // Several reports may share one counter, which then holds their total.
    CheckingReport(pelt::app::MainWindow& main, int& steps) : main_(main), steps_(steps) {}

protected:
    void closing() override { ++steps_; }
    // Adds the window to the same area the report is closing in, so a check that did open shows up
    // in openWindows() under the name "check".
    void closed() override {
        auto* check = new QWidget;
        check->setObjectName(QStringLiteral("check"));
        main_.addSubWindow(check);
    }

private:
    pelt::app::MainWindow& main_;
    int& steps_;
};

// Names the windows still in the area, sorted so that a comparison does not depend on the order
// they were opened or activated in.
QStringList openWindows(QMdiArea& area) {
    // Deferred deletes normally wait for the event loop, which does not run here. Without this
    // call a window already closed could still be listed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList names;
    for (const QMdiSubWindow* sub : area.subWindowList()) names << sub->widget()->objectName();
    names.sort();
    return names;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showsMenusToolbarsAndAsksBeforeClosing() {
        pelt::app::MainWindow w;
        // The first callback answers false to every name, yet the menu bar is still expected to
        // hold its fifteen entries.
        w.installMenu([](std::string_view) { return false; }, [](const auto&) {});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.menuBar()->actions().size(), 15);
        QCOMPARE(w.menuBar()->actions().first()->text(), QStringLiteral("Баланс"));
        QVERIFY(w.findChild<QToolBar*>(QStringLiteral("TBRSEARCH")) != nullptr);
        QVERIFY(w.findChild<QToolBar*>(QStringLiteral("TBRKOSHTO")) != nullptr);

        bool answer = false;
        int asked = 0;
        // The lambda reads answer by reference, so changing the variable later changes the reply
        // without installing a new question. The first close is refused and the second goes
        // through, with one question each.
        w.setQuitQuestion([&] {
            ++asked;
            return answer;
        });
        w.close();
        QVERIFY(w.isVisible());
        answer = true;
        w.close();
        QVERIFY(!w.isVisible());
        QCOMPARE(asked, 2);
    }

    void releaseKeepsTheCallerAndTheWindowsNamed() {
        pelt::app::MainWindow w;
        w.show();
        // The returned QPointer turns null once the widget is deleted, which is how the test tells
        // a closed window from a kept one without touching freed memory.
        auto add = [&w](const char* name) {
            auto* window = new QWidget;
            window->setObjectName(QString::fromLatin1(name));
            w.addSubWindow(window);
            return QPointer<QWidget>(window);
        };
        const auto orgList = add("pre_org_spr");
        const auto report = add("2_kd");
        const auto caller = add("sel_date_is_err");
        // The hook is built from a rule for windows to keep and then called with the caller.
        // pre_org_spr stays because of its name, sel_date_is_err because it is the caller, and
        // 2_kd matches neither and is deleted.
        w.closeOthersHook([](const QWidget& window) { return window.objectName() == "pre_org_spr"; })(caller);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(report.isNull());
        QVERIFY(!orgList.isNull() && !caller.isNull());
        // Without arguments nothing is spared, so the two windows kept above go as well.
        w.closeSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(orgList.isNull() && caller.isNull());
    }

    // Windows closed together, as before a change of organisation, run their closing steps but leave
    // no check of the old organisation's data behind; a report closed alone still opens its check.
    void closingAllLeavesNoClosingCheckOpen() {
        pelt::app::MainWindow w;
        w.show();
        auto* area = w.findChild<QMdiArea*>();
        int steps = 0;
        auto* orgList = new QWidget;
        orgList->setObjectName(QStringLiteral("pre_org_spr"));
        w.addSubWindow(orgList);
        w.addSubWindow(new CheckingReport(w, steps));
        w.addSubWindow(new CheckingReport(w, steps));
        // The null caller spares no window, so only the rule by name keeps one. Both reports run
        // closing(), which takes steps to 2, while no "check" window may remain.
        w.closeSubWindows(nullptr,
                          [](const QWidget& window) { return window.objectName() == "pre_org_spr"; });
        QCOMPARE(openWindows(*area), QStringList{QStringLiteral("pre_org_spr")});
        QCOMPARE(steps, 2);

        auto* alone = new CheckingReport(w, steps);
        w.addSubWindow(alone);
        // The parent of an added widget is its frame, and closing the frame is what a user does to
        // a single window. This time closed() may open its check, and steps goes from 2 to 3.
        QVERIFY(qobject_cast<QMdiSubWindow*>(alone->parentWidget())->close());
        QCOMPARE(openWindows(*area), (QStringList{QStringLiteral("check"), QStringLiteral("pre_org_spr")}));
        QCOMPARE(steps, 3);
    }

    // Ctrl+Tab goes forward through every open window, a dialog window and a grid with the focus
    // included, and round; Ctrl+Shift+Tab goes back.
    void ctrlTabCyclesEveryOpenWindow() {
        pelt::app::MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* report = new QTableWidget(3, 3);
        report->setObjectName(QStringLiteral("report"));
        auto* check = new QDialog;
        check->setObjectName(QStringLiteral("check"));
        auto* other = new QLineEdit;
        other->setObjectName(QStringLiteral("other"));
        for (QWidget* window :
             {static_cast<QWidget*>(report), static_cast<QWidget*>(check), static_cast<QWidget*>(other)})
            w.addSubWindow(window);
        // Adding windows changes which one is active, so the walk is put back to the first one.
        // The list comes in creation order by default, which makes that the report.
        w.mdiArea()->setActiveSubWindow(w.mdiArea()->subWindowList().first());
        report->setFocus();
        const auto active = [&w] {
            QMdiSubWindow* sub = w.mdiArea()->activeSubWindow();
            return sub != nullptr && sub->widget() != nullptr ? sub->widget()->objectName() : QString();
        };
        // Keys go to the widget with the focus, because a grid or a line edit may take Tab for
        // itself before the window sees it. Qt reports Shift+Tab as Key_Backtab, hence the choice
        // of key.
        const auto press = [](Qt::KeyboardModifiers modifiers) {
            QWidget* target = QApplication::focusWidget();
            QTest::keyClick(target != nullptr ? target : QApplication::activeWindow(),
                            modifiers & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
        };
        QCOMPARE(active(), QStringLiteral("report"));
        // The third step wraps from the last window to the first, and the fourth shows that the
        // walk goes on after wrapping.
        for (const char* next : {"check", "other", "report", "check"}) {
            press(Qt::ControlModifier);
            QCOMPARE(active(), QString::fromLatin1(next));
        }
        // Starting from check, the first step back reaches report and the second wraps to other,
        // the last window.
        for (const char* previous : {"report", "other"}) {
            press(Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(active(), QString::fromLatin1(previous));
        }
    }

    void subWindowsOpenWholeAndDialogsCentredWithoutMaximise() {
        pelt::app::MainWindow w;
        w.resize(1000, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect area = w.mdiArea()->viewport()->rect();

        auto* big = new QWidget;
        // The minimum size is far larger than a main window of 1000 by 700 can show, yet the frame
        // still has to fit inside the area.
        big->setMinimumSize(3000, 2000);
        w.addSubWindow(big);
        QMdiSubWindow* bigFrame = w.mdiArea()->subWindowList().last();
        QVERIFY(area.contains(bigFrame->geometry()));
        // By default QMdiArea maximises a window activated after a maximised one. The plain window
        // activated below must not take that state over.
        bigFrame->showMaximized();

        auto* plain = new QWidget;
        w.addSubWindow(plain);
        QMdiSubWindow* plainFrame = w.mdiArea()->subWindowList().last();
        w.mdiArea()->setActiveSubWindow(plainFrame);
        QVERIFY(!plainFrame->isMaximized());
        QVERIFY(area.contains(plainFrame->geometry()));

        // Both the dialog and its frame are watched through QPointer, because Esc is expected to
        // delete the two of them.
        QPointer<QDialog> dialog = new QDialog;
        dialog->resize(300, 200);
        w.addSubWindow(dialog, pelt::app::MainWindow::Size::Designed);
        QPointer<QMdiSubWindow> dialogFrame = w.mdiArea()->subWindowList().last();
        QVERIFY(!dialogFrame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!dialogFrame->isMaximized());
        // One pixel of difference is allowed, since halving an odd width or height rounds.
        QVERIFY(qAbs(dialogFrame->geometry().center().x() - area.center().x()) <= 1);
        QVERIFY(qAbs(dialogFrame->geometry().center().y() - area.center().y()) <= 1);
        // Esc ends the dialog, and its frame does not stay behind empty.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialogFrame.isNull());
        QVERIFY(dialog.isNull());
    }

    // A window that centres itself opens in the area's middle; one that cascades opens below and to the
    // right of the active window, and in the middle when none is active: never in the area's corner.
    void windowsOpenCentredOrCascadedNeverInTheCorner() {
        pelt::app::MainWindow w;
        w.resize(1000, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect area = w.mdiArea()->viewport()->rect();
        // Opens a 300 by 200 form and returns its frame. The newest window stands last in the
        // list, so the frame is read straight after adding.
        const auto open = [&w](bool centres) {
            auto* form = new pelt::framework::vqform;
            form->setDesignedSize({300, 200});
            form->setAutoCenter(centres);
            w.addSubWindow(form, pelt::app::MainWindow::Size::Designed);
            return w.mdiArea()->subWindowList().last();
        };
        const auto centredIn = [&area](const QMdiSubWindow* frame) {
            return qAbs(frame->geometry().center().x() - area.center().x()) <= 1 &&
                   qAbs(frame->geometry().center().y() - area.center().y()) <= 1;
        };
        // No window is active yet, so the first cascading form goes to the middle. The second has
        // the first to cascade from and lands 20 pixels right and down. The last centres itself
        // although another window is active.
        QMdiSubWindow* first = open(false);
        QVERIFY(centredIn(first));
        QMdiSubWindow* next = open(false);
        QCOMPARE(next->pos(), first->pos() + QPoint(20, 20));
        QMdiSubWindow* settings = open(true);
        QVERIFY(centredIn(settings));
    }

    // A narrow window or dialog opens wide enough for its whole title, in the main window's area and on
    // the screen.
    void titlesAreNeverCut() {
        pelt::app::MainWindow w;
        w.resize(1000, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString title = QStringLiteral("Введите путь к каталогу куда требуется сохранить файл");
        auto* inside = new QDialog;
        inside->setWindowTitle(title);
        // 120 pixels are far too few for this title, so the width checked below can only come from
        // widening.
        inside->resize(120, 60);
        w.addSubWindow(inside, pelt::app::MainWindow::Size::Designed);
        QMdiSubWindow* frame = w.mdiArea()->subWindowList().last();
        QVERIFY(frame->width() >= pelt::app::titleWidth(*inside));
        // A fixed lower bound keeps the check meaningful even if titleWidth() returned a very
        // small number.
        QVERIFY(frame->width() > 300);

        // This dialog does not pass through addSubWindow, so the widening has to come from the
        // application, and it must be installed before the dialog is shown.
        pelt::app::installTitleFit(*qApp);
        QDialog alone;
        alone.setWindowTitle(title);
        alone.resize(120, 60);
        alone.show();
        QVERIFY(alone.width() >= pelt::app::titleWidth(alone));
        QVERIFY(alone.width() > 300);
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_qtest.moc"
