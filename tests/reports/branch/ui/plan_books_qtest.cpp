// The factory book, the previous-year legend and the production-plan row book, offscreen.
#include <QTest>

#include "../branch_fixture.h"
#include "reports/branch/ui/factory_book_window.h"
#include "reports/branch/ui/plan_legend_window.h"
#include "reports/branch/ui/plan_row_book_window.h"
#include "support/grid_typing.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

using namespace pelt;
using namespace pelt::reports::branch;
namespace fixture = pelt::reports::branch::test;

namespace {

// The book tests write through table handles and read back the same way, so what a window shows is
// always compared with what is stored.
class PlanBooksTest : public QObject {
    Q_OBJECT

private slots:
    void factoriesByNumberWithTheirMarkStoredAtOnce() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
        auto table = db::Table::stored(*branchDb, "factory");
        // Marks whatever rows the fixture folder starts with as deleted, so the first window must
        // come up empty. Marked rows remain in the table and are simply left out of an ordinary
        // fetch.
        for (const auto& row : table.fetch({.withDeleted = true})) table.markDeleted(row.recno());
        {
            ui::FactoryBookWindow empty(branchDb);
            QCOMPARE(empty.model().rowCount(), 0);
        }
        // Inserted as 3, 2, 1 with number 2 then deleted, so the book has to sort and to skip:
        // "Перша" in row 0, "Третя" in row 1.
        table.insert(db::FieldValues{{"nstr", 3}, {"cname", "Третя"}});
        const auto gone = table.insert(db::FieldValues{{"nstr", 2}, {"cname", "Знята"}});
        table.insert(db::FieldValues{{"nstr", 1}, {"cname", "Перша"}, {"isp", true}});
        table.markDeleted(gone);
        {
            ui::FactoryBookWindow book(branchDb);
            QCOMPARE(book.windowTitle(), QStringLiteral("Довідник - Фабрики"));
            QCOMPARE(book.model().rowCount(), 2);
            QCOMPARE(book.model().data(book.model().index(0, 1)).toString(), QStringLiteral("Перша"));
            QVERIFY(!(book.model().flags(book.model().index(0, 1)) & Qt::ItemIsEditable));
            QCOMPARE(book.model().data(book.model().index(0, 2), Qt::CheckStateRole).toInt(),
                     int(Qt::Checked));
            // Space flips the mark in column 2. "Третя" goes from unset to set and "Перша" from
            // set to unset, with no save command in between.
            pelt::test::pressSpaceOn(book.grid(), book.model().index(1, 2));
            pelt::test::pressSpaceOn(book.grid(), book.model().index(0, 2));
        }
        const auto rows = table.fetch({.order = "nstr"});
        QCOMPARE(rows.size(), std::size_t{2});
        QVERIFY(!rows[0]["isp"].logical());
        QVERIFY(rows[1]["isp"].logical());
    }

    void theLegendShowsTheCodesInCapitalsInWindowsOfTheirOwn() {
        // Held by pointer so that it can be destroyed while the second is still open. The second
        // must keep its full list, up to the last entry at index 31.
        auto first = std::make_unique<ui::PlanLegendWindow>();
        ui::PlanLegendWindow second;
        QCOMPARE(first->windowTitle(), QStringLiteral("Минулі роки"));
        QCOMPARE(first->list().count(), 32);
        QCOMPARE(first->list().item(0)->text(), QStringLiteral("O - Факт- Ціна 1 тонн без ПДВ"));
        QVERIFY(!(first->windowFlags() & Qt::WindowMaximizeButtonHint));
        first.reset();
        QCOMPARE(second.list().item(31)->text(), QStringLiteral("QJ - ГТВП-Вартість-Факт"));
    }

    void thePlanRowBookAddsMarksAndEditsOnTwoPages() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
        pelt::test::ScopedMessages messages;
        ui::PlanRowBookWindow book(branchDb);
        QCOMPARE(book.pages().pages(), 2);
        QCOMPARE(book.pages().tabText(1),
                 QStringLiteral("Товарна вугільна продукція за напрямками реалізації "));
        QCOMPARE(book.pages().model(0).columnCount(), 30);
        QCOMPARE(book.pages().model(1).columnCount(), 32);
        QCOMPARE(book.pages().model(1).column(20).field, std::string("gtv1_20"));

        // A number without a name is refused with a message, and no row is added.
        pelt::test::typeOver(&book.numberBox(), QStringLiteral("35"));
        QTest::mouseClick(book.cmdAdd, Qt::LeftButton);
        QCOMPARE(messages->shown.back().text,
                 std::string("Введите пожалуйста значения, необходимые для ввода."));
        pelt::test::typeOver(&book.nameBox(), QStringLiteral("Шахта 35"));
        QTest::mouseClick(book.cmdAdd, Qt::LeftButton);
        // Only the number is retyped: the name box still holds its text from the first row, or
        // this would be refused as well. Rows appear in the order added, so 7 follows 35, and both
        // pages show the same rows.
        pelt::test::typeOver(&book.numberBox(), QStringLiteral("7"));
        QTest::mouseClick(book.cmdAdd, Qt::LeftButton);
        QCOMPARE(book.pages().model(0).rowCount(), 2);
        QCOMPARE(book.pages().model(1).data(book.pages().model(1).index(1, 0)).toString(),
                 QStringLiteral("7"));
        // The number box still holds 7, so a further click tries to add a duplicate. It is
        // refused, and the row count stays at two.
        QTest::mouseClick(book.cmdAdd, Qt::LeftButton);
        QCOMPARE(messages->shown.back().text, std::string("Рядок № 7 вже є в довіднику."));
        QCOMPARE(book.pages().model(0).rowCount(), 2);

        // a formula typed on page 2 in the column of bs lands in its field
        auto& second = book.pages().model(1);
        book.show();
        book.pages().setCurrentIndex(1);
        QVERIFY(pelt::test::typeIntoCell(book.pages().grid(1), second.index(0, 20), QStringLiteral("a35*2")));
        QCOMPARE(db::Table::stored(*branchDb, "marka_plan").fetch().front()["gtv1_20"].text(), "a35*2");

        book.pages().setCurrentIndex(1);
        // The delete command acts on the current row, so one is chosen first on page 2. The
        // command then returns to page 1, where the same row shows as deleted.
        book.pages().grid(1).setCurrentIndex(second.index(0, 1));
        book.cmdDel->click();
        QCOMPARE(book.pages().currentIndex(), 0);
        QVERIFY(book.pages().model(0).rowAt(0)->deleted());
        // The row is selected again on page 1, now the open page. A second press on a deleted row
        // restores it, so the button works as a toggle.
        book.pages().grid(0).setCurrentIndex(book.pages().model(0).index(0, 1));
        book.cmdDel->click();
        QVERIFY(!book.pages().model(0).rowAt(0)->deleted());
    }
};

}  // namespace

QTEST_MAIN(PlanBooksTest)
#include "plan_books_qtest.moc"
