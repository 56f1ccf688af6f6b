// Annex 3 in its window over an organisation's databases on disk: listed from the row book, typed, a
// crossed cell refused, totalled; the sheet of the subordinates named by the report's type.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "framework/consolidation/tree_fixture.h"
#include "framework/report/cells.h"
#include "reports/annexes/ui/annex_window.h"
#include "reports/balance/annex3.h"
#include "reports/balance/balance_tables.h"
#include "schema/reference_books.h"
#include "schema/report_schema.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "support/grid_typing.h"
#include "support/recording_messages.h"

using namespace pelt;
namespace balance = pelt::reports::balance;

namespace {

// Must be constructed before anything looks up a balance table in the report schema, because the
// result of find() is dereferenced at once.
struct Registered {
    Registered() { balance::addBalanceTables(schema::reportSchema()); }
};

// Bases are constructed in the order listed, so the balance tables are in the schema before
// OrgTreeFixture is set up. The body then fills the row book, the cross mark and the reference
// rows that the window reads.
struct CurrentOrg : Registered, test::OrgTreeFixture {
    CurrentOrg() {
        makeCurrent("A");
        db::Container reports(reportDb("A"));
        db::Table book(reports, *schema::reportSchema().find("zachto"));
        for (const auto& [nstr, name] :
             std::map<int, const char*>{{100, "Загальний фонд"}, {101, "Казначейство"}, {210, "Власні"}})
            book.insert(db::FieldValues{{"cname", name}, {"groshiy", nstr}});
        // The catalogue row of the annex and a cross mark over the receipts breakdown.
        db::Table catalogue(*system, schema::vuz_info());
        // The cross mark below points to the catalogue row by its pkey, so the row is inserted
        // first and read back for that key.
        const db::Value annex =
            (*catalogue.get(catalogue.insert(db::FieldValues{{"c_tbl_name", "dod_groshi_y"}})))["pkey"];
        // Crosses c1 in rows 210 to 223. Of the three book rows only 210 falls in that range, so
        // 100 and 101 stay open for typing.
        db::Table(*system, schema::corr_for_x())
            .insert(db::FieldValues{
                {"p_vuz_info", annex}, {"c_col_n", "c1"}, {"n_str_beg", 210}, {"n_str_end", 223}});
        db::Table(reports, schema::kpk()).insert(db::FieldValues{{"kpk", -1}, {"ckpk", "Усі КПК разом"}});
        // uid 1 matches the naditp of the report opened below, and its cname is the text expected
        // on the subordinates' sheet.
        db::Table(reports, schema::adi_tp())
            .insert(db::FieldValues{{"uid", 1}, {"cname", "Бюджет"}, {"tp", 1}});
    }
};

}  // namespace

class Annex3WindowTest : public QObject {
    Q_OBJECT

private slots:
    void listedTypedCrossedCellRefusedAndTotalled() {
        // Declared before the window so that it is destroyed after it: the window's report works
        // on this organisation's databases.
        CurrentOrg org;
        test::ScopedMessages messages;
        const shell::AppState& state = shell::appState();
        reports::annexes::ui::AnnexWindow window(
            std::make_unique<reports::annexes::AnnexReport>(
                balance::annex3(),
                framework::report::ReportIdentity{.ddate = {2026, 12, 31}, .nkpk = -1, .naditp = 1},
                framework::report::currentEnv(state), framework::report::currentPlaces(state),
                balance::annex3Hooks()),
            {});
        // Has to come before the visibility check, since Qt reports a child widget as not visible
        // while its window is hidden.
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Звіт про рух грошових коштів (Додаток 3)"));
        QVERIFY(window.cmduv->isVisible());
        QVERIFY(!window.cmdCorrect->isEnabled());
        window.cmdAddList->click();
        auto& model = window.model();
        // One model row for each book row, in row number order: index 0 is 100, 1 is 101 and 2 is
        // 210.
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(2, 2)).toString(),
                 QStringLiteral("X"));  // row 210, crossed on listing
        // Columns: name, row code, c1, c2, c7, c3, c5, c6.
        QVERIFY(test::typeIntoCell(window.grid(), model.index(1, 5), QStringLiteral("10")));
        // Typing -1 is how a user crosses a cell: c1 of row 101 reads "X" from here on.
        QVERIFY(test::typeIntoCell(window.grid(), model.index(1, 2), QStringLiteral("-1")));
        window.refresh();

        // The index is taken after refresh(), because a QModelIndex should not be held across
        // changes of the model.
        const QModelIndex crossed = model.index(1, 2);
        window.grid().setCurrentIndex(crossed);
        window.grid().edit(crossed);
        // An open editor would be a QLineEdit somewhere below the grid. The crossed cell is tried
        // first, since an editor left open by the other cell would be found here too.
        QVERIFY(window.grid().findChild<QLineEdit*>() == nullptr);
        const QModelIndex open = model.index(1, 3);
        window.grid().setCurrentIndex(open);
        window.grid().edit(open);
        QVERIFY(window.grid().findChild<QLineEdit*>() != nullptr);

        window.cmdDoSum->click();
        QCOMPARE(model.data(model.index(0, 5)).toString(), QStringLiteral("10.00"));  // row 100 from 101
        // The crossed c1 counts as 0, so the 10 typed into c3 is the whole balance.
        QCOMPARE(model.data(model.index(1, 7)).toString(), QStringLiteral("10.00"));  // 101's closing balance
        QCOMPARE(model.data(model.index(1, 2)).toString(), QStringLiteral("X"));

        // The sheet of the subordinates names the report's own type.
        const print::PrintJob sheet = window.report().subordinatePrint({});
        for (const print::PrintTable& table : sheet.tables)
            for (std::size_t i = 0; table.name == "val" && i < table.fields.size(); ++i)
                if (table.fields[i].name == "_adi_tp")
                    QCOMPARE(std::get<std::string>(table.rows.front()[i]), std::string("Бюджет"));
        // The loop above compares nothing when the field is missing, so this line demands that the
        // second table end with it.
        QVERIFY(sheet.tables.size() == 2 && sheet.tables[1].fields.back().name == "_adi_tp");
    }
};

// Supplies main() with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(Annex3WindowTest)
#include "annex3_window_qtest.moc"
