// Annex 25 from the report parameter dialog to closing: typed, totalled, appended, printed, closed.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/annex_forms.h"
#include "framework/params/ui/pre_dialog.h"
#include "framework/report/cells.h"
#include "platform/text/ini_file.h"
#include "reports/annexes/annex_window_tree.h"
#include "reports/annexes/ui/annex20_note_window.h"
#include "reports/annexes/ui/note_list_dialog.h"
#include "reports/annexes/ui/note_window.h"
#include "reports/annexes/ui/register_window.h"
#include "shell/menu/toolbar_controller.h"
#include "support/box_typing.h"
#include "support/grid_typing.h"
#include "support/pre_dialog_typing.h"
#include "support/recording_messages.h"

namespace menu = pelt::shell::menu;
using namespace pelt;

namespace {

// The window tree with programme -1, all programmes together. Its two helpers go straight to annex
// 25's table, so a test judges a window by what is stored and not by what its grid shows.
struct Tree : test::AnnexWindowTree {
    Tree() : AnnexWindowTree(-1, "Усі КПК разом") {}
    void account(const std::string& org, std::int64_t nstr, const char* bank, const char* sum) {
        // The container lives for this call alone, so no handle of the helper stays open beside
        // the one a window uses.
        db::Container reports(reportDb(org));
        db::Table(reports, *schema::reportSchema().find("dod_29"))
            .insert(db::FieldValues{{"datvz", db::DateText{"2026-09-30"}},
                                    {"p_adi_tp", 1},
                                    {"kpk", -1},
                                    {"nstr", nstr},
                                    {"cname", bank},
                                    {"sum", *db::Decimal::parse(sum)}});
    }
    std::string accounts(const std::string& org) {
        db::Container reports(reportDb(org));
        std::string out;
        // Takes the rows of all dates, ordered by row number, and gives text such as "1 Банк 1
        // 100.00; ". The total row, 9999, therefore comes last.
        for (const db::Record& r :
             db::Table(reports, *schema::reportSchema().find("dod_29")).fetch({.order = "nstr"}))
            out += framework::report::codeOf(r["nstr"]) + " " + std::string(r["cname"].text()) + " " +
                   framework::report::amountOf(r["sum"]).toString(2) + "; ";
        return out;
    }
};

// A register window opened through the form registry, its preview and messages recorded.
struct RegisterSession {
    // The members are destroyed from the bottom up: first the window, then the registry it came
    // from, then the preview text and the message recorder that the callbacks use.
    test::ScopedMessages messages;
    std::string previewed;
    int previews = 0;
    app::FormRegistry forms;
    std::unique_ptr<QWidget> opened;

    RegisterSession() {
        // The preview callback holds this, so a session must stay where it was built and must not
        // be copied or moved. Each preview overwrites the text, while the counter tells how many
        // documents were printed.
        app::registerAnnexForms(forms, {.toolbars = nullptr,
                                        .dialogs = {.preview =
                                                        [this](const std::string& html) {
                                                            previewed = html;
                                                            ++previews;
                                                        },
                                                    .askText = {}}});
    }
    reports::annexes::ui::RegisterWindow* open(const std::string& form, const std::string& date) {
        // The new window is opened before reset() destroys the former one. A pointer returned
        // earlier is dangling from then on.
        opened.reset(forms.open(
            form, {menu::text(date), menu::number(-1), menu::number(1), menu::logical(false)}, nullptr));
        // Null when nothing was opened or the window is of another class; the callers check it and
        // show lastMessage() as the reason.
        return qobject_cast<reports::annexes::ui::RegisterWindow*>(opened.get());
    }
    // Gives an empty text when no message was shown, so it can be used in a failure report without
    // a check.
    std::string lastMessage() { return messages->shown.empty() ? "" : messages->shown.back().text; }
};

}  // namespace

