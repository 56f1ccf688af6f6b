/*
 * Runs comparison rules over report rows and checks the lines a user would read: a head, an empty
 * line and one line per failed rule. A rule names two cells, and a cell without rows counts as
 * 0.00, so most cases compare a filled row with an absent one to force a failure with known sums.
 * The rest covers where the rules come from and what the check window offers and preselects.
 */
#include "framework/rules/check_run.h"

#include <gtest/gtest.h>

#include "framework/rules/check_lists.h"
#include "framework/rules/rule_base.h"
#include "framework/rules/rules_fixture.h"
#include "platform/text/ini_file.h"
#include "schema/reference_books.h"

namespace pelt::framework::rules {
namespace {

using Lines = std::vector<std::string>;

TEST(CheckListLines, HeadEmptyLineAndOneLinePerFailure) {
    EXPECT_EQ(checkListLines(true, ""), Lines{"Ошибок нет"});
    // Each failure ends with \r. What follows the last \r is no finished line, so "tail" is
    // dropped, while the space before each \r stays.
    EXPECT_EQ(checkListLines(false, "a (1.00 <> 2.00) \rb (0.00 <> 3.00) \rtail"),
              (Lines{"Были найдены следующие ошибки:", "", "a (1.00 <> 2.00) ", "b (0.00 <> 3.00) "}));
}

class CheckRunTest : public ::testing::Test {
protected:
    // The rules are read from the same database file that holds the reports; the tests that need
    // another rule base call runCheck directly.
    Lines run(CheckRun choice) { return runCheck(fx.db, fx.db.path(), choice, {}); }

