/*
 * Gives each test a freshly built system database, an open container on it and helpers that write
 * rows straight into its tables. A derived SetUp has to call the one here first, because `system`
 * is null until then and the helpers dereference it.
 */
#pragma once
// A system database in a temporary folder with a hand-made organisation tree, and the process state
// reset around each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "schema/system_builder.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::test {

class OrgFixture : public ::testing::Test {
protected:
    void SetUp() override {
        shell::appState() = shell::AppState{};
        // The database has to be built before the container opens its file. The ini path is set as
        // well, but no file exists there until writeIni is called.
        schema::db_regeneration_sys(dir / "data_sys");
        system = std::make_unique<db::Container>(dir / "data_sys" / "data_sys.db");
        shell::appState().DB_SYS_PATH = dir / "data_sys";
        shell::appState().lcfileini = dir / "vuz.ini";
    }
    void TearDown() override { shell::appState() = shell::AppState{}; }

    // An organisation with the given key under `parent` ("" for a root).
    void addOrg(std::string_view key, std::string_view name, std::string_view parent, int iord = 999999,
                std::string_view codtown = {}) {
        db::Table(*system, schema::org())
            .insert(db::FieldValues{{"pkey", std::string(key)},
                                    {"napos", std::string(name)},
                                    {"iord", iord},
                                    {"codtown", std::string(codtown)}});
        // The tree lives in this table alone. Nothing checks that the parent exists, and the order
        // of the calls becomes the stored order of the children.
        db::Table(*system, schema::hierarchy())
            .insert(db::FieldValues{{"p_parent", std::string(parent)}, {"p_child", std::string(key)}});
    }
    void addSetting(std::string_view org, std::string_view name, std::string_view value,
                    std::string_view type, std::string_view desc) {
        db::Table(*system, schema::settings())
            .insert(db::FieldValues{{"p_child", std::string(org)},
                                    {"c_name", std::string(name)},
                                    {"c_val", std::string(value)},
                                    {"c_type", std::string(type)},
                                    {"c_desc", std::string(desc)}});
    }
    void writeIni(std::string_view text) { writeBytes(dir / "vuz.ini", text); }

    // Members are destroyed in reverse order, so the container goes before the folder that holds
    // its file.
    TempDir dir;
    std::unique_ptr<db::Container> system;
    ScopedMessages shown;
};

}  // namespace pelt::test
