// Annex 26 from the report parameter dialog to closing: seeded, typed, totalled, added, the year end
// taken, printed alone and by subordinate, emptied and closed into the parent and the root.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <fstream>

#include "app/annex_forms.h"
#include "framework/params/ui/pre_dialog.h"
#include "framework/print/ui/print_document.h"
#include "framework/report/cells.h"
#include "framework/report/report_condition.h"
#include "platform/text/ini_file.h"
#include "reports/annexes/annex_window_tree.h"
#include "shell/menu/toolbar_controller.h"
#include "support/box_typing.h"
#include "support/grid_typing.h"
#include "support/pre_dialog_typing.h"
#include "support/recording_messages.h"

namespace menu = pelt::shell::menu;
using namespace pelt;

namespace {

// The database tree the tests run on, plus shortcuts to write and read d_25 rows per organisation.
// Each helper opens its own container on the organisation's report database and lets it go on
// return, so a result is what has reached the table and not what a window still holds. The tests
// expect A1 and A2 to add up into A, and A to close into R.
struct Tree : test::AnnexWindowTree {
    // The -1 is the same kpk value that debt() writes and the by-name openings pass. The text is
    // the item that annex26ThroughPre looks for in the dialog's cboKpk box, so the two must stay
    // identical.
    Tree() : AnnexWindowTree(-1, "Усі КПК разом") {}
    void debt(const std::string& org, std::int64_t nstr, db::FieldValues cells,
              const char* date = "2026-09-30") {
        db::Container reports(reportDb(org));
        db::FieldValues values{{"datvz", db::DateText{date}},
                               {"p_adi_tp", 1},
                               {"kpk", -1},
                               {"m_k", 1},
                               {"d_m", 3},
                               {"oderg", false},
                               {"nstr", nstr},
                               {"oblast", nstr == 9999 ? "Усього" : "Область"}};
        values.insert(values.end(), cells.begin(), cells.end());
        db::Table(reports, *schema::reportSchema().find("d_25")).insert(values);
    }
    // "nstr:f1/f2/f5" of the rows of 30 September with any of them other than 0.
    std::string debts(const std::string& org) {
        db::Container reports(reportDb(org));
        std::string out;
        const db::Table t(reports, *schema::reportSchema().find("d_25"));
        framework::report::ReportCondition date;
        date.add("datvz", db::DateText{"2026-09-30"});
        for (const db::Record& r : t.fetch(date.toQuery(t.decl(), "nstr"))) {
            std::string cells;
            for (const char* f : {"f1", "f2", "f5"})
                cells += framework::report::amountOf(r[f]).toString(0) + "/";
            // Seeded lines without amounts are dropped here, which keeps the expected strings
            // short. An amount in another field, such as f6, does not bring a row back in.
            if (cells != "0/0/0/") out += framework::report::codeOf(r["nstr"]) + ":" + cells + " ";
        }
        return out;
    }
    // Counts the rows of every date, unlike debts(), and includes the empty ones. Seeded lines
    // therefore show up here even when debts() skips them.
    std::size_t rows(const std::string& org) {
        db::Container reports(reportDb(org));
        return db::Table(reports, *schema::reportSchema().find("d_25")).fetch().size();
    }
};

// The annex forms registered, the last previewed print kept.
struct Forms {
    // The preview callback captures this and writes into previewed, so the object must stay where
    // it was built while the registry is in use. A copy would carry a callback that still writes
    // into the first object.
    Forms() {
        app::registerAnnexForms(
            forms, {.toolbars = nullptr,
                    .dialogs = {.preview = [this](const std::string& html) { previewed = html; }}});
    }
    app::FormRegistry forms;
    std::string previewed;
};

}  // namespace

