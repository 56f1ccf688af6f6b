/*
 * Runs import members by name against a template and an organisation that hold different versions
 * of the same book, then reads the organisation's rows back. Besides the rows, the tests pin down
 * the dialogue: which questions, failures and success reports appear in silent and in interactive
 * mode. ScopedMessages collects those texts and supplies the answers, so it has to be alive before
 * a member runs.
 */
#include <gtest/gtest.h>

#include "schema/imports/bulk_imports.h"
#include "schema/imports/import_fixture.h"
#include "schema/imports/import_members.h"
#include "schema/reference_books.h"
#include "support/recording_messages.h"

namespace pelt::test {
namespace {

using namespace db::fields;
using schema::imports::runMember;

// The two variants differ in their last field, at the same position. A copy by position would put
// only_tpl into only_org; a copy by name leaves only_org alone.
db::TableDecl book(const char* name, bool withExtra) {
    db::TableDecl decl{.name = name, .fields = {N("nstr", 4, 0), C("cname", 40)}};
    decl.fields.push_back(withExtra ? C("only_tpl", 5) : C("only_org", 5));
    return decl;
}

struct Fixture : ImportFixture, ::testing::Test {
    // Leaves rows 10 and 20 in the template and rows 1 and 10 in the organisation, so one import
    // shows a kept row (1), a replaced one (10) and an added one (20).
    void prepare(const char* name) {
        table(true, "my", book(name, true),
              {{{"nstr", 10}, {"cname", "нове"}, {"only_tpl", "x"}}, {{"nstr", 20}, {"cname", "друге"}}});
        // the second template row arrives even though it is marked for deletion
        db::Container c(containerOf(program / "db_template", "my"));
        // Record numbers count from 1, so 2 is the row with nstr 20.
        db::Table(c, book(name, true)).markDeleted(2);
        // a row of the user's own, and the template's row 10 as an earlier version had it
        table(false, "my", book(name, false),
              {{{"nstr", 1}, {"cname", "старе"}, {"only_org", "keep"}},
               {{"nstr", 10}, {"cname", "застаріле"}, {"only_org", "own"}}});
    }
};

TEST_F(Fixture, SilentFolderMemberReplacesTheRowsOfTheTemplatesKeysByFieldName) {
    prepare("m_2_spr");
    ScopedMessages messages;
    EXPECT_TRUE(runMember("do_make_2m_spr", context(true)));
    const auto rows = this->rows("my", "m_2_spr");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(texts(rows, "cname"), (std::vector<std::string>{"старе", "нове", "друге"}));
    // rows() also returns records marked for deletion, so a mark carried over from the template
    // would show here.
    EXPECT_FALSE(rows[2].deleted());
    // Row 10 keeps "own" because the template has no such field to overwrite it with; the added
    // row 20 starts empty.
    EXPECT_EQ(texts(rows, "only_org"), (std::vector<std::string>{"keep", "own", ""}));
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(Fixture, InteractiveMemberConfirmsAndReports) {
    prepare("m_2_spr");
    {
        ScopedMessages messages;  // answers No
        EXPECT_FALSE(runMember("do_make_2m_spr", context(false)));
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->shown[0].title, "Опасная функция");
        EXPECT_EQ(texts(rows("my", "m_2_spr"), "cname"), (std::vector<std::string>{"старе", "застаріле"}));
    }
    // A fresh recorder, so the two messages expected below are the confirmation and the success
    // report of this run alone.
    ScopedMessages messages;
    messages->answers = {true};
    EXPECT_TRUE(runMember("do_make_2m_spr", context(false)));
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(messages->shown[1].text, "Операция импорта прошла успешно!");
    EXPECT_EQ(rows("my", "m_2_spr").size(), 3u);
}

TEST_F(Fixture, KpkAsksNothingKeepsTheUsersCodesAndACancelledPromptChangesNothing) {
    table(true, "my", schema::kpk(),
          {{{"kpk", -1}, {"ckpk", "Усі КПК"}}, {{"kpk", 2201160}, {"ckpk", "Нова назва"}, {"kvk", 220}}});
    table(
        false, "my", schema::kpk(),
        {{{"kpk", 2201160}, {"ckpk", "Стара назва"}}, {{"kpk", 7777777}, {"ckpk", "Свій код"}, {"kvk", 1}}});
    auto ctx = context(false);
    std::vector<std::string> prompts;
    // Returning nullopt plays a user who cancels the prompt. No path comes back, which is why the
    // message expected below ends right after "файлу ".
    ctx.input = [&](std::string_view, std::string_view text, std::string_view) -> std::optional<std::string> {
        prompts.emplace_back(text);
        return std::nullopt;
    };
    ScopedMessages messages;
    EXPECT_FALSE(runMember("do_make_kpk", ctx));
    EXPECT_EQ(prompts, (std::vector<std::string>{"Введите путь к файлу kpk.dbf"}));
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].title, "Отказано в доступе");
    EXPECT_EQ(messages->shown[0].text, "Нет доступа к файлу ");
    EXPECT_EQ(rows("my", "kpk").size(), 2u);

