/*
 * Drives the administrator windows through their widgets against a demo installation in a
 * temporary folder. Windows reach the test through the show_ callback, which only collects them,
 * so a test can look up what an action opened. The slots share one system database: rows added by
 * one slot are still there for the next, which is why new numbers come from nextId and row counts
 * are compared with an earlier count. Messages are recorded afresh for each slot.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "schema/admin/ui/expression_window.h"
#include "schema/admin/ui/forms_window.h"
#include "schema/admin/ui/links_window.h"
#include "schema/admin/ui/metadata_dialogs.h"
#include "schema/admin/ui/root_window.h"
#include "shell/config/ui/root_key_dialog.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "support/demo_state.h"
#include "support/grid_typing.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

using namespace pelt;
using namespace pelt::schema::admin;
using namespace pelt::schema::admin::ui;

namespace {

// Types into the key dialog once it is up and closes it with OK or Cancel.
void answerKeyDialog(const QString& typed, bool confirm) {
    // The key dialog blocks its caller, so the answer has to be queued before the dialog opens;
    // the zero timer then fires inside the dialog's own event loop. If no key dialog is up at that
    // moment, nothing is typed.
    QTimer::singleShot(0, [typed, confirm] {
        auto* dialog = qobject_cast<shell::config::ui::RootKeyDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialog->findChild<QLineEdit*>()->setText(typed);
        confirm ? dialog->accept() : dialog->reject();
    });
}

// Gives the first window of the type in the order of opening, or null. When several of one type
// were opened, take the last from shown_ instead.
template <typename Window>
Window* opened(const std::vector<QWidget*>& windows) {
    for (QWidget* w : windows)
        if (auto* found = dynamic_cast<Window*>(w)) return found;
    return nullptr;
}

}  // namespace

// Qt Test runs the private slots in the order declared here, and that order matters: the links
// test expects exactly one link in the grid, so it has to come before the expression test, which
// stores another.
class AdminWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rootShowsEveryItemAndRunsTheSelectedOne();
    void administratorModeOpensOnlyWithTheRightCode();
    void formsAndFieldsAreAddedAndMarked();
    void linksKeepOneValueRowPerCommonProperty();
    void expressionTakesOperandsThroughItsPickers();
    void pickersGiveTheirChoiceOrMinusOne();
    void refusedNumberIsSaidOnce_data();
    void refusedNumberIsSaidOnce();

private:
    // Opens the system database anew on each call, so every window gets a session of its own and
    // sees the others' changes only through the stored rows.
    MetadataSession session() const {
        return openMetadata(shell::appState().DB_SYS_PATH / shell::kSystemDatabase);
    }

    test::TempDir dir_;
    std::unique_ptr<test::ScopedMessages> messages_;
    std::vector<QWidget*> shown_;
    // Captures this and keeps raw pointers; the windows are neither shown nor owned here.
    ShowWindow show_ = [this](QWidget* w) { shown_.push_back(w); };
};

void AdminWindowsTest::initTestCase() { test::openDemoInstallation(dir_.path()); }

void AdminWindowsTest::init() { messages_ = std::make_unique<test::ScopedMessages>(); }

// Collected windows have no other owner, so they are deleted as top-level widgets. The list is
// cleared next because its pointers are now dangling, and the recorder goes last so that a message
// raised during deletion still has a receiver.
void AdminWindowsTest::cleanup() {
    for (QWidget* widget : QApplication::topLevelWidgets()) delete widget;
    shown_.clear();
    messages_.reset();
}

void AdminWindowsTest::rootShowsEveryItemAndRunsTheSelectedOne() {
    int zaps = 0;
    AdminOperations ops;
    ops.do_make_zap = [&] { ++zaps; };
    // withOwnWindows adds the operations that open the metadata windows to those supplied. That is
    // why FRM_FLD_PROP is enabled below although ops holds only do_make_zap.
    RootWindow root(withOwnWindows(ops, show_),
                    [] { return schema::imports::ImportContext::fromAppState({}); });
    QCOMPARE(root.lst()->count(), 35);
    const QSize designed = root.size();
    // The window must ignore the resize and keep its designed size.
    root.resize(100, 100);
    QCOMPARE(root.size(), designed);
    // Item numbers start at 1 and list rows at 0, hence the minus one.
    const auto row = [&](AdminAction code) { return root.lst()->item(findAdminItem(code)->number - 1); };
    QVERIFY(row(AdminAction::MAKE_ZAP)->flags() & Qt::ItemIsEnabled);
    QVERIFY(row(AdminAction::FRM_FLD_PROP)->flags() & Qt::ItemIsEnabled);
    QVERIFY(row(AdminAction::DO_MAKE_KPK)->flags() & Qt::ItemIsEnabled);
    // No operation was supplied for this item, so it stays listed but disabled, with a tooltip to
    // explain it.
    QVERIFY(!(row(AdminAction::ZAKR_GOD)->flags() & Qt::ItemIsEnabled));
    QVERIFY(!row(AdminAction::ZAKR_GOD)->toolTip().isEmpty());

    QVERIFY(!root.runSelected());  // nothing selected runs nothing
    row(AdminAction::MAKE_ZAP)->setSelected(true);
    QCOMPARE(root.value(), std::optional(AdminAction::MAKE_ZAP));
    QVERIFY(root.runSelected());
    QCOMPARE(zaps, 1);

    // The old row is deselected first so that just one item is selected when runSelected reads the
    // choice.
    row(AdminAction::MAKE_ZAP)->setSelected(false);
    row(AdminAction::FRM_FLD_PROP)->setSelected(true);
    QVERIFY(root.runSelected());
    QVERIFY(opened<SysFrmWindow>(shown_) != nullptr);
    QVERIFY((*messages_)->shown.empty());
}

void AdminWindowsTest::administratorModeOpensOnlyWithTheRightCode() {
    const shell::config::AccessCodeStore store(dir_ / "codes.ini", 1000);
    struct Case {
        QString typed;
        bool confirm;
        bool opens;
    };
    // Spaces around the code are ignored but letter case counts; an empty entry is refused, and
    // Cancel wins even over the right code.
    for (const Case& c : {Case{"  tuwek ", true, true}, Case{"TUWEK", true, false}, Case{"", true, false},
                          Case{"tuwek", false, false}}) {
        shown_.clear();
        // Must precede enterAdministratorMode, which does not return until the dialog is closed.
        answerKeyDialog(c.typed, c.confirm);
        RootWindow* root = enterAdministratorMode(store, {}, show_, nullptr);
        QCOMPARE(root != nullptr, c.opens);
        QCOMPARE(shown_.size(), std::size_t(c.opens ? 1 : 0));
        // Deleted here, case by case; the pointer left in shown_ is dropped by the clear at the
        // start of the next case or in cleanup.
        delete root;
    }
    // A wrong code is refused without a message.
    QVERIFY((*messages_)->shown.empty());
}

void AdminWindowsTest::formsAndFieldsAreAddedAndMarked() {
    std::unique_ptr<framework::vqform> window(openSysFrm(show_));
    auto* forms = dynamic_cast<SysFrmWindow*>(window.get());
    QVERIFY(forms != nullptr);
    const int before = forms->model()->rowCount();
    // The entry already proposes a free number; a successful add must move the proposal on by one.
    const QString number = forms->numberEntry()->text();
    forms->nameEntry()->setText(" Форма 2 ");
    forms->add();  // no table name yet
    QCOMPARE((*messages_)->shown.size(), std::size_t{1});
    QCOMPARE((*messages_)->shown[0].title, std::string("Невозможно добавить запись"));
    QCOMPARE(forms->model()->rowCount(), before);

    forms->tableEntry()->setText("form2");
    forms->add();
    QCOMPARE(forms->model()->rowCount(), before + 1);
    QCOMPARE(forms->numberEntry()->text().toInt(), number.toInt() + 1);
    // The new form is the last row, so its index equals the row count from before the add.
    forms->grid()->setCurrentIndex(forms->model()->index(before, 0));
    QCOMPARE(forms->currentForm(), number.toLongLong());

    forms->openFields(forms->currentForm());
    auto* fields = opened<SysFldWindow>(shown_);
    QVERIFY(fields != nullptr);
    // The title shows the name without the spaces typed around it.
    QCOMPARE(fields->windowTitle(), QString("Поля :: Форма 2"));
    QVERIFY(!fields->propertyBox()->isChecked());
    fields->nameEntry()->setText("Рядок");
    fields->fieldEntry()->setText("nstr");
    fields->propertyBox()->setChecked(true);
    fields->add();
    QCOMPARE(fields->model()->rowCount(), 1);

    forms->removeCurrent();  // marked, still listed
    QCOMPARE(forms->model()->rowCount(), before + 1);
    QVERIFY(forms->model()->rowAt(before)->deleted());

    forms->openFields(0);
    // Two field windows are open by now and opened would return the first, so the latest is taken
    // from the end.
    auto* common = dynamic_cast<SysFldWindow*>(shown_.back());
    QCOMPARE(common->windowTitle(), QString("Общие свойства"));
    QVERIFY(common->propertyBox()->isChecked());
    // isHidden is true only for a widget hidden explicitly. The window itself is not shown, so a
    // check of isVisible would pass whatever the box's state.
    QVERIFY(common->propertyBox()->isHidden());
}

void AdminWindowsTest::linksKeepOneValueRowPerCommonProperty() {
    MetadataSession meta = session();
    QCOMPARE(
        meta.metadata->addField(0, ReportMetadata::nextId(meta.metadata->fields()), "Дата", "datvz", true),
        std::nullopt);
    const auto common = meta.metadata->fieldsOf(0).size();
    // Two windows are opened on the same database on purpose: the second must find one value row
    // per common field, not a second set.
    SysSvazWindow first(session(), show_);
    SysSvazWindow second(session(), show_);
    QCOMPARE(second.propertyModel()->rowCount(), static_cast<int>(common));

    second.add();
    second.textEntry()->setText("Перевірка форми 2");
    // Link text may be empty, but a missing number is refused with a message and adds no row.
    second.numberEntry()->setText("");
    second.add();
    QCOMPARE((*messages_)->shown.size(), std::size_t{1});
    QCOMPARE((*messages_)->shown[0].title, std::string("Добавление данных"));
    QCOMPARE(second.model()->rowCount(), 1);  // the first add took the proposed number with no text
    second.grid()->setCurrentIndex(second.model()->index(0, 0));
    QCOMPARE(second.numberLabel()->text(), QString::number(second.currentLink()));
    second.openExpression2(second.currentLink());
    QVERIFY(opened<SysEx2Window>(shown_) != nullptr);
}

void AdminWindowsTest::expressionTakesOperandsThroughItsPickers() {
    MetadataSession meta = session();
    ReportMetadata& m = *meta.metadata;
    // Earlier slots left forms and fields behind, so free numbers are asked for; fixed ones might
    // be taken.
    const std::int64_t form = ReportMetadata::nextId(m.forms());
    const std::int64_t field = ReportMetadata::nextId(m.fields());
    const std::int64_t link = ReportMetadata::nextId(m.links());
    QCOMPARE(m.addForm(form, "Форма 7", "form7kd"), std::nullopt);
    QCOMPARE(m.addField(form, field, "Рядок", "nstr", true), std::nullopt);
    QCOMPARE(m.addField(form, field + 1, "Сума", "sum1", false), std::nullopt);
    QCOMPARE(m.addLink(link, "Сума рядків"), std::nullopt);

    SysEx1Window window(session(), link);
    QCOMPARE(window.linkLabel()->text(), QString("Сума рядків"));
    std::int64_t chosenForm = -1;
    int typed = -1;
    // These callbacks stand in for the modal pickers. chosenForm and typed are captured by
    // reference, so assigning them later steers the next addOperand: -1 means cancelled, and 1
    // means the values were confirmed.
    window.setPickers({.chooseForm = [&](const ReportMetadata&) { return chosenForm; },
                       .chooseColumn = [&](const ReportMetadata&, std::int64_t) { return field + 1; },
                       .typeValues =
                           [&](std::vector<PropertyValue>& values) {
                               if (typed == 1) values.at(0).v = "100";
                               return typed;
                           },
                       .askOrder = [](std::int64_t) { return std::int64_t{0}; }});
    window.addOperand();  // form cancelled
    chosenForm = form;
    window.addOperand();  // values cancelled
    QCOMPARE(window.expressionList()->rowCount(), 0);
    typed = 1;
    window.addOperand();
    window.addSign('+');
    QCOMPARE(window.expressionList()->rowCount(), 2);
    // Column 3 holds the sign and column 1 the form's name. The sign row is also told apart by its
    // background colour.
    QCOMPARE(window.expressionList()->item(1, 3)->text(), QString("+"));
    QCOMPARE(window.expressionList()->item(1, 0)->background().color(), QColor(kSignRowColour));
    QCOMPARE(window.expressionList()->item(0, 1)->text(), QString("Форма 7"));

    // Changing the current row loads the values of that operand into the second list.
    window.expressionList()->setCurrentCell(0, 0);
    QCOMPARE(window.valueList()->rowCount(), 1);
    QCOMPARE(window.valueList()->item(0, 1)->text(), QString("100"));

    // The order picker answers 0, which is below the operand's order, so the sign moves from row 1
    // to row 0.
    window.expressionList()->setCurrentCell(1, 0);
    window.changeOrder();  // the sign now comes first
    QCOMPARE(window.expressionList()->item(0, 3)->text(), QString("+"));

    (*messages_)->answers = {false, true};
    // Answers are used up in order: the first, false, keeps both rows, and the second, true, lets
    // the current row go.
    window.removeCurrent();
    QCOMPARE(window.expressionList()->rowCount(), 2);
    window.removeCurrent();
    QCOMPARE(window.expressionList()->rowCount(), 1);

    // A link number that is not stored gives an empty window, not an error.
    SysEx1Window missing(session(), 9999);
    QCOMPARE(missing.expressionList()->rowCount(), 0);
}

void AdminWindowsTest::pickersGiveTheirChoiceOrMinusOne() {
    PickRowDialog pick("Выбор формы", "Форма", {{4, "Форма 2"}, {9, "Форма 7"}});
    QCOMPARE(pick.ret(), std::int64_t{-1});
    // The result is the row's id and not its position: row 1 gives 9. Until choose is called it
    // stays -1.
    pick.list()->setCurrentCell(1, 0);
    pick.choose();
    QCOMPARE(pick.ret(), std::int64_t{9});

    std::vector<PropertyValue> values{{"Рядок", 1, ""}, {"КПК", 2, ""}};
    // The dialog works on the caller's vector but writes to it only on choose, so the 10 typed
    // before the cancel is lost. On choose the text is trimmed and stays text, which keeps the
    // leading zero of 0110170.
    PropertyValuesDialog cancelled(values);
    cancelled.list()->item(0, 1)->setText("10");
    cancelled.reject();
    QCOMPARE(cancelled.ret(), -1);
    QCOMPARE(values[0].v, std::string());
    PropertyValuesDialog typedIn(values);
    typedIn.list()->item(1, 1)->setText(" 0110170 ");
    typedIn.choose();
    QCOMPARE(typedIn.ret(), 1);
    QCOMPARE(values[1].v, std::string("0110170"));

    OrderDialog order(12);
    QCOMPARE(order.box()->text(), QString("12"));
    order.box()->setText("3");
    order.confirm();
    QCOMPARE(order.ret(), std::int64_t{3});
}

// Qt Test calls this slot first and then runs refusedNumberIsSaidOnce once for each row it adds.
void AdminWindowsTest::refusedNumberIsSaidOnce_data() {
    test::afterEnterRows();
}

// Not a number in the forms grid, committed by Enter and again by Tab or a click: said once, after
// the commit, with the stored number back.
void AdminWindowsTest::refusedNumberIsSaidOnce() {
    QFETCH(test::AfterEnter, next);
    std::unique_ptr<framework::vqform> window(openSysFrm(show_));
    auto* forms = dynamic_cast<SysFrmWindow*>(window.get());
    QVERIFY(forms != nullptr);
    forms->show();
    // Typing, focus changes and clicks need a window that is really on screen, so this test shows
    // it and waits.
    QVERIFY(QTest::qWaitForWindowExposed(forms));
    const QModelIndex number = forms->model()->index(0, 0);
    const QString stored = number.data().toString();
    // An empty stored number would make the check for its return meaningless.
    QVERIFY(!stored.isEmpty());
    test::checkRefusedTwice(next, *forms->grid(), number, "abc", stored, forms->model()->index(0, 1));
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included below it.
QTEST_MAIN(AdminWindowsTest)
#include "admin_windows_qtest.moc"
