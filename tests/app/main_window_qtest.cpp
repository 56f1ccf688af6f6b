#include <QAction>
#include <QMdiArea>
#include <QtTest>

#include "app/main_window.h"

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensAndClosesFromMenu() {
        pelt::app::MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.mdiArea() != nullptr);
        auto* quit = w.findChild<QAction*>(QStringLiteral("actionQuit"));
        QVERIFY(quit != nullptr);
        quit->trigger();
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_qtest.moc"
