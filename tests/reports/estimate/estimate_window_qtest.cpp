// The estimate editor opened through "Выбор типа" on the demo installation: a row is added and typed,
// and the year is totalled from the months.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>
#include <memory>

#include "app/tables/all_report_tables.h"
#include "reports/estimate/estimate_books.h"
#include "reports/estimate/ui/estimate_grid_model.h"
#include "reports/estimate/ui/estimate_type_dialog.h"
#include "reports/estimate/ui/estimate_window.h"
#include "support/demo_state.h"
#include "support/recording_messages.h"

using namespace pelt;
using reports::estimate::ui::EstimateWindow;

namespace {

int columnOf(EstimateWindow& w, const std::string& field) {
    for (int c = 0; c < w.model()->columnCount(); ++c)
        if (w.model()->column(c).field == field) return c;
    return -1;
}

void typeInto(EstimateWindow& w, int row, const std::string& field, const char* text) {
    const QModelIndex cell = w.model()->index(row, columnOf(w, field));
    w.grid()->setCurrentIndex(cell);
    w.grid()->scrollTo(cell);
    w.grid()->edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(w.grid()->indexWidget(cell));
    QVERIFY(editor != nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The closed editor goes at the next turn of the event loop.
    QCoreApplication::processEvents();
}

}  // namespace

class EstimateWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::registerAllReportTables(); }

    void choiceOpensEditorThatAddsTypesAndTotals() {
        test::TempDir dir;
        test::openDemoInstallation(dir.path());
        test::ScopedMessages messages;
        std::vector<std::unique_ptr<EstimateWindow>> editors;
        const auto books = reports::estimate::EstimateBooks::openCurrent();
        reports::estimate::ui::EstimateTypeDialog dialog(
            reports::estimate::typeEntries(*books->adiTp), reports::estimate::reportEntries(*books->vuzInfo),
            [&editors](const std::string& argument) {
                editors.push_back(std::make_unique<EstimateWindow>(
                    reports::estimate::EstimateBooks::openCurrent(), argument));
            },
            false);
        QVERIFY(dialog.typeList()->count() > 0);
        QVERIFY(dialog.reportList()->count() > 0);

        // Without a type nothing opens.
        dialog.typeList()->setCurrentIndex(-1);
        dialog.pressOk();
        QCOMPARE(editors.size(), std::size_t{0});
        QCOMPARE(messages->shown.back().text, std::string("Заполните обязательные поля!"));
        QVERIFY(!dialog.result());

        dialog.typeList()->setCurrentIndex(0);
        dialog.reportList()->setCurrentIndex(0);
        dialog.yearSpinner()->setValue(2026);
        dialog.pressOk();
        QCOMPARE(editors.size(), std::size_t{1});
        QVERIFY(dialog.result());
        QVERIFY(dialog.result()->ends_with("!2026"));

        EstimateWindow& w = *editors.front();
        w.show();
        QCOMPARE(w.model()->rowCount(), 0);
        w.button(QStringLiteral("cmdNew"))->click();
        QCOMPARE(w.model()->rowCount(), 1);
        QCOMPARE(w.grid()->currentIndex().column(), columnOf(w, "kpk"));
        typeInto(w, 0, "kpk", "1234");
        typeInto(w, 0, "kekv", "2210");
        typeInto(w, 0, "summe12", "20");
        typeInto(w, 0, "summe1", "100.50");
        w.button(QStringLiteral("cmdSumE"))->click();

        const auto rows = w.editor().rowsInView();
        QCOMPARE(rows.size(), std::size_t{1});
        QCOMPARE(rows[0]["kpk"].decimal().toString(0), std::string("1234"));
        QCOMPARE(rows[0]["summe1"].decimal().toString(2), std::string("100.50"));
        QCOMPARE(rows[0]["summe12"].decimal().toString(2), std::string("20.00"));
        QCOMPARE(rows[0]["summe"].decimal().toString(2), std::string("120.50"));
        QVERIFY(w.infoLabel()->text().contains(QStringLiteral("2210")));
    }
};

QTEST_MAIN(EstimateWindowTest)
#include "estimate_window_qtest.moc"