class AnnexWindowTest : public QObject {
    Q_OBJECT

private slots:
    // A note created from the list dialog, opened in its form, typed, printed and deleted.
    void annex20NoteThroughTheListDialog() {
        Tree tree;
        // These two settings supply the defaults checked below: R_NAME fills the first heading box
        // of a new note, and CUR_DATE the date box of the list dialog.
        shell::appState().setSetting("R_NAME", std::string("Установа А"));
        shell::appState().setSetting("CUR_DATE", text::Date{2010, 12, 31});
        test::ScopedMessages messages;
        std::string previewed;
        // The show callback hands each note window over to this vector, which owns it until the
        // test ends. Growing the vector moves the owning pointers and not the windows, so note
        // stays valid when a second window is opened.
        std::vector<std::unique_ptr<QWidget>> shown;
        app::FormRegistry forms;
        app::registerAnnexForms(forms,
                                {.toolbars = nullptr,
                                 .dialogs = {.preview = [&](const std::string& html) { previewed = html; }},
                                 .show = [&](QWidget* w) { shown.emplace_back(w); }});
        QVERIFY(app::isNoteKindAvailable(forms, "dovidka"));
        QVERIFY(app::isNoteKindAvailable(forms, "dovidka5"));
        QVERIFY(app::isNoteKindAvailable(forms, "dovidka5_08"));

        // The caption is passed with blanks around it, and the title below must come without them.
        std::unique_ptr<QWidget> opened(
            forms.open("dovidka_pre", {menu::text("dovidka"), menu::text(" Додаток 20 ")}, nullptr));
        auto* list = qobject_cast<reports::annexes::ui::NoteListDialog*>(opened.get());
        QVERIFY(list != nullptr);
        QCOMPARE(list->windowTitle(), QStringLiteral("Додаток 20"));
        QCOMPARE(list->dateBox()->text(), QStringLiteral("31/12/2010"));
        // With no date, creating must only give a message and leave the list empty. Editing with
        // no line selected gives a message of its own.
        list->dateBox()->clear();
        list->createButton()->click();
        QCOMPARE(messages->shown.back().text, std::string("Введите пожалуйста дату!"));
        QCOMPARE(list->list()->count(), 0);
        list->editButton()->click();
        QCOMPARE(messages->shown.back().text,
                 std::string("Выберите пожалуйста, на какую дату вы хотите просмотреть отчет!"));

        list->dateBox()->setText("31/12/2010");
        list->createButton()->click();
        // One press does two things: it adds a line to the list and opens the new note through the
        // show callback.
        QCOMPARE(list->list()->count(), 1);
        QCOMPARE(shown.size(), std::size_t{1});
        auto* note = qobject_cast<reports::annexes::ui::Annex20NoteWindow*>(shown.back().get());
        QVERIFY(note != nullptr);
        note->show();
        // The grid has to be on screen before an editor is opened in it and keys are sent to it.
        QVERIFY(QTest::qWaitForWindowExposed(note));
        QCOMPARE(note->headingBox(0)->text(), QStringLiteral("Установа А"));
        // The text is put into the box without any saving step. That the header holds it in p2
        // further down shows that printing stores the boxes too.
        note->headingBox(2)->setText(QStringLiteral("УДКСУ"));
        note->addAccount();
        QCOMPARE(note->model().rowCount(), 1);
        // The account still open in its editor when Ctrl+F2 prints: stored first, then printed.
        QVERIFY(test::typeLeavingOpen(note->grid(), note->model().index(0, 0), "2551"));
        QTest::keyClick(&note->grid(), Qt::Key_F2, Qt::ControlModifier);
        // The note is dated 31/12/2010, and the print names January, the month of the following
        // day.
        QVERIFY(previewed.find("Січня") != std::string::npos);
        QVERIFY(previewed.find("2551") != std::string::npos);
        QCOMPARE(note->note().header()["p2"].text(), std::string_view("УДКСУ"));

        list->list()->setCurrentRow(0);
        list->editButton()->click();
        QCOMPARE(shown.size(), std::size_t{2});
        // The answers are used up in order: the first deletion is declined and the line stays, the
        // second is confirmed and the line goes.
        messages->answers = {false, true};
        list->deleteButton()->click();
        QCOMPARE(list->list()->count(), 1);
        list->deleteButton()->click();
        QCOMPARE(list->list()->count(), 0);
        // The note window is still open when its note is deleted from the list, and its accounts
        // must be gone as well.
        QCOMPARE(note->note().accounts().size(), std::size_t{0});
        note->close();
    }

