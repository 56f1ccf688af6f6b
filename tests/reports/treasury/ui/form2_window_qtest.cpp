// The Form 2 window of a subordinate organisation opened through the form registry: a closed cell
// refuses an edit, an open one takes it, "+" totals it, and closing carries the report up the tree.
#include <QLineEdit>
#include <QTest>
#include <fstream>
#include <memory>

#include "app/form_registry.h"
#include "app/tables/all_report_tables.h"
#include "app/treasury_forms.h"
#include "framework/consolidation/tree_fixture.h"
#include "reports/treasury/treasury_tables.h"
#include "shell/core/app_state.h"
#include "shell/startup/edition.h"
#include "support/recording_messages.h"
#include "treasury_tree_fixture.h"
#include "window_cells.h"

using namespace pelt;
using reports::treasury::ui::TreasuryWindow;
using test::columnOf;
using test::editorOf;
using test::kKpk;
using test::rowOf;
using test::TreeScope;
using test::typeInto;

namespace {

framework::report::ReportCondition reportKey() {
    return framework::report::ReportCondition()
        .add("datvz", db::DateText{"2026-09-30"})
        .add("kpk", kKpk)
        .add("p_adi_tp", 1)
        .add("d_m", 1)
        .add("m_k", 1)
        .add("oderg", false);
}

// kekv -> sum_fin of the organisation's Form 2 report.
std::map<std::int64_t, std::string> finByKekv(const std::filesystem::path& reportDb) {
    return test::storedCells(reportDb, reports::treasury::form2(), reportKey(), "kekv", "sum_fin");
}

}  // namespace

