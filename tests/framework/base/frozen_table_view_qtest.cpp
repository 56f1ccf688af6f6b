// The frozen columns of a table view as a user meets them: they stay at the left edge while the view
// scrolls sideways, follow it up and down, leave no other cell under them, and take typing in place.
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>

#include "framework/base/ui/frozen_table_view.h"

using pelt::framework::FrozenTableView;

class FrozenTableViewTest : public QObject {
    Q_OBJECT

private slots:
    void theFirstColumnsStayWhileTheViewScrollsSideways() {
        QStandardItemModel model(60, 12);
        for (int r = 0; r < 60; ++r)
            for (int c = 0; c < 12; ++c)
                model.setItem(r, c, new QStandardItem(QStringLiteral("%1:%2").arg(r).arg(c)));
        FrozenTableView view;
        view.setModel(&model);
        view.setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked);
        for (int c = 0; c < 12; ++c) view.setColumnWidth(c, 80);
        view.resize(500, 300);
        view.setFrozenColumns(3);
        view.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));

        QTableView* frozen = view.frozenView();
        QVERIFY(frozen != nullptr);
        for (int c = 0; c < 12; ++c) QCOMPARE(frozen->isColumnHidden(c), c >= 3);
        QCOMPARE(frozen->width(), 240);
        QCOMPARE(frozen->x(), view.verticalHeader()->width() + view.frameWidth());

        view.scrollTo(model.index(0, 11));
        const int sideways = view.horizontalScrollBar()->value();
        QVERIFY(sideways > 0);
        QCOMPARE(frozen->x(), view.verticalHeader()->width() + view.frameWidth());
        QVERIFY(frozen->viewport()->rect().contains(frozen->visualRect(model.index(0, 1))));
        // A cell of the frozen columns becomes current without scrolling back; a cell to their right
        // comes out from under them.
        view.setCurrentIndex(model.index(0, 2));
        QCOMPARE(view.horizontalScrollBar()->value(), sideways);
        view.setCurrentIndex(model.index(0, 4));
        QVERIFY(view.visualRect(model.index(0, 4)).left() >= 240);
        // Up and down together.
        view.verticalScrollBar()->setValue(20);
        QCOMPARE(frozen->verticalScrollBar()->value(), 20);
        // Widths follow the view.
        view.setColumnWidth(1, 120);
        QCOMPARE(frozen->columnWidth(1), 120);
        QCOMPARE(frozen->width(), 280);
    }

    void typingIntoAFrozenCellEditsItInPlace() {
        QStandardItemModel model(5, 8);
        FrozenTableView view;
        view.setModel(&model);
        view.setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked);
        view.resize(300, 200);
        view.setFrozenColumns(2);
        view.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        view.setFocus();
        view.scrollTo(model.index(0, 7));
        view.setCurrentIndex(model.index(1, 1));
        QTest::keyClick(&view, Qt::Key_D);  // the first key opens the editor with it
        const QModelIndex cell = model.index(1, 1);
        QVERIFY(view.isEditing(cell));
        auto* editor = qobject_cast<QLineEdit*>(view.frozenView()->indexWidget(cell));
        QVERIFY(editor != nullptr);
        QVERIFY(editor->isVisible());
        QVERIFY(editor->hasFocus());
        QTest::keyClicks(editor, QStringLiteral("ean"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(model.data(cell).toString(), QStringLiteral("dean"));
        QTRY_VERIFY(view.hasFocus());  // the arrows and typing go on in the view
        QTest::keyClick(&view, Qt::Key_Right);
        QCOMPARE(view.currentIndex().column(), 2);
        QTest::keyClick(&view, Qt::Key_7);
        QVERIFY(view.indexWidget(model.index(1, 2)) != nullptr);  // an unfrozen cell edits in the view
    }
};

QTEST_MAIN(FrozenTableViewTest)
#include "frozen_table_view_qtest.moc"