    // The annexes whose declaration depends on the report open under their captions and buttons.
    void annexesOpenFromTheRegistry() {
        Tree tree;
        test::ScopedMessages messages;
        app::FormRegistry forms;
        app::registerAnnexForms(forms, {.toolbars = nullptr, .dialogs = {}});
        struct Case {
            const char* form;
            int period;
            QString title;
        };
        // The form d_21 appears twice because its caption depends on the period argument: 1 gives
        // annex 22 and 3 gives annex 37. The bank annex is opened with period 0.
        for (const Case& c :
             {Case{"dov_10", 1, QStringLiteral("Додаток 12")}, Case{"d_21", 1, QStringLiteral("Додаток 22")},
              Case{"d_21", 3, QStringLiteral("Додаток 37")}, Case{"dod15_n", 3, QStringLiteral("Додаток 28")},
              Case{"d_akb", 0, QStringLiteral("про рух коштів на рахунках відділень АКБ Україна")}}) {
            std::unique_ptr<QWidget> opened(
                forms.open(c.form,
                           {menu::text("30/09/2026"), menu::number(-1), menu::number(1), menu::logical(false),
                            menu::number(c.period)},
                           nullptr));
            auto* window = qobject_cast<reports::annexes::ui::AnnexWindow*>(opened.get());
            QVERIFY2(window != nullptr, c.form);
            QCOMPARE(window->windowTitle(), c.title);
            const std::string_view form = c.form;
            // The window is never shown here, so isVisible() would be false for any button.
            // isVisibleTo() tells whether the button would appear with its window.
            QVERIFY(!window->cmdInsert->isVisibleTo(window) || form == "d_akb" || form == "d_inval");
        }
    }

    void annex25ThroughPre() {
        Tree tree;
        // A1 has a stored total row and A2 has none, so the merge must neither take over 9999 as a
        // line nor rely on finding it. The root's row of 1 is there to show whether closing the
        // window changes the root.
        tree.account("A1", 1, "Банк 1", "100");
        tree.account("A1", 9999, "Усього", "100");
        tree.account("A2", 1, "Банк 2", "7");
        tree.account("R", 1, "Корінь", "1");
        test::ScopedMessages messages;
        std::string previewed;
        app::FormRegistry forms;
        app::registerAnnexForms(forms,
                                {.toolbars = nullptr,
                                 .dialogs = {.preview = [&](const std::string& html) { previewed = html; }}});

        // Filled by the callback when the dialog is accepted, and owned by nobody until the
        // unique_ptr below takes it.
        QWidget* opened = nullptr;
        const menu::FormValues values = {menu::text("dod_29"), menu::text("Додаток 25"), menu::number(1),
                                         menu::logical(true),  menu::text("1"),          menu::number(0),
                                         menu::logical(false), menu::number(1)};
        std::unique_ptr<QDialog> pre(framework::params::openPreForm(
            values,
            [&](const framework::params::ReportOpening& o) {
                opened = forms.open(o.window, o.args, nullptr);
            },
            nullptr));
        QVERIFY(pre != nullptr);
        test::typeDateAndOk(*pre, QStringLiteral("30092026"));
        shell::menu::ToolbarController bars;  // outlives the window, which lets go of it when destroyed
        std::unique_ptr<reports::annexes::ui::AnnexWindow> window(
            qobject_cast<reports::annexes::ui::AnnexWindow*>(opened));
        QVERIFY2(window != nullptr, messages->shown.empty() ? "" : messages->shown.back().text.c_str());
        QCOMPARE(window->windowTitle(), QStringLiteral("Додаток 25"));
        window->setToolbars(&bars);
        window->show();
        // Connects the toolbar to this window; without it the toolbar click further down would
        // have no window to act on.
        bars.activate(*window);
        QVERIFY(!window->cmdAddList->isVisible());
        QVERIFY(window->cmdSvTotalStr->isEnabled());

        // The inserted row gets number 1. Totalling then adds row 9999 with the same 5.00, as this
        // is the only amount.
        window->cmdInsert->click();
        auto& model = window->model();
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(test::typeIntoCell(window->grid(), model.index(0, 0), QStringLiteral("Власний")));
        QVERIFY(test::typeIntoCell(window->grid(), model.index(0, 2), QStringLiteral("5")));
        window->cmdDoSum->click();
        QCOMPARE(tree.accounts("A"), std::string("1 Власний 5.00; 9999 Усього 5.00; "));

        // The subordinates' lines are numbered 10, 20 and so on after the typed row, and A2's line
        // comes before A1's. The total is 5 + 7 + 100 = 112.
        QVERIFY(bars.click(shell::menu::ToolbarButton::cmdSumAll));
        QCOMPARE(tree.accounts("A"),
                 std::string("1 Власний 5.00; 10 Банк 2 7.00; 20 Банк 1 100.00; 9999 Усього 112.00; "));
        // The merge writes to the table, so the model must have been read again to show two lines
        // more.
        QCOMPARE(model.rowCount(), 4);

        window->cmdGetRep->click();
        QVERIFY(previewed.find("Банк 2") != std::string::npos);
        messages->answers = {false};
        window->cmdSvTotalStr->click();
        // The print by subordinate names the organisation beside its lines, hence the search for
        // A1 as well as for its bank.
        QVERIFY(previewed.find("Банк 1") != std::string::npos);
        QVERIFY(previewed.find("A1") != std::string::npos);

        window->close();
        // Edits and consolidation do not make the closing carry the annex up.
        QCOMPARE(tree.accounts("R"), std::string("1 Корінь 1.00; "));
        QCOMPARE(tree.accounts("A"),
                 std::string("1 Власний 5.00; 10 Банк 2 7.00; 20 Банк 1 100.00; 9999 Усього 112.00; "));
    }

