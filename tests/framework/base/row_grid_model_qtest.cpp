// The row grid model: marked rows, computed and locked columns, edits written through or refused.
#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFont>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "framework/base/ui/refusal.h"
#include "framework/base/ui/row_grid_model.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "support/grid_typing.h"
#include "support/temp_dir.h"

using namespace pelt;
using namespace pelt::framework;

namespace {

const db::TableDecl& bookDecl() {
    using namespace db::fields;
    // Static, because callers get a reference that has to outlive the call.
    static const db::TableDecl decl{"book", {C("cname", 20), N("amount", 12, 2), L("flag")}};
    return decl;
}

// The report grids' options on a plain table.
class NumberedGridModel : public RowGridModel {
public:
    // The fetch function holds the table by reference, so the table must outlive the model.
    NumberedGridModel(db::Table& table, std::vector<GridColumnDecl> columns)
        : RowGridModel(table, std::move(columns), [&table] { return table.fetch(); }) {
        setOptions({.cells = kReportCells, .numberedRows = true});
    }
};

// The member order matters: the container needs the directory, and the table needs the container.
// The lambda lets ensureTable run before the Table is built, all within the member's initializer.
struct BookDb {
    test::TempDir dir;
    db::Container container{dir / "t.db", db::OpenMode::Create};
    db::Table table = [this] {
        db::ensureTable(container, bookDecl());
        return db::Table(container, bookDecl());
    }();
};

}  // namespace