// Qt Test runs the private slots one after another, and each builds its own Tree, so no slot
// relies on rows left by an earlier one. A failed QVERIFY or QCOMPARE returns from the function it
// stands in, so later steps of that slot are not reached.
class RegionalWindowTest : public QObject {
    Q_OBJECT

private slots:
    // One long scenario in which each step works on the amounts left by the one before, so the
    // steps can't be reordered without recalculating the expected strings. The seeds are chosen to
    // tell sources apart: 100 from A1, 7 from A2, 40 and 2 from A's previous year end, 999 from
    // the root itself.
    void annex26ThroughPre() {
        Tree tree;
        tree.debt("A1", 1, {{"f2", db::Decimal(100)}});
        tree.debt("A1", 9999, {{"f2", db::Decimal(100)}});
        tree.debt("A2", 2, {{"f2", db::Decimal(7)}});
        tree.debt("A", 1, {{"f2", db::Decimal(40)}, {"f6", db::Decimal(2)}}, "2025-12-31");
        tree.debt("R", 1, {{"f2", db::Decimal(999)}});
        const QString ini = QDir(QString::fromStdString(tree.dir.path().string())).filePath("vuz.ini");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before its path is handed to the application state.
        std::ofstream(ini.toStdString()) << "[CONF]\r\nDCS_NOT=0\r\n";
        shell::appState().lcfileini = ini.toStdString();
        test::ScopedMessages messages;
        std::string previewed;
        app::FormRegistry forms;
        app::registerAnnexForms(forms,
                                {.toolbars = nullptr,
                                 .dialogs = {.preview = [&](const std::string& html) { previewed = html; }}});

        // The quarterly "Невживані звіти" bar: no report-type class, budget kind 0, period 1.
        QWidget* opened = nullptr;
        const menu::FormValues values = {menu::text("d_25"),   menu::text("Додаток 26"), menu::number(0),
                                         menu::logical(true),  menu::logical(false),     menu::number(0),
                                         menu::logical(false), menu::number(1)};
        // The form only collects the parameters. The window is created in the callback, which
        // stores it in opened, so opened stays null until the dialog is accepted.
        std::unique_ptr<QDialog> pre(framework::params::openPreForm(
            values,
            [&](const framework::params::ReportOpening& o) {
                opened = forms.open(o.window, o.args, nullptr);
            },
            nullptr));
        QVERIFY(pre != nullptr);
        auto* kpk = pre->findChild<QComboBox*>("cboKpk");
        QVERIFY(kpk != nullptr && kpk->count() > 0);
        // findText gives -1 for a missing item, and setting that index clears the choice. The
        // check that follows therefore catches a missing text and prints the first item that is
        // there instead.
        kpk->setCurrentIndex(kpk->findText(QStringLiteral("Усі КПК разом")));
        QVERIFY2(kpk->currentIndex() >= 0, qPrintable(kpk->itemText(0)));
        // Without a report-type class every type is offered and none is chosen.
        auto* type = pre->findChild<QComboBox*>("cboAdiTp");
        QVERIFY(type != nullptr && type->count() == 1);
        type->setCurrentIndex(0);
        // The date is typed as day, month, year without separators and must match the 2026-09-30
        // of the seeded rows. It comes after both boxes are set because this call also presses OK.
        test::typeDateAndOk(*pre, QStringLiteral("30092026"));
        shell::menu::ToolbarController bars;  // outlives the window, which lets go of it when destroyed
        // Takes ownership of the window the callback left in opened. If the cast gives null, the
        // check below reports the last message shown to the user.
        std::unique_ptr<reports::annexes::ui::AnnexWindow> window(
            qobject_cast<reports::annexes::ui::AnnexWindow*>(opened));
        QVERIFY2(window != nullptr, messages->shown.empty() ? "" : messages->shown.back().text.c_str());
        QCOMPARE(window->windowTitle(), QStringLiteral("Додаток 26"));
        // The forms were registered with no toolbars, so the controller is attached by hand and
        // the window made active before bars.click() is used further down.
        window->setToolbars(&bars);
        // The window has to be shown before the isVisible checks. In a window that was never shown
        // every button counts as invisible, and those checks would pass whatever the form had
        // decided.
        window->show();
        bars.activate(*window);
        auto& model = window->model();
        QCOMPARE(model.rowCount(), 28);
        QVERIFY(!window->cmdInsert->isVisible());
        QVERIFY(!window->cmdAddList->isVisible());
        QVERIFY(window->cmdSvTotalStr->isEnabled());
        QCOMPARE(window->cmdE->text(), QStringLiteral("проставить на начало"));

        QVERIFY(test::typeIntoCell(window->grid(), model.index(0, 3), QStringLiteral("5")));
        window->cmdDoSum->click();
        QCOMPARE(tree.debts("A"), std::string("1:0/5/0/ 9999:0/5/0/ "));
        QCOMPARE(model.rowCount(), 29);

        QVERIFY(bars.click(shell::menu::ToolbarButton::cmdSumAll));
        QCOMPARE(tree.debts("A"), std::string("1:0/105/0/ 2:0/7/0/ 9999:0/105/0/ "));
        // The row of 2025-12-31 supplies the opening figures: its f2 of 40 arrives in f1 and its
        // f6 of 2 in f5. The f2 amounts stay as they were, and the 9999 row does not take up the
        // new figures.
        window->cmdE->click();
        QCOMPARE(tree.debts("A"), std::string("1:40/105/2/ 2:0/7/0/ 9999:0/105/0/ "));

        // previewed holds only the latest print, so each search of it belongs straight after the
        // click that produced it.
        window->cmdGetRep->click();
        QVERIFY(previewed.find("Додаток 26") != std::string::npos);
        QVERIFY(previewed.find("Вінницька") != std::string::npos);
        QVERIFY(previewed.find("Жовтня") != std::string::npos);
        // The same print as a PDF file.
        const QString pdf = QDir(QString::fromStdString(tree.dir.path().string())).filePath("Додаток_26.pdf");
        QVERIFY(print::saveHtmlAsPdf(QString::fromStdString(previewed), pdf));
        QFile saved(pdf);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.read(5), QByteArray("%PDF-"));
        QVERIFY(saved.size() > 2000);
        // Setting PELT_KEEP_PDF to a path leaves a copy of the PDF there for viewing. The old file
        // is removed first because QFile::copy refuses to overwrite an existing one.
        if (const QByteArray kept = qgetenv("PELT_KEEP_PDF"); !kept.isEmpty()) {
            QFile::remove(QString::fromUtf8(kept));
            QVERIFY(QFile::copy(pdf, QString::fromUtf8(kept)));
        }
        // The scripted answers must be in place before the click, since the question is put while
        // the click is being handled.
        messages->answers = {false};
        window->cmdSvTotalStr->click();
        QVERIFY(previewed.find("A1") != std::string::npos);