    void form2RegisterBuiltOnceAndPrinted() {
        Tree tree;
        {
            // The inner block closes this container before a register window opens the same
            // database.
            db::Container reports(tree.reportDb("A"));
            db::Table form2 = db::Table::stored(reports, "form2");
            for (const int kpk : {200, 100})
                form2.insert(db::FieldValues{{"datvz", db::DateText{"2026-09-30"}},
                                             {"kpk", kpk},
                                             {"p_adi_tp", 1},
                                             {"nstr", 10},
                                             {"sum_zat", db::Decimal(kpk)}});
        }
        RegisterSession session;
        // Set against the report date on purpose: 30/09 is the end of nine months, not of the
        // first quarter. The print below must follow the date and not this global value.
        shell::appState().qvartal = 1;
        // A date without Form 2 reports: said, nothing added.
        auto* empty = session.open("r_f_2", "31/12/2026");
        QVERIFY2(empty != nullptr, session.lastMessage().c_str());
        empty->show();
        empty->cmdAddList->click();
        QCOMPARE(empty->model().rowCount(), 0);
        QCOMPARE(session.lastMessage(),
                 std::string("На 31/12/2026 немає звітів, які вносяться до реєстру: нічого не додано."));
        empty->close();
        // Opening the second window destroys the first, so empty must not be used from here on.
        auto* window = session.open("r_f_2", "30/09/2026");
        QVERIFY2(window != nullptr, session.lastMessage().c_str());
        window->show();
        // A register takes its lines from stored reports through the add button, so there is no
        // button for inserting one by hand.
        QVERIFY(!window->cmdInsert->isVisible());
        window->cmdAddList->click();
        // The two Form 2 reports differ only in their programme, 100 and 200, and each gives a
        // line of its own.
        QCOMPARE(window->model().rowCount(), 2);
        // Column 10 names the line's report type and is not edited.
        QCOMPARE(window->model().columnCount(), 10);
        QCOMPARE(window->model().headerData(9, Qt::Horizontal).toString(), QString("Тип"));
        QCOMPARE(window->model().data(window->model().index(0, 9)).toString(), QString("Бюджет"));
        QVERIFY(!(window->model().flags(window->model().index(0, 9)) & Qt::ItemIsEditable));
        // A second press must not double the lines: the count stays at 2 and a message says that
        // the register is already built.
        window->cmdAddList->click();
        QCOMPARE(window->model().rowCount(), 2);
        QVERIFY(!session.messages->shown.empty());
        QVERIFY(session.messages->shown.back().text.find("вже сформовано") != std::string::npos);
        window->cmdGetRep->click();
        QVERIFY(session.previewed.find("перший квартал") == std::string::npos);
        QVERIFY(session.previewed.find("9 місяців") != std::string::npos);
        QVERIFY(session.previewed.find("Бюджет") != std::string::npos);
        window->close();
        // The quarter belongs to the shared application state and is cleared so that later tests
        // do not see it.
        shell::appState().qvartal.reset();
    }

