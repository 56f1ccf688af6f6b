#include "shell/core/system_tables_use.h"

#include <gtest/gtest.h>

#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/schema_sync.h"
#include "platform/db/statement.h"
#include "support/temp_dir.h"

namespace pelt::shell {
namespace {

using namespace db::fields;

struct StoredFields : ::testing::Test {
    StoredFields() {
        // Wider and of other types than the system database declares, so that a guess would show.
        db::ensureTable(system, {.name = "settings",
                                 .fields = {C("pkey", 10), C("p_child", 14), C("c_name", 50),
                                            M("c_val").nullable(), N("n", 6, 2)},
                                 .generatedKey = "pkey",
                                 .keyed = {"p_child"}});
        db::Table(system, db::Table::stored(system, "settings").decl())
            .insert(db::FieldValues{{"p_child", "ABCDEFGHIJKLMN"}, {"c_name", "U_ORG_DIR"}, {"c_val", "a"}});
    }
    test::TempDir dir;
    db::Container system{dir / "data_sys.db", db::OpenMode::Create};
};

TEST_F(StoredFields, EachFieldIsReadAsTheWholeStoredTableHasIt) {
    const db::Table whole = db::Table::stored(system, "settings");
    const db::Table read = storedFields(system, "settings", {"C_VAL", "p_child", "c_name"});
    ASSERT_EQ(read.decl().fields.size(), 3u);
    for (const db::FieldDecl& field : read.decl().fields) {
        const db::FieldDecl* stored = whole.decl().find(field.name);
        ASSERT_NE(stored, nullptr) << field.name;
        EXPECT_TRUE(field.sameShape(*stored)) << field.name;
        EXPECT_EQ(field.notNull, stored->notNull) << field.name;
    }
    EXPECT_EQ(read.keyedFields().size(), 1u);
    // The key is bound at the stored width: cut to ten characters it would find nothing.
    const auto rows = read.fetch({.where = "p_child = :k", .params = {{"k", "ABCDEFGHIJKLMN", "p_child"}}});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["c_val"].text(), "a");
    EXPECT_EQ(rows[0]["c_name"].text(), "U_ORG_DIR");
}

TEST_F(StoredFields, AFieldTheLayerDidNotWriteOrThatIsMissingGivesTheWholeTable) {
    db::execute(system.handle(), "ALTER TABLE settings ADD COLUMN extra VARCHAR(5)", {});
    const std::size_t whole = db::Table::stored(system, "settings").decl().fields.size();
    EXPECT_EQ(storedFields(system, "settings", {"p_child", "extra"}).decl().fields.size(), whole);
    EXPECT_EQ(storedFields(system, "settings", {"p_child", "nosuch"}).decl().fields.size(), whole);
    EXPECT_THROW(storedFields(system, "nosuch", {"p_child"}), db::DbError);
}

}  // namespace
}  // namespace pelt::shell
