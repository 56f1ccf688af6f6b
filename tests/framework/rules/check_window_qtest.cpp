/*
 * Drives the check window in its two modes: opened from a report form with preset choices, and
 * opened on its own, where the user chooses and confirms. Presets are applied and the run is
 * finished inside the constructor when runAtOnce is set, so lines() can be read straight away.
 * Otherwise the tests set the combo boxes and call check(). Rules and reports share one temporary
 * database.
 */
#include <QTest>

#include "framework/base/ui/styled_controls.h"
#include "framework/rules/rules_fixture.h"
#include "framework/rules/ui/check_reports_window.h"
#include "schema/reference_books.h"
#include "support/recording_messages.h"

using namespace pelt;
using framework::rules::CheckReportsWindow;

namespace {

// Adds the two reference books that fill the combo boxes, and one form2 row with 10.00 in row 1,
// the left side of the rules below.
struct CheckDb : test::RulesDb {
    CheckDb() {
        db::ensureTable(db, schema::kpk());
        db::ensureTable(db, schema::adi_tp());
        db::Table kpk(db, schema::kpk());
        kpk.insert({{"kpk", -1}, {"ckpk", "Усі"}});
        kpk.insert({{"kpk", 100}, {"ckpk", "Сто"}});
        db::Table types(db, schema::adi_tp());
        types.insert({{"uid", 1}, {"cname", "Бюджет"}});
        types.insert({{"uid", 2}, {"cname", "Спецрахунок"}});
        row("form2", {{"nstr", 1}, {"sum_kas", *db::Decimal::parse("10")}});
    }

    // The window gets a pointer to this database, so the fixture must outlive the window; the
    // tests declare it first. curDate stands for today and decides the preselected period.
    framework::rules::CheckWindowSetup setup(text::Date curDate = {2024, 3, 31}) {
        return {.reports = &db, .ruleDb = db.path(), .budget = {}, .codeSet = 100, .curDate = curDate};
    }
};

}  // namespace

class CheckWindowTest : public QObject {
    Q_OBJECT
private slots:
    void reportFormPresetsAndRunsAtOnce() {
        CheckDb fx;
        // The form passes kpk 100 and type 2, but for the balance the boxes must end up at -1 and
        // 1.
        CheckReportsWindow window(
            fx.setup(),
            {.table = "balance", .date = {2024, 3, 31}, .kpk = 100, .adiTp = 2, .runAtOnce = true});
        QCOMPARE(window.lines(), QStringList{"Ошибок нет"});
        auto combos = window.findChildren<framework::vqcombobox*>();
        // The boxes are told apart only by their order: the programme comes first, the type
        // second. Another combo box in the window would break these indexes.
        QCOMPARE(combos.size(), 2);
        QCOMPARE(combos[0]->value().toString(), QString("-1"));
        QCOMPARE(combos[1]->value().toString(), QString("1"));

        fx.rule("[form2;sum_kas;1]", "[form2;sum_kas;2]", "a");
        fx.rule("[form2;sum_kas;1]", "[form2;sum_kas;3]", "b");
        // Back to programme 100, because the 10.00 belongs to it; rows 2 and 3 do not exist, so
        // both rules fail against 0.00.
        combos[0]->setValue(QString("100"));
        QStringList progress;
        window.setProgress(
            [&](std::string_view text) { progress << QString::fromUtf8(text.data(), text.size()); });
        window.check();
        QCOMPARE(window.lines(), (QStringList{"Были найдены следующие ошибки:", "", "a (10.00 <> 0.00) ",
                                              "b (10.00 <> 0.00) "}));
        // One progress text per rule, then an empty one that clears the display when the run ends.
        QCOMPARE(progress, (QStringList{"Запись 1", "Запись 2", ""}));
    }

    // In December the window opened by a quarterly report still checks the quarter's rules, and the
    // one opened by a yearly report the annual rules in March.
    void reportFormChecksByItsOwnPeriod() {
        CheckDb fx;
        fx.rule("[form2;sum_kas;1]", "[form2;sum_kas;2]", "quarter");
        fx.rule("[form2;sum_kas;1]", "[form2;sum_kas;3]", "year", 0, "is_err_year");
        // The two form2 rows differ in period and sum, so the failure text shows which rows were
        // read as well as which rule ran.
        fx.row("form2", {{"datvz", db::DateText{"2024-12-31"}},
                         {"m_k", 3},
                         {"nstr", 1},
                         {"sum_kas", *db::Decimal::parse("7")}});
        // Today's date and the report's date contradict each other in both cases. If the window
        // went by today, the first case would check the annual rule and the second the quarterly
        // one.
        for (const auto& [curDate, reportDate, mk, failure] :
             {std::tuple{text::Date{2024, 12, 31}, text::Date{2024, 3, 31}, 1, "quarter (10.00 <> 0.00) "},
              {text::Date{2024, 3, 31}, text::Date{2024, 12, 31}, 3, "year (7.00 <> 0.00) "}}) {
            CheckReportsWindow window(
                fx.setup(curDate),
                {.table = "form2", .date = reportDate, .kpk = 100, .adiTp = 1, .runAtOnce = true, .mk = mk});
            QCOMPARE(window.lines(), (QStringList{"Были найдены следующие ошибки:", "", failure}));
        }
    }

    void serviceRunAsksClosesOthersAndDropsAllProgrammeRows() {
        CheckDb fx;
        fx.rule("[form2;sum_kas;1]", "[form2;sum_kas;2]", "a");
        test::ScopedMessages messages;
        // The first check() is declined and the second confirmed, in this order.
        messages->answers = {false, true};
        int closed = 0;
        CheckReportsWindow window(fx.setup({2024, 12, 31}));
        // Adding 100 for a wrong caller means that closed is 1 only if the callback ran once, with
        // this window.
        window.setCloseOtherWindows([&](QWidget* caller) { closed += caller == &window ? 1 : 100; });
        // A current date in December preselects the year.
        QCOMPARE(window.findChild<framework::vqoptiongroup*>()->value(), 2);
        auto combos = window.findChildren<framework::vqcombobox*>();
        // Without a report form nothing is chosen beforehand, so both boxes start without a
        // selection.
        QCOMPARE(combos[0]->currentIndex(), -1);
        QCOMPARE(combos[1]->currentIndex(), -1);

        window.check();
        // A declined question must stop the check before other windows are closed and before any
        // result is written.
        QCOMPARE(closed, 0);
        QVERIFY(window.lines().isEmpty());

        // The year's rules are checked; kpk -1 builds the all-programme rows for the run only.
        fx.rule("[form2;sum_kas;1]", "[form2;sum_kas;2]", "рік", 0, "is_err_year");
        // Dated at the year's end, with its own sum: the expected 5.00 comes from this row and not
        // from the 10.00 of the fixture.
        fx.row("form2", {{"nstr", 1},
                         {"sum_kas", *db::Decimal::parse("5")},
                         {"m_k", 3},
                         {"datvz", db::DateText{"2024-12-31"}}});
        combos[0]->setValue(QString("-1"));
        combos[1]->setValue(QString("1"));
        window.check();
        QCOMPARE(closed, 1);
        QCOMPARE(window.lines(), (QStringList{"Были найдены следующие ошибки:", "", "рік (5.00 <> 0.00) "}));
        // Built rows left behind would be found here as kpk -1.
        QCOMPARE(fx.table("form2").count({.where = "kpk = :k", .params = {{"k", -1}}}), 0);
    }
};

QTEST_MAIN(CheckWindowTest)
#include "check_window_qtest.moc"
