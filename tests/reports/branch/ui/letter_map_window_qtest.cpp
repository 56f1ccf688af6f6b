// The indicators report from its launcher to closing: the lines from the book, values typed, "ПЛАН",
// "+", the subordinates added; what was stored is there after closing.
#include <QComboBox>
#include <QtTest>

#include "../branch_fixture.h"
#include "reports/branch/cost_report.h"
#include "reports/branch/indicators_report.h"
#include "reports/branch/ui/letter_map_window.h"
#include "reports/branch/ui/otr_pre_form.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

using namespace pelt;
using namespace pelt::reports::branch;
namespace fixture = pelt::reports::branch::test;

namespace {

constexpr text::Date kDay{2026, 3, 31};

class LetterMapWindowTest : public QObject {
    Q_OBJECT

private slots:
    void indicatorsThroughTheLauncher() {
        pelt::test::TempDir dir;
        auto parent = std::make_shared<fixture::BranchFolder>(dir / "parent");
        const auto put = [&](const char* table, db::FieldValues values) {
            db::Table::stored(parent->db(), table).insert(values);
        };
        put("tep_spr", {{"pkey", "K1"}, {"nstr", 1}, {"kod", "01"}, {"f_vp_a", "c1-a1"}});
        put("tep_spr", {{"pkey", "K2"}, {"nstr", 2}, {"f_sum_zvit", "a2*2"}});
        put("zatr_vuz",
            {{"nstr", 7}, {"datvz", fixture::day("2026-03-31")}, {"fsum_all", fixture::amount("41.5")}});
        put("vid_marka_spr", {{"pkey", "B2"}, {"kod", "02"}});
        put("vid_marka_spr", {{"pkey", "B1"}, {"kod", "01"}});
        put("is_connect", {{"expr1", "[TEP_ZVIT;sum_plan;2]"}, {"expr2", "[ZATR_VUZ;fsum_all;7]"}});
        {
            fixture::BranchFolder sub(dir / "sub");
            db::Table::stored(sub.db(), "tep_zvit")
                .insert(db::FieldValues{
                    {"nstr", 1}, {"datvz", fixture::day("2026-03-31")}, {"sum_plan", fixture::amount("5")}});
        }
        const std::vector<framework::consolidation::OrgLink> subordinates = {
            {.key = "S", .name = "Шахта", .folder = dir / "sub"}};
        auto branchDb = std::shared_ptr<db::Container>(parent, &parent->db());
        pelt::test::ScopedMessages messages;

        std::unique_ptr<ui::LetterMapWindow> report;
        ui::OtrPreForm launcher(branchDb, *findBranchReport("tep_zvit", "tep_zvit"),
                                "Техніко-економічні показники", {2026, 1, 1}, [&](text::Date date) {
                                    report = std::make_unique<ui::LetterMapWindow>(
                                        branchDb, std::make_unique<IndicatorsReport>(*branchDb, date),
                                        ui::indicatorsWindow(), [&] { return subordinates; }, nullptr);
                                });
        launcher.controls().date->setText(QStringLiteral("31/03/2026"));
        launcher.controls().create->click();
        QVERIFY(report);
        QCOMPARE(report->grid()->rowCount(), 0);

        // adding the subordinates to a table without rows offers the book's lines first
        messages->answers = {false};
        report->do_sum_uorg(0);
        QCOMPARE(messages->shown.front().text, std::string("Вставить данные из справочника?"));
        QCOMPARE(messages->shown.back().text, std::string("Підсумовування завершено!"));
        QCOMPARE(report->grid()->rowCount(), 0);
        messages->answers = {true};
        report->cmdAddList->click();
        QCOMPARE(report->grid()->rowCount(), 2);
        QCOMPARE(report->grid()->item(0, 6)->background().color(), QColor(233, 233, 233));
        QCOMPARE(report->grid()->item(1, 6)->background().color(), QColor(Qt::white));
        QVERIFY(!(report->grid()->item(0, 4)->flags() & Qt::ItemIsEditable));  // the previous-year fact
        auto* brand = qobject_cast<QComboBox*>(report->grid()->cellWidget(0, 3));
        QVERIFY(brand);
        QCOMPARE(brand->count(), 3);
        QCOMPARE(brand->itemText(1), QStringLiteral("01"));
        brand->setCurrentIndex(2);
        QCOMPARE(IndicatorsReport(*branchDb, kDay).lines().front().brand, std::string("B2"));
        report->grid()->item(0, 6)->setText(QStringLiteral("10"));
        report->grid()->item(0, 8)->setText(QStringLiteral("4"));

        report->cmdE->click();
        QCOMPARE(report->grid()->item(1, 6)->text(), QStringLiteral("41.50"));
        QCOMPARE(report->grid()->item(1, 8)->text(), QStringLiteral("0.00"));
        report->cmdDoSum->click();
        QCOMPARE(messages->shown.back().text, std::string("Підсумовування завершено!"));
        QCOMPARE(report->grid()->item(0, 11)->text(), QStringLiteral("-6.00"));
        QCOMPARE(report->grid()->item(1, 8)->text(), QStringLiteral("83.00"));

        report->do_sum_uorg(0);
        QVERIFY(report->l_uorg_sum());
        QCOMPARE(report->grid()->item(0, 6)->text(), QStringLiteral("15.00"));
        QCOMPARE(report->grid()->item(0, 11)->text(), QStringLiteral("-11.00"));
        QCOMPARE(qobject_cast<QComboBox*>(report->grid()->cellWidget(0, 3))->currentText(),
                 QStringLiteral("02"));
        report.reset();

        const auto lines = IndicatorsReport(*branchDb, kDay).lines();
        QCOMPARE(lines.front().values[0], *db::Decimal::parse("15"));
        QVERIFY(lines.front().isSum);
    }

