// The factor analysis window: cost kinds chosen and given back with the buttons, "Звіт" without a choice
// stopped, then run over a subordinate into two sheets to May; the picker lists the links.
#include <QTest>

#include "../branch_fixture.h"
#include "reports/branch/ui/factor_analysis_window.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

using namespace pelt;
using namespace pelt::reports::branch;
namespace fixture = pelt::reports::branch::test;

namespace {

// Both slots work on databases built under their own temporary directory and drive the real
// widgets. The window gets its request and its run step as hooks, so the test supplies the folders
// and records the templates instead of running them.
class FactAnalysisWindowTest : public QObject {
    Q_OBJECT

private slots:
    void chooseAndRun() {
        pelt::test::TempDir dir;
        auto org = std::make_shared<fixture::BranchFolder>(dir / "org");
        const auto put = [](db::Container& db, const char* table, db::FieldValues values) {
            db::Table::stored(db, table).insert(values);
        };
        // The kinds go in as 20, then 10, so finding "Матеріали" at the top of the list shows it
        // does not keep insertion order.
        put(org->db(), "zatr_spr", {{"pkey", "Z2"}, {"nstr", 20}, {"cname", "Паливо"}});
        put(org->db(), "zatr_spr", {{"pkey", "Z1"}, {"nstr", 10}, {"cname", "Матеріали"}});
        {
            // The block ends this folder object before the report reaches the same folder by its
            // path.
            fixture::BranchFolder sub(dir / "sub");
            // The subordinate's kind has its own key, S1; what it shares with the parent's Z1 is
            // the row number 10.
            put(sub.db(), "zatr_spr", {{"pkey", "S1"}, {"nstr", 10}});
            put(sub.db(), "zatr_vuz",
                {{"zatr_spr", "S1"},
                 {"datvz", fixture::day("2026-04-30")},
                 {"psum_all", fixture::amount("40")},
                 {"fsum_all", fixture::amount("30")}});
        }
        // The aliasing pointer points at the container but owns the whole BranchFolder, so the
        // folder lives as long as the window holds its database.
        auto branchDb = std::shared_ptr<db::Container>(org, &org->db());
        pelt::test::ScopedMessages messages;
        std::vector<std::filesystem::path> ran;
        ui::FactAnalysisWindow window(
            branchDb, {2026, 5, 12},
            {.request =
                 [&](int year, int lastMonth) {
                     return FactAnalysisRequest{.year = year,
                                                .lastMonth = lastMonth,
                                                .orgName = "Об'єднання",
                                                .subordinates = {{.key = "S",
                                                                  .name = "Шахта",
                                                                  .folder = dir / "sub",
                                                                  .reportDb = {}}},
                                                .sabFolder = dir / "SAB"};
                 },
             .run = [&](const std::filesystem::path& templ) { ran.push_back(templ); }});
        QCOMPARE(window.year->value(), 2026);
        QCOMPARE(window.month->currentText(), QStringLiteral("05-Травень"));
        QCOMPARE(window.costs->count(), 2);
        QCOMPARE(window.costs->item(0)->text(), QStringLiteral("Матеріали"));

        // All kinds go over and come back, which leaves nothing chosen: the report must stop at
        // the message, before the run hook.
        window.addAll->click();
        window.removeAll->click();
        window.report->click();
        QCOMPARE(messages->shown.back().text, std::string(kNoChosenCost));
        QVERIFY(ran.empty());

        // Taking "Матеріали" from row 0 moves "Паливо" up into its place.
        window.costs->setCurrentRow(0);
        window.add->click();
        QCOMPARE(window.chosen->count(), 1);
        QCOMPARE(window.costs->item(0)->text(), QStringLiteral("Паливо"));
        window.report->click();
        QCOMPARE(ran.size(), std::size_t{2});
        QVERIFY(std::filesystem::exists(dir / "SAB" / "fact_analize.dbf"));
        QVERIFY(std::filesystem::exists(dir / "SAB" / "workzvit2.sab"));
    }

    void thePickerListsTheLinks() {
        pelt::test::TempDir dir;
        fixture::BranchFolder org(dir / "org");
        db::Table::stored(org.db(), "tep_spr")
            .insert(db::FieldValues{{"pkey", "T1"}, {"cname", "Видобуток"}});
        db::Table::stored(org.db(), "zatr_spr")
            .insert(db::FieldValues{{"pkey", "Z1"}, {"cname", "Матеріали"}});
        db::Table::stored(org.db(), "work_spr")
            .insert(db::FieldValues{{"pkey", "W1"}, {"cname", "Чисельність"}});
        db::Table::stored(org.db(), "fact_spr").insert(db::FieldValues{{"pokaz", "T1"}, {"fact", "W1"}});
        // This pointer owns nothing: the container is a member of the local `org`, which is
        // declared before the window and so outlives it.
        auto branchDb = std::shared_ptr<db::Container>(std::shared_ptr<void>(), &org.db());
        ui::FactLinksWindow window(branchDb);
        QCOMPARE(window.indicator->count(), 1);
        // One cost kind and one labour row make the two factors; the indicator T1 is listed apart.
        QCOMPARE(window.factor->count(), 2);
        QCOMPARE(window.factor->itemText(1), QStringLiteral("Чисельність"));
        QCOMPARE(window.links->rowCount(), 1);
        // The link row holds the key W1, and the cell shows the name that key leads to.
        QCOMPARE(window.links->item(0, 1)->text(), QStringLiteral("Чисельність"));
    }
};

}  // namespace

QTEST_MAIN(FactAnalysisWindowTest)
#include "factor_analysis_window_qtest.moc"
