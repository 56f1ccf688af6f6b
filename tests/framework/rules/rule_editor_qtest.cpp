/*
 * Drives a RuleEditorWindow over a fresh database in a temporary folder and checks the result both
 * in its widgets and in the stored rule tables. Widgets are found by object name, filled, and then
 * the window's own methods are called in the order a user would work: form, column, row number,
 * references, description, insert. Separate Table objects on the same container read the records
 * back, so a check on them shows what was stored and not what the grid displays. The second test
 * types a refused value into the grid by keyboard, once for each way of leaving the cell.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "framework/base/ui/styled_controls.h"
#include "framework/rules/rule_tables.h"
#include "framework/rules/ui/record_grid.h"
#include "framework/rules/ui/rule_editor_window.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "support/grid_typing.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

using namespace pelt;
using framework::rules::RuleEditorWindow;

class RuleEditorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void composesStoresAndSwitchesPeriods() {
        test::TempDir dir;
        db::Container db(dir.path() / "kazna.db", db::OpenMode::Create);
        // The date selects the rules shown at the start: with 31 December the inserted rule below
        // lands in is_err_year, while is_err_month stays empty.
        RuleEditorWindow window(db, {2024, 12, 31});
        db::Table year(db, framework::rules::ruleTable("is_err_year"));
        db::Table quarter(db, framework::rules::ruleTable("is_err_month"));
        auto* rules = window.findChild<framework::rules::RecordGrid*>("rules");
        auto* left = window.findChild<QPlainTextEdit*>("left");
        auto* right = window.findChild<QPlainTextEdit*>("right");
        auto* desc = window.findChild<QLineEdit*>("desc");

        // The spaces around the code must not reach the reference: " form2 " gives
        // [form2;sum_kas;10] below.
        window.findChild<QLineEdit*>("formName")->setText(" form2 ");
        window.findChild<QLineEdit*>("formDesc")->setText("Форма 2");
        window.addFormFromFields();
        window.findChild<QLineEdit*>("columnName")->setText("sum_kas");
        window.findChild<QLineEdit*>("columnDesc")->setText("6");
        window.addColumnFromFields();
        // The reference takes its form and column from the two added just before and its row from
        // this field, so all three must be set before addReference.
        window.findChild<QLineEdit*>("rowNumber")->setText("10");
        window.addReference(*left);
        window.addReference(*right);
        window.generateDescription();
        QCOMPARE(left->toPlainText(), QString("[form2;sum_kas;10]"));
        // The description joins form name, column number and row for each side, with " = " between
        // the sides.
        QCOMPARE(desc->text(), QString("Форма 2, Графа№6, Рядок№10 = Форма 2, Графа№6, Рядок№10"));

        // December opens the year's rules.
        window.insertRule();
        QCOMPARE(year.count(), 1);
        QCOMPARE(rules->rowCount(), 1);
        // Inserting empties the expression field, so the next rule starts blank.
        QVERIFY(left->toPlainText().isEmpty());

        // A grid edit is written at once; a type that is not a number is refused.
        test::ScopedMessages messages;
        rules->item(0, 2)->setText("змінено");
        // Column 2 is the description and column 3 the type. Setting the item text commits the
        // edit without an editor widget.
        rules->item(0, 3)->setText("два");
        const auto stored = year.fetch().at(0);
        QCOMPARE(QString::fromStdString(std::string(stored["desc"].text())), QString("змінено"));
        // The refused "два" leaves the type at 0, the value the rule was inserted with.
        QCOMPARE(stored["p_adi_tp"].decimal().rescaled(0).mantissa(), 0);
        // The message is raised after the edit returns, so the check has to let the event loop
        // run; a plain QCOMPARE could look too early.
        QTRY_COMPARE(messages->shown.size(), std::size_t{1});  // said once the commit is over

        window.showPeriod(false);
        QCOMPARE(rules->rowCount(), 0);
        QCOMPARE(quarter.count(), 0);

        // Deleting asks first.
        window.showPeriod(true);
        // The scripted answer declines the question, so the rule must still be there afterwards.
        messages->answers = {false};
        window.deleteCurrentRule();
        QCOMPARE(year.count(), 1);
    }

    // Qt Test runs the function with the _data suffix first and then the test once per row; the
    // column fetched as "next" comes from here.
    void aRefusedTypeIsSaidOnceWithTheStoredTypeBack_data() { test::afterEnterRows(); }

    // Not a number typed as a rule's type, committed by Enter and again by Tab or a click: said once,
    // after the commit, with the stored type back in its cell.
    void aRefusedTypeIsSaidOnceWithTheStoredTypeBack() {
        QFETCH(test::AfterEnter, next);
        test::TempDir dir;
        db::Container db(dir.path() / "kazna.db", db::OpenMode::Create);
        RuleEditorWindow window(db, {2024, 12, 31});
        db::Table year(db, framework::rules::ruleTable("is_err_year"));
        // The row is stored through the table, not the window, so showPeriod(true) comes after it
        // to bring it into the grid.
        year.insert({{"expr1", "[form2;sum_kas;10]"}, {"p_adi_tp", 1}});
        window.showPeriod(true);
        window.show();
        // Keyboard and mouse input needs a window that is really on screen, hence the wait before
        // typing.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* rules = window.findChild<framework::rules::RecordGrid*>("rules");
        QCOMPARE(rules->rowCount(), 1);
        std::string said;
        test::checkRefusedTwice(next, *rules, rules->model()->index(0, 3), "abc", "1",
                                rules->model()->index(0, 2), &said);
        QCOMPARE(QString::fromStdString(said),
                 QStringLiteral("Невірне значення «abc» у колонці «Тип»: введіть число"));
        QCOMPARE(year.fetch().at(0)["p_adi_tp"].decimal().rescaled(0).mantissa(), 1);
    }
};

// The generated .moc file is included at the end because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(RuleEditorWindowTest)
#include "rule_editor_qtest.moc"