    void form4RegisterShowsAndPrintsItsOwnLines() {
        Tree tree;
        {
            db::Container reports(tree.reportDb("A"));
            const db::DateText date{"2026-12-31"};
            db::Table form41 = db::Table::stored(reports, "form41");
            // Two rows of one programme in form41 make one register line; the form44 row of
            // programme 300 makes the second. Each amount equals its row number, so 70.00 in the
            // print can be traced to row 70.
            for (const int nstr : {10, 70})
                form41.insert(db::FieldValues{{"datvz", date},
                                              {"kpk", 200},
                                              {"p_adi_tp", 1},
                                              {"nstr", nstr},
                                              {"tp", 1},
                                              {"rasx", db::Decimal(nstr)}});
            db::Table::stored(reports, "form44")
                .insert(
                    db::FieldValues{{"datvz", date}, {"kpk", 300}, {"p_adi_tp", 1}, {"nstr", 10}, {"tp", 1}});
            // The register table holds lines of more than one window, told apart by built_by. This
            // one carries the name of another form.
            db::Table::stored(reports, "r_form41")
                .insert(db::FieldValues{{"datvz", date}, {"kpk", 900}, {"nstr", 1}, {"built_by", "r_f_4k"}});
        }
        RegisterSession session;
        auto* window = session.open("r_f_4", "31/12/2026");
        QVERIFY2(window != nullptr, session.lastMessage().c_str());
        window->show();
        QCOMPARE(window->model().rowCount(), 0);  // another window's line stays hidden
        window->cmdAddList->click();
        QCOMPARE(window->model().rowCount(), 2);
        window->cmdGetRep->click();
        QVERIFY(session.previewed.find("Додаток 45") != std::string::npos);
        QVERIFY(session.previewed.find("Форма 4-4") != std::string::npos);
        QVERIFY(session.previewed.find("70.00") != std::string::npos);
        window->close();
    }

    void form7RegistersByKpkShowTypesReadOnlyAndPrintTwoDocuments() {
        Tree tree;
        {
            db::Container reports(tree.reportDb("A"));
            // Both source tables get the same rows, with amounts 10 and 20 equal to their row
            // numbers. The expected 30.00 is the sum of the two, and 10.00 equals the amount of
            // row 10.
            for (const char* form : {"form7kd", "form7km_1"})
                for (const int nstr : {10, 20})
                    db::Table::stored(reports, form)
                        .insert(db::FieldValues{{"datvz", db::DateText{"2026-12-31"}},
                                                {"kpk", 200},
                                                {"p_adi_tp", 1},
                                                {"nstr", nstr},
                                                {"f1", db::Decimal(nstr)}});
        }
        for (const auto& [form, amounts] : {std::pair{"r_f_7k", "30.00"}, std::pair{"r_f_7_1k", "10.00"}}) {
            // A new session for each form starts the preview counter at 0, so the check for two
            // documents covers one press only.
            RegisterSession session;
            auto* window = session.open(form, "31/12/2026");
            QVERIFY2(window != nullptr, session.lastMessage().c_str());
            window->show();
            window->cmdAddList->click();
            QCOMPARE(window->model().rowCount(), 1);
            // The type is the last column in both registers, so its index is derived from the
            // column count.
            const int type = window->model().columnCount() - 1;
            QCOMPARE(window->model().data(window->model().index(0, type)).toString(), QString("Бюджет"));
            QVERIFY(!(window->model().flags(window->model().index(0, type)) & Qt::ItemIsEditable));
            QCOMPARE(window->model().data(window->model().index(0, 2)).toString(), QString(amounts));
            window->cmdGetRep->click();
            QCOMPARE(session.previews, 2);
            // The second document has overwritten the first by now, so the text is looked for in
            // the second one.
            QVERIFY(session.previewed.find("зобов'язання") != std::string::npos);
            window->close();
        }
    }

    void annex14KeepsTheActivityTextInVuzIni() {
        Tree tree;
        const std::filesystem::path ini = tree.dir / "vuz.ini";
        const std::filesystem::path saved = shell::appState().lcfileini;
        // The ini path is redirected into the temporary tree, so the test neither reads nor
        // changes a real settings file, and it is put back at the end.
        shell::appState().lcfileini = ini;
        {
            RegisterSession session;
            // The registry is called directly because session.open() returns register windows
            // only, and this form is of another class.
            std::unique_ptr<QWidget> window(session.forms.open(
                "d_31", {menu::text("30/09/2026"), menu::number(-1), menu::number(1)}, nullptr));
            QVERIFY2(window != nullptr, session.lastMessage().c_str());
            auto* box = window->findChild<QLineEdit*>("headerText");
            QVERIFY(box != nullptr);
            QCOMPARE(box->text(), QString());
            test::typeIntoBox(box, "Освіта");
        }
        // Read after the window is destroyed, so a text saved as late as on closing still counts.
        // The fallback "?" tells a missing key from an empty value.
        QCOMPARE(text::ReadFileIni(ini, "savedod", "vidD").value_or("?"), std::string("Освіта"));
        shell::appState().lcfileini = saved;
    }

