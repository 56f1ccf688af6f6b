/*
 * Checks how organisation settings are looked up in a settings table, one organisation at a time
 * or for all of them in one pass. Names and organisations match without regard to outer spaces,
 * and names without regard to case. When several rows match, the last one counts unless the first
 * is asked for. The second test repeats this over a table with keys and one without, with some
 * rows inserted by raw SQL.
 */
#include "framework/report/org_settings_rows.h"

#include <gtest/gtest.h>
#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/raw_sql.h"
#include "platform/db/schema_sync.h"
#include "schema/system_tables.h"
#include "support/temp_dir.h"

namespace pelt::test {
namespace {

using framework::report::OrgSettings;
using framework::report::SettingRow;

TEST(OrgSettingsRows, OrgSettingTakesTheLastMatchingRow) {
    TempDir dir;
    db::Container sys(dir / "sys.db", db::OpenMode::Create);
    db::ensureTable(sys, schema::settings());
    db::Table settings(sys, schema::settings());
    settings.insert({{"p_child", "ORG1"}, {"c_name", "NL"}, {"c_val", "2"}});
    settings.insert({{"p_child", "ORG2"}, {"c_name", "NL"}, {"c_val", "4"}});
    // This padded, lower-case row still belongs to ORG1 and NL, and being the last it wins over
    // "2"; its value comes back trimmed as "3".
    settings.insert({{"p_child", "ORG1 "}, {"c_name", " nl "}, {"c_val", " 3 "}});
    settings.insert({{"p_child", "ORG1"}, {"c_name", "KPKSUM"}, {"c_val", "1.00"}});
    EXPECT_EQ(framework::report::orgSetting(settings, "ORG1", "NL"), "3");
    EXPECT_EQ(framework::report::orgSetting(settings, " ORG2", "NL"), "4");
    // An organisation without a matching row gives an empty text, not an error.
    EXPECT_EQ(framework::report::orgSetting(settings, "ORG3", "NL"), "");
    // The stored text is "1.00", so the test for one can't be a plain comparison with "1".
    EXPECT_TRUE(framework::report::orgSettingIsOne(settings, "ORG1", "KPKSUM"));
    EXPECT_FALSE(framework::report::orgSettingIsOne(settings, "ORG1", "NL"));
    // Every organisation's value in one pass: the same rows count, or the first where asked.
    EXPECT_EQ(framework::report::orgSettingOfEach(settings, "NL"),
              (OrgSettings{{"ORG1", "3"}, {"ORG2", "4"}}));
    // With First, ORG1 gives "2" from its earliest row, while ORG2 has a single row and gives "4"
    // either way.
    EXPECT_EQ(framework::report::orgSettingOfEach(settings, "nl", SettingRow::First),
              (OrgSettings{{"ORG1", "2"}, {"ORG2", "4"}}));
}


// The settings table as the program keeps it, whose name keys find the rows, with rows another program
// wrote (their keys blank), and a table of the same fields that some other tool made, without keys.
TEST(OrgSettingsRows, RowsWrittenByOtherMeansAndTablesWithoutKeysAreRead) {
    for (const bool keyed : {true, false}) {
        SCOPED_TRACE(keyed ? "keyed" : "without keys");
        TempDir dir;
        db::Container sys(dir / "sys.db", db::OpenMode::Create);
        if (keyed) {
            db::ensureTable(sys, schema::settings());
        } else {
            db::testing::rawSql(sys, "CREATE TABLE settings (pkey TEXT, p_child TEXT, c_name TEXT, c_type TEXT, "
                                     "c_val TEXT)");
        }
        // The table without keys is opened by its name alone, as it was not made from the schema's
        // declaration.
        db::Table settings = keyed ? db::Table(sys, schema::settings()) : db::Table::stored(sys, "settings");
        int written = 0;
        const auto add = [&](const char* org, const char* name, const char* value, bool byLayer) {
            // byLayer matters only for the keyed table; in the other one every row goes in by raw
            // SQL.
            if (byLayer && keyed) {
                settings.insert({{"p_child", org}, {"c_name", name}, {"c_val", value}});
            } else {
                // The counter keeps each pkey distinct (_RAW1, _RAW2). The texts are pasted into
                // the statement as they are, so they must hold no quotes.
                db::testing::rawSql(sys, fmt::format("INSERT INTO settings (pkey, p_child, c_name, c_type, c_val) "
                                                     "VALUES ('_RAW{}', '{}', '{}', 'C', '{}')",
                                                     ++written, org, name, value));
            }
        };
        add("ORG1", "U_ORG_DIR", "a", true);
        add("ORG2 ", " u_org_dir ", "b", false);
        add("ORG1", "U_ORG_DIR", "later", false);
        add("ORG3", "zam_k", "1", true);
        add("ORG3", "ZAM_K ", "0", false);
        add("ORG2", "NL", "4", true);

        // Each name carries its own rule, and the results come back in the order of the request.
        const auto values = framework::report::orgSettingsOfEach(
            settings, {{"U_ORG_DIR", SettingRow::First}, {"ZAM_K", SettingRow::Last}});
        ASSERT_EQ(values.size(), 2u);
        // ORG1 keeps "a" although "later" follows it, ORG2 is found through its padded row, and
        // ORG3 has no entry because it has no such setting.
        EXPECT_EQ(values[0], (OrgSettings{{"ORG1", "a"}, {"ORG2", "b"}}));
        // The last row wins even though it came by raw SQL and the earlier one through the table
        // layer.
        EXPECT_EQ(values[1], (OrgSettings{{"ORG3", "0"}}));
        EXPECT_EQ(framework::report::orgSetting(settings, "ORG1", "u_org_dir"), "later");
        EXPECT_EQ(framework::report::orgSetting(settings, "ORG2", "NL"), "4");
    }
}

}  // namespace
}  // namespace pelt::test
