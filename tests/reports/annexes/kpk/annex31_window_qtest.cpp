// Annex 31 from its menu entry through the report parameter dialog to closing: rows typed, totalled,
// the subordinates merged by kvk, printed, closed without carrying anything up.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/annex_forms.h"
#include "app/state_menu_context.h"
#include "framework/params/ui/pre_dialog.h"
#include "framework/report/cells.h"
#include "reports/annexes/annex_window_tree.h"
#include "reports/annexes/ui/annex_window.h"
#include "schema/report_schema.h"
#include "shell/menu/menu_command.h"
#include "shell/menu/shared_bars.h"
#include "shell/menu/toolbar_controller.h"
#include "support/grid_typing.h"
#include "support/pre_dialog_typing.h"
#include "support/recording_messages.h"

namespace menu = pelt::shell::menu;
using namespace pelt;

namespace {

constexpr std::int64_t kKpk = 1101;

struct Tree : test::AnnexWindowTree {
    Tree() : AnnexWindowTree(kKpk, "Програма") {}
    void row(const std::string& org, std::int64_t nstr, std::int64_t kvk, const char* n2) {
        db::Container reports(reportDb(org));
        db::Table(reports, *schema::reportSchema().find("d_28y"))
            .insert(db::FieldValues{{"datvz", db::DateText{"2026-09-30"}},
                                    {"p_adi_tp", 1},
                                    {"kpk", kKpk},
                                    {"nstr", nstr},
                                    {"cname", org + " " + std::to_string(kvk)},
                                    {"kvk", kvk},
                                    {"n2", *db::Decimal::parse(n2)}});
    }
    // "nstr/kvk:n2" of the organisation's rows in row-number order.
    QString rows(const std::string& org) {
        db::Container reports(reportDb(org));
        std::string out;
        for (const db::Record& r :
             db::Table(reports, *schema::reportSchema().find("d_28y")).fetch({.order = "nstr"}))
            out += framework::report::codeOf(r["nstr"]) + "/" + framework::report::codeOf(r["kvk"]) + ":" +
                   framework::report::amountOf(r["n2"]).toString(2) + " ";
        return QString::fromStdString(out);
    }
};

// Annex 31 of 30/09/2026 opened from its menu entry through the parameter dialog; null after a failed
// check.
reports::annexes::ui::AnnexWindow* openThroughTheMenu(app::FormRegistry& forms,
                                                      test::ScopedMessages& messages) {
    const menu::Bar bar = menu::periodAnnexBar(menu::PeriodAnnex::d_28y_n, 1);
    const auto* entry = std::get_if<menu::OpenReport>(&bar.action);
    if (entry == nullptr) return nullptr;
    QWidget* opened = nullptr;
    std::unique_ptr<QDialog> pre(framework::params::openPreForm(
        menu::preFormValues(*entry, app::StateMenuContext(shell::appState())),
        [&](const framework::params::ReportOpening& o) { opened = forms.open(o.window, o.args, nullptr); },
        nullptr));
    if (pre == nullptr) return nullptr;
    auto* kpk = pre->findChild<QComboBox*>("cboKpk");
    if (kpk == nullptr) return nullptr;
    kpk->setCurrentIndex(kpk->findText(QString::number(kKpk), Qt::MatchContains));
    pre->findChild<QComboBox*>("cboAdiTp")->setCurrentIndex(0);
    test::typeDateAndOk(*pre, QStringLiteral("30092026"));
    if (opened == nullptr) qWarning("%s", messages->shown.empty() ? "" : messages->shown.back().text.c_str());
    return qobject_cast<reports::annexes::ui::AnnexWindow*>(opened);
}

}  // namespace