class Form2WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::registerAllReportTables(); }

    void editTotalAndCarryUp() {
        TreeScope scope;
        const test::OrgTreeFixture& tree = scope.tree;
        std::unique_ptr<QWidget> opened = scope.open("2_kd");
        auto* window = qobject_cast<TreasuryWindow*>(opened.get());
        QVERIFY(window != nullptr);
        QCOMPARE(window->objectName(), QStringLiteral("frm2kd"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Форма № 2Д (квартальна)"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->model().rowCount(), 0);

        window->cmdAddList->click();
        QCOMPARE(window->model().rowCount(), 5);
        QTableView& grid = window->grid();
        const int fin = columnOf(*window, "sum_fin");
        QCOMPARE(fin, 6);

        // 2110 ends in 0 and is not in list A: no editor, and the report is not marked changed.
        const QModelIndex closed = window->model().index(rowOf(*window, 2110), fin);
        grid.setCurrentIndex(closed);
        grid.edit(closed);
        QVERIFY(editorOf(*window, closed) == nullptr);
        QVERIFY(!window->form().is_save);

        QVERIFY(typeInto(*window, 2111, "sum_fin", "150.25"));
        QVERIFY(window->form().is_save);

        // "+" stores the value being edited before it totals.
        window->cmdDoSum->click();
        const auto own = finByKekv(tree.reportDb("A1"));
        QCOMPARE(own.at(2111), std::string("150.25"));
        QCOMPARE(own.at(2110), std::string("150.25"));
        QCOMPARE(own.at(2000), std::string("150.25"));
        QCOMPARE(window->model().data(window->model().index(rowOf(*window, 2000), fin)).toString(),
                 QStringLiteral("150.25"));

        QVERIFY(window->close());
        for (const char* ancestor : {"A", "R"}) {
            const auto carried = finByKekv(tree.reportDb(ancestor));
            QCOMPARE(carried.size(), std::size_t{5});
            QCOMPARE(carried.at(2111), std::string("150.25"));
            QCOMPARE(carried.at(2000), std::string("150.25"));
        }
        QCOMPARE(finByKekv(tree.reportDb("A1")).size(), std::size_t{5});  // a KPK report stays
        QVERIFY2(scope.messages->shown.empty(),
                 scope.messages->shown.empty() ? "" : scope.messages->shown.front().text.c_str());
    }

    // Form 2 stores a typed cross mark and closes the cell from then on; Form 2 in currency tests
    // the typed value and keeps what was stored.
    void crossMarkTypedIntoAnOpenCell() {
        TreeScope scope;
        for (const auto& [form, field, stored] :
             {std::tuple{"2_kd", "sum_kas", true}, {"2_kd_v", "sum_kas_v", false}}) {
            std::unique_ptr<QWidget> opened = scope.open(form);
            auto* window = qobject_cast<TreasuryWindow*>(opened.get());
            QVERIFY(window != nullptr);
            window->show();
            window->cmdAddList->click();
            QVERIFY(typeInto(*window, 2112, field, "-1"));
            window->commitEdit();
            const db::Record& row = *window->model().recordAt(rowOf(*window, 2112));
            QCOMPARE(row[field].decimal() == db::Decimal(-1), stored);
            QCOMPARE(typeInto(*window, 2112, field, "5"), !stored);
            window->close();
        }
    }

    // Subtracting the subordinates while a cell is being edited: the typed value is stored first, so
    // the difference stands and the editor's text does not come back over it.
    void subordinatesSubtractedFromTheValueBeingTyped() {
        TreeScope scope({}, "A");
        {
            db::Container reports(scope.tree.reportDb("A1"));
            db::Table form2(reports, reports::treasury::form2());
            db::FieldValues row{{"nstr", 40}, {"kekv", 2111}, {"sum_fin", db::Decimal(210000)}};
            const framework::report::ReportCondition key = reportKey();
            for (const framework::report::FieldTerm& term : key.terms())
                row.emplace_back(term.field, term.value);
            form2.insert(row);
        }
        std::unique_ptr<QWidget> opened = scope.open("2_kd");
        auto* window = qobject_cast<TreasuryWindow*>(opened.get());
        QVERIFY(window != nullptr);
        window->show();
        window->cmdAddList->click();
        QVERIFY(typeInto(*window, 2111, "sum_fin", "210000"));
        QCOMPARE(editorOf(*window, window->grid().currentIndex())->alignment() & Qt::AlignRight,
                 Qt::AlignRight);
        window->do_sum_uorg(1);
        QCOMPARE(finByKekv(scope.tree.reportDb("A")).at(2111), std::string("0.00"));
        QCOMPARE(window->model()
                     .data(window->model().index(rowOf(*window, 2111), columnOf(*window, "sum_fin")))
                     .toString(),
                 QStringLiteral("0.00"));
        window->close();
    }

    // "В парус..." shows one box: the application's title, no icon.
    void parusShowsOneBox() {
        TreeScope scope;
        std::unique_ptr<QWidget> opened = scope.open("2_kd");
        auto* window = qobject_cast<TreasuryWindow*>(opened.get());
        QVERIFY(window != nullptr);
        window->show();
        window->do_send_to_parus();
        QCOMPARE(scope.messages->shown.size(), std::size_t{1});
        const test::ShownMessage& box = scope.messages->shown.front();
        QCOMPARE(box.text, std::string("Передача в парус..."));
        QCOMPARE(box.title, shell::editionOf(shell::appState()).caption);
        QVERIFY(box.icon == shell::MessageIcon::None);
        window->close();
    }

    // The deletions ask their own questions; No keeps the rows and leaves the report unchanged.
    void deletionsAskFirst() {
        TreeScope scope;
        std::unique_ptr<QWidget> opened = scope.open("2_kd");
        auto* window = qobject_cast<TreasuryWindow*>(opened.get());
        QVERIFY(window != nullptr);
        window->show();
        window->cmdAddList->click();
        scope.messages->answers = {false, false, true, true};
        window->cmdDelAll->click();
        window->grid().setCurrentIndex(window->model().index(rowOf(*window, 2111), 0));
        window->cmdDel->click();
        QCOMPARE(window->model().rowCount(), 5);
        QVERIFY(!window->form().is_save);
        window->cmdDel->click();
        QCOMPARE(window->model().rowCount(), 4);
        QCOMPARE(rowOf(*window, 2111), -1);
        QVERIFY(window->form().is_save);
        window->cmdDelAll->click();
        QCOMPARE(window->model().rowCount(), 0);
        std::vector<std::string> asked;
        for (const auto& m : scope.messages->shown)
            if (m.icon == shell::MessageIcon::Question && m.title == "Удаление") asked.push_back(m.text);
        const std::string all = "Удалить? Будут удалены все записи из отчета?";
        QCOMPARE(asked, (std::vector<std::string>{all, "Удалить? ", "Удалить? ", all}));
        window->close();
    }
};

QTEST_MAIN(Form2WindowTest)
#include "form2_window_qtest.moc"