        messages->answers = {true};
        // Emptying brings the form back to its 28 seeded lines: the amounts are gone and so is the
        // 9999 row.
        window->cmdDelAll->click();
        QCOMPARE(model.rowCount(), 28);
        QVERIFY(test::typeIntoCell(window->grid(), model.index(1, 3), QStringLiteral("3")));
        window->close();
        // The root built from its own 999 and A, which closed into it.
        QCOMPARE(tree.debts("R"), std::string("1:0/999/0/ 2:0/3/0/ 9999:0/1002/0/ "));
        // The root was seeded with a single row, so the 29 are the 28 lines of the form plus the
        // total.
        QCOMPARE(tree.rows("R"), std::size_t{29});
    }

    // No menu opens the deposits annex: it opens by name as its siblings do, and the annual window of a
    // regional annex takes its annual caption and hides what the annual report does not show.
    void openedByName() {
        Tree tree;
        test::ScopedMessages messages;
        Forms registered;
        app::FormRegistry& forms = registered.forms;
        std::string& previewed = registered.previewed;
        // Opens a form with positional arguments, so their order matters. Only mk varies: 3 gives
        // the annual window and 1 the other one. The caller owns the window, and one that is not
        // stored, as in the dod_22 checks below, is destroyed at the end of its statement.
        const auto open = [&](const char* form, int mk) {
            return std::unique_ptr<reports::annexes::ui::AnnexWindow>(
                qobject_cast<reports::annexes::ui::AnnexWindow*>(forms.open(
                    form,
                    {menu::text("31/12/2026"), menu::number(-1), menu::number(1), menu::logical(false),
                     menu::number(mk), menu::logical(false), menu::number(1)},
                    nullptr)));
        };
        auto deposits = open("d_7", 3);
        QVERIFY2(deposits != nullptr, messages->shown.empty() ? "" : messages->shown.back().text.c_str());
        QCOMPARE(deposits->windowTitle(), QStringLiteral("Додаток 24"));
        QCOMPARE(deposits->model().rowCount(), 5);
        QVERIFY(!deposits->cmdDoSum->isEnabled());
        auto receipts = open("dod_22", 3);
        QVERIFY(receipts != nullptr);
        QCOMPARE(receipts->windowTitle(), QStringLiteral("Додаток 38"));
        QVERIFY(receipts->grid().isColumnHidden(2));
        QCOMPARE(open("dod_22", 1)->windowTitle(), QStringLiteral("Додаток 23"));
        QVERIFY(!open("dod_22", 1)->grid().isColumnHidden(2));
        auto reasons = open("dov_21", 1);
        QVERIFY(reasons != nullptr);
        QCOMPARE(reasons->windowTitle(), QStringLiteral("Додаток 19"));
        QCOMPARE(reasons->model().rowCount(), 0);
        // These windows are never shown, so isVisible would be false for every button. isVisibleTo
        // asks instead whether the button would appear once its window did.
        QVERIFY(!reasons->cmdInsert->isVisibleTo(reasons.get()));
        reasons->cmdAddList->click();
        // The second click checks that lines already present are not added again: the count stays
        // at 10.
        reasons->cmdAddList->click();
        QCOMPARE(reasons->model().rowCount(), 10);
        reasons.reset();
        // The basis of the credits is kept in vuz.ini, written when it changed.
        const QString ini = QDir(QString::fromStdString(tree.dir.path().string())).filePath("vuz.ini");
        // The path is set before d_47 opens, and the file does not exist yet in this tree. Typing
        // the basis has to create it.
        shell::appState().lcfileini = ini.toStdString();
        auto credits = open("d_47", 1);
        QVERIFY(credits != nullptr);
        QCOMPARE(credits->windowTitle(), QStringLiteral("Додаток 47"));
        credits->cmdAddList->click();
        QCOMPARE(credits->model().rowCount(), 10);
        auto* basis = credits->findChild<QLineEdit*>("headerText");
        QVERIFY(basis != nullptr);
        test::typeIntoBox(basis, "Угода 5");
        QCOMPARE(text::ReadFileIni(ini.toStdString(), "d_47", "Pidstava").value_or(""),
                 std::string("Угода 5"));
        credits->cmdGetRep->click();
        QVERIFY(previewed.find("Угода 5") != std::string::npos);
        credits.reset();
        // The loans annex prints its annual report on the layout with the underscore.
        for (const int mk : {3, 1}) {
            auto loans = open("d_24_j", mk);
            QVERIFY(loans != nullptr && loans->cmduv->isVisibleTo(loans.get()));
            loans->cmdGetRep->click();
            QVERIFY(previewed.find(mk == 3 ? "Додаток 40" : "Додаток 25") != std::string::npos);
        }
        // Annex 15 takes typed rows and totals them; annex 43 its two rows from the list.
        auto banks = open("dov_15", 1);
        QVERIFY(banks != nullptr);
        QCOMPARE(banks->windowTitle(), QStringLiteral("Додаток 15"));
        banks->cmdInsert->click();
        QCOMPARE(banks->model().rowCount(), 1);
        {
            // The amounts are written straight into A's table while the window is open, and the
            // block closes the container before the click. The six rows expected afterwards show
            // that totalling works from the table and not from the rows the window loaded earlier.
            db::Container reports(tree.reportDb("A"));
            db::Table t(reports, *schema::reportSchema().find("dov_15"));
            t.update(t.fetch().at(0).recno(), {{"kekv", 2111}, {"zab", db::Decimal(5)}});
        }
        banks->cmdDoSum->click();
        QCOMPARE(banks->model().rowCount(),
                 6);  // 2111, 2110, 2100, 2000, the programme total, the grand total
        banks->cmdGetRep->click();
        QVERIFY(previewed.find("Додаток 15") != std::string::npos);
        banks.reset();
        auto fund = open("d_43", 1);
        QVERIFY(fund != nullptr && !fund->cmdInsert->isVisibleTo(fund.get()));
        fund->cmdAddList->click();
        fund->cmdAddList->click();
        QCOMPARE(fund->model().rowCount(), 2);
        fund->cmdGetRep->click();
        QVERIFY(previewed.find("Довгострокові зобов") != std::string::npos);
        auto norms = open("frmdDod22", 1);
        QVERIFY(norms != nullptr);
        QCOMPARE(norms->windowTitle(),
                 QStringLiteral("Додаток 22 (про скорочення нормативів на утримання установи)"));
        auto transfers = open("frmdDod23", 1);
        QVERIFY(transfers != nullptr && !transfers->cmdAddList->isVisibleTo(transfers.get()));
        transfers->cmdGetRep->click();
        QVERIFY(previewed.find("Додаток 23") != std::string::npos);
    }

    // The plain notes open by name with their header's key and date, and the reference notes with the
    // note number.
    void notesOpenedByName() {
        // The headers go in first because the notes are opened by the key H1 and the date
        // 31/12/2008, which match the pkey and datvz inserted below.
        Tree tree;
        test::ScopedMessages messages;
        Forms registered;
        app::FormRegistry& forms = registered.forms;
        std::string& previewed = registered.previewed;
        {
            db::Container reports(tree.reportDb("A"));
            for (const char* header : {"dod15_pre", "dovidka15_pre", "vuz_4_head"})
                db::Table(reports, *schema::reportSchema().find(header))
                    .insert(
                        db::FieldValues{{"pkey", std::string("H1")}, {"datvz", db::DateText{"2008-12-31"}}});
            db::Container a1(tree.reportDb("A1"));
            // The subordinate's row is filed under the key S, not H1. What it shares with the note
            // opened later is the date and the number 4.
            db::Table(a1, *schema::reportSchema().find("vuz_4"))
                .insert(db::FieldValues{{"vuz_head", std::string("S")},
                                        {"datvz", db::DateText{"2008-12-31"}},
                                        {"n_vuz", 4},
                                        {"nstr", 1},
                                        {"cname", std::string("Підлегла")},
                                        {"vsego", db::Decimal(40)}});
        }
        // The number is appended only when given: the plain notes take two arguments, the
        // reference notes a third.
        const auto open = [&](const char* form, std::optional<int> number = {}) {
            menu::FormValues values = {menu::text("H1"), menu::text("31/12/2008")};
            if (number) values.push_back(menu::number(*number));
            return std::unique_ptr<QWidget>(forms.open(form, values, nullptr));
        };
        // Presses the first button whose caption matches exactly. QFAIL returns from this lambda
        // alone, so a missing caption marks the test as failed but the steps after the call still
        // run.
        const auto press = [](QWidget* window, const char* caption) {
            for (QPushButton* b : window->findChildren<QPushButton*>())
                if (b->text() == QString::fromUtf8(caption)) return b->click();
            QFAIL(caption);
        };
        const auto rowsOf = [&](QWidget* window) {
            return window->findChild<QTableView*>()->model()->rowCount();
        };
        auto overdue = open("dod15_n_old");
        QVERIFY2(overdue != nullptr, messages->shown.empty() ? "" : messages->shown.back().text.c_str());
        QCOMPARE(rowsOf(overdue.get()), 7);
        QCOMPARE(rowsOf(open("dod15_n_old").get()), 7);  // seeded once
        press(overdue.get(), "Звіт");
        QVERIFY(previewed.find("Всього простроченої") != std::string::npos);
        auto turnovers = open("dod15");
        QVERIFY(turnovers != nullptr);
        press(turnovers.get(), "Доб.");
        press(turnovers.get(), "Доб.");
        QCOMPARE(rowsOf(turnovers.get()), 2);
        auto note = open("dovidka4_08", 4);
        QVERIFY(note != nullptr);
        // The space after the 4 is part of the check: without it a caption such as "Додаток 47"
        // would pass too.
        QVERIFY(note->windowTitle().startsWith(QStringLiteral("Додаток 4 ")));
        press(note.get(), "Додати одну");
        press(note.get(), "Додати списком");
        press(note.get(), "+");
        QCOMPARE(rowsOf(note.get()), 3);  // the own row, the subordinate's, the total
        press(note.get(), "Звіт");
        QVERIFY(previewed.find("Підлегла") != std::string::npos);
        auto six = open("dovidka6_08", 6);
        QVERIFY(six != nullptr && six->findChild<QLineEdit*>("kol7") != nullptr);
        messages->answers = {false};
        press(six.get(), "Видалити одну");
        QCOMPARE(rowsOf(six.get()), 1);  // note 6 totals after a delete, even an empty note
    }
};

// QTEST_MAIN supplies main() and the application object that widgets need. The moc file is
// included after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(RegionalWindowTest)
#include "regional_window_qtest.moc"
