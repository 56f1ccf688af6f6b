/*
 * Checks how a table is found from the path of its old file, and how exclusive holds on tables are
 * kept apart. The fixture fills a folder with two containers and one file that is no database, and
 * the lookup tests search it by path. The hold test works on a shared registry, so its holds live
 * in scopes that give them back before the last checks.
 */
#include "platform/db/table_access.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "support/temp_dir.h"

namespace pelt::db {
namespace {

using namespace fields;

class TableAccessTest : public ::testing::Test {
protected:
    TableAccessTest() {
        std::filesystem::create_directories(folder / "my");
        Container a(folder / "my" / "a_first.db", OpenMode::Create);
        ensureTable(a, TableDecl{"zachto", {C("c", 1)}});
        Container b(folder / "my" / "kazna.db", OpenMode::Create);
        ensureTable(b, TableDecl{"form2", {C("c", 1)}});
        // Has the extension of a container but no database in it: the lookups below must answer
        // past it, not throw.
        std::ofstream(folder / "my" / "broken.db") << "not a database";
    }

    test::TempDir folder;
};

TEST_F(TableAccessTest, ContainerHasTable) {
    EXPECT_TRUE(containerHasTable(folder / "my" / "kazna.db", "FORM2"));
    EXPECT_FALSE(containerHasTable(folder / "my" / "kazna.db", "zachto"));
    EXPECT_FALSE(containerHasTable(folder / "my" / "broken.db", "form2"));
    EXPECT_FALSE(containerHasTable(folder / "my" / "missing.db", "form2"));
}

TEST_F(TableAccessTest, LocateTableFindsTheContainerOfAnOldTablePath) {
    // The table name comes back as the path spells it: my/FORM2.DBF gives FORM2, though the
    // container holds form2.
    for (const char* path : {"my/form2.dbf", "my/FORM2.DBF", "my/form2"}) {
        const auto found = locateTable(folder / path);
        ASSERT_TRUE(found) << path;
        EXPECT_EQ(found->container.filename(), "kazna.db") << path;
        EXPECT_EQ(found->table, std::filesystem::path(path).stem().string()) << path;
    }
    EXPECT_EQ(locateTable(folder / "my/zachto.dbf")->container.filename(), "a_first.db");
    EXPECT_FALSE(locateTable(folder / "my/koshto.dbf"));
    EXPECT_FALSE(locateTable(folder / "nowhere/form2.dbf"));
}

TEST_F(TableAccessTest, ExclusiveHoldsAreKeyedByFileAndTable) {
    auto& registry = ExclusiveRegistry::instance();
    const auto kazna = folder / "my" / "kazna.db";
    // Another spelling of the same path; comparing paths as plain text would take it for a
    // different file.
    const auto sameFile = folder / "my" / ".." / "my" / "kazna.db";
    {
        ExclusiveHold zap(kazna, "form2", "f_zap");
        ASSERT_TRUE(zap.ok());
        EXPECT_EQ(registry.holder(sameFile, "FORM2"), "f_zap");
        EXPECT_FALSE(registry.acquire(sameFile, "form2", "pack_db"));
        {
            ExclusiveHold second(sameFile, "Form2", "pack_db");
            EXPECT_FALSE(second.ok());
        }  // the failed hold must not release the first one
        EXPECT_EQ(registry.holder(kazna, "form2"), "f_zap");
        // Another table of the same file can be held while form2 still is.
        ExclusiveHold other(kazna, "form41", "pack_db");
        EXPECT_TRUE(other.ok());
    }
    EXPECT_EQ(registry.holder(kazna, "form2"), std::nullopt);
    EXPECT_EQ(registry.holder(kazna, "form41"), std::nullopt);
}

}  // namespace
}  // namespace pelt::db