    // Without an input callback the member has nobody to ask and takes the codes from the template
    // database, with no message even though the context is interactive.
    ctx.input = {};
    messages->shown.clear();
    EXPECT_TRUE(runMember("do_make_kpk", ctx));
    EXPECT_TRUE(messages->shown.empty());
    // The template's codes replace those with the same code; the organisation's own code stays.
    const auto codes = rows("my", "kpk");
    // The replaced code keeps its place and the new one is appended, so the order is 2201160,
    // 7777777, -1.
    EXPECT_EQ(texts(codes, "ckpk"), (std::vector<std::string>{"Нова назва", "Свій код", "Усі КПК"}));
    // The template's row for -1 sets no kvk, which reads back as 0 and not as an empty text.
    EXPECT_EQ(texts(codes, "kvk"), (std::vector<std::string>{"220", "1", "0"}));
}

// An empty template book counts as success, but it must not wipe or alter the organisation's rows.
TEST_F(Fixture, ATemplateBookWithoutRowsChangesNothing) {
    table(true, "my", book("m_2_spr", true));
    table(false, "my", book("m_2_spr", false), {{{"nstr", 1}, {"cname", "своє"}}});
    ScopedMessages messages;
    EXPECT_TRUE(runMember("do_make_2m_spr", context(true)));
    EXPECT_EQ(texts(rows("my", "m_2_spr"), "cname"), (std::vector<std::string>{"своє"}));
}

TEST_F(Fixture, FolderFailuresNameTheFolderAndTheBulkRunGoesOn) {
    prepare("m_1_spr");
    table(true, "my", book("m_2_spr", true), {{{"nstr", 1}}});  // the organisation has no m_2_spr
    // The temporary is opened just to leave an empty data_sys.db in the template, so the file
    // exists but declares no tables.
    db::Container(containerOf(program / "db_template", "data_sys"), db::OpenMode::OpenOrCreate);
    ScopedMessages messages;
    schema::imports::make_all_imports(context(true));
    // Members whose table the template does not declare pass without a message; m_2_spr is declared.
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, "Нет доступа к нужным данным в каталоге " + (org / "my").string());
    // The failure of m_2_spr does not stop m_1_spr. This book is replaced whole: row 1 of the
    // organisation is gone, while the same data in m_2_spr keeps it in the first test.
    EXPECT_EQ(texts(rows("my", "m_1_spr"), "cname"), (std::vector<std::string>{"нове", "друге"}));

    // The reverse case: the organisation has the table and the template does not, so the message
    // names the template's folder.
    table(false, "my", book("f3_spr", false));
    messages->shown.clear();
    EXPECT_FALSE(runMember("do_make_f3", context(true)));
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text,
              "Нет доступа к нужным файлам в каталоге " + (program / "db_template" / "my").string());
}

TEST_F(Fixture, UnavailableMemberNamesItsMissingTable) {
    prepare("m_1_spr");
    const auto ctx = context(false);
    // An empty result means the member can run; m_1_spr exists on both sides, m_2_spr on neither.
    EXPECT_FALSE(schema::imports::unavailableReason(*schema::imports::findMember("do_make_1m_spr"), ctx));
    const auto reason =
        schema::imports::unavailableReason(*schema::imports::findMember("do_make_2m_spr"), ctx);
    ASSERT_TRUE(reason);
    EXPECT_NE(reason->find("m_2_spr"), std::string::npos);
}

TEST_F(Fixture, NewVersionFillsBudgetAndPeriodKinds) {
    const db::TableDecl form{.name = "form42", .fields = {N("d_m", 1, 0), N("m_k", 1, 0)}};
    table(false, "my", form, {{{"d_m", 0}, {"m_k", 2}}, {{"d_m", 2}, {"m_k", 0}}});
    // A zero in either field becomes 1 and a 2 stays, so (0, 2) turns into (1, 2) and (2, 0) into
    // (2, 1).
    schema::imports::do_new_version(context(true));
    const auto rows = this->rows("my", "form42");
    EXPECT_EQ(rows[0]["d_m"].decimal(), db::Decimal(1));
    EXPECT_EQ(rows[0]["m_k"].decimal(), db::Decimal(2));
    EXPECT_EQ(rows[1]["d_m"].decimal(), db::Decimal(2));
    EXPECT_EQ(rows[1]["m_k"].decimal(), db::Decimal(1));
}

}  // namespace
}  // namespace pelt::test