    test::RulesDb fx;
};

TEST_F(CheckRunTest, AllProgrammeRowsLiveOnlyDuringTheRun) {
    fx.row("form2", {{"nstr", 1}, {"sum_kas", *db::Decimal::parse("10")}, {"kpk", 100}});
    fx.row("form2", {{"nstr", 1}, {"sum_kas", *db::Decimal::parse("15")}, {"kpk", 200}});
    fx.rule("[form2;sum_kas;1]", "[form2;sum_kas;2]", "сума");
    const Lines failed = {"Были найдены следующие ошибки:", "", "сума (25.00 <> 0.00) "};
    // The built row for kpk -1 adds up both programmes, 10 + 15 = 25, and row 2 does not exist,
    // hence 0.00.
    EXPECT_EQ(run({.dateText = "31/03/2024", .kpk = -1, .adiTp = 1, .buildAllKpk = true}), failed);
    const auto form2 = fx.table("form2");
    EXPECT_EQ(form2.count({.where = "kpk = :k", .params = {{"k", -1}}}), 0);

    // Without building, a run for every programme reads no rows; a single programme reads its own.
    EXPECT_EQ(run({.dateText = "31/03/2024", .kpk = -1, .adiTp = 1}), Lines{"Ошибок нет"});
    // For a single programme buildAllKpk changes nothing: the sum is 15 from kpk 200 alone, not
    // 25.
    EXPECT_EQ(run({.dateText = "31/03/2024", .kpk = 200, .adiTp = 1, .buildAllKpk = true}),
              (Lines{failed[0], "", "сума (15.00 <> 0.00) "}));
    // An empty or invalid date matches no row.
    for (const char* date : {"  /  /    ", "31/02/2024"}) {
        EXPECT_EQ(run({.dateText = date, .kpk = 100, .adiTp = 1}), Lines{"Ошибок нет"}) << date;
    }
}

TEST_F(CheckRunTest, MissingRuleBaseOrTableIsAFailedRun) {
    const auto missingFile = runCheck(fx.db, fx.dir.path() / "none.db", {}, {});
    // A run that cannot start is reported in the shape of a failure list, with the reason as its
    // third line.
    ASSERT_EQ(missingFile.size(), 3u);
    EXPECT_TRUE(missingFile[2].starts_with("Немає бази ув'язок")) << missingFile[2];
    fx.db.dropTable("is_err_year");
    // The year flag switches the run to the is_err_year table, which has just been dropped.
    const auto missingTable = run({.year = true});
    ASSERT_EQ(missingTable.size(), 3u);
    EXPECT_TRUE(missingTable[2].starts_with("Немає таблиці ув'язок is_err_year")) << missingTable[2];
}

TEST_F(CheckRunTest, RulesOfAnotherDatabaseCheckTheseReports) {
    test::TempDir root;
    std::filesystem::create_directories(root.path() / "my");
    {
        // The inner block closes this container before runCheck opens the same file.
        db::Container shared(root.path() / "my" / "kazna.db", db::OpenMode::Create);
        db::ensureTable(shared, ruleTable(kQuarterRules));
        db::Table(shared, ruleTable(kQuarterRules))
            .insert({{"expr1", "[form2;sum_kas;1]"}, {"expr2", "[form2;sum_kas;9]"}, {"desc", "спільна"}});
    }
    fx.row("form2", {{"nstr", 1}, {"sum_kas", *db::Decimal::parse("4")}});
    const auto ini = fx.dir.path() / "vuz.ini";
    // The spaces around 1 are deliberate: the setting must still select the rule base under root.
    // With 0, further down, the path under the database's own directory is chosen.
    ASSERT_TRUE(text::WriteFileIni(ini, "CONF", "IS_ERR", " 1 "));
    const auto rulesDb = ruleDatabase(ini, fx.dir.path(), root.path());
    EXPECT_EQ(rulesDb, root.path() / "my" / "kazna.db");
    EXPECT_EQ(runCheck(fx.db, rulesDb, {.dateText = "31/03/2024", .kpk = 100, .adiTp = 1}, {}),
              (Lines{"Были найдены следующие ошибки:", "", "спільна (4.00 <> 0.00) "}));
    ASSERT_TRUE(text::WriteFileIni(ini, "CONF", "IS_ERR", "0"));
    EXPECT_EQ(ruleDatabase(ini, fx.dir.path(), root.path()), fx.dir.path() / "my" / "kazna.db");
}

TEST(CheckLists, ProgrammesTypesAndPresets) {
    test::TempDir dir;
    db::Container db(dir.path() / "kazna.db", db::OpenMode::Create);
    db::ensureTable(db, schema::kpk());
    db::ensureTable(db, schema::adi_tp());
    db::Table kpk(db, schema::kpk());
    // Inserted out of order, so the expected lists also prove the sorting by code.
    for (auto [code, name] :
         {std::pair{2301070, "Друга"}, {-1, "Усі програми"}, {2301010, "Перша"}, {3501010, "Чужа"}}) {
        kpk.insert({{"kpk", code}, {"ckpk", name}});
    }
    db::Table types(db, schema::adi_tp());
    types.insert({{"uid", 2}, {"cname", "Спецрахунок"}});
    types.insert({{"uid", 1}, {"cname", "Бюджет"}});

    // With 0 as the second argument only codes starting with 230 remain, so 3501010 is left out,
    // while the -1 entry stays and is shown without its code. With 1 all four are listed.
    const ListEntries state = checkKpkList(kpk, 0, 230);
    EXPECT_EQ(state,
              (ListEntries{
                  {"Усі програми", "-1"}, {"2301010 | Перша", "2301010"}, {"2301070 | Друга", "2301070"}}));
    EXPECT_EQ(checkKpkList(kpk, 1, 230).size(), 4u);
    EXPECT_EQ(checkTypeList(types),
              (ListEntries{{"         1 Бюджет", "1"}, {"         2 Спецрахунок", "2"}}));

    // Only the month decides: the year is preselected from 1 December, but not yet on 30 November.
    EXPECT_TRUE(yearPreselected({2024, 12, 1}));
    EXPECT_FALSE(yearPreselected({2024, 11, 30}));

    // For the balance the passed programme and type are overridden with -1 and 1, and the table
    // name matches in upper case too. For form2 both are kept.
    const auto balance = reportFormPreset("BALANCE", 2301070, 2, state);
    EXPECT_EQ(balance.kpk, -1);
    EXPECT_EQ(balance.adiTp, 1);
    const auto allForm2 = reportFormPreset("form2", -1, 2, state);
    EXPECT_EQ(allForm2.kpk, -1);
    EXPECT_EQ(allForm2.adiTp, 2);
    EXPECT_EQ(reportFormPreset("form2", 2301070, 2, state).kpk, 2301070);
}

}  // namespace
}  // namespace pelt::framework::rules