// Qt Test runs each private slot as a test of its own. In each one the database is declared before
// the model, because the model's fetch function refers to it and the model must be destroyed
// first.
class RowGridModelTest : public QObject {
    Q_OBJECT

private slots:
    void showsMarkedRowsComputedAndLockedColumns() {
        BookDb data;
        const auto live = data.table.insert({{"cname", "Живий"}, {"amount", db::Decimal(-1)}});
        const auto marked = data.table.insert({{"cname", "Вилучений"}});
        // The marked row stays in the table, and the model shows it because its fetch asks for
        // deleted rows too.
        data.table.markDeleted(marked);
        bool locked = false;
        RowGridModel model(
            data.table,
            {{"cname", "Назва"},
             {"amount", "Сума"},
             {.field = "",
              .caption = "Довжина",
              .text = [](const db::Record& r) { return std::to_string(r["cname"].text().size()); }}},
            [&data] { return data.table.fetch({.withDeleted = true}); });
        // The test reads locked by reference each time the model asks, so setting the flag later
        // locks the column without another call to the model.
        model.setEditableTest(
            [&](const GridColumnDecl& column) { return !locked || column.field != "amount"; });
        // Watches the model until the end of the slot and reports a broken model rule, such as a
        // wrong index or parent, as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.rowOf(marked), 1);
        QCOMPARE(model.recnoAt(0), std::optional(live));
        QCOMPARE(model.data(model.index(0, 1)).toString(), QString("-1.00"));
        // The size is in bytes, not letters: the five Cyrillic letters of "Живий" take two bytes
        // each in UTF-8, which makes 10.
        QCOMPARE(model.data(model.index(0, 2)).toString(), QString("10"));
        QVERIFY(!model.data(model.index(0, 0), Qt::FontRole).isValid());
        QVERIFY(model.data(model.index(1, 0), Qt::FontRole).value<QFont>().strikeOut());
        QCOMPARE(model.data(model.index(1, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::gray));
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());

        // A computed column has no field to write to, so it is closed to editing even while
        // nothing is locked.
        QVERIFY(!(model.flags(model.index(0, 2)) & Qt::ItemIsEditable));
        QVERIFY(!model.setData(model.index(0, 2), "5"));
        QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
        locked = true;
        QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsEditable));
        QVERIFY(model.data(model.index(0, 1), Qt::BackgroundRole).isValid());
        // setData checks the lock itself, so a caller that ignores the item flags still cannot
        // change the value.
        QVERIFY(!model.setData(model.index(0, 1), "5"));
        QCOMPARE(data.table.get(live)->operator[]("amount"), db::Value(db::Decimal(-1)));
    }

    void writesEditsThroughAndRefusesBadOnes() {
        BookDb data;
        const auto recno = data.table.insert({{"cname", "Рядок"}});
        RowGridModel model(data.table, {{"cname", "Назва"}, {"amount", "Сума"}, {"flag", "Ознака"}},
                           [&data] { return data.table.fetch(); });
        QSignalSpy refused(&model, &RowGridModel::editRefused);
        QSignalSpy changed(&model, &RowGridModel::dataChanged);

        QVERIFY(model.setData(model.index(0, 1), "12,5"));
        // A lower-case "t" is read as true and shown again as "T".
        QVERIFY(model.setData(model.index(0, 2), "t"));
        QCOMPARE(data.table.get(recno)->operator[]("amount"), db::Value(*db::Decimal::parse("12.5")));
        QCOMPARE(model.data(model.index(0, 2)).toString(), QString("T"));
        QCOMPARE(changed.count(), 2);

        QVERIFY(!model.setData(model.index(0, 1), "сто"));
        // Said once the commit is over.
        QCOMPARE(refused.count(), 0);
        // The wait runs the event loop, which delivers the message. Right after setData the count
        // is still 0, although the edit has already been refused.
        QVERIFY(refused.wait(1000));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(
            refused.at(0).at(0).toString(),
            QStringLiteral("Невірне значення «сто» у колонці «Сума»: дозволено лише цифри, знак і кома"));
        QCOMPARE(data.table.get(recno)->operator[]("amount"), db::Value(*db::Decimal::parse("12.5")));
        // The count stays at the 2 from the accepted edits, since a refused one changes no cell
        // and must not announce a change.
        QCOMPARE(changed.count(), 2);
    }

    void aWriterThatRefusesLeavesTheRowAsItWas() {
        BookDb data;
        data.table.insert({{"cname", "Рядок"}});
        // This constructor takes a writer in place of a table. The model hands the edit to it, and
        // an exception it throws does not leave setData: its text becomes the refusal message word
        // for word.
        RowGridModel model(
            bookDecl(), {{"cname", "Назва"}}, [&data] { return data.table.fetch(); },
            [](const db::Record&, const std::string&, const db::Value&) -> std::optional<db::Record> {
                throw std::runtime_error("Запис заблоковано");
            });
        QSignalSpy refused(&model, &RowGridModel::editRefused);
        QVERIFY(!model.setData(model.index(0, 0), "Інший"));
        QVERIFY(refused.wait(1000));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.at(0).at(0).toString(), QString("Запис заблоковано"));
        QCOMPARE(model.data(model.index(0, 0)).toString(), QString("Рядок"));
    }

    void optionsNumberTheRowsAndShowTheCrossMark() {
        BookDb data;
        data.table.insert({{"cname", "Рядок"}, {"amount", db::Decimal(-1)}, {"flag", true}});
        NumberedGridModel model(data.table, {{"amount", "Сума"}, {"flag", "Ознака"}});
        // Numbering starts at 1, so section 0 shows 1.
        QCOMPARE(model.headerData(0, Qt::Vertical).toInt(), 1);
        QCOMPARE(model.data(model.index(0, 0)).toString(), QString("X"));
        QCOMPARE(model.data(model.index(0, 1)).toString(), QString("1"));
        QVERIFY(model.setData(model.index(0, 0), "х"));
        // The report rule refuses a third decimal for a field of two instead of rounding 1.234 to
        // 1.23.
        QVERIFY(!model.setData(model.index(0, 0), "1.234"));
    }

    // Enter commits a refused value and Tab or a click commits it again before Enter is handled: the
    // message comes once, after the commit, naming the column on one line, the stored value in the cell.
    void aRefusedValueCommittedTwiceIsSaidOnce_data() {
        // Qt Test calls the slot ending in _data first and runs the test once for each row it
        // adds. Those rows must fill the column "next" that QFETCH reads.
        test::afterEnterRows();
    }
    void aRefusedValueCommittedTwiceIsSaidOnce() {
        QFETCH(test::AfterEnter, next);
        BookDb data;
        data.table.insert({{"cname", "Рядок"}, {"amount", *db::Decimal::parse("12.5")}});
        RowGridModel model(data.table, {{"cname", "Назва"}, {.field = "amount", .caption = "Сума\n\nгрн"}},
                           [&data] { return data.table.fetch(); });
        QTableView grid;
        grid.setModel(&model);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // The stored 12.5 is shown with the field's two decimals, so "12.50" is the text expected
        // in the cell after the refusal.
        test::checkRefusedTwice(next, grid, model.index(0, 1), "abc", "12.50", model.index(0, 0));
        // Fetched from the table again, not from the model, to prove that the refused text was not
        // written.
        QCOMPARE(data.table.fetch()[0]["amount"], db::Value(*db::Decimal::parse("12.5")));
    }

    void aColumnIsNamedOnOneLine() {
        BookDb data;
        data.table.insert({{"cname", "Рядок"}});
        RowGridModel model(data.table, {{.field = "amount", .caption = "Сума", .title = "Сума\n\n"}},
                           [&data] { return data.table.fetch(); });
        QSignalSpy refused(&model, &RowGridModel::editRefused);
        QVERIFY(!model.setData(model.index(0, 0), "сто"));
        QVERIFY(refused.wait(1000));
        // The text is compared up to the closing quote and colon, so a line break left over from
        // the title would fail it.
        QVERIFY(refused.at(0).at(0).toString().startsWith(
            QStringLiteral("Невірне значення «сто» у колонці «Сума»:")));
    }

    // A grid of its own that refuses through refusedNumber names the column as this model does: the
    // rules and the column number of the caption left out.
    void aRefusedNumberNamesTheColumnAsTheGridDoes() {
        const std::pair<const char*, const char*> cases[] = {
            {"Затверджено на рік\n------\n3", "Затверджено на рік"},
            {"Ставка 20% ______________ сума ПДВ\n------\n9", "Ставка 20% сума ПДВ"},
            {"Сума шахт\nПлан", "Сума шахт План"},
        };
        for (const auto& [caption, title] : cases) {
            const QString column = QStringLiteral("у колонці «%1»:").arg(QString::fromUtf8(title));
            // The two messages give different reasons after the colon. This one is compared whole,
            // the model's only for the part that names the column.
            QCOMPARE(refusedNumber(caption, "abc"),
                     QStringLiteral("Невірне значення «abc» %1 введіть число").arg(column));
            BookDb data;
            data.table.insert({{"cname", "Рядок"}});
            RowGridModel model(data.table, {{.field = "amount", .caption = caption}},
                               [&data] { return data.table.fetch(); });
            QSignalSpy refused(&model, &RowGridModel::editRefused);
            QVERIFY(!model.setData(model.index(0, 0), "сто"));
            QVERIFY(refused.wait(1000));
            QVERIFY2(refused.at(0).at(0).toString().contains(column), caption);
        }
    }

    void rowsOfAnotherFieldOrderShowTheirOwnValues() {
        // The columns are found in the layout the rows come in, again when the columns or the rows change.
        BookDb data;
        // The same fields as in bookDecl, in reverse order. A model that took cname from its
        // declared place, 0, would read flag instead.
        const auto reversed =
            std::make_shared<const db::Layout>("book", std::vector<std::string>{"flag", "amount", "cname"});
        bool fromTable = false;
        // The layout is chosen at each call, so changing fromTable has an effect only when the
        // model fetches its rows again.
        const auto rows = [&] {
            db::Record row(fromTable ? data.table.layout() : reversed);
            row["cname"] = "Рядок";
            row["flag"] = true;
            return std::vector<db::Record>{row};
        };
        RowGridModel model(
            bookDecl(), {{"cname", "Назва"}, {.field = "flag", .caption = "Ознака", .checkBox = true}}, rows,
            [](const db::Record& row, const std::string&, const db::Value&) { return std::optional(row); });
        QCOMPARE(model.data(model.index(0, 0)).toString(), QString("Рядок"));
        QCOMPARE(model.data(model.index(0, 1), Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // Only the columns change places here; the rows keep the reversed layout, so the fields
        // have to be looked up in it again.
        model.setColumns({{.field = "flag", .caption = "Ознака", .checkBox = true}, {"cname", "Назва"}});
        QCOMPARE(model.data(model.index(0, 1)).toString(), QString("Рядок"));
        fromTable = true;
        // Now the layout changes under unchanged columns. Positions remembered from the reversed
        // rows would put the flag under the name.
        model.reload();
        QCOMPARE(model.data(model.index(0, 1)).toString(), QString("Рядок"));
        QCOMPARE(model.data(model.index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    }

    void anUnknownFieldFailsAtOnce() {
        BookDb data;
        // The field name is checked while the model is being built, so a misspelt column shows up
        // before a view asks for its data.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, RowGridModel(data.table, {{"nope", "Ні"}},
                                                                  [&data] { return data.table.fetch(); }));
    }
};

// Supplies a main with the QApplication that the table view needs. The moc file is included after
// it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(RowGridModelTest)
#include "row_grid_model_qtest.moc"
