// The report grid model and window: cross marks shown as "X", amounts to the right, edits written through,
// bad input refused.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "framework/report/cells.h"
#include "framework/report/ui/report_form_window.h"
#include "report_fixture.h"

using namespace pelt;
using namespace pelt::framework::report;

// Each slot builds its own ReportDb, so no rows pass from one test to the next.
class ReportGridModelTest : public QObject {
    Q_OBJECT

private slots:
    void showsCrossAndWritesEditsThrough() {
        test::ReportDb data;
        // Row 20 goes in before row 10 and has to appear after it, at index 1. The amount -1 is
        // the stored form of the cross mark.
        const auto recno = data.report->insert({{"kpk", 5}, {"nstr", 20}, {"sum_zat", db::Decimal(-1)}});
        data.report->insert({{"kpk", 5}, {"nstr", 10}, {"sum_zat", db::Decimal(7)}});
        data.report->insert({{"kpk", 6}, {"nstr", 30}});
        ui::ReportGridModel model(*data.report, {{"nstr", "Рядок", false}, {"sum_zat", "Затв.", true}});
        // Attached before the first reload, so that it watches the model's signals through the
        // reload and the edits that follow.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        ReportCondition kpk5;
        kpk5.add("kpk", 5);
        model.reload(kpk5);
        // The row with kpk 6 is left out by the condition.
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.data(model.index(0, 0)).toString(), QString("10"));
        QCOMPARE(model.data(model.index(1, 1)).toString(), QString("X"));
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
        // Amounts stand to the right; the row number keeps the view's alignment.
        QCOMPARE(model.data(model.index(0, 1), Qt::TextAlignmentRole).toInt(),
                 static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));
        QVERIFY(!model.data(model.index(0, 0), Qt::TextAlignmentRole).isValid());

        // The cell shows a cross mark and still accepts an amount. A decimal comma is read like a
        // point: "12,50" is stored as mantissa 1250 with two decimals and shown as 12.50.
        QVERIFY(model.setData(model.index(1, 1), "12,50"));
        QCOMPARE(amountOf(data.report->get(recno)->operator[]("sum_zat")),
                 db::Decimal::fromMantissa(1250, 2));
        QCOMPARE(model.data(model.index(1, 1)).toString(), QString("12.50"));

        QSignalSpy refused(&model, &ui::ReportGridModel::editRefused);
        QVERIFY(!model.setData(model.index(1, 1), "дванадцять"));
        // wait() succeeds on a signal that arrives while it runs, so this also proves that the
        // refusal comes from the event loop and not from inside setData().
        QVERIFY(refused.wait(1000));  // said once the commit is over
        QCOMPARE(refused.count(), 1);
        QCOMPARE(amountOf(data.report->get(recno)->operator[]("sum_zat")),
                 db::Decimal::fromMantissa(1250, 2));
        QCOMPARE(model.source(1), std::string("form2.sum_zat"));
    }

    // Rows read again show what the table holds now, whatever the rows shown before held: a row marked
    // deleted goes, a new one comes in its order, a changed amount shows changed, one never typed 0.00.
    void rowsReadAgainShowWhatTheTableHoldsNow() {
        test::ReportDb data;
        const auto twenty = data.report->insert({{"kpk", 5}, {"nstr", 20}, {"sum_zat", db::Decimal(-1)}});
        const auto ten = data.report->insert({{"kpk", 5}, {"nstr", 10}, {"sum_zat", db::Decimal(7)}});
        data.report->insert({{"kpk", 6}, {"nstr", 30}});
        ui::ReportGridModel model(*data.report, {{"nstr", "Рядок", false}, {"sum_zat", "Затв.", true}});
        ReportCondition kpk5, kpk6;
        kpk5.add("kpk", 5);
        kpk6.add("kpk", 6);
        // Joins the two columns of each row into one string, so that a single comparison covers
        // order, number and content of the rows.
        const auto shown = [&] {
            QStringList cells;
            for (int r = 0; r < model.rowCount(); ++r)
                cells << model.index(r, 0).data().toString() + ":" + model.index(r, 1).data().toString();
            return cells;
        };
        model.reload(kpk5);
        QCOMPARE(shown(), (QStringList{"10:7.00", "20:X"}));

        data.report->markDeleted(twenty);
        // The new row is inserted last but belongs after row 10. Its amount is 0.333333, more
        // decimals than the column keeps.
        const auto fifteen = data.report->insert({{"kpk", 5}, {"nstr", 15}, {"sum_zat", db::Decimal::divide(1, 3, 6)}});
        // -1000 with three decimals equals -1, so the mark must be recognised by value and not by
        // how the number was written.
        data.report->update(ten, {{"sum_zat", db::Decimal::fromMantissa(-1000, 3)}});
        model.reload(kpk5);
        // 1/3 kept to two decimals: 0.33; -1.000 is the cross mark.
        QCOMPARE(shown(), (QStringList{"10:X", "15:0.33"}));
        QCOMPARE(model.recnoAt(1), std::optional<std::int64_t>(fifteen));
        // Switching to another report and back must not bring up rows or texts kept from the
        // earlier reading.
        model.reload(kpk6);
        QCOMPARE(shown(), (QStringList{"30:0.00"}));
        model.reload(kpk5);
        QCOMPARE(shown(), (QStringList{"10:X", "15:0.33"}));
    }

    void windowInsertsUntilThePickerIsCancelled() {
        test::ReportDb data;
        data.zachto->insert({{"kekv", 2210}, {"rad2k", 50}, {"cname", "Предмети"}});
        const std::string key(data.zachto->fetch()[0]["pkey"].text());
        ReportForm form({.vuz_name = "form2", .c_str_name = "rad2k"}, {*data.report, *data.zachto}, {});
        form.setUp();
        form.identity() = {.ddate = {2010, 3, 31}, .nkpk = 5, .naditp = 1, .dm = 1, .mk = 1};
        int picks = 0;
        // The first pick is confirmed and the second is a default RowPick, which counts as
        // cancelled. One click therefore asks twice and adds one row; a picker that went on
        // confirming would keep the loop going.
        ui::ReportFormWindow window(form, [&](const ReportForm&) {
            ++picks;
            return picks == 1 ? RowPick{.confirmed = true, .zachtoKey = key} : RowPick{};
        });
        window.cmdInsert->click();
        QCOMPARE(picks, 2);
        QCOMPARE(window.model().rowCount(), 1);
        QVERIFY(!window.cmdCorrect->isVisible());
    }
};

QTEST_MAIN(ReportGridModelTest)
#include "report_grid_model_qtest.moc"
