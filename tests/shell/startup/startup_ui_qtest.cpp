/*
 * Drives the real Qt widgets of the start: the wait window that follows begin_wait() and
 * end_wait(), and the main window with its title and version labels over the MDI area. Labels are
 * looked up by object name, so the tests hold these names fixed as well. The .moc include at the
 * end is needed because the Q_OBJECT class is declared in a .cpp file.
 */
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QScreen>
#include <QTest>

#include "shell/startup/ui/please_wait.h"
#include "shell/startup/ui/screen_decoration.h"
#include "shell/startup/wait_window.h"

using namespace pelt::shell;

class StartupUiTest : public QObject {
    Q_OBJECT
private slots:
    void waitWindowFollowsBeginAndEndWait();
    void screenShowsTitleAndVersionAndFollowsTheArea();
};

void StartupUiTest::waitWindowFollowsBeginAndEndWait() {
    QWidget main;
    auto* wait = openPleaseWait(&main);
    QCOMPARE(wait->objectName(), QStringLiteral("frmPleaseWait"));
    QVERIFY(wait->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(wait->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(wait->findChild<QLabel*>(QStringLiteral("lblWait"))->text(),
             QStringLiteral("Пожалуйста подождите..."));
    QVERIFY(wait->isVisible());
    const QPoint offCentre = wait->frameGeometry().center() - wait->screen()->availableGeometry().center();
    // The sum of both distances, so a rounding of one pixel across and one down still passes.
    QVERIFY(offCentre.manhattanLength() <= 2);

    end_wait();
    QVERIFY(!wait->isVisible());
    begin_wait();
    QVERIFY(wait->isVisible());
    // Deleting the window must also take it out of reach of the wait calls, or the next one would
    // use a dead widget.
    delete wait;
    begin_wait();  // no window open any more: nothing happens
}

void StartupUiTest::screenShowsTitleAndVersionAndFollowsTheArea() {
    QMainWindow window;
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    window.resize(800, 600);
    decorateScreen(window, *area, {"Калмира", {"Калмира"}, "Версія від 09/02/15"});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), QStringLiteral("Калмира"));
    auto* title = window.findChild<QLabel*>(QStringLiteral("lblTitle1"));
    QVERIFY(title && title->font().bold());
    QCOMPARE(title->text(), QStringLiteral("Калмира"));
    auto* version = window.findChild<QLabel*>(QStringLiteral("lblVersion"));
    QVERIFY(version && version->font().bold());
    QWidget* viewport = area->viewport();
    const auto nearBottomRight = [&] {
        // mapTo needs the viewport to be an ancestor of the label.
        const QPoint corner = version->mapTo(viewport, version->rect().bottomRight());
        return viewport->width() - corner.x() < 30 && viewport->height() - corner.y() < 30;
    };
    QVERIFY(nearBottomRight());

    window.resize(1000, 700);
    // Retries while events are processed, as the label may move only after the resize.
    QTRY_VERIFY(nearBottomRight());

    decorateScreen(window, *area, {"Торевіт", {"Торевіт", "Звітність"}, "Версія"});
    QCOMPARE(window.windowTitle(), QStringLiteral("Торевіт"));
    // Decorating again must replace the labels, not add a second set.
    QCOMPARE(window.findChildren<QLabel*>(QStringLiteral("lblVersion")).size(), 1);
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblTitle2"))->text(), QStringLiteral("Звітність"));
}

QTEST_MAIN(StartupUiTest)
#include "startup_ui_qtest.moc"