    void costLinesWithFormulasAloneTakeTyping() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        const auto put = [&](const char* table, db::FieldValues values) {
            db::Table::stored(org->db(), table).insert(values);
        };
        put("zatr_gr_spr", {{"pkey", "G1"}, {"cname", "Виробничі"}, {"tp", 1}});
        put("zatr_spr", {{"pkey", "Z1"}, {"zatr_gr", "G1"}, {"cname", "Матеріали"}, {"nstr", 1}});
        put("zatr_spr",
            {{"pkey", "Z2"}, {"zatr_gr", "G1"}, {"cname", "Паливо"}, {"nstr", 2}, {"f_psum_all", "b2+d2"}});
        auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
        pelt::test::ScopedMessages messages;
        ui::LetterMapWindow report(branchDb, std::make_unique<CostReport>(*branchDb, kDay), ui::costWindow(),
                                   {}, nullptr);
        messages->answers = {true};
        report.cmdAddList->click();
        QCOMPARE(report.grid()->rowCount(), 2);
        QCOMPARE(report.grid()->item(0, 0)->text(), QStringLiteral("Виробнича собівартість"));
        QVERIFY(!(report.grid()->item(0, 5)->flags() & Qt::ItemIsEditable));
        QVERIFY(report.grid()->item(1, 5)->flags() & Qt::ItemIsEditable);
        QCOMPARE(report.grid()->item(1, 5)->background().color(), QColor(233, 233, 233));
        report.grid()->item(1, 5)->setText(QStringLiteral("30"));
        report.grid()->item(1, 7)->setText(QStringLiteral("12.5"));
        report.cmdDoSum->click();
        QCOMPARE(report.grid()->item(1, 4)->text(), QStringLiteral("42.50"));
        report.do_div_1000();
        QCOMPARE(report.grid()->item(1, 4)->text(), QStringLiteral("0.04"));
    }
};

}  // namespace

QTEST_MAIN(LetterMapWindowTest)
#include "letter_map_window_qtest.moc"
