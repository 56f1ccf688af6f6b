// The rule editor: a form and its columns added, a rule composed, its text generated and inserted,
// then pulled by the indicators report.
#include <QTest>

#include "../branch_fixture.h"
#include "framework/print/print_service.h"
#include "framework/print/ui/print_document.h"
#include "reports/branch/pull_rules.h"
#include "reports/branch/ui/pull_rules_window.h"
#include "support/pdf_text.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

using namespace pelt;
using namespace pelt::reports::branch;
namespace fixture = pelt::reports::branch::test;

namespace {

// Both tests work through the editor's controls and then read the tables, so they cover the path
// from a box or list cell to the stored row. Each has its own folder and database.
class PullRulesWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Forms come first, then columns under the current form, then the two sides of the rule, its
    // text and the insertion. The order matters, because each step takes its parts from the
    // current row of the lists.
    void ruleComposedInsertedAndPulled() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
        pelt::test::ScopedMessages messages;
        ui::PullRulesWindow editor(branchDb);
        const auto& c = editor.controls();

        // A column belongs to a form, so with an empty list of forms the command answers with a
        // message and adds nothing.
        c.addColumn->click();
        QCOMPARE(messages->shown.back().text, std::string("Добавьте сначала форму в первый справочник"));
        c.formName->setText(QStringLiteral("TEP_ZVIT"));
        c.formDesc->setText(QStringLiteral("ТЕП"));
        c.addForm->click();
        c.formName->setText(QStringLiteral("ZATR_VUZ"));
        c.formDesc->setText(QStringLiteral("Витрати"));
        c.addForm->click();
        QCOMPARE(c.forms->rowCount(), 2);
        // The current form decides which one receives the next column: sum_plan goes to TEP_ZVIT
        // and, after the move to row 1, fsum_all to ZATR_VUZ.
        c.forms->setCurrentCell(0, 0);
        c.colName->setText(QStringLiteral("sum_plan"));
        c.colDesc->setText(QStringLiteral("3"));
        c.addColumn->click();
        c.forms->setCurrentCell(1, 0);
        c.colName->setText(QStringLiteral("fsum_all"));
        c.colDesc->setText(QStringLiteral("6"));
        c.addColumn->click();
        // Two columns have been added but one is listed, since the list shows those of the current
        // form.
        QCOMPARE(c.columns->rowCount(), 1);

        c.forms->setCurrentCell(0, 0);
        c.row->setText(QStringLiteral("1"));
        // Joins the current form, its column and the row box into a reference of the shape
        // [form;column;row].
        c.takeLeft->click();
        c.forms->setCurrentCell(1, 0);
        c.row->setText(QStringLiteral("7"));
        c.takeRight->click();
        // The sign is appended to the side filled last and stands after its operand, which is why
        // the right side ends in "]-".
        c.minus->click();
        QCOMPARE(c.left->toPlainText(), QStringLiteral("[TEP_ZVIT;sum_plan;1]"));
        QCOMPARE(c.right->toPlainText(), QStringLiteral("[ZATR_VUZ;fsum_all;7]-"));
        c.generate->click();
        // The text uses descriptions in place of names: form "ТЕП", column "3" and row 1 become
        // "ТЕП, Графа№3, Рядок№1". The trailing minus is carried over as it is.
        QCOMPARE(c.text->text(), QStringLiteral("ТЕП, Графа№3, Рядок№1 = Витрати, Графа№6, Рядок№7-"));
        c.insert->click();
        QCOMPARE(c.rules->rowCount(), 1);
        QVERIFY(c.left->toPlainText().isEmpty());

        // The receiving line exists for the date but has no sum_plan, so the value found there
        // afterwards comes from the pull.
        db::Table::stored(org->db(), "tep_zvit")
            .insert(db::FieldValues{{"nstr", 1}, {"datvz", fixture::day("2026-03-31")}});
        db::Table::stored(org->db(), "zatr_vuz")
            .insert(db::FieldValues{
                {"nstr", 7}, {"datvz", fixture::day("2026-03-31")}, {"fsum_all", fixture::amount("8")}});
        pull(org->db(), *findPullForm("tep_zvit"), {2026, 3, 31});
        // The source holds 8 and the minus after the reference negates it, giving -8. The rule
        // names the forms in capitals and the tables are addressed in small letters, so the match
        // must ignore case.
        QCOMPARE(db::Table::stored(org->db(), "tep_zvit").fetch()[0]["sum_plan"].decimal(),
                 *db::Decimal::parse("-8"));

