#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTest>
#include <QToolBar>
#include <set>
#include <string>
#include <vector>

#include "fake_menu_context.h"
#include "fake_toolbar_target.h"
#include "shell/menu/editions.h"
#include "shell/menu/ui/menu_bar_binding.h"
#include "shell/menu/ui/shared_toolbars.h"

using namespace pelt::shell::menu;

// Counts the paints of the widget it watches.
struct PaintCount : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

class MenuBarTest : public QObject {
    Q_OBJECT

    QAction* action(QMainWindow& window, const char* name) {
        auto* found = window.findChild<QAction*>(QString::fromLatin1(name));
        if (found == nullptr) qWarning("no action %s", name);
        return found;
    }

    // Tells a popup that it is about to show, as the user opening it does.
    void announceShow(QMainWindow& window, const char* menuName) {
        auto* menu = window.findChild<QMenu*>(QString::fromLatin1(menuName));
        QVERIFY(menu != nullptr);
        emit menu->aboutToShow();
    }

private slots:
    void buildsTheFifteenPadsWithTheirPrompts() {
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("Старе"));
        testing::FakeMenuContext context;
        MenuBarBinding::install(*window.menuBar(), mainMenu(), context, [](std::string_view) { return true; },
                                {});
        const QStringList expected{"Баланс",
                                   "Д",
                                   "М",
                                   "Додатки квартальні",
                                   "Річні",
                                   "Реєстр",
                                   "Довідники",
                                   "Госпрозрахунок",
                                   "Зарплатные отчеты",
                                   "Податковий облік",
                                   "Галузеві звіти",
                                   "Розрахунок енергоносіїв",
                                   "Інші звіти",
                                   "Сервіс",
                                   "Help"};
        QStringList prompts;
        for (auto* pad : window.menuBar()->actions()) prompts << pad->text();
        QCOMPARE(prompts, expected);

        auto* registerPad = action(window, "pad_register");
        QVERIFY(registerPad && registerPad->menu());
        auto* quarterly = action(window, "pad_register_2");
        QVERIFY(quarterly && quarterly->menu());
        QCOMPARE(quarterly->menu()->actions().size(), 6);
        QVERIFY(action(window, "pad_service_2")->isSeparator());
        QCOMPARE(action(window, "pad_service_20")->shortcut(), QKeySequence(QStringLiteral("Ctrl+F4")));
        QCOMPARE(action(window, "pad_self_supporting_11_4_1")->text(),
                 QStringLiteral(" VII. Забезпечення і резерви"));
        QVERIFY(!action(window, "pad_register_2_2")->isEnabled());

