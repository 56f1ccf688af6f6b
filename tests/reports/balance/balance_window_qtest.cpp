// The balance Form 1 driven like a user over an organisation's databases on disk: opened through the
// launcher, its rows taken from the row book, a value typed, totalled, closed with the reminder.
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "balance_fixture.h"
#include "framework/consolidation/tree_fixture.h"
#include "reports/balance/financial_statement.h"
#include "reports/balance/ui/balance_launcher_window.h"
#include "reports/balance/ui/balance_type_select.h"
#include "reports/balance/ui/balance_window.h"
#include "reports/balance/ui/statement_window.h"
#include "shell/core/app_state.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

using namespace pelt;
namespace balance = pelt::reports::balance;

namespace {

struct CurrentOrg : test::OrgTreeFixture {
    CurrentOrg() {
        makeCurrent("A");
        db::Container a(reportDb("A"));
        test::BalanceTablesAt books(a);
        const std::string assets = books.group(0, "Необоротні активи");
        const std::string equity = books.group(1, "Власний капітал");
        books.book.insert(
            {{"nstr", 10}, {"cname", "Основні засоби"}, {"p_adi_tp", 1}, {"p_bal_type", assets}});
        books.book.insert(
            {{"nstr", 20}, {"cname", "БАЛАНС"}, {"p_adi_tp", 1}, {"p_bal_type", assets}, {"formula", "s10"}});
        books.book.insert({{"nstr", 5},
                           {"cname", "Розділ I"},
                           {"p_adi_tp", 1},
                           {"p_bal_type", equity},
                           {"is_group", true}});
    }
};

}  // namespace

class BalanceWindowTest : public QObject {
    Q_OBJECT

private slots:
    void launcherOpensTheBalanceThatIsListedTypedTotalledAndRemindsOnClosing() {
        CurrentOrg org;
        test::ScopedMessages messages;
        std::unique_ptr<balance::ui::BalanceWindow> window;
        int printed = 0;
        balance::ui::BalanceLauncherWindow launcher(
            {.mode = "balance2",
             .caption = "Форма №1 - Баланс (new)",
             .kind = 1,
             .date = "31/12/2026",
             .kpkShown = false,
             .kpks = {}},
            [&](const std::string& mode, text::Date date, const std::string& kpk, std::int64_t kind) {
                QCOMPARE(mode, std::string("balance2"));
                const shell::AppState& state = shell::appState();
                window = std::make_unique<balance::ui::BalanceWindow>(
                    std::make_unique<balance::BalanceReport>(balance::BalanceOpening{date, kpk, kind},
                                                             framework::report::currentEnv(state),
                                                             framework::report::currentPlaces(state)),
                    balance::ui::BalanceActions{.print = [&printed](balance::BalanceReport&) { ++printed; }});
            });
        // The date dialog is as small as its few controls.
        QVERIFY(launcher.height() < 200);
        QVERIFY(launcher.budget().isChecked());
        QVERIFY(!launcher.selfSupporting().isEnabled());

        launcher.dateBox().setText(QString());
        launcher.okButton().click();
        QVERIFY(!window);
        QCOMPARE(messages->shown.back().text, std::string(balance::kFillFields));
        launcher.dateBox().setText(QStringLiteral("31/12/2026"));
        launcher.okButton().click();
        QVERIFY(window);
        window->show();
        QCOMPARE(window->kpkLabel().text(), QStringLiteral("По всем"));
        QCOMPARE(window->model().rowCount(), 0);
        QVERIFY(!window->cmdGetRep->isEnabled());
        // No column header is clipped.
        const QHeaderView& header = *window->grid().horizontalHeader();
        for (int c = 0; c < window->model().columnCount(); ++c)
            QVERIFY2(window->grid().columnWidth(c) >= header.sectionSizeHint(c),
                     qPrintable(QString::number(c)));

        messages->answers = {true};
        window->cmdAddList->click();
        QCOMPARE(window->model().rowCount(), 3);
        // A budget balance with rows prints from its button too; its amounts stand to the right.
        QVERIFY(window->cmdGetRep->isEnabled());
        window->cmdGetRep->click();
        QCOMPARE(printed, 1);
        QCOMPARE(window->model().data(window->model().index(1, 4), Qt::TextAlignmentRole).toInt(),
                 static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(window->model().data(window->model().index(0, 3)).toString(), QStringLiteral("5"));
        QCOMPARE(window->model().data(window->model().index(0, 0)).toString(), QStringLiteral("Пассив"));
        QVERIFY(!(window->model().flags(window->model().index(0, 4)) & Qt::ItemIsEditable));
        QVERIFY(window->model().flags(window->model().index(0, 5)) & Qt::ItemIsEditable);
        QVERIFY(window->model().setData(window->model().index(1, 4), QStringLiteral("120.50")));
        window->grid().setCurrentIndex(window->model().index(1, 4));
        QCOMPARE(window->rowLabel().text(), QStringLiteral("Актив :: Необоротні активи :: Основні засоби"));
        QCOMPARE(window->numberLabel().text(), QStringLiteral("10"));

        messages->answers = {true};
        window->close();
        QCOMPARE(messages->shown.back().text, std::string("Забыли просуммировать!\nПросуммировать?"));
        db::Container a(org.reportDb("A"));
        test::BalanceTablesAt tables(a);
        const auto rows = tables.balance.fetch({.where = "nord = 20"});
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows.front()["beg"].decimal(), test::money("120.50"));
    }

    void typeSelectHandsBackTheChosenKindOrMinusOne() {
        test::ScopedMessages messages;
        balance::ui::BalanceTypeSelect chosen;
        QVERIFY(chosen.budget().isChecked());
        chosen.selfSupporting().setChecked(true);
        chosen.confirm();
        QCOMPARE(chosen.choice(), 2);
        QCOMPARE(messages->shown.back().text, std::string("2"));
        balance::ui::BalanceTypeSelect cancelled;
        cancelled.reject();
        QCOMPARE(cancelled.choice(), -1);
    }

    void statementWindowOpensACopyOrSaysWhatIsMissing() {
        test::ScopedMessages messages;
        test::TempDir dir;
        std::filesystem::create_directories(dir / "DOT");
        test::writeBytes(dir / "DOT" / "dod_14_2.rtf", "{\\rtf1 }");
        std::vector<std::filesystem::path> opened;
        std::filesystem::path picked;
        balance::ui::StatementWindow window({.mk = 1,
                                             .vuzIni = dir / "vuz.ini",
                                             .startFolder = dir.path(),
                                             .programFolder = dir.path(),
                                             .tempFolder = dir.path(),
                                             .pickFile = [&] { return picked; },
                                             .open =
                                                 [&](const std::filesystem::path& f) {
                                                     opened.push_back(f);
                                                     return true;
                                                 }});
        QVERIFY(!window.dateBox().isVisibleTo(&window));
        window.okButton().click();
        window.okButton().click();
        QCOMPARE(opened.size(), std::size_t(2));
        window.earlierReport().setChecked(true);
        window.okButton().click();
        QCOMPARE(messages->shown.back().text, std::string(balance::kNoFileChosen));
        picked = dir / "gone.docx";
        window.okButton().click();
        QCOMPARE(messages->shown.back().text, std::string(balance::kNoChosenFile));
        QCOMPARE(opened.size(), std::size_t(2));
    }
};

QTEST_MAIN(BalanceWindowTest)
#include "balance_window_qtest.moc"
