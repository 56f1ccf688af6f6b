#include <QMdiArea>
#include <QMenuBar>
#include <QToolBar>
#include <QtTest>

#include "app/main_window.h"

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showsMenusToolbarsAndAsksBeforeClosing() {
        pelt::app::MainWindow w;
        w.installMenu([](std::string_view) { return false; }, [](const auto&) {});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.menuBar()->actions().size(), 15);
        QCOMPARE(w.menuBar()->actions().first()->text(), QStringLiteral("Баланс"));
        QVERIFY(w.findChild<QToolBar*>(QStringLiteral("TBRSEARCH")) != nullptr);
        QVERIFY(w.findChild<QToolBar*>(QStringLiteral("TBRKOSHTO")) != nullptr);

        bool answer = false;
        int asked = 0;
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
};

QTEST_MAIN(MainWindowTest)
#include "main_window_qtest.moc"