        // Shared keys: Alt+0 opens the leftmost pad, F1 goes to the help bar.
        std::set<QString> shortcutOwners;
        for (auto* shortcut : window.menuBar()->findChildren<QShortcut*>())
            shortcutOwners.insert(shortcut->objectName());
        QVERIFY(shortcutOwners.contains(QStringLiteral("pad_balance_shortcut")));
        QVERIFY(!shortcutOwners.contains(QStringLiteral("pad_self_supporting_shortcut")));
        QVERIFY(shortcutOwners.contains(QStringLiteral("pad_reference_shortcut")));
        QVERIFY(!shortcutOwners.contains(QStringLiteral("pad_other_shortcut")));
        QVERIFY(!shortcutOwners.contains(QStringLiteral("pad_help_shortcut")));
    }

    void unregisteredBarBecomesLiveWhenItsFormRegisters() {
        QMainWindow window;
        testing::FakeMenuContext context;
        std::set<std::string> registered{"bal_type"};
        std::vector<MenuCommand> commands;
        MenuBarBinding::install(
            *window.menuBar(), mainMenu(), context,
            [&](std::string_view form) { return registered.contains(std::string(form)); },
            [&](const MenuCommand& command) { commands.push_back(command); });

        auto* balanceBook = action(window, "pad_balance_2");
        QVERIFY(balanceBook != nullptr);
        announceShow(window, "pad_balance_menu");
        QVERIFY(action(window, "pad_balance_1")->isEnabled());
        QVERIFY(balanceBook->isVisible());
        QVERIFY(!balanceBook->isEnabled());
        balanceBook->trigger();
        QVERIFY(commands.empty());

        registered.insert("bal_spr");
        announceShow(window, "pad_balance_menu");
        QVERIFY(balanceBook->isEnabled());
        balanceBook->trigger();
        QCOMPARE(commands.size(), std::size_t{1});
        const auto& open = std::get<OpenForm>(commands.front().run);
        QCOMPARE(open.form, std::string("bal_spr"));
        QVERIFY(open.values == FormValues{number(1)});
    }

    void padsFollowTheLoginLock() {
        QMainWindow window;
        testing::FakeMenuContext context;
        context.menuAcces = true;
        context.zar = true;
        std::vector<MenuCommand> commands;
        auto* binding = MenuBarBinding::install(
            *window.menuBar(), mainMenu(), context, [](std::string_view) { return true; },
            [&](const MenuCommand& command) { commands.push_back(command); });
        QVERIFY(!action(window, "pad_balance")->isEnabled());
        QVERIFY(!action(window, "pad_service")->isEnabled());
        QVERIFY(action(window, "pad_payroll")->isEnabled());
        // A bar's shortcut does not reach past its greyed pad.
        action(window, "pad_service_20")->trigger();
        QVERIFY(commands.empty());

        context.menuAcces = false;
        binding->refresh();
        QVERIFY(action(window, "pad_balance")->isEnabled());
        action(window, "pad_service_20")->trigger();
        QCOMPARE(commands.size(), std::size_t{1});
        QCOMPARE(std::get<RunProcedure>(commands.front().run).name, std::string("MyShellExecute"));
    }

    // On a shown window the unlocked pads are drawn again, open when clicked, and the bar still lays
    // out a pad changed later.
    void shownBarFollowsTheLoginLock() {
        QMainWindow window;
        testing::FakeMenuContext context;
        context.menuAcces = true;
        auto* binding = MenuBarBinding::install(*window.menuBar(), mainMenu(), context,
                                                [](std::string_view) { return true; }, {});
        window.resize(1200, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMenuBar& bar = *window.menuBar();
        PaintCount paints;
        bar.installEventFilter(&paints);

        context.menuAcces = false;
        binding->refresh();
        QTRY_VERIFY(paints.count > 0);
        QVERIFY(action(window, "pad_service")->isEnabled());
        QAction* balance = action(window, "pad_balance");
        QVERIFY(balance->isEnabled());
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(balance).center());
        QCOMPARE(bar.activeAction(), balance);
        QTRY_VERIFY(balance->menu()->isVisible());
        balance->menu()->hide();

        const int width = bar.actionGeometry(balance).width();
        balance->setText(balance->text() + QStringLiteral(" і ще довший підпис"));
        QVERIFY(bar.actionGeometry(balance).width() > width);
    }

    void branchEditionReplacesTheMainMenu() {
        QMainWindow window;
        testing::FakeMenuContext context;
        context.otr = true;
        context.osn = true;
        MenuBarBinding::install(*window.menuBar(), mainMenu(), context, [](std::string_view) { return true; },
                                {});
        MenuBarBinding::install(*window.menuBar(), editionMenu(context), context,
                                [](std::string_view) { return true; }, {});
        QCOMPARE(window.menuBar()->actions().size(), 7);
        QCOMPARE(window.menuBar()->findChildren<MenuBarBinding*>().size(), 1);
        QVERIFY(window.findChild<QAction*>(QStringLiteral("pad_balance")) == nullptr);
        QVERIFY(action(window, "pad_otr_help")->isEnabled());
    }

    void toolbarsShowTheActiveWindowsButtons() {
        QMainWindow window;
        ToolbarController controller;
        const auto bars = installSharedToolBars(window, controller, QString());
        QCOMPARE(bars.search->objectName(), QStringLiteral("TBRSEARCH"));
        QCOMPARE(bars.report->windowTitle(), QStringLiteral("Кошторис & +"));
        QCOMPARE(window.toolBarArea(bars.report), Qt::TopToolBarArea);
        auto* sumAll = action(window, "cmdSumAll");
        QVERIFY(sumAll != nullptr);
        QCOMPARE(sumAll->toolTip(),
                 QStringLiteral("Підсумовувати з урахуванням даних підзвітних організацій"));
        for (auto* button : bars.search->actions() + bars.report->actions()) {
            QVERIFY(button->isSeparator() || !button->isEnabled());
        }

        testing::FakeToolbarTarget report;
        testing::enableAll(report);
        controller.activate(report);
        QVERIFY(sumAll->isEnabled());
        sumAll->trigger();
        QCOMPARE(report.calls.back(), std::string("do_sum_uorg(0)"));
        controller.deactivate(report);
        QVERIFY(!sumAll->isEnabled());
        QVERIFY(!action(window, "cmdSearch")->isEnabled());
    }
};

QTEST_MAIN(MenuBarTest)
#include "menu_bar_qtest.moc"
