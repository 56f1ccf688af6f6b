/*
 * Covers the import members that do more than copy a book: they keep or renew keys, repair
 * references between tables, merge by a row number or by rule text, and respect settings, table
 * holds and the organisation tree. Each test writes the template and the organisation first, runs
 * one member or menu item, and compares the stored rows, often their order too. Where a user's own
 * data is at stake, it stands next to template rows with the same code or key, so that a lost or
 * duplicated row shows.
 */
#include <gtest/gtest.h>

#include "platform/db/table_access.h"
#include "platform/text/ini_file.h"
#include "schema/imports/bulk_imports.h"
#include "schema/imports/import_fixture.h"
#include "schema/imports/import_members.h"
#include "schema/imports/member_steps.h"
#include "schema/imports/opened_table.h"
#include "support/recording_messages.h"

namespace pelt::test {
namespace {

using namespace db::fields;
using schema::imports::runMember;

struct Members : ImportFixture, ::testing::Test {};

// Lines are matched by kekv and not by pkey. The pairs in zam_kekv point at lines by key but also
// carry the code, and it is the code that finds the new key.
TEST_F(Members, ZachtoKeepsTheKeysOfItsCodesAndThePairsFollowIt) {
    const db::TableDecl zachto{
        .name = "zachto", .fields = {C("pkey", 10), N("kekv", 6, 0), C("cname", 20)}, .generatedKey = "pkey"};
    const db::TableDecl pairs{
        .name = "zam_kekv",
        .fields = {C("chto", 10), C("nachto", 10), N("chto_kekv", 6, 0), N("nachto_kekv", 6, 0)}};
    // Code 2120 occurs twice, so a pair that refers to it has two candidate lines.
    table(true, "my", zachto,
          {{{"pkey", "TPL1"}, {"kekv", 2111}, {"cname", "Оплата праці"}},
           {{"pkey", "TPL2"}, {"kekv", 2120}, {"cname", "Нарахування"}},
           {{"pkey", "TPL3"}, {"kekv", 2120}}});
    // The user renamed the line of 2111.
    table(false, "my", zachto, {{{"pkey", "OLD"}, {"kekv", 2111}, {"cname", "Зарплата"}}});
    // Both keys of the first pair say OLD, but its second code is 2120, so nachto has to move to a
    // line added by the import. Code 9999 is in neither book, so the key beside it stays KEEP.
    table(false, "my", pairs,
          {{{"chto", "OLD"}, {"nachto", "OLD"}, {"chto_kekv", 2111}, {"nachto_kekv", 2120}},
           {{"chto", "KEEP"}, {"nachto", "OLD"}, {"chto_kekv", 9999}, {"nachto_kekv", 2111}}});
    ScopedMessages messages;
    ASSERT_TRUE(runMember("do_make_zachto", context(true)));
    const auto book = rows("my", "zachto");
    ASSERT_EQ(book.size(), 3u);
    // The row of code 2111 keeps its key; the rows the template adds get new ones.
    EXPECT_EQ(book[0]["pkey"], db::Value("OLD"));
    // The added lines get generated keys that begin with "_", not the template's TPL2 and TPL3.
    for (const auto& row : {book[1], book[2]}) EXPECT_EQ(row["pkey"].text().substr(0, 1), "_");
    // Its name stays the user's; the lines the template adds take the template's.
    EXPECT_EQ(texts(book, "cname"), (std::vector<std::string>{"Зарплата", "Нарахування", ""}));
    const auto replaced = rows("my", "zam_kekv");
    EXPECT_EQ(replaced[0]["chto"], book[0]["pkey"]);
    EXPECT_EQ(replaced[0]["nachto"], book[2]["pkey"]);  // the last of two rows with the code
    EXPECT_EQ(replaced[1]["chto"], db::Value("KEEP"));
    // The code here is 2111, whose line kept its key, so this reference still reads OLD.
    EXPECT_EQ(replaced[1]["nachto"], book[0]["pkey"]);
}

// One layout serves the three rule tables and, where their fields do not matter, s1 and s2 as
// well. Inserts that give no pkey rely on the generated key.
db::TableDecl ruleTable(const char* name) {
    return {.name = name,
            .fields = {C("pkey", 10), M("expr1"), M("expr2"), C("desc", 40)},
            .primaryTag = db::TagDecl("pkey"),
            .generatedKey = "pkey"};
}

// The member fills is_err from is_err_year in December and from is_err_month in May, so the month
// of CUR_DATE picks the source.
TEST_F(Members, WorkingRulesFollowTheMonthOfTheWorkingDate) {
    table(true, "my", ruleTable("is_err_year"), {{{"pkey", "Y"}, {"expr1", "[a]"}, {"desc", "річне"}}});
    table(true, "my", ruleTable("is_err_month"), {{{"pkey", "M"}, {"expr1", "[b]"}, {"desc", "квартальне"}}});
    table(true, "my", ruleTable("s1"));
    table(true, "my", ruleTable("s2"));
    // The organisation needs all five tables, even those that stay empty, because one member
    // handles them together.
    for (const char* name : {"is_err", "is_err_year", "is_err_month", "s1", "s2"})
        table(false, "my", ruleTable(name));
    // Both rounds use the same database. The second expects one working rule, so the December rule
    // has to be gone from is_err by then.
    for (const auto& [month, expected] : {std::pair{12, "річне"}, std::pair{5, "квартальне"}}) {
        auto ctx = context(true);
        ctx.CUR_DATE.month = month;
        ScopedMessages messages;
        ASSERT_TRUE(runMember("do_make_iserr", ctx));
        const auto working = rows("my", "is_err");
        EXPECT_EQ(texts(working, "desc"), (std::vector<std::string>{expected}));
        // The working copy gets a key of its own instead of the "Y" of its source.
        EXPECT_NE(working[0]["pkey"], db::Value("Y"));
        // The stored yearly rules are not used up by filling is_err, and the second round adds no
        // duplicate.
        EXPECT_EQ(rows("my", "is_err_year").size(), 1u);
    }
}

TEST_F(Members, RulesAndTheRuleEditorsBooksKeepWhatUsersEntered) {
    // Here s2 has its own layout: several columns can share one pkey, so a row is told apart by
    // pkey and col together.
    const db::TableDecl columns{.name = "s2", .fields = {C("pkey", 10), C("col", 50), C("desc", 50)}};
    table(true, "my", ruleTable("is_err_year"));
    // Same two expressions as the organisation's OLD1 but another key and description, so the
    // match can come from the expressions alone.
    table(true, "my", ruleTable("is_err_month"),
          {{{"pkey", "TPL1"}, {"expr1", "[form2;a;10]"}, {"expr2", "[form2;b;10]"}, {"desc", "нове"}}});
    table(true, "my", ruleTable("s1"), {{{"pkey", "F2"}, {"desc", "форма 2"}}});
    table(true, "my", columns, {{{"pkey", "F2"}, {"col", "sum_ostk"}, {"desc", "залишок"}}});
    table(false, "my", ruleTable("is_err"));
    // The template has no yearly rules at all, which must leave the user's one in place.
    table(false, "my", ruleTable("is_err_year"), {{{"expr1", "[мій]"}, {"desc", "своє річне"}}});
    table(false, "my", ruleTable("is_err_month"),
          {{{"pkey", "OLD1"}, {"expr1", "[form2;a;10]"}, {"expr2", "[form2;b;10]"}, {"desc", "старе"}},
           {{"pkey", "OWN1"}, {"expr1", "[form2;c;10]"}, {"desc", "своє"}}});
    table(false, "my", ruleTable("s1"),
          {{{"pkey", "F2"}, {"desc", "стара"}}, {{"pkey", "MY"}, {"desc", "моя"}}});
    table(false, "my", columns,
          {{{"pkey", "F2"}, {"col", "sum_ostk"}, {"desc", "старий"}}, {{"pkey", "MY"}, {"col", "c1"}}});
    ScopedMessages messages;
    ASSERT_TRUE(runMember("do_make_iserr", context(true)));

    // A rule from before the template named its rules is found by its two expressions and takes the
    // template's key; the other rows stay.
    const auto month = rows("my", "is_err_month");
    EXPECT_EQ(texts(month, "desc"), (std::vector<std::string>{"нове", "своє"}));
    EXPECT_EQ(texts(month, "pkey"), (std::vector<std::string>{"TPL1", "OWN1"}));
    EXPECT_EQ(texts(rows("my", "is_err_year"), "desc"), (std::vector<std::string>{"своє річне"}));
    EXPECT_EQ(texts(rows("my", "s1"), "desc"), (std::vector<std::string>{"форма 2", "моя"}));
    // The user's row MY was stored without a description, hence the empty second text.
    EXPECT_EQ(texts(rows("my", "s2"), "desc"), (std::vector<std::string>{"залишок", ""}));
    EXPECT_TRUE(messages->shown.empty());

    // The user corrects the rule; the next import finds it by its key and adds no original beside it.
    {
        db::Container c(containerOf(org, "my"));
        // Record 1 is the rule that has just taken the key TPL1. Changing expr2 means the
        // expressions no longer match the template, so the key is all that links the two.
        db::Table(c, ruleTable("is_err_month")).update(1, {{"expr2", "[form2;b;20]"}});
    }
    ASSERT_TRUE(runMember("do_make_iserr", context(true)));
    const auto again = rows("my", "is_err_month");
    EXPECT_EQ(texts(again, "pkey"), (std::vector<std::string>{"TPL1", "OWN1"}));
    // Matching by key also brings back the template's text: the user's 20 in expr2 is 10 again.
    // The user's own rule never had an expr2 and reads as empty.
    EXPECT_EQ(texts(again, "expr2"), (std::vector<std::string>{"[form2;b;10]", ""}));
}

// Gives three pension tables that are treated differently: pen_spr is merged by nstr, pen_tp is
// replaced, and spr_koef starts empty in the organisation.
struct Pension : Members {
    void SetUp() override {
        const db::TableDecl spr{.name = "pen_spr",
                                .fields = {N("nstr", 4, 0), C("cname", 20), C("formula", 20)}};
        const db::TableDecl tp{.name = "pen_tp", .fields = {N("tp", 2, 0)}};
        const db::TableDecl koef{.name = "spr_koef", .fields = {N("koef", 6, 2)}};
        table(true, "my", spr,
              {{{"nstr", 10}, {"cname", "новий"}, {"formula", "A+B"}},
               {{"nstr", 30}, {"cname", "доданий"}, {"formula", "C"}}});
        table(true, "my", tp, {{{"tp", 1}}});
        table(true, "my", koef, {{{"koef", 2}}});
        // Number 10 occurs twice and 20 is unknown to the template, so the merge has to update
        // both tens, keep 20 and append 30.
        table(false, "my", spr,
              {{{"nstr", 10}, {"cname", "а"}, {"formula", "мій"}},
               {{"nstr", 10}, {"cname", "б"}, {"formula", "мій"}},
               {{"nstr", 20}, {"cname", "свій"}}});
        table(false, "my", tp, {{{"tp", 5}}, {{"tp", 6}}});
        table(false, "my", koef);
    }
};

TEST_F(Pension, MergeByRowNumberKeepsFormulasWhenAsked) {
    ScopedMessages messages;
    // The second argument decides about formulas. With false, existing rows take the new name but
    // keep their own formula, while the appended row 30 has none to keep and takes "C".
    ASSERT_TRUE(schema::imports::do_make_pen(context(true), false));
    const auto spr = rows("my", "pen_spr");
    EXPECT_EQ(texts(spr, "cname"), (std::vector<std::string>{"новий", "новий", "свій", "доданий"}));
    EXPECT_EQ(texts(spr, "formula"), (std::vector<std::string>{"мій", "мій", "", "C"}));
    // The organisation's two rows, 5 and 6, give way to the template's single one.
    EXPECT_EQ(rows("my", "pen_tp").size(), 1u);
    EXPECT_EQ(rows("my", "spr_koef").size(), 1u);
    // The setting was missing before the run and is written as 1 by it.
    EXPECT_EQ(text::ReadFileIni(dir / "vuz.ini", "savedod", "impPen"), "1");

    // With true, the template's "A+B" replaces the user's formula in both rows numbered 10; row 20
    // is not in the template and stays empty.
    ASSERT_TRUE(schema::imports::do_make_pen(context(true), true));
    EXPECT_EQ(texts(rows("my", "pen_spr"), "formula"), (std::vector<std::string>{"A+B", "A+B", "", "C"}));
}

// Setting 3 is looked at after the user has agreed: the one message is the confirmation, no
// success report follows, the result is false and pen_tp still has its two rows.
TEST_F(Pension, SettingThreeSkipsAfterTheConfirmation) {
    text::WriteFileIni(dir / "vuz.ini", "savedod", "impPen", "3");
    ScopedMessages messages;
    messages->answers = {true};
    EXPECT_FALSE(schema::imports::do_make_pen(context(false), true));
    EXPECT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(rows("my", "pen_tp").size(), 2u);
}

TEST_F(Members, BranchBooksKeepTemplateKeysAndUndeclaredOnesPassSilently) {
    const db::TableDecl groups{
        .name = "zatr_gr_spr", .fields = {C("pkey", 10), C("name", 20)}, .generatedKey = "pkey"};
    const db::TableDecl kinds{
        .name = "zatr_spr", .fields = {C("pkey", 10), C("zatr_gr", 10)}, .generatedKey = "pkey"};
    // K1 refers to its group by the key G1. If the import generated a new key for the group, that
    // reference would point at nothing.
    table(true, "data_otr", groups, {{{"pkey", "G1"}, {"name", "група"}}});
    table(true, "data_otr", kinds, {{{"pkey", "K1"}, {"zatr_gr", "G1"}}});
    table(false, "data_otr", groups, {{{"pkey", "OLD"}}});
    table(false, "data_otr", kinds);
    auto ctx = context(true);
    // The shared context points a silent run at the "my" folder, and the branch books live in
    // data_otr.
    ctx._path = org / "data_otr" / "";
    ScopedMessages messages;
    // The template's row comes with its key, the organisation's own row stays; a second run changes
    // nothing.
    for (int run = 0; run < 2; ++run) {
        // On the second run G1 is already there and must be recognised by its key; otherwise the
        // list would grow to OLD, G1, G1.
        schema::imports::make_all_imports_otr(ctx);
        EXPECT_EQ(texts(rows("data_otr", "zatr_gr_spr"), "pkey"), (std::vector<std::string>{"OLD", "G1"}));
        EXPECT_EQ(texts(rows("data_otr", "zatr_spr"), "zatr_gr"), (std::vector<std::string>{"G1"}));
    }
    EXPECT_TRUE(messages->shown.empty());  // the nine books the template does not declare pass silently
}

TEST_F(Members, FactoryItemLetsGoOfItsOwnHoldButNotOfAnotherWindows) {
    const db::TableDecl factory{.name = "factory", .fields = {C("id", 10), C("name", 20)}};
    table(true, "data_otr", factory, {{{"id", "F1"}, {"name", "фабрика"}}});
    table(false, "data_otr", factory, {{{"id", "OLD"}}});
    const auto container = org / "data_otr" / "data_otr.db";
    // The registry is a single instance for the process, so a hold left behind here would reach
    // into later tests.
    auto& registry = db::ExclusiveRegistry::instance();
    ScopedMessages messages;
    // One Yes for the confirmation of each of the two runs below.
    messages->answers = {true, true};

    // The hold belongs to another holder, "factory_spr", so the item must fail and leave the table
    // alone, even though the user agreed.
    ASSERT_TRUE(registry.acquire(container, "factory", "factory_spr"));
    EXPECT_FALSE(schema::imports::runItem("Импорт справочника фабрик (отрасл. отчеты)", context(false)));
    EXPECT_EQ(messages->shown.back().text,
              "Нет доступа к файлу " + (org / "data_otr" / "factory.dbf").string());
    // The table has to be free before the next acquire can give it to a different holder.
    registry.release(container, "factory");

    // The same hold under the import's own holder name is no obstacle: the item gives it up and
    // goes on.
    ASSERT_TRUE(registry.acquire(container, "factory", schema::imports::kAdminHolder));
    EXPECT_TRUE(schema::imports::runItem("Импорт справочника фабрик (отрасл. отчеты)", context(false)));
    EXPECT_EQ(texts(rows("data_otr", "factory"), "id"), (std::vector<std::string>{"OLD", "F1"}));
    // No holder remains after the run, so the item does not take its hold back.
    EXPECT_FALSE(registry.holder(container, "factory"));
}

// The context's path names the "my" folder, while both tables are in data_sys next to it. The
// member has to step across by itself.
TEST_F(Members, ReportCatalogueLivesBesideTheReportFolder) {
    const db::TableDecl info{.name = "vuz_info", .fields = {C("pkey", 10), C("name", 10)}};
    const db::TableDecl cross{.name = "corr_for_x", .fields = {C("pkey", 10), C("name", 10)}};
    table(true, "data_sys", info, {{{"pkey", "_I1"}, {"name", "звіт"}}});
    // One row in vuz_info and two here, so the counts below tell the two tables apart.
    table(true, "data_sys", cross, {{{"pkey", "_X1"}, {"name", "x"}}, {{"pkey", "_X2"}, {"name", "y"}}});
    table(false, "data_sys", info);
    table(false, "data_sys", cross);
    ScopedMessages messages;
    ASSERT_TRUE(runMember("do_make_x", context(true)));
    EXPECT_EQ(rows("data_sys", "vuz_info").size(), 1u);
    EXPECT_EQ(rows("data_sys", "corr_for_x").size(), 2u);
}

// Builds a tree of its own under "main": ROOT sits in that folder itself, A in "a" and B in "b". A
// lacks one of the two tables, and the import has to report it and still finish B.
TEST_F(Members, FormTwoForTheWholeTreeSkipsAnOrganisationItCannotReach) {
    const db::TableDecl tp{.name = "f_2_tp", .fields = {C("pkey", 10), C("name", 10)}};
    const db::TableDecl spr{.name = "f_2_spr", .fields = {C("tp", 10), N("nstr", 3, 0), C("name", 10)}};
    const auto main = dir / "main";
    // Does the work of table() for the system database under main, which the fixture's own helper
    // cannot reach.
    auto system = [&](const db::TableDecl& decl, const std::vector<db::FieldValues>& rows) {
        db::Container c(containerOf(main, "data_sys"), db::OpenMode::OpenOrCreate);
        db::ensureTable(c, decl);
        for (const auto& row : rows) db::Table(c, decl).insert(row);
    };
    system({.name = "hierarchy", .fields = {C("p_parent", 10), C("p_child", 10)}},
           {{{"p_child", "ROOT"}},
            {{"p_parent", "ROOT"}, {"p_child", "A"}},
            {{"p_parent", "ROOT"}, {"p_child", "B"}}});
    // ROOT has no U_ORG_DIR entry, and its data lie directly in main.
    system({.name = "settings", .fields = {C("p_child", 10), C("c_name", 20), C("c_val", 20)}},
           {{{"p_child", "A"}, {"c_name", "U_ORG_DIR"}, {"c_val", "a"}},
            {{"p_child", "B"}, {"c_name", "U_ORG_DIR"}, {"c_val", "b"}}});
    table(true, "my", tp, {{{"pkey", "_T1"}, {"name", "тип"}}});
    table(true, "my", spr, {{{"tp", "_T1"}, {"nstr", 10}, {"name", "рядок"}}});
    // The empty name stands for the root organisation, because main / "" is main itself.
    for (const char* folder : {"", "b"}) {
        db::Container c(containerOf(main / folder, "my"), db::OpenMode::OpenOrCreate);
        db::ensureTable(c, tp);
        db::ensureTable(c, spr);
    }
    // This container stays open during the import and is read again in the last check.
    db::Container a(containerOf(main / "a", "my"), db::OpenMode::OpenOrCreate);
    db::ensureTable(a, tp);  // no f_2_spr here

    auto ctx = context(false);
    // These three tell the item where the tree is stored, which folder its organisation folders
    // hang from, and at which organisation to start.
    ctx.DB_SYS_PATH = main / "data_sys";
    ctx.MAIN_DB_PATH = main;
    ctx.THIS_ORG = "ROOT";
    ScopedMessages messages;
    // The first answer, No, is the one that selects the whole tree.
    messages->answers = {false, true};  // all organisations, then the confirmation
    // The item succeeds although A was skipped.
    ASSERT_TRUE(schema::imports::do_make_2f_item(ctx));
    std::vector<std::string> shown;
    for (const auto& m : messages->shown) shown.push_back(m.text);
    // Two questions, the failure for A and the final report; ROOT and B pass without a message.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[2], "Нет доступа к нужным данным в каталоге " + (main / "a" / "my").string());
    EXPECT_EQ(shown[3], "Операция импорта прошла успешно!");
    for (const char* folder : {"", "b"}) {
        db::Container c(main / folder / "my" / "kazna.db", db::OpenMode::ReadOnly);
        EXPECT_EQ(db::Table::stored(c, "f_2_spr").count(), 1) << folder;
    }
    // A does have f_2_tp, but it stays empty: when one of the two tables is missing, the
    // organisation gets neither, so no types arrive without their lines.
    EXPECT_EQ(db::Table::stored(a, "f_2_tp").count(), 0);
}

}  // namespace
}  // namespace pelt::test
