/*
 * Runs _rest_sys_db, which replaces the "?" placeholders in the key fields of three system tables
 * with one new key and returns that key. One test has all three tables, the other stops at the
 * second and shows what remains.
 */
#include <gtest/gtest.h>

#include "schema/imports/import_fixture.h"
#include "schema/imports/maintenance_items.h"
#include "support/recording_messages.h"

namespace pelt::test {
namespace {

using namespace db::fields;

struct Mending : ImportFixture, ::testing::Test {};

TEST_F(Mending, EveryPlaceholderOfTheThreeTablesGetsOneKey) {
    // Blanks around the question mark do not matter, so " ? " is a placeholder. "?!" here and "a?"
    // in settings merely contain one and have to come back unchanged.
    table(false, "data_sys", {.name = "org", .fields = {C("pkey", 10), C("name", 20)}},
          {{{"pkey", " ? "}, {"name", "?!"}}});
    table(false, "data_sys", {.name = "hierarchy", .fields = {C("p_parent", 10), C("p_child", 10)}},
          {{{"p_child", "?"}}});
    table(false, "data_sys", {.name = "settings", .fields = {C("p_child", 10), C("c_val", 20)}},
          {{{"p_child", "?"}, {"c_val", "a?"}}});
    ScopedMessages messages;
    messages->answers = {true};
    const auto key = schema::imports::_rest_sys_db(context(false));
    // Ten characters fill the width of the key fields exactly.
    ASSERT_EQ(key.size(), 10u);
    const auto org = rows("data_sys", "org");
    EXPECT_EQ(org[0]["pkey"], db::Value(key));
    EXPECT_EQ(org[0]["name"], db::Value("?!"));
    EXPECT_EQ(rows("data_sys", "hierarchy")[0]["p_child"], db::Value(key));
    // An empty parent is no placeholder and stays empty.
    EXPECT_EQ(rows("data_sys", "hierarchy")[0]["p_parent"], db::Value(""));
    const auto settings = rows("data_sys", "settings");
    EXPECT_EQ(settings[0]["p_child"], db::Value(key));
    EXPECT_EQ(settings[0]["c_val"], db::Value("a?"));
}

TEST_F(Mending, MissingFileEndsTheItemAndKeepsEarlierTables) {
    // With org alone present, the run changes it and then fails on hierarchy. The change is not
    // rolled back, yet the returned key is empty.
    table(false, "data_sys", {.name = "org", .fields = {C("pkey", 10)}}, {{{"pkey", "?"}}});
    ScopedMessages messages;
    messages->answers = {true};
    EXPECT_EQ(schema::imports::_rest_sys_db(context(false)), "");
    EXPECT_NE(rows("data_sys", "org")[0]["pkey"], db::Value("?"));
    // The message names the table as a .dbf file, although the rows live in data_sys.db.
    EXPECT_EQ(messages->shown.back().text,
              "Нет доступа к файлу " + (this->org / "data_sys" / "hierarchy.dbf").string());
}

}  // namespace
}  // namespace pelt::test
