/*
 * Drives the framework's widgets and forms through Qt Test: each case builds real controls, sends
 * them keys and clicks, and compares what they then show or store. Search prompts are answered by
 * a scripted subclass of the form, and the confirm and wait dialogs by callbacks, so nobody has to
 * be at the screen. Database cases work on small tables made on the spot, and the styling case
 * switches the current folder for as long as it runs. Many checks need an active window, so a case
 * shows its window and waits before it moves focus or types, and uses the QTRY macros where a
 * result may arrive through the event loop.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/base/code_pickers.h"
#include "framework/base/ui/acti_page.h"
#include "framework/base/ui/autogrd.h"
#include "framework/base/ui/code_picker.h"
#include "framework/base/ui/masked_box_click.h"
#include "framework/base/ui/plain_controls.h"
#include "framework/base/ui/proc_wait.h"
#include "framework/base/ui/spr_fast_form.h"
#include "framework/base/ui/styled_controls.h"
#include "framework/base/ui/vorlen_controls.h"
#include "framework/base/ui/vq_form.h"
#include "framework/base/ui/vq_form_set.h"
#include "framework/base/ui/vq_spr_form.h"
#include "sample_rows.h"
#include "shell/menu/toolbar_controller.h"
#include "support/temp_dir.h"

using namespace pelt::framework;

namespace {

// Answers the input boxes from a queue and remembers where searches stopped.
class ScriptedForm : public vqform {
public:
    // One entry for each question the form will ask, in order; nullopt plays the part of Cancel.
    std::vector<std::optional<std::string>> answers;
    std::vector<SearchStop> stops;
    // The text offered as the default in the latest question, which shows whether a form remembers
    // the previous search.
    QString lastProposed;
    int filterChanges = 0;
    int enabled = 0;
    int disabled = 0;

    // Only counts the call and leaves the switches alone, so a test sees that the form was told
    // and nothing more.
    void enable_tbr(pelt::shell::menu::ToolbarSwitches&) override { ++enabled; }
    void disable_tbr(pelt::shell::menu::ToolbarSwitches&) override { ++disabled; }

protected:
    // Takes the front answer and removes it. The queue must not be empty here, as front() on an
    // empty vector is undefined, so a test has to queue at least as many answers as its calls will
    // ask for.
    std::optional<std::string> askText(const QString&, const QString&, const QString& proposed) override {
        lastProposed = proposed;
        auto answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    void showFoundRow(const SearchStop& stop) override { stops.push_back(stop); }
    void filterChanged() override { ++filterChanges; }
};

// A temporary current folder holding a styling file.
class StyleFolder {
public:
    // The file has to be in place before the folder becomes current, and an object of this class
    // has to exist before the controls that are to be styled.
    explicit StyleFolder(std::string_view text) : old_(QDir::currentPath()) {
        pelt::test::writeBytes(dir_ / "vqlib.conf", text);
        QDir::setCurrent(QString::fromStdString(dir_.path().string()));
    }
    // The body runs before the members are destroyed, so the process has left the temporary folder
    // by the time dir_ goes.
    ~StyleFolder() { QDir::setCurrent(old_); }

private:
    pelt::test::TempDir dir_;
    QString old_;
};

}  // namespace

// Qt Test runs each private slot as a separate case. A failed check returns from its slot at once
// and the next slot still runs, so cases build their own widgets and tables and don't rely on one
// another.
class BaseUiTest : public QObject {
    Q_OBJECT
private slots:
    // The title label must not pick up the red background of [VQLabel], although both are labels:
    // it only gets the blue text of its own section. The free label takes no background at all.
    void styledControlsReadTheirOwnSection() {
        const StyleFolder folder(
            "[VQLabel]\r\nBackColor = 255, 0, 0\r\n[VQLabelTitle]\r\nForeColor = 0, 0, 255\r\n"
            "[VQComboBox]\r\nItemBackColor = 0, 255, 0\r\n");
        vqlabel label;
        vqlabeltitle title;
        vqfreelbl free;
        QCOMPARE(label.palette().color(QPalette::Window), QColor(255, 0, 0));
        QVERIFY(label.autoFillBackground());
        QVERIFY(title.palette().color(QPalette::Window) != QColor(255, 0, 0));
        QCOMPARE(title.palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(!free.autoFillBackground());

        // ItemBackColor colours the drop-down list only; the closed box keeps its palette.
        vqcombobox combo;
        QCOMPARE(combo.view()->palette().color(QPalette::Base), QColor(0, 255, 0));
        QVERIFY(combo.palette().color(QPalette::Base) != QColor(0, 255, 0));
        // The report-type class picker keeps its designed colours.
        CodePicker aditp(aditpcombobox());
        QVERIFY(aditp.view()->palette().color(QPalette::Base) != QColor(0, 255, 0));
    }

    // Each row gives a mask, the text shown under it and the expected index, with -1 when nothing
    // is free. In "12/0 /    " the indexes 0 to 3 hold 1, 2, the slash and 0, so the first blank
    // is 4. A mask may name its own blank character after a semicolon, and an escaped letter such
    // as \A is fixed text, not a place to fill. An empty mask has no free position.
    void maskedBoxClickStopsAtTheFirstFreePosition() {
        const struct {
            const char* mask;
            const char* shown;
            int free;
        } cases[] = {
            {"99/99/9999", "  /  /    ", 0},
            {"99/99/9999", "12/0 /    ", 4},
            {"99/99/9999", "31/12/2010", -1},
            {"########;_", "12________", 2},
            {"\\A99", "A1 ", 2},
            {"", "abc", -1},
        };
        for (const auto& c : cases)
            QCOMPARE(firstFreeMaskPosition(QString::fromUtf8(c.mask), QString::fromUtf8(c.shown)), c.free);

        // Installed on the application, the filter sees the events of every widget, so it is taken
        // off again before the case ends.
        MaskedBoxClick filter;
        qApp->installEventFilter(&filter);
        QLineEdit date;
        date.setInputMask(QStringLiteral("99/99/9999"));
        date.resize(300, 30);
        date.show();
        QVERIFY(QTest::qWaitForWindowExposed(&date));
        // The typed 123 becomes "12/3 /    ", because the mask steps over the slash, so index 4 is
        // the first blank. The click lands far to the right of it, and the cursor must still come
        // back to 4.
        QTest::keyClicks(&date, QStringLiteral("123"));
        QTest::mouseClick(&date, Qt::LeftButton, {}, QPoint(280, 15));
        QCOMPARE(date.cursorPosition(), 4);
        // With all places filled there is nothing to jump to: the cursor stays where the click put
        // it, after the tenth character.
        date.setText(QStringLiteral("31122010"));
        QTest::mouseClick(&date, Qt::LeftButton, {}, QPoint(280, 15));
        QCOMPARE(date.cursorPosition(), 10);
        qApp->removeEventFilter(&filter);
    }

    void textBoxSelectsContentOnFocus() {
        QWidget window;
        auto* other = new QLineEdit(&window);
        auto* box = new vqtextbox(&window);
        box->setText("1234");
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus goes to the other box first, so that the tested one really gains it and sees a
        // focus-in event.
        other->setFocus();
        box->setFocus();
        QTRY_COMPARE(box->selectedText(), QString("1234"));
    }

    // Delete clears only some pickers: the one from aditpcombobox() keeps its value 3, while the
    // one from oznaka(4) falls back to a null value.
    void pickersStoreValuesAndDeleteClears() {
        CodePicker aditp(aditpcombobox());
        aditp.setValue(4);
        QCOMPARE(aditp.currentText(), QString("Бюджет+Одержувачи"));
        aditp.setCurrentIndex(3);
        QCOMPARE(aditp.value().toLongLong(), 3LL);
        QTest::keyClick(&aditp, Qt::Key_Delete);
        QCOMPARE(aditp.value().toLongLong(), 3LL);

        CodePicker reason(oznaka(4));
        reason.setValue(QString("07"));
        QCOMPARE(reason.currentText(), QString("07-Експортні постачання"));
        QTest::keyClick(&reason, Qt::Key_Delete);
        QVERIFY(reason.value().isNull());

        CodePicker kind(oznaka(2));
        // A code that is not in the list selects nothing instead of keeping or adding an entry.
        kind.setValue(QString("XX"));
        QCOMPARE(kind.currentIndex(), -1);

        // As a grid cell editor: shows the text, writes the value.
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), 2);
        CodePickerDelegate delegate(aditpcombobox());
        QCOMPARE(delegate.displayText(model.index(0, 0).data(), {}), QString("Спецсчет"));
        // With no parent given, the editor belongs to the unique_ptr. The cast further down relies
        // on the delegate creating a CodePicker.
        std::unique_ptr<QWidget> editor(delegate.createEditor(nullptr, {}, model.index(0, 0)));
        delegate.setEditorData(editor.get(), model.index(0, 0));
        static_cast<CodePicker*>(editor.get())->setCurrentIndex(5);
        delegate.setModelData(editor.get(), &model, model.index(0, 0));
        QCOMPARE(model.index(0, 0).data().toLongLong(), 5LL);
    }

    void vorlenComboDeleteOnlyWithoutModifiers() {
        vorlencombobox combo;
        combo.addItems({"a", "b"});
        combo.setCurrentIndex(1);
        // Shift+Delete must leave the choice at index 1; plain Delete then drops it to -1.
        QTest::keyClick(&combo, Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(combo.currentIndex(), 1);
        QTest::keyClick(&combo, Qt::Key_Delete);
        QCOMPARE(combo.currentIndex(), -1);
    }

    void readOnlyBoxDropsAllButNavigationKeys() {
        QWidget window;
        auto* first = new txtreadonly(&window);
        auto* second = new QLineEdit(&window);
        first->setText("abc");
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        first->setCursorPosition(0);
        // Right is let through and moves the cursor from 0 to 1. End is dropped: otherwise the
        // cursor would go to 3, behind "abc".
        QTest::keyClick(first, Qt::Key_Right);
        QCOMPARE(first->cursorPosition(), 1);
        QTest::keyClick(first, Qt::Key_End);
        QCOMPARE(first->cursorPosition(), 1);
        // Shift+Tab would wrap round to the second box, so focus staying here proves that the key
        // was swallowed. Plain Tab still leaves the box.
        QTest::keyClick(first, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(first->hasFocus());
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(second->hasFocus());
    }

    // A plain command button runs its action and leaves the window open; the save button hides the
    // window it sits in.
    void commandButtonsHideTheirWindow() {
        QWidget window;
        auto* save = new cbsave(&window);
        auto* own = new vqcommandbutton("x", &window);
        int pressed = 0;
        own->setAction([&pressed] { ++pressed; });
        window.show();
        QCOMPARE(save->text(), QString("Применить"));
        own->click();
        QCOMPARE(pressed, 1);
        QVERIFY(window.isVisible());
        save->click();
        QVERIFY(!window.isVisible());
    }

    void formClosesOnEscAndCascades() {
        QMdiArea area;
        area.resize(1000, 700);
        area.show();
        auto* first = new vqform;
        first->setDesignedSize({300, 200});
        QMdiSubWindow* firstSub = area.addSubWindow(first);
        firstSub->move(100, 50);
        firstSub->show();
        // The first window is active at (100, 50) when the second is cascaded, which puts the
        // second 20 pixels further right and down, at (120, 70).
        area.setActiveSubWindow(firstSub);

        auto* second = new vqform;
        auto* edit = new QLineEdit(second);
        second->setDesignedSize({300, 200});
        QMdiSubWindow* secondSub = area.addSubWindow(second);
        vqform::cascade(area, *secondSub);
        QCOMPARE(secondSub->pos(), QPoint(120, 70));
        secondSub->show();
        QCOMPARE(second->minSize(), (Size{300, 200}));

        QVERIFY(QTest::qWaitForWindowActive(&area));
        area.setActiveSubWindow(secondSub);
        edit->setFocus();
        // The key goes to a child control, not to the form, so Esc has to reach the form from
        // wherever the focus is.
        QTest::keyClick(edit, Qt::Key_Escape);
        QTRY_COMPARE(area.subWindowList().size(), 1);
    }

    // A toolbar too narrow for its buttons opens the rest in a panel under "»": Esc closes that panel
    // and leaves the window behind it open; the next Esc closes the window.
    void escClosesAToolbarPanelBeforeTheWindow() {
        QMainWindow main;
        auto* bar = main.addToolBar(QStringLiteral("bar"));
        // Thirty buttons can't fit into a window 400 pixels wide, which makes Qt show the
        // extension button.
        for (int i = 0; i < 30; ++i) bar->addAction(QStringLiteral("Команда %1").arg(i));
        auto* area = new QMdiArea;
        main.setCentralWidget(area);
        main.resize(400, 300);
        auto* form = new vqform;
        auto* edit = new QLineEdit(form);
        area->addSubWindow(form)->show();
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // The name is the one Qt itself gives to the extension button of a toolbar; the button
        // stays checked while its panel is open.
        auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(more != nullptr && more->isVisible());
        edit->setFocus();
        more->click();
        QTRY_VERIFY(more->isChecked());
        QTest::keyClick(edit, Qt::Key_Escape);
        QTRY_VERIFY(!more->isChecked());
        // Gives a close that might be queued the chance to happen, so that the count of one window
        // below means something.
        QCoreApplication::processEvents();
        QCOMPARE(area->subWindowList().size(), 1);
        QTest::keyClick(edit, Qt::Key_Escape);
        QTRY_COMPARE(area->subWindowList().size(), 0);
    }

    void formToldOnActivationAndDeactivation() {
        // Declared before the area, so it outlives the forms, which the area destroys.
        pelt::shell::menu::ToolbarController toolbars;
        QMdiArea area;
        area.show();
        auto* a = new ScriptedForm;
        auto* b = new ScriptedForm;
        a->setToolbars(&toolbars);
        b->setToolbars(&toolbars);
        QMdiSubWindow* subA = area.addSubWindow(a);
        QMdiSubWindow* subB = area.addSubWindow(b);
        subA->show();
        subB->show();
        QVERIFY(QTest::qWaitForWindowActive(&area));
        area.setActiveSubWindow(subA);
        // The cast gives both sides of the comparison the same pointer type, which QTRY_COMPARE
        // needs.
        QTRY_COMPARE(toolbars.activeWindow(), static_cast<pelt::shell::menu::ToolbarTarget*>(a));
        area.setActiveSubWindow(subB);
        QTRY_COMPARE(toolbars.activeWindow(), static_cast<pelt::shell::menu::ToolbarTarget*>(b));
        QVERIFY(a->disabled > 0);
        QVERIFY(b->enabled > 0);
    }

    void formSearchAsksAndMoves() {
        // Declared before the form, because the form is handed a pointer to its table.
        RowsHolder rows;
        ScriptedForm form;
        form.do_search();  // no table: nothing asked
        QVERIFY(form.stops.empty());
        const auto decl = rows.table->decl();
        form.setSearchArea({&*rows.table, gen_search_str(decl), gen_search_str(decl)});
        // Five answers for five questions: three searches, one filter and one new search; clearing
        // the filter asks nothing. The second "ab" stops at record 2, "AB", so case is ignored.
        // The first nullopt cancels the third search, "zz" filters out both rows, and the last
        // nullopt cancels the new search, which must offer an empty text instead of the remembered
        // one.
        form.answers = {std::string("ab"), std::string("ab"), std::nullopt, std::string("zz"), std::nullopt};
        form.do_search();
        form.do_search();
        QCOMPARE(form.lastProposed, QString("ab"));
        QCOMPARE(*form.stops[1].recno, std::int64_t{2});
        form.do_search();  // Cancel moves nothing
        // A cancelled search still reports a stop, but one with moved unset.
        QVERIFY(!form.stops[2].moved);
        form.do_filter();
        QCOMPARE(form.search().shownRows().size(), std::size_t{0});
        form.do_clear_filter();
        QCOMPARE(form.search().shownRows().size(), std::size_t{2});
        // Setting the filter and clearing it each count as one change.
        QCOMPARE(form.filterChanges, 2);
        form.do_new_search();
        QCOMPARE(form.lastProposed, QString());
    }

    void sprFormPagesByKeysAndEscKeepsIt() {
        vqsprform form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.pgfSpr()->count(), 3);
        QCOMPARE(form.pgfSpr()->tabText(1), QString("Редактирование"));
        QTest::keyClick(&form, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(form.pgfSpr()->currentWidget(), form.pagInsert());
        QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(form.pgfSpr()->currentWidget(), form.pagList());
        // Unlike the forms in the MDI cases above, this one stays open on Esc.
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(form.isVisible());
    }

    void recordPageIsEnteredAtItsFirstEnabledEntry() {
        vqsprform form;
        auto* disabled = new QLineEdit(form.pagEdit());
        disabled->setEnabled(false);
        new QLabel(QStringLiteral("Назва"), form.pagEdit());
        auto* group = new QGroupBox(form.pagEdit());
        auto* inGroup = new QCheckBox(group);
        auto* later = new QLineEdit(form.pagEdit());
        auto* layout = new QVBoxLayout(form.pagEdit());
        // The list type is spelled out because the three pointers have different types and none
        // could be deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{disabled, group, later}) layout->addWidget(w);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The disabled box is passed over and the label doesn't count as an entry. The group
        // itself is returned, not the check box in it; focus then goes on to the check box.
        QCOMPARE(firstRecordControl(*form.pgfSpr()), group);
        // Ctrl+E, ActiPage2 and a click on the page's tab all land in the group's first control.
        QTest::keyClick(&form, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), inGroup);
        form.pgfSpr()->setCurrentIndex(0);
        // Points the hidden page at another control first, so that focus on the check box has to
        // come from entering the page, not from what the page had last.
        later->setFocus();
        ActiPage2(form);
        QCOMPARE(form.pgfSpr()->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), inGroup);
        // Disabling the group disables its check box too, so the next entry, the later box, is
        // chosen.
        group->setEnabled(false);
        later->setFocus();
        form.pgfSpr()->setCurrentIndex(0);
        form.pgfSpr()->setCurrentIndex(1);
        QCOMPARE(QApplication::focusWidget(), later);
    }

    void procWaitWaitsForAKeyOrAClick() {
        QCOMPARE(procWaitPicture(1), std::string_view("face1.bmp"));
        QCOMPARE(procWaitPicture(3), std::string_view("face3.bmp"));
        // A number without a picture of its own, such as 7, falls back to the first face.
        QCOMPARE(procWaitPicture(7), std::string_view("face1.bmp"));
        for (const bool byKey : {true, false}) {
            bool closed = false;
            // ProcWait blocks in its own modal loop, so the input has to be queued beforehand: the
            // zero timer fires inside that loop, when the window is already up.
            QTimer::singleShot(0, [&] {
                auto* window = qobject_cast<ProcWaitWindow*>(QApplication::activeModalWidget());
                if (window == nullptr) return;
                QCOMPARE(window->findChild<QLabel*>(QStringLiteral("message"))->text(),
                         QStringLiteral("Зачекайте"));
                if (byKey)
                    QTest::keyClick(window, Qt::Key_Space);
                else
                    QTest::mouseClick(window, Qt::LeftButton);
                closed = !window->isVisible();
            });
            ProcWait(1, "Зачекайте");
            QVERIFY(closed);
        }
    }

    // Value 0 means no choice, both before any button exists and when set again after a choice.
    void optionGroupStartsEmpty() {
        vqoptiongroup group;
        QCOMPARE(group.value(), 0);
        group.addButton("a");
        group.addButton("b");
        group.setValue(2);
        QCOMPARE(group.value(), 2);
        group.setValue(0);
        QCOMPARE(group.value(), 0);
    }

    void sprFastFormKeepsLayoutAndEditsSelectedTable() {
        RowsHolder rows;
        sprfastform form;
        QStandardItemModel model(0, 1);
        form.grdSpr()->setModel(&model);
        std::vector<std::optional<std::int64_t>> reported;
        connect(&form, &sprfastform::rowsChanged, &form, [&](auto current) { reported.push_back(current); });
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.resize(600, 400);
        // The grid keeps equal margins left and right. With x at 10 it would be 580 wide and its
        // column 540.
        QTRY_COMPARE(form.grdSpr()->width(), 600 - 2 * form.grdSpr()->x());
        QCOMPARE(form.grdSpr()->columnWidth(0), form.grdSpr()->width() - 40);
        // Qt's bottom() is the last row inside the rectangle, hence the extra 1 before the gap of
        // 12. A grid at y 10 and 300 high has its bottom at 309, so the button would start at 322.
        QCOMPARE(form.conButton()->y(), form.grdSpr()->geometry().bottom() + 1 + 12);

        auto* del = form.findChild<QPushButton*>("cmdDel");
        del->click();  // no table selected: nothing
        QVERIFY(reported.empty());
        form.selectTable(&*rows.table);
        form.findChild<QPushButton*>("cmdAdd")->click();
        // The holder starts with records 1 and 2, so the added one is 3. Deleting only marks it:
        // it can still be read by number, and the form reports 2 as the current record.
        QCOMPARE(reported.back(), std::optional<std::int64_t>(3));
        del->click();
        QVERIFY(rows.table->get(3)->deleted());
        QCOMPARE(reported.back(), std::optional<std::int64_t>(2));

        // Esc closes the window even with the button strip out of sight.
        form.conButton()->move(5000, 5000);
        QTest::keyClick(form.grdSpr(), Qt::Key_Escape);
        QVERIFY(!form.isVisible());
    }

    void formSetGridAddsEditsAndDeletes() {
        using namespace pelt::db::fields;
        const pelt::db::TableDecl mainDecl{"bol_main", {C("nadd", 10)}};
        const pelt::db::TableDecl gridDecl{"bol_spr", {C("pkey", 10), C("name", 20), N("amount", 12, 2)}};
        pelt::test::TempDir dir;
        pelt::db::Container container(dir / "t.db", pelt::db::OpenMode::Create);
        pelt::db::ensureTable(container, mainDecl);
        pelt::db::ensureTable(container, gridDecl);
        pelt::db::Table main(container, mainDecl);
        pelt::db::Table rows(container, gridDecl);
        // A first main row that is not the current one: the grid row added below must link to K1,
        // so taking just the first row would show up.
        main.insert(pelt::db::FieldValues{{"nadd", "K0"}});

        // The set deletes itself, and the QPointer turns null when it does.
        QPointer<vqformset> set = new vqformset;
        set->tables().open("bol_main", main);
        set->tables().open("bol_spr", rows);
        set->tables().setCurrent("bol_main", main.insert(pelt::db::FieldValues{{"nadd", "K1"}}));
        vqform* first = set->Vqform12();
        QCOMPARE(first->windowModality(), Qt::ApplicationModal);
        auto* grd = new autogrd(*set, first);
        grd->setObjectName("grd");
        grd->setRecordSource("bol_spr", {{"name", QString(60, u'я'), 75}, {"amount", "Сума", 350}});
        QCOMPARE(grd->gridPath(), QString("Vqform12.grd.grid"));
        // The path is made of the form's name, the grid's object name and the grid part. An
        // unknown path throws and must not leave a half-made form in the set.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, set->gen_form_add("Vqform12.grd.none", 1));
        QCOMPARE(set->forms().size(), std::size_t{1});
        std::vector<QString> asked;
        // Stands for No until it is switched to true further down; the callback captures it by
        // reference.
        bool answer = false;
        grd->setConfirm([&](const QString& question) {
            asked.push_back(question);
            return answer;
        });

        // Add: the row exists, linked to the main row, before anything is typed.
        grd->findChild<QPushButton*>("cmdAd")->click();
        QCOMPARE(rows.count(), std::int64_t{1});
        const pelt::db::Record added = rows.fetch().front();
        QCOMPARE(added["pkey"], pelt::db::Value("K1"));
        vqform* addWindow = set->forms().back();
        QCOMPARE(addWindow->windowTitle(), QString("Добавить"));
        QVERIFY(addWindow->isVisible());
        QVERIFY(!(addWindow->windowFlags() & Qt::WindowCloseButtonHint));
        const auto labels = addWindow->findChildren<QLabel*>();
        QCOMPARE(labels.size(), 2);
        QCOMPARE(labels[0]->width(), 30);  // a 350-pixel column leaves room for 3 characters
        auto* name = addWindow->findChild<QLineEdit*>("name");
        auto* amount = addWindow->findChild<QLineEdit*>("amount");
        // An entry takes the width of its column but no more than 200, so 75 stays and 350 is cut.
        // The name entry starts one pixel past its 30-pixel label.
        QCOMPARE(name->width(), 75);
        QCOMPARE(amount->width(), 200);
        QCOMPARE(name->x(), 31);

        // Edits land in the row at once and the grid follows; a wrong number writes nothing.
        QTest::keyClicks(name, "xy");
        QCOMPARE(rows.get(added.recno())->operator[]("name"), pelt::db::Value("xy"));
        QCOMPARE(grd->grid()->model()->index(0, 0).data().toString(), QString("xy"));
        QCOMPARE(amount->text(), QString("0.00"));
        // Selecting everything makes the typing replace "0.00". After "1" the row holds 1; "1a" is
        // no number, so the row keeps 1 and the box is marked invalid.
        amount->selectAll();
        QTest::keyClicks(amount, "1a");
        QCOMPARE(rows.get(added.recno())->operator[]("amount").decimal(), pelt::db::Decimal(1));
        QVERIFY(amount->property("invalid").toBool());
        addWindow->findChild<cbsave*>()->click();
        QVERIFY(!addWindow->isVisible());
        // Saving hides the window but the set still holds it, which is why Edit below has to open
        // a different form on the same row.
        QVERIFY(set->form(addWindow->objectName()));

        grd->findChild<QPushButton*>("cmdEdi")->click();
        vqform* editWindow = set->forms().back();
        QVERIFY(editWindow != addWindow);
        QCOMPARE(editWindow->windowTitle(), QString("Редактировать"));
        QCOMPARE(editWindow->findChild<QLineEdit*>("name")->text(), QString("xy"));

        // Delete asks first; No keeps the row, and an empty grid asks nothing.
        // The delete buttons' pictures are not installed: they read their text.
        auto* del = grd->findChild<QPushButton*>("cmdDelete");
        QCOMPARE(del->text(), QString("Видалити"));
        QCOMPARE(grd->findChild<QPushButton*>("cmdDeleteAll")->text(), QString("Видалити всі"));
        del->click();
        QCOMPARE(rows.count(), std::int64_t{1});
        answer = true;
        del->click();
        QCOMPARE(rows.count(), std::int64_t{0});
        del->click();
        // Three clicks but two questions: No, then Yes, and none for the empty grid.
        QCOMPARE(asked.size(), std::size_t{2});

        grd->findChild<QPushButton*>("cmdAd")->click();
        grd->findChild<QPushButton*>("cmdAd")->click();
        grd->findChild<QPushButton*>("cmdDeleteAll")->click();
        QCOMPARE(asked.back(), QString("Удалить?\nБУДУТ УДАЛЕНЫ ВСЕ ЗАПИСИ ИЗ ОТЧЕТА!"));
        QCOMPARE(rows.count(), std::int64_t{0});
        QCOMPARE(grd->grid()->model()->rowCount(), 0);

        // The set ends with its last form.
        for (vqform* form : set->forms()) form->close();
        // The set goes while the tables and the container, locals of this case, are still alive.
        QTRY_VERIFY(set.isNull());
    }

    // A form taken with its owner: while both are torn down, neither counts as a form of the set.
    void formSetLeavesOutFormsBeingDestroyed() {
        QPointer<vqformset> set = new vqformset;
        vqform* first = set->Vqform12();
        auto* owned = new vqform(first);
        set->addForm(owned);
        QCOMPARE(set->forms().size(), std::size_t{2});
        QVERIFY(set->forms().back() == owned);
        // Stays empty if the handler never runs, which tells that apart from a count of 0.
        std::optional<std::size_t> seen;
        // The signal comes from the QObject destructor, when the vqform part of both forms has
        // already been destroyed. A form still listed at that moment would be a pointer to
        // something no longer a form.
        connect(owned, &QObject::destroyed, [&] { seen = set->forms().size(); });
        delete first;
        QCOMPARE(seen, std::optional<std::size_t>(0));
        QTRY_VERIFY(set.isNull());
    }

private:
    // Gives records 1 and 2, both containing "ab" when case is ignored. The search and fast form
    // cases depend on this order and count, so another row here would shift their expected
    // numbers.
    struct RowsHolder : pelt::test::SampleRows {
        RowsHolder() {
            add("xab");
            add("AB");
        }
    };
};

// Supplies main() with an application object and runs the slots. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(BaseUiTest)
#include "base_ui_qtest.moc"
