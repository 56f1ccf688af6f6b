#include <gtest/gtest.h>

#include "schema/imports/import_fixture.h"
#include "schema/imports/restoration.h"
#include "support/recording_messages.h"

namespace pelt::test {
namespace {

using namespace db::fields;
namespace stdfs = std::filesystem;

struct Restoration : ImportFixture, ::testing::Test {
    const db::TableDecl types{.name = "adi_tp", .fields = {C("name", 10)}};
    const db::TableDecl hierarchy{.name = "hierarchy", .fields = {C("p_parent", 10), C("p_child", 10)}};
    const db::TableDecl settings{.name = "settings",
                                 .fields = {C("p_child", 10), C("c_name", 20), C("c_val", 200)}};
    stdfs::path start = dir / "start";

    db::TableDecl book(const char* extra) const {
        return {.name = "book", .fields = {N("nstr", 4, 0), C("cname", 20), C(extra, 5)}};
    }
    void SetUp() override {
        table(true, "my", types, {{{"name", "шаблон"}}});
        table(true, "my", book("newf"), {{{"nstr", 1}, {"cname", "з шаблону"}}});
        table(true, "data_sys", hierarchy);
        table(true, "data_sys", settings);
        table(true, "data_otr", {.name = "otr", .fields = {C("x", 5)}});
        table(false, "my", types, {{{"name", "змінений"}}});
        table(false, "my", book("oldf"), {{{"nstr", 10}, {"cname", "мій"}, {"oldf", "зник"}}});
        table(false, "data_sys", hierarchy,
              {{{"p_child", "ROOT"}}, {{"p_parent", "ROOT"}, {"p_child", "SUB"}}});
        table(false, "data_sys", settings,
              {{{"p_child", "SUB"}, {"c_name", " db_r_path "}, {"c_val", (org / "Sub" / "").string()}},
               {{"p_child", "ROOT"}, {"c_name", "DB_R_PATH"}, {"c_val", "/elsewhere/"}}});
        stdfs::create_directories(start);
        db::Container sub(containerOf(org / "Sub", "my"), db::OpenMode::OpenOrCreate);
        db::ensureTable(sub, book("oldf"));
        db::Table(sub, book("oldf")).insert({{"nstr", 20}, {"cname", "підлеглий"}});
    }
    std::vector<db::Record> rowsAt(const stdfs::path& folder, const char* table) const {
        db::Container c(folder / "my" / "kazna.db", db::OpenMode::ReadOnly);
        return db::Table::stored(c, table).fetch({.withDeleted = true});
    }
};

TEST_F(Restoration, StructuresFromTheTemplateRowsFromTheOldFolder) {
    ScopedMessages messages;
    const auto result = schema::imports::valid_db(context(false), start);
    ASSERT_TRUE(result.restored);
    const auto rows = rowsAt(org, "book");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["cname"], db::Value("мій"));
    EXPECT_EQ(rows[0]["newf"], db::Value(""));
    EXPECT_FALSE(rows[0].layout().find("oldf"));
    EXPECT_EQ(texts(rowsAt(org, "adi_tp"), "name"), (std::vector<std::string>{"шаблон"}));
    EXPECT_EQ(texts(rowsAt(org / "Sub", "book"), "cname"), (std::vector<std::string>{"підлеглий"}));
    EXPECT_EQ(texts(rowsAt(start / "kopirka", "book"), "oldf"), (std::vector<std::string>{"зник"}));
    EXPECT_TRUE(stdfs::exists(org / "data_otr" / "data_otr.db"));
    EXPECT_EQ(messages->shown.back().text, "Восстановление закончено!");

    // a second run keeps only the second old copy: the restored folder
    ASSERT_TRUE(schema::imports::valid_db(context(false), start).restored);
    EXPECT_FALSE(rowsAt(start / "kopirka", "book")[0].layout().find("oldf"));
    EXPECT_EQ(texts(rowsAt(org, "book"), "cname"), (std::vector<std::string>{"мій"}));
}

TEST_F(Restoration, SaysSoWhenNothingWasRestored) {
    stdfs::remove_all(program / "db_template");
    ScopedMessages messages;
    EXPECT_FALSE(schema::imports::valid_db(context(false), start).restored);
    EXPECT_EQ(messages->shown.back().text.rfind("Відновлення не виконано", 0), 0u);
    EXPECT_EQ(texts(rowsAt(org, "book"), "cname"), (std::vector<std::string>{"мій"}));
}

}  // namespace
}  // namespace pelt::test