        messages->answers = {true};
        c.rules->setCurrentCell(0, 0);
        c.deleteRule->click();
        QCOMPARE(c.rules->rowCount(), 0);
    }

    void listsEditedInPlaceAndTheRulesPrintedToPdf() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
        // Any rows already in the three tables are marked deleted, so that front() below returns
        // the row this test inserts.
        for (const char* table : {"is_connect", "c1", "c2"}) {
            auto rows = db::Table::stored(org->db(), table);
            for (const auto& row : rows.fetch()) rows.markDeleted(row.recno());
        }
        pelt::test::ScopedMessages messages;
        std::optional<print::PrintJob> shown;
        // The print callback keeps the job instead of showing it, so the test can render it
        // itself.
        ui::PullRulesWindow editor(branchDb, [&](const print::PrintJob& job) { shown = job; });
        const auto& c = editor.controls();
        c.formName->setText(QStringLiteral("TEP_ZVIT"));
        c.addForm->click();
        c.colName->setText(QStringLiteral("sum_plan"));
        c.addColumn->click();
        c.left->setPlainText(QStringLiteral("[TEP_ZVIT;sum_plan;1]"));
        c.right->setPlainText(QStringLiteral("[ZATR_VUZ;fsum_all;7]"));
        c.insert->click();

        // Setting an item's text stands for an edit in the cell, and each change must reach its
        // table straight away. Columns 1 and 2 of the rules hold the right side and the text.
        c.rules->item(0, 1)->setText(QStringLiteral("[ZATR_VUZ;fsum_all;7]-[ZATR_VUZ;fsum_all;8]"));
        c.rules->item(0, 2)->setText(QStringLiteral("ТЕП 1 = витрати 7 мінус 8"));
        c.forms->item(0, 1)->setText(QStringLiteral("Техніко-економічні"));
        c.columns->item(0, 0)->setText(QStringLiteral("sum_zvit"));
        const auto rule = db::Table::stored(org->db(), "is_connect").fetch().front();
        QCOMPARE(rule["expr2"].text(), std::string_view("[ZATR_VUZ;fsum_all;7]-[ZATR_VUZ;fsum_all;8]"));
        QCOMPARE(db::Table::stored(org->db(), "c1").fetch().front()["desc"].text(),
                 std::string_view("Техніко-економічні"));
        QCOMPARE(db::Table::stored(org->db(), "c2").fetch().front()["col"].text(),
                 std::string_view("sum_zvit"));
        // a rebuilt list shows what was stored and is not written back again
        editor.refresh();
        QCOMPARE(c.columns->item(0, 0)->text(), QStringLiteral("sum_zvit"));

        c.print->click();
        QVERIFY(shown);
        QCOMPARE(shown->layout, std::string("rs"));
        const auto printed = print::renderPrint(*shown, print::programRepFolder());
        QVERIFY2(printed.ok, printed.error.c_str());
        QVERIFY(printed.html.find("ТЕП 1 = витрати 7 мінус 8") != std::string::npos);
        const QString pdf = QString::fromStdString((dir / "rs.pdf").string());
        QVERIFY(print::saveHtmlAsPdf(QString::fromStdString(printed.html), pdf));
        const auto pages = pelt::test::pdfPages(pdf);
        // Guards the front() call that follows, as a PDF without pages would leave nothing to
        // read.
        QVERIFY(!pages.empty());
        // The column was renamed to sum_zvit above, yet the rule still prints sum_plan: a rule
        // keeps its references as text, and renaming a column in the list does not rewrite them.
        QVERIFY(pages.front().find("[TEP_ZVIT;sum_plan;1]") != std::string::npos);
    }
};

}  // namespace

QTEST_MAIN(PullRulesWindowTest)
#include "pull_rules_window_qtest.moc"
