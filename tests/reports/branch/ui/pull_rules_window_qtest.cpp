// The rule editor: a form and its columns added, a rule composed, its text generated and inserted,
// then pulled by the indicators report.
#include <QtTest>

#include "../branch_fixture.h"
#include "reports/branch/pull_rules.h"
#include "reports/branch/ui/pull_rules_window.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

using namespace pelt;
using namespace pelt::reports::branch;
namespace fixture = pelt::reports::branch::test;

namespace {

class PullRulesWindowTest : public QObject {
    Q_OBJECT

private slots:
    void ruleComposedInsertedAndPulled() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
        pelt::test::ScopedMessages messages;
        ui::PullRulesWindow editor(branchDb);
        const auto& c = editor.controls();

        c.addColumn->click();
        QCOMPARE(messages->shown.back().text, std::string("Добавьте сначала форму в первый справочник"));
        c.formName->setText(QStringLiteral("TEP_ZVIT"));
        c.formDesc->setText(QStringLiteral("ТЕП"));
        c.addForm->click();
        c.formName->setText(QStringLiteral("ZATR_VUZ"));
        c.formDesc->setText(QStringLiteral("Витрати"));
        c.addForm->click();
        QCOMPARE(c.forms->rowCount(), 2);
        c.forms->setCurrentCell(0, 0);
        c.colName->setText(QStringLiteral("sum_plan"));
        c.colDesc->setText(QStringLiteral("3"));
        c.addColumn->click();
        c.forms->setCurrentCell(1, 0);
        c.colName->setText(QStringLiteral("fsum_all"));
        c.colDesc->setText(QStringLiteral("6"));
        c.addColumn->click();
        QCOMPARE(c.columns->rowCount(), 1);

        c.forms->setCurrentCell(0, 0);
        c.row->setText(QStringLiteral("1"));
        c.takeLeft->click();
        c.forms->setCurrentCell(1, 0);
        c.row->setText(QStringLiteral("7"));
        c.takeRight->click();
        c.minus->click();
        QCOMPARE(c.left->toPlainText(), QStringLiteral("[TEP_ZVIT;sum_plan;1]"));
        QCOMPARE(c.right->toPlainText(), QStringLiteral("[ZATR_VUZ;fsum_all;7]-"));
        c.generate->click();
        QCOMPARE(c.text->text(), QStringLiteral("ТЕП, Графа№3, Рядок№1 = Витрати, Графа№6, Рядок№7-"));
        c.insert->click();
        QCOMPARE(c.rules->rowCount(), 1);
        QVERIFY(c.left->toPlainText().isEmpty());

        db::Table::stored(org->db(), "tep_zvit")
            .insert(db::FieldValues{{"nstr", 1}, {"datvz", fixture::day("2026-03-31")}});
        db::Table::stored(org->db(), "zatr_vuz")
            .insert(db::FieldValues{
                {"nstr", 7}, {"datvz", fixture::day("2026-03-31")}, {"fsum_all", fixture::amount("8")}});
        pull(org->db(), *findPullForm("tep_zvit"), {2026, 3, 31});
        QCOMPARE(db::Table::stored(org->db(), "tep_zvit").fetch()[0]["sum_plan"].decimal(),
                 *db::Decimal::parse("-8"));

        messages->answers = {true};
        c.rules->setCurrentCell(0, 0);
        c.deleteRule->click();
        QCOMPARE(c.rules->rowCount(), 0);
    }
};

}  // namespace

QTEST_MAIN(PullRulesWindowTest)
#include "pull_rules_window_qtest.moc"
