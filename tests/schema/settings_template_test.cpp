/*
 * Checks how settings are saved to a template file and how organisations then receive the ones
 * they lack. The fixture points the shared application state at a temporary folder, builds a
 * system database there and keeps it open for the test. Settings with an empty owner feed the
 * template, which must be created before the check can add anything to an organisation.
 */
#include <gtest/gtest.h>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/dbf/reader.h"
#include "schema/settings_template.h"
#include "schema/system_builder.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::schema {
namespace {

class SettingsTemplate : public ::testing::Test {
protected:
    void SetUp() override {
        // Both paths must be set before the functions under test run, as those take no path
        // arguments. The database is built first and opened afterwards.
        auto& state = shell::appState();
        state.PROJ_PATH = dir.path();
        state.DB_SYS_PATH = dir / "data_sys";
        db_regeneration_sys(state.DB_SYS_PATH);
        system = std::make_unique<db::Container>(state.DB_SYS_PATH / "data_sys.db");
    }
    // Closes the database, then clears the paths, since the application state outlives the fixture
    // and would still point into this test's folder.
    void TearDown() override {
        system.reset();
        shell::appState().PROJ_PATH.clear();
        shell::appState().DB_SYS_PATH.clear();
    }
    void addSetting(std::string_view org, std::string_view name, std::string_view value) {
        db::Table(*system, settings())
            .insert(db::FieldValues{{"p_child", std::string(org)},
                                    {"c_name", std::string(name)},
                                    {"c_val", std::string(value)},
                                    {"c_type", "C"},
                                    {"c_desc", "опис"}});
    }
    std::vector<db::Record> settingsOf(std::string_view org) {
        return db::Table(*system, settings())
            .fetch({.where = "p_child = :o", .params = {{"o", std::string(org), "p_child"}}});
    }

    test::TempDir dir;
    test::ScopedMessages messages;
    std::unique_ptr<db::Container> system;
};

TEST_F(SettingsTemplate, AddsOnlyMissingSettingsAndKeepsExistingValues) {
    for (auto [name, value] : {std::pair{"NL", "1"}, {"CODE_SET", "220"}, {"VALUTA", "грн"}, {"EDRPOU", "0"}})
        addSetting("", name, value);
    create_settings_template();
    EXPECT_EQ(dbf::readAll(dir / "t_settings.dbf").rows.size(), 4u);

    db::Table org(*system, schema::org());
    // The insert returns a record number, so the row is read back to learn its generated key,
    // which is copied while the fetched record still exists.
    const auto a =
        std::string(org.get(org.insert(db::FieldValues{{"napos", "A"}}))->operator[]("pkey").text());
    addSetting(a, "NL", "2");        // present: keeps its value
    addSetting(a, "code_set", "7");  // differs in letter case: counts as missing
    check_and_add_settings();
    auto rows = settingsOf(a);
    // Two own settings plus three missing ones make five: NL is present, while CODE_SET, VALUTA
    // and EDRPOU are added. The added rows follow the old ones, so index 2 is the new CODE_SET
    // beside the untouched code_set at index 1.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0]["c_val"].text(), "2");
    EXPECT_EQ(rows[2]["c_name"].text(), "CODE_SET");
    EXPECT_EQ(rows[2]["c_val"].text(), "220");
    EXPECT_EQ(messages->shown.back().text, "Настройки успешно исправлены!");

    // All four template names are now present, so a repeated check adds nothing.
    check_and_add_settings();
    EXPECT_EQ(settingsOf(a).size(), 5u);
}

TEST_F(SettingsTemplate, MissingTemplateFileGivesAccessMessageAndChangesNothing) {
    db::Table org(*system, schema::org());
    org.insert(db::FieldValues{{"napos", "A"}});
    check_and_add_settings();
    // Exactly one message also means that no success message follows the refusal.
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].title, "Проверка доступа");
    EXPECT_EQ(db::Table(*system, settings()).count(), 0);
}

}  // namespace
}  // namespace pelt::schema
