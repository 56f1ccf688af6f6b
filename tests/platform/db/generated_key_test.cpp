#include "platform/db/generated_key.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/field_decl.h"
#include "raw_sql.h"
#include "support/temp_dir.h"

namespace pelt::db {
namespace {

using namespace fields;
using testing::rawSql;
using testing::rawValue;

// Keys whose runs meet keys some rows hold already: the generator goes on past them, whether the
// key's unique index refuses them or a look-up finds them. A unique index over some rows only, or over
// the key with another field, refuses no key the other rows hold: the look-up must find it.
TEST(KeyGeneratorTest, KeysSomeRowHoldsAreSkipped) {
    for (const char* index :
         {"CREATE UNIQUE INDEX t_key ON t (pkey)", "CREATE INDEX t_key ON t (pkey)",
          "CREATE UNIQUE INDEX t_key ON t (pkey) WHERE n > 0", "CREATE UNIQUE INDEX t_key ON t (pkey, n)"}) {
        SCOPED_TRACE(index);
        test::TempDir folder;
        Container db(folder / "keys.db", OpenMode::Create);
        rawSql(db, "CREATE TABLE t (pkey TEXT, n INTEGER UNIQUE)");
        rawSql(db, index);
        // Numbers 11 and 12 are "_00000000B" and "_00000000C"; the start drawn after a taken key lies
        // anywhere.
        rawSql(db, "INSERT INTO t VALUES ('_00000000C', 0), ('_00000000X', -1)");
        KeyGenerator keys(db.handle(), "main", "t", "pkey", 11);
        Statement insert(db.handle(), "INSERT INTO t (pkey, n) VALUES (?1, ?2)", {});
        const FieldDecl key = C("pkey", 10);
        std::string scratch;
        for (int n = 1; n <= 3; ++n) {
            insert.bindInt(2, n);
            keys.insert(insert, 1, key, scratch);
        }
        EXPECT_EQ(rawValue(db, "SELECT count(DISTINCT pkey) || '/' || count(*) FROM t"), "5/5");
        EXPECT_EQ(rawValue(db, "SELECT pkey FROM t WHERE n = 1"), "_00000000B");
        EXPECT_EQ(rawValue(db,
                           "SELECT count(*) FROM t WHERE n > 0 AND pkey GLOB '_[0-9A-Z][0-9A-Z]"
                           "[0-9A-Z][0-9A-Z][0-9A-Z][0-9A-Z][0-9A-Z][0-9A-Z][0-9A-Z]'"),
                  "3");

        // A row another unique index refuses fails with that index's error and is not written.
        insert.bindInt(2, 1);
        EXPECT_THROW(keys.insert(insert, 1, key, scratch), DbError);
        EXPECT_EQ(rawValue(db, "SELECT count(*) FROM t"), "5");
    }
}

}  // namespace
}  // namespace pelt::db