    void annex21NoteEditsItsOwnHeaderAndRows() {
        Tree tree;
        std::string key;
        {
            db::Container reports(tree.reportDb("A"));
            db::Table headers = db::Table::stored(reports, "d_dovidka_y5");
            // Two notes share one date, and the window is opened on the second by its key. An edit
            // that went by date would change both or the wrong one.
            headers.insert(db::FieldValues{{"datvz", db::DateText{"2010-12-31"}}});
            // The key is not among the inserted values, so the stored record is read back to learn
            // it.
            key = std::string(
                headers.get(headers.insert(db::FieldValues{{"datvz", db::DateText{"2010-12-31"}}}))
                    ->
                    operator[]("pkey")
                    .text());
        }
        RegisterSession session;
        std::unique_ptr<QWidget> window(
            session.forms.open("dovidka5", {menu::text(key), menu::text("31/12/2010")}, nullptr));
        auto* note = qobject_cast<reports::annexes::ui::NoteWindow*>(window.get());
        QVERIFY2(note != nullptr, session.lastMessage().c_str());
        QCOMPARE(note->windowTitle(), QStringLiteral("Додаток 21"));
        note->addRow();
        QCOMPARE(note->model().rowCount(), 1);
        auto* second = note->findChild<QLineEdit*>("p3");
        QVERIFY(second != nullptr);
        test::typeIntoBox(second, "казначейства");
        note->printNote();
        QVERIFY(session.previewed.find("казначейства") != std::string::npos);
        db::Container reports(tree.reportDb("A"));
        // A second container reads the table as stored. Only the opened note may have text in p3,
        // hence one row, with the key passed to the window.
        const auto rows = db::Table::stored(reports, "d_dovidka_y5").fetch({.where = "p3 <> ''"});
        QCOMPARE(rows.size(), std::size_t{1});
        QCOMPARE(std::string(rows.front()["pkey"].text()), key);
    }

    void annex15NoteKeepsItsTextAndPrintsItsRows() {
        Tree tree;
        std::string key;
        {
            db::Container reports(tree.reportDb("A"));
            db::Table notes = db::Table::stored(reports, "dod17_pre");
            // As above, the key is read from the stored record, because the window is opened by
            // key.
            key = std::string(notes.get(notes.insert(db::FieldValues{{"datvz", db::DateText{"2010-06-30"}}}))
                                  ->
                                  operator[]("pkey")
                                  .text());
        }
        RegisterSession session;
        std::unique_ptr<QWidget> window(
            session.forms.open("dod17", {menu::text(key), menu::text("30/06/2010")}, nullptr));
        auto* note = qobject_cast<reports::annexes::ui::NoteWindow*>(window.get());
        QVERIFY2(note != nullptr, session.lastMessage().c_str());
        note->show();
        QVERIFY(QTest::qWaitForWindowExposed(note));
        // Set directly in the box with nothing saved by hand, so its appearance in the preview
        // shows that the print takes the current text.
        note->findChild<QPlainTextEdit*>("komment")->setPlainText(QStringLiteral("Пояснення"));
        note->addRow();
        // The row's text is still open in its editor when Ctrl+F2 prints: stored first, then printed.
        QVERIFY(test::typeLeavingOpen(note->grid(), note->model().index(0, 0), "Seminar 7"));
        QTest::keyClick(&note->grid(), Qt::Key_F2, Qt::ControlModifier);
        QVERIFY(session.previewed.find("Пояснення") != std::string::npos);
        QVERIFY(session.previewed.find("Seminar 7") != std::string::npos);
        // The note of 30/06/2010 is printed under July, the month of the day after it.
        QVERIFY(session.previewed.find("Липня") != std::string::npos);
    }
};

// Makes the application object that widgets need and runs the private slots in the order of their
// declaration. The moc file is included below because the Q_OBJECT class is declared in a source
// file.
QTEST_MAIN(AnnexWindowTest)
#include "annex_window_qtest.moc"