class Annex31WindowTest : public QObject {
    Q_OBJECT

private slots:
    void annex31ThroughItsMenuEntry() {
        Tree tree;
        tree.row("A1", 10, 7, "40");
        tree.row("A1", 20, 3, "2.5");
        tree.row("A2", 10, 3, "1");
        tree.row("R", 10, 3, "9");
        test::ScopedMessages messages;
        std::string previewed;
        app::FormRegistry forms;
        app::registerAnnexForms(forms,
                                {.toolbars = nullptr,
                                 .dialogs = {.preview = [&](const std::string& html) { previewed = html; }}});

        shell::menu::ToolbarController bars;  // outlives the window, which lets go of it when destroyed
        std::unique_ptr<reports::annexes::ui::AnnexWindow> window(openThroughTheMenu(forms, messages));
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), QStringLiteral("Додаток 31"));
        window->setToolbars(&bars);
        window->show();
        bars.activate(*window);

        window->cmdInsert->click();
        auto& model = window->model();
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(test::typeIntoCell(window->grid(), model.index(0, 0), QStringLiteral("Власний")));
        QVERIFY(test::typeIntoCell(window->grid(), model.index(0, 1), QStringLiteral("3")));
        QVERIFY(test::typeIntoCell(window->grid(), model.index(0, 2), QStringLiteral("10")));
        QVERIFY(test::typeIntoCell(window->grid(), model.index(0, 3), QStringLiteral("5")));
        window->cmdDoSum->click();
        QCOMPARE(tree.rows("A"), QStringLiteral("10/3:5.00 9999/0:5.00 "));

        // kvk 3 merged into the own row, kvk 7 appended, renumbered by kvk; the total waits for the
        // next totalling.
        QVERIFY(bars.click(shell::menu::ToolbarButton::cmdSumAll));
        QCOMPARE(tree.rows("A"), QStringLiteral("10/3:8.50 20/7:40.00 9999/0:5.00 "));
        QCOMPARE(model.rowCount(), 3);
        window->cmdDoSum->click();
        QCOMPARE(tree.rows("A"), QStringLiteral("10/3:8.50 20/7:40.00 9999/0:48.50 "));

        window->cmdGetRep->click();
        QVERIFY(previewed.find("48") != std::string::npos);
        window->close();
        QCOMPARE(tree.rows("R"), QStringLiteral("10/3:9.00 "));
        QVERIFY2(messages->shown.empty(), messages->shown.empty() ? "" : messages->shown.back().text.c_str());
    }

    // A row added by "Додати одну" refuses a text in КВК and an executor's name longer than its field,
    // committed by Enter and again by Tab or a click: said once, after the commit, the column named on
    // one line, the stored value back in the cell.
    void refusedEntriesOfAnAddedRowAreSaidOnce() {
        Tree tree;
        app::FormRegistry forms;
        app::registerAnnexForms(forms, {.toolbars = nullptr, .dialogs = {}});
        std::unique_ptr<reports::annexes::ui::AnnexWindow> window;
        {
            test::ScopedMessages messages;
            window.reset(openThroughTheMenu(forms, messages));
            QVERIFY(window != nullptr);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            window->cmdInsert->click();
        }
        auto& model = window->model();
        QCOMPARE(model.rowCount(), 1);
        const QString stored = model.data(model.index(0, 0)).toString();
        const struct {
            int column;
            QString typed;
            QString stored;
            const char* named;
        } refused[] = {
            {1, QStringLiteral("abc"), model.data(model.index(0, 1)).toString(), "у колонці «КВК»:"},
            {0, QString(255, QLatin1Char('A')), stored, "у колонці «Виконавець програми»:"},
        };
        for (const auto& r : refused)
            for (const auto next : {test::AfterEnter::Tab, test::AfterEnter::Click}) {
                std::string said;
                test::checkRefusedTwice(next, window->grid(), model.index(0, r.column), r.typed, r.stored,
                                        model.index(0, 3), &said);
                QVERIFY2(said.find(r.named) != std::string::npos, said.c_str());
            }
    }

    // Adding the subordinates when none of them holds the annex says so and totals the own rows: the
    // total follows the own row typed over after the last totalling (333 -> 444). The button stays on.
    void addingWithoutASubordinatesReportSaysSoAndTotals() {
        Tree tree;
        app::FormRegistry forms;
        app::registerAnnexForms(forms, {.toolbars = nullptr, .dialogs = {}});
        test::ScopedMessages messages;
        shell::menu::ToolbarController bars;  // outlives the window, which lets go of it when destroyed
        std::unique_ptr<reports::annexes::ui::AnnexWindow> window(openThroughTheMenu(forms, messages));
        QVERIFY(window != nullptr);
        window->setToolbars(&bars);
        window->show();
        bars.activate(*window);
        window->cmdInsert->click();
        auto& model = window->model();
        QVERIFY(test::typeIntoCell(window->grid(), model.index(0, 1), QStringLiteral("3")));
        QVERIFY(test::typeIntoCell(window->grid(), model.index(0, 2), QStringLiteral("10")));
        QVERIFY(test::typeIntoCell(window->grid(), model.index(0, 3), QStringLiteral("333")));
        window->cmdDoSum->click();
        QVERIFY(test::typeIntoCell(window->grid(), model.index(0, 3), QStringLiteral("444")));
        QCOMPARE(tree.rows("A"), QStringLiteral("10/3:444.00 9999/0:333.00 "));
        messages->shown.clear();

        QVERIFY(bars.click(shell::menu::ToolbarButton::cmdSumAll));
        QCOMPARE(tree.rows("A"), QStringLiteral("10/3:444.00 9999/0:444.00 "));
        QCOMPARE(messages->shown.size(), std::size_t{1});
        QCOMPARE(messages->shown.front().text,
                 std::string("Жодна з підзвітних організацій не має цього звіту за 30/09/2026, тож додавати "
                             "нічого. Звіт підсумовано з власних рядків."));
        QVERIFY(!window->form().l_uorg_sum);
    }
};

QTEST_MAIN(Annex31WindowTest)
#include "annex31_window_qtest.moc"
