// The row book of Form 1-m: the rows of one report type, added under a balance group, group rows
// painted, the side of each group named "Актив" or "Пассив".
#include <QColor>
#include <QTest>

#include "framework/rowbook/ui/grouped_book_window.h"
#include "reports/self_supporting/report_tables.h"
#include "statement_fixture.h"

using namespace pelt;

// One window over the report database of organisation "A". The window and the test's own tables
// share one container, so a row added through the window can be read back from the book table.
class SmallBalanceBookTest : public QObject {
    Q_OBJECT

private slots:
    void theBookOfOneTypeAddsAndShowsItsRows() {
        test::StatementTree tree;
        const auto reports = std::make_shared<db::Container>(tree.reportDb("A"));
        const framework::rowbook::GroupedBookDecl book = reports::self_supporting::smallBalanceBook();
        // The groups go in with the "Пассив" one first, yet the list below shows "Актив" first.
        // Side 0 reads "Актив" and side 2 "Пассив", and the blanks around " Доходи " are dropped.
        db::Table groups(*reports, book.groups);
        groups.insert(db::FieldValues{{"a_p", 2}, {"ctype", " Доходи "}});
        groups.insert(db::FieldValues{{"a_p", 0}, {"ctype", "Необоротні активи"}});
        db::Table rows(*reports, book.book);
        // This row is of type 3 while the window opens for type 5, so the model must start with 0
        // rows.
        rows.insert(db::FieldValues{{"nstr", 10}, {"cname", "Іншого типу"}, {"p_adi_tp", 3}});

        framework::rowbook::GroupedBookWindow window(reports, book, 5);
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Справочник - группы формы 1-м"));
        QCOMPARE(window.groupList().count(), 2);
        QCOMPARE(window.groupList().itemText(0), QStringLiteral("Актив | Необоротні активи"));
        QCOMPARE(window.groupList().itemText(1), QStringLiteral("Пассив | Доходи"));
        QCOMPARE(window.model().rowCount(), 0);
        QCOMPARE(window.model().columnCount(), 6);  // no bold column in this book

        window.groupList().setCurrentIndex(1);
        window.numberBox().setText("20");
        window.nameBox().setText("  Доходи від послуг ");
        window.groupFlag().setChecked(true);
        window.addRow();
        QCOMPARE(window.model().rowCount(), 1);
        QCOMPARE(window.model().data(window.model().index(0, 0)).toString(), QStringLiteral("Пассив | Доходи"));
        QCOMPARE(window.model().data(window.model().index(0, 2)).toString(), QStringLiteral("Доходи від послуг"));
        QCOMPARE(window.model().data(window.model().index(0, 0), Qt::BackgroundRole).value<QColor>(),
                 QColor(126, 190, 190));
        // The table now holds row 10 of type 3 and row 20 from the window, so the last by nstr is
        // the added one. It must carry the window's type 5 and a key, neither of which was typed
        // in.
        const db::Record stored = rows.fetch({.order = "nstr"}).back();
        QCOMPARE(stored["p_adi_tp"].decimal().rescaled(0).mantissa(), std::int64_t{5});
        QVERIFY(!stored["pkey"].text().empty());

        // Without a number addRow refuses: the row count stays 1 and the warning reaches the
        // fixture's message recorder.
        window.numberBox().clear();
        window.addRow();
        QCOMPARE(window.model().rowCount(), 1);
        QCOMPARE(tree.messages->shown.back().text, std::string("Вы не ввели номер строки."));
    }
};

QTEST_MAIN(SmallBalanceBookTest)
#include "small_balance_book_qtest.moc"
